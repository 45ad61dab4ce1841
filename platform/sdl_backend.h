// The back end for real play: SDL windows, input, software drawing, the audio queue, and
// text through SDL_ttf with fonts found by fontconfig. No SDL type leaks out of here.
#pragma once
#include <memory>

#include "platform/backend.h"

namespace plat {

// Starts SDL video (and audio when it can; without it the game is silent). Throws
// std::runtime_error with SDL's message when no display can be opened.
std::unique_ptr<Backend> MakeSdlBackend();

}  // namespace plat
