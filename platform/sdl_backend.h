// The back end for real play: SDL windows, input, software drawing, the audio queue, and
// text through SDL_ttf with fonts found by fontconfig. No SDL type leaks out of here.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {

// Starts SDL video (and audio when it can; without it the game is silent). Throws
// std::runtime_error with SDL's message when no display can be opened.
std::unique_ptr<Backend> MakeSdlBackend();

// The Windows virtual-key code of a key, from SDL's key code (letters, as the keyboard
// layout names them) and scan code (the digit row, punctuation and every other key, by
// position). 0 for a key the game has no code for. Punctuation on a letter key depends
// on what the layout puts on other keys: keyOfScancode gives SDL's key code for a scan
// code (the current layout's when null).
int VirtualKeyFromSdl(int sdlKeycode, int sdlScancode,
                      const std::function<int(int sdlScancode)>& keyOfScancode = nullptr);

// Text through SDL_ttf; needs no display. The back end's Text() is one of these.
std::unique_ptr<TextRenderer> MakeTtfTextRenderer();

// The font file the text renderer uses for a layout font: Liberation Sans (regular or
// bold) whatever the family asks, DejaVu Sans when it is missing. Empty when fontconfig
// finds no font at all.
std::string FontFileFor(const Font& font);

}  // namespace plat
