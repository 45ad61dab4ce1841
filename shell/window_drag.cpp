/*
 * Pressing a surface notes where it was grabbed, moving with the left button moves the window so
 * that point stays under the pointer, and releasing clears the grab. Both overloads go through
 * Wire and differ only in whose handlers they set.
 */
#include "shell/window_drag.h"

#include "platform/backend.h"

namespace brixol {

namespace {

void Wire(plat::MouseHandler& down, plat::MouseHandler& move, plat::MouseHandler& up, plat::Form& window,
          DragState& s) {
  // The handlers hold `s` and `window` by reference, so both must outlive the surface.
  down = [&s](int, int, int x, int y) {
    // A press while a drag is held keeps the first anchor.
    if (s.DragAnchorX == 0) s.DragAnchorX = static_cast<int16_t>(x);
    if (s.DragAnchorY == 0) s.DragAnchorY = static_cast<int16_t>(y);
  };
  move = [&s, &window](int buttons, int, int x, int y) {
    // With Left 100, pointer x 40 and anchor 30, the window moves to 110.
    s.DragPosX = static_cast<int16_t>(window.Left() + x);
    s.DragPosY = static_cast<int16_t>(window.Top() + y);
    // Only the left button alone drags: the grabbed point stays under the pointer.
    if (buttons == plat::kLeftButton) window.Move(s.DragPosX - s.DragAnchorX, s.DragPosY - s.DragAnchorY);
  };
  up = [&s](int, int, int, int) {
    s.DragAnchorX = 0;
    s.DragAnchorY = 0;
  };
}

}  // namespace

void MakeDragSurface(plat::Control& surface, plat::Form& window, DragState& state) {
  Wire(surface.MouseDown, surface.MouseMove, surface.MouseUp, window, state);
}

void MakeDragSurface(plat::Form& window, DragState& state) {
  Wire(window.MouseDown, window.MouseMove, window.MouseUp, window, state);
}

}  // namespace brixol
