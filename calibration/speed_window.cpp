/*
 * Builds the start-up measuring window: the constructor names it, keeps it off the taskbar, places
 * it and lays out its label, bar and frame.
 */
#include "calibration/speed_window.h"

#include "platform/placement.h"

namespace brixol {

using plat::Place;

SpeedWindow::SpeedWindow(plat::FormHost& rt) : plat::Form(rt, "Form3", 335, 46) {
  caption = "Brixol: measuring speed";  // what window lists show
  showInTaskbar = false;
  Move(337, 211);
  Layout();
}

void SpeedWindow::Layout() {
  SetBackColor(plat::kButtonFace);
  Place(message, 7, 8, 113, 25);
  message.SetCaption("Test speed CPU...");
  message.SetTransparent(true);
  message.SetForeColor(plat::kWindowText);
  Place(progressBar, 8, 24, 321, 17);
  // Starts empty; MeasureSpeed moves it to 33, 66 and 100.
  progressBar.SetValue(0);
  Place(frame, 0, 0, 335, 46);
}

}  // namespace brixol
