// Small steps shared by the windows' layouts: every property of a control is set from
// the layout each time a window is built or loaded again.
#pragma once
#include <string>

#include "platform/controls.h"
#include "platform/placement.h"

namespace brixol::layout {

// Position, size and visibility; every control of a layout starts enabled.
using plat::Place;
// A picture element showing `file` from the assets (null: a surface without a picture).
void Picture(plat::Image& image, int left, int top, int width, int height, const char* file, bool visible = true);
// A transparent label in black.
void Text(plat::Label& label, int left, int top, int width, int height, const std::string& caption,
          plat::Align align = plat::Align::Left, bool visible = true);

}  // namespace brixol::layout
