// Dragging a borderless window by one of its surfaces. Every surface of every window
// shares one pair of anchors, so one drag runs at a time.
#pragma once
#include <cstdint>

#include "platform/form.h"

namespace brixol {

// Where the pointer grabbed the surface (0: no drag) and where it last was on the screen.
struct DragState {
  int16_t DragAnchorX = 0, DragAnchorY = 0, DragPosX = 0, DragPosY = 0;
};

void MakeDragSurface(plat::Control& surface, plat::Form& window, DragState& state);
void MakeDragSurface(plat::Form& window, DragState& state);  // the window's own surface

}  // namespace brixol
