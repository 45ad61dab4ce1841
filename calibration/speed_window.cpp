#include "calibration/speed_window.h"

#include "platform/placement.h"

namespace brixol {

using plat::Place;

Form3::Form3(plat::Runtime& rt) : plat::Form(rt, "Form3", 335, 46) {
  caption = "Form3";  // never shown: the window has no title bar
  showInTaskbar = false;
  Move(337, 211);
  Layout();
}

void Form3::Layout() {
  SetBackColor(plat::kButtonFace);
  Place(Label1, 7, 8, 113, 25);
  Label1.SetCaption("Test speed CPU...");
  Label1.SetTransparent(true);
  Label1.SetForeColor(plat::kWindowText);
  Place(bar, 8, 24, 321, 17);
  bar.SetValue(0);
  Place(Shape1, 0, 0, 335, 46);
}

}  // namespace brixol
