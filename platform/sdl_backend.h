// The back end for real play: SDL windows, input, software drawing, the audio queue, and
// text through SDL_ttf with fonts found by fontconfig. No SDL type leaks out of here.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {

// Starts SDL video (and audio when it can; without it the game is silent). Throws
// std::runtime_error with SDL's message when no display can be opened. `windowClass` is
// the class every window of the program carries (X's WM_CLASS, Wayland's app id), by
// which a dock groups them with the program's menu entry; empty: SDL's own choice (the
// executable's name). A class the environment sets (SDL_VIDEO_X11_WMCLASS) wins.
std::unique_ptr<Backend> MakeSdlBackend(const std::string& windowClass = "");

}  // namespace plat
