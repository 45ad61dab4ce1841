// Placing a control as a window's layout does: the one step every layout of the game
// repeats for each of its controls.
#pragma once

#include "platform/controls.h"

namespace plat {

// Position, size and visibility; a placed control is enabled.
void Place(Control& c, int left, int top, int width, int height, bool visible = true);

}  // namespace plat
