// Dragging a borderless window by one of its surfaces. Every surface of every window
// shares one pair of anchors, so one drag runs at a time.
#pragma once
#include "platform/form.h"
#include "play/game_state.h"

namespace brixol {

void MakeDragSurface(plat::Control& surface, plat::Form& window, GameState& state);
void MakeDragSurface(plat::Form& window, GameState& state);  // the window's own surface

}  // namespace brixol
