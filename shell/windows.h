// The windows that the game and the replay viewer both show: the main window with its
// title bar, the about box, the key dialog, the help window and the speed window, and the
// one drag that moves whichever of them is dragged.
#pragma once
#include <functional>
#include <iosfwd>

#include "calibration/speed_window.h"
#include "platform/runtime.h"
#include "shell/about_box.h"
#include "shell/help_window.h"
#include "shell/key_dialog.h"
#include "shell/main_window.h"
#include "shell/window_drag.h"

namespace brixol {

// The scale every window shows at: the one asked for (0: none), lowered to the largest
// that fits the screen the main window opens on, with one line to `notices` when lowered.
int ScaleFor(const plat::Backend& backend, int asked, const plat::Form& mainWindow, std::ostream& notices);

class Windows {
 public:
  // `scale`: every window shows this many times larger (1 to 4), as far as the screen
  // holds the main window (ScaleFor); 0: the largest the screen holds.
  Windows(plat::Runtime& rt, int scale);

  // The title bar drags the main window; a double click on it and the minimize button
  // minimize it; the close button calls `close`.
  void WireTitleBar(std::function<void()> close);

  DragState drag;  // one drag at a time, whichever window it moves
  MainWindow mainWindow;
  AboutBox aboutBox;
  SpeedWindow speedWindow;
  KeyDialog keyDialog;
  HelpWindow helpWindow;
};

}  // namespace brixol
