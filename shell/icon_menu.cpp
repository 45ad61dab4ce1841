// The icon's drop-down menu: "Keys" over its upper half opens the key dialog, "About"
// over its lower half the about box. It is placed at the press and tested at the release.
#include "shell/icon_menu.h"

#include "platform/backend.h"

namespace brixol {

namespace {

constexpr uint32_t kHighlight = plat::Rgb(0, 0, 255);

}  // namespace

void WireIconMenu(MainWindow& window, IconMenuActions actions) {
  window.icon.MouseDown = [&window, pause = actions.pause](int button, int, int x, int y) {
    if (button != plat::kLeftButton) return;
    window.iconMenu.Move(x, y);  // one pixel left of and above the pointer
    window.iconMenu.SetVisible(true);
    pause();
  };
  window.icon.MouseMove = [&window](int, int, int, int y) {
    const double middle = window.iconMenu.Top() + window.iconMenu.Height() / 2.0;
    if (y >= middle) {
      window.keysEntry.SetForeColor(plat::kBlack);
      window.aboutEntry.SetForeColor(kHighlight);
    }
    if (y <= middle) {
      window.keysEntry.SetForeColor(kHighlight);
      window.aboutEntry.SetForeColor(plat::kBlack);
    }
  };
  // Kept on purpose: any button's release is tested, against where the menu last stood, so
  // a right click can open a dialog without the menu ever showing.
  window.icon.MouseUp = [&window, openKeys = actions.openKeys, openAbout = actions.openAbout](int, int, int x, int y) {
    const int left = window.iconMenu.Left(), top = window.iconMenu.Top();
    const int width = window.iconMenu.Width(), height = window.iconMenu.Height();
    const double middle = top + height / 2.0;
    const bool across = left <= x && x <= left + width;
    if (across && top <= y && y <= middle) openKeys();
    if (across && middle <= y && y <= top + height) openAbout();
    window.iconMenu.SetVisible(false);
  };
}

}  // namespace brixol
