/*
 * Moves, sizes, shows or hides a control, and always enables it.
 */
#include "platform/placement.h"

namespace plat {

void Place(Control& c, int left, int top, int width, int height, bool visible) {
  c.Move(left, top);
  c.SetSize(width, height);
  c.SetVisible(visible);
  c.SetEnabled(true);
}

}  // namespace plat
