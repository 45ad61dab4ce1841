// The icon's drop-down menu: "Keys" over its upper half opens the key dialog, "About"
// over its lower half the about box. It is placed at the press and tested at the release.
#include "shell/app.h"

namespace brixol {

namespace {

constexpr uint32_t kHighlight = plat::Rgb(0, 0, 255);

}  // namespace

void App::WireIconMenu() {
  form1.icon.MouseDown = [this](int button, int, int x, int y) {
    if (button != plat::kLeftButton) return;
    form1.menu.Move(x, y);  // one pixel left of and above the pointer
    form1.menu.SetVisible(true);
    if (game.Paused == 0) game.TogglePause();
  };
  form1.icon.MouseMove = [this](int, int, int, int y) {
    const double middle = form1.menu.Top() + form1.menu.Height() / 2.0;
    if (y >= middle) {
      form1.Label7.SetForeColor(plat::kBlack);
      form1.Label6.SetForeColor(kHighlight);
    }
    if (y <= middle) {
      form1.Label7.SetForeColor(kHighlight);
      form1.Label6.SetForeColor(plat::kBlack);
    }
  };
  form1.icon.MouseUp = [this](int, int, int x, int y) {
    const int left = form1.menu.Left(), top = form1.menu.Top();
    const int width = form1.menu.Width(), height = form1.menu.Height();
    const double middle = top + height / 2.0;
    const bool across = left <= x && x <= left + width;
    if (across && top <= y && y <= middle) OpenKeyDialog();
    if (across && middle <= y && y <= top + height) OpenAboutBox();
    form1.menu.SetVisible(false);
  };
}

void App::OpenKeyDialog() {
  form4.Load();
  form4.Move(form1.Left(), form1.Top());
  form4.SetModalFor(&form1);
  form4.Show();
  form1.SetEnabled(false);
}

// One about box: showing it while it is open brings up the same box where it stands; a
// box opened afresh starts at its own place.
void App::OpenAboutBox() {
  if (!form2.IsShown()) form2.Move(Form2::kLeft, Form2::kTop);
  form2.Show();
}

}  // namespace brixol
