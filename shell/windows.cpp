#include "shell/windows.h"

#include "platform/backend.h"
#include "shell/picture_button.h"

namespace brixol {

Windows::Windows(plat::Runtime& rt, int scale)
    : mainWindow(rt),
      aboutBox(rt, mainWindow, drag),
      speedWindow(rt),
      keyDialog(rt, mainWindow, drag),
      helpWindow(rt, mainWindow, drag) {
  mainWindow.SetWindowState(plat::WindowState::Normal);
  // Before any window exists: the largest scale at which the main window takes about half
  // of the screen, unless the player chose one.
  plat::Backend& backend = rt.GetBackend();
  backend.SetScale(scale > 0 ? scale : backend.ScaleToFit(mainWindow.Height()));
}

void Windows::WireTitleBar(std::function<void()> close) {
  auto minimize = [this] { mainWindow.SetWindowState(plat::WindowState::Minimized); };
  MakeDragSurface(mainWindow.titleBar, mainWindow, drag);
  mainWindow.titleBar.DblClick = minimize;
  MakePictureButton({&mainWindow.minimizeButton, &mainWindow.minimizeButton[0], true, minimize});
  MakePictureButton({&mainWindow.closeButton, &mainWindow.closeButton[0], true, std::move(close)});
}

}  // namespace brixol
