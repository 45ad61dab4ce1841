// Text for the SDL back end: SDL_ttf draws it, with the font file fontconfig finds.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {

// Text through SDL_ttf; needs no display. The SDL back end's Text() is one of these.
std::unique_ptr<TextRenderer> MakeTtfTextRenderer();

// The font file the text renderer uses for a layout font: Liberation Sans (regular or
// bold) whatever the family asks, DejaVu Sans when it is missing. Empty when fontconfig
// finds no font at all.
std::string FontFileFor(const Font& font);

}  // namespace plat
