// The picture button shared by every button of the three windows: a face that shows its
// pressed picture while the mouse is held inside its hot area, and acts when the mouse
// is released inside it.
#pragma once
#include <functional>

#include "platform/control_array.h"

namespace brixol {

struct PictureButtonSpec {
  plat::ControlArray<plat::Image>* faces;  // 0 the shown face, 1 resting, 2 pressed
  plat::Control* hotArea;                  // the face itself or an element over it
  bool leftButtonOnly;                     // the pressed face for the left button alone
  std::function<void()> action;
};

// Installs the press, move and release handlers on the hot area.
void MakePictureButton(PictureButtonSpec button);

}  // namespace brixol
