// The icon's drop-down menu: "Keys" over its upper half opens the key dialog, "About"
// over its lower half the about box. It is placed at the press and tested at the release.
#include "shell/app.h"

namespace brixol {

namespace {

constexpr uint32_t kHighlight = plat::Rgb(0, 0, 255);

}  // namespace

void App::WireIconMenu() {
  mainWindow.icon.MouseDown = [this](int button, int, int x, int y) {
    if (button != plat::kLeftButton) return;
    mainWindow.iconMenu.Move(x, y);  // one pixel left of and above the pointer
    mainWindow.iconMenu.SetVisible(true);
    if (!game.Paused) game.TogglePause();
  };
  mainWindow.icon.MouseMove = [this](int, int, int, int y) {
    const double middle = mainWindow.iconMenu.Top() + mainWindow.iconMenu.Height() / 2.0;
    if (y >= middle) {
      mainWindow.keysEntry.SetForeColor(plat::kBlack);
      mainWindow.aboutEntry.SetForeColor(kHighlight);
    }
    if (y <= middle) {
      mainWindow.keysEntry.SetForeColor(kHighlight);
      mainWindow.aboutEntry.SetForeColor(plat::kBlack);
    }
  };
  mainWindow.icon.MouseUp = [this](int, int, int x, int y) {
    const int left = mainWindow.iconMenu.Left(), top = mainWindow.iconMenu.Top();
    const int width = mainWindow.iconMenu.Width(), height = mainWindow.iconMenu.Height();
    const double middle = top + height / 2.0;
    const bool across = left <= x && x <= left + width;
    if (across && top <= y && y <= middle) OpenKeyDialog();
    if (across && middle <= y && y <= top + height) OpenAboutBox();
    mainWindow.iconMenu.SetVisible(false);
  };
}

void App::OpenKeyDialog() {
  keyDialog.Load();
  keyDialog.Move(mainWindow.Left(), mainWindow.Top());
  keyDialog.Show();
  mainWindow.SetEnabled(false);
}

// One about box: showing it while it is open brings up the same box where it stands; a
// box opened afresh starts at its own place.
void App::OpenAboutBox() {
  if (!aboutBox.IsShown()) aboutBox.Move(AboutBox::kLeft, AboutBox::kTop);
  aboutBox.Show();
}

}  // namespace brixol
