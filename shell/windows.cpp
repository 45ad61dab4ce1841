/*
 * Builds the shared windows at one scale and wires the main window's title bar.
 */
#include "shell/windows.h"

#include <iostream>

#include "platform/backend.h"
#include "shell/picture_button.h"

namespace brixol {

// With 3 asked and 2 fitting, the notice is written and 2 is used; with 0 asked, 2 is used
// silently.
int ScaleFor(const plat::Backend& backend, int asked, const plat::Form& mainWindow, std::ostream& notices) {
  const int fits = backend.ScaleToFit(mainWindow.Left(), mainWindow.Top(), mainWindow.Height());
  if (asked <= 0) return fits;
  if (asked <= fits) return asked;
  notices << "brixol: --scale " << asked << " does not fit this screen; using " << fits << "\n";
  return fits;
}

// Members are built in declaration order, so `drag` exists before the windows that take it.
Windows::Windows(plat::Runtime& rt, int scale)
    : mainWindow(rt),
      aboutBox(rt, mainWindow, drag),
      speedWindow(rt),
      keyDialog(rt, mainWindow, drag),
      helpWindow(rt, mainWindow, drag) {
  mainWindow.SetWindowState(plat::WindowState::Normal);
  // Before any window exists.
  rt.GetBackend().SetScale(ScaleFor(rt.GetBackend(), scale, mainWindow, std::cerr));
}

void Windows::WireTitleBar(std::function<void()> close) {
  // The double click and the minimize button share this one action.
  auto minimize = [this] { mainWindow.SetWindowState(plat::WindowState::Minimized); };
  MakeDragSurface(mainWindow.titleBar, mainWindow, drag);
  mainWindow.titleBar.DblClick = minimize;
  MakePictureButton({&mainWindow.minimizeButton, &mainWindow.minimizeButton[0], true, minimize});
  MakePictureButton({&mainWindow.closeButton, &mainWindow.closeButton[0], true, std::move(close)});
}

}  // namespace brixol
