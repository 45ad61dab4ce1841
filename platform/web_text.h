// Text in the browser: the desktop's own font files (Liberation Sans, regular and bold),
// drawn by stb_truetype (Debian's libstb-dev) with the sizes and line heights SDL_ttf gives
// them on the desktop, so a window's texts take the same room in both.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {

// Reads the two font files when first needed; a file that cannot be read is said once on
// stderr and its texts do not show.
std::unique_ptr<TextRenderer> MakeStbTextRenderer(std::string regularFile, std::string boldFile);

}  // namespace plat
