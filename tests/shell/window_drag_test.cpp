// Dragging the three borderless windows by their surfaces, with the one pair of anchors
// that every surface shares, and the title bar's double-click.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace brixol::test {

namespace {

using plat::kLeftButton;
using plat::kRightButton;

// One draggable surface: how to open its window, which window it moves, and which control is
// pressed.
struct Surface {
  std::string name;
  std::function<void(Harness&)> open;
  std::function<plat::Form&(Harness&)> window;
  std::function<plat::Control*(Harness&)> control;  // null: the window's own surface
  int x, y;                                         // where it is grabbed, relative to the surface
};

// Built once and kept in a static, so every test instance gets the same list. The getters take the
// harness, since each test makes its own.
const std::vector<Surface>& Surfaces() {
  auto none = [](Harness&) {};
  auto about = [](Harness& h) { h.windows.aboutBox.Open(); };
  auto keys = [](Harness& h) { h.windows.keyDialog.Open(h.session->keys); };
  auto mainWindow = [](Harness& h) -> plat::Form& { return h.mainWindow; };
  auto aboutBox = [](Harness& h) -> plat::Form& { return h.windows.aboutBox; };
  auto keyDialog = [](Harness& h) -> plat::Form& { return h.windows.keyDialog; };
  auto help = [](Harness& h) { h.windows.helpWindow.Open(h.session->keys, true); };
  auto helpWindow = [](Harness& h) -> plat::Form& { return h.windows.helpWindow; };
  static const std::vector<Surface> surfaces = {
      {"TitleBar", none, mainWindow, [](Harness& h) -> plat::Control* { return &h.mainWindow.titleBar; }, 120, 9},
      {"AboutBackground", about, aboutBox, [](Harness&) -> plat::Control* { return nullptr; }, 10, 200},
      {"AboutLogo", about, aboutBox, [](Harness& h) -> plat::Control* { return &h.windows.aboutBox.logo; }, 50, 50},
      {"AboutMakerLine", about, aboutBox, [](Harness& h) -> plat::Control* { return &h.windows.aboutBox.makerLine; }, 60, 10},
      {"AboutVersion", about, aboutBox, [](Harness& h) -> plat::Control* { return &h.windows.aboutBox.versionLine; }, 30, 8},
      {"AboutAddress", about, aboutBox, [](Harness& h) -> plat::Control* { return &h.windows.aboutBox.address; }, 30, 8},
      {"AboutOkFaceOutsideItsHotArea", about, aboutBox,
       [](Harness& h) -> plat::Control* { return &h.windows.aboutBox.okButton[0]; }, 5, 35},
      {"KeysBackground", keys, keyDialog, [](Harness&) -> plat::Control* { return nullptr; }, 235, 100},
      {"KeysFrame", keys, keyDialog, [](Harness&) -> plat::Control* { return nullptr; }, 0, 0},
      {"KeysTitle", keys, keyDialog, [](Harness& h) -> plat::Control* { return &h.windows.keyDialog.title; }, 30, 15},
      {"KeysRowLabel", keys, keyDialog, [](Harness& h) -> plat::Control* { return &h.windows.keyDialog.actionLabels[6]; }, 40, 8},
      {"KeysKeyLabel", keys, keyDialog, [](Harness& h) -> plat::Control* { return &h.windows.keyDialog.keyLabels[3]; }, 12, 8},
      {"HelpBackground", help, helpWindow, [](Harness&) -> plat::Control* { return nullptr; }, 200, 410},
      {"HelpTitle", help, helpWindow, [](Harness& h) -> plat::Control* { return &h.windows.helpWindow.title; }, 30, 15},
      {"HelpKeyLine", help, helpWindow, [](Harness& h) -> plat::Control* { return &h.windows.helpWindow.keyLabels[2]; }, 12, 8},
      {"HelpMouseLine", help, helpWindow,
       [](Harness& h) -> plat::Control* { return &h.windows.helpWindow.mouseDoesLabels[7]; }, 40, 8},
  };
  return surfaces;
}

// Lets googletest print a parameter by its name.
void PrintTo(const Surface& s, std::ostream* os) { *os << s.name; }

// Parameterized over every entry of Surfaces().
class DragSurface : public testing::TestWithParam<Surface> {};

// The grabbed point stays under the pointer: the window follows the pointer's moves with
// the left button alone held, and the anchors are cleared at the release.
TEST_P(DragSurface, TheWindowFollowsTheLeftButton) {
  // Each step is done on the control when the surface has one, otherwise on the window's own
  // surface.
  const Surface& s = GetParam();
  Harness h;
  s.open(h);
  plat::Form& w = s.window(h);
  plat::Control* c = s.control(h);
  const int left = w.Left(), top = w.Top();
  auto press = [&](int x, int y) { c ? h.Press(*c, x, y) : h.PressOn(w, x, y); };
  auto move = [&](int x, int y) { c ? h.MoveTo(*c, x, y) : h.MoveOn(w, x, y); };
  auto release = [&](int x, int y) { c ? h.Release(*c, x, y) : h.ReleaseOn(w, x, y); };

  // Event positions are relative to the surface, which moves with the window: a pointer
  // that has moved (dx, dy) on the screen since the last move reports (x + dx, y + dy).
  press(s.x, s.y);
  // The anchor is the grab point, relative to the surface.
  h.At(0, [&] {
    EXPECT_EQ(h.windows.drag.DragAnchorX, s.x);
    EXPECT_EQ(h.windows.drag.DragAnchorY, s.y);
  });
  // With anchor (x, y), a move reported at (x + 15, y - 9) moves the window by (15, -9); DragPos
  // holds the pointer's screen position, left + x + 15.
  move(s.x + 15, s.y - 9);
  h.At(0, [&] {
    EXPECT_EQ(h.windows.drag.DragPosX, left + s.x + 15);
    EXPECT_EQ(h.windows.drag.DragPosY, top + s.y - 9);
    EXPECT_EQ(w.Left(), left + 15);
    EXPECT_EQ(w.Top(), top - 9);
  });
  // The surface moved with the window, so this position is again relative to the anchor: the
  // window moves a further (-40, +22), ending at left - 25, top + 13.
  move(s.x - 40, s.y + 22);
  release(s.x - 40, s.y + 22);
  h.Run();
  EXPECT_EQ(w.Left(), left + 15 - 40);
  EXPECT_EQ(w.Top(), top - 9 + 22);
  // Releasing the left button resets both anchors to 0.
  EXPECT_EQ(h.windows.drag.DragAnchorX, 0);
  EXPECT_EQ(h.windows.drag.DragAnchorY, 0);
  // Dragging must not close or hide the window.
  EXPECT_TRUE(w.IsShown());
}

// Each instance is named after its surface's name.
INSTANTIATE_TEST_SUITE_P(EverySurface, DragSurface, testing::ValuesIn(Surfaces()),
                         [](const testing::TestParamInfo<Surface>& info) { return info.param.name; });

// The right button records the anchor and the pointer's position, but the window stays put.
TEST(WindowDrag, ARightButtonPressSetsTheAnchorWithoutMoving) {
  Harness h;
  const int left = h.mainWindow.Left(), top = h.mainWindow.Top();
  h.Press(h.mainWindow.titleBar, 70, 6, kRightButton);
  h.MoveTo(h.mainWindow.titleBar, 90, 16, kRightButton);
  h.At(0, [&] {
    EXPECT_EQ(h.windows.drag.DragAnchorX, 70);
    EXPECT_EQ(h.windows.drag.DragAnchorY, 6);
    EXPECT_EQ(h.windows.drag.DragPosX, left + 90);  // the position is still taken
    EXPECT_EQ(h.windows.drag.DragPosY, top + 16);
  });
  h.Release(h.mainWindow.titleBar, 90, 16, kRightButton);
  h.Run();
  EXPECT_EQ(h.mainWindow.Left(), left);
  EXPECT_EQ(h.mainWindow.Top(), top);
  EXPECT_EQ(h.windows.drag.DragAnchorX, 0);
  EXPECT_EQ(h.windows.drag.DragAnchorY, 0);
}

// With both buttons held the window does not move, and the right press does not replace the anchor
// taken by the left one.
TEST(WindowDrag, TwoButtonsHeldDoNotMoveAndALaterPressKeepsTheFirstAnchor) {
  Harness h;
  const int left = h.mainWindow.Left(), top = h.mainWindow.Top();
  h.Press(h.mainWindow.titleBar, 50, 5);
  h.Press(h.mainWindow.titleBar, 100, 12, kRightButton);  // the anchor taken by the left press stays
  h.MoveTo(h.mainWindow.titleBar, 80, 15, kLeftButton | kRightButton);
  h.At(0, [&] {
    EXPECT_EQ(h.mainWindow.Left(), left);
    EXPECT_EQ(h.mainWindow.Top(), top);
    EXPECT_EQ(h.windows.drag.DragAnchorX, 50);
    EXPECT_EQ(h.windows.drag.DragAnchorY, 5);
  });
  // Any release resets the anchors to 0, even while the left button is still held.
  h.Release(h.mainWindow.titleBar, 80, 15, kRightButton);  // clears the anchors: the left one is still held
  // The anchor is now (0, 0), so a move reported at (60, 8) moves the window by its whole
  // position: left + 60, top + 8.
  h.MoveTo(h.mainWindow.titleBar, 60, 8, kLeftButton);     // moves by the pointer's whole position
  h.Run();
  EXPECT_EQ(h.mainWindow.Left(), left + 60);
  EXPECT_EQ(h.mainWindow.Top(), top + 8);
}

// A press on the main window itself, outside any control, takes no anchor and moves nothing.
TEST(WindowDrag, TheMainWindowsOwnSurfaceDoesNotDrag) {
  Harness h;
  const int left = h.mainWindow.Left(), top = h.mainWindow.Top();
  h.PressOn(h.mainWindow, 205, 350);  // between the well and the pause button: no control there
  h.MoveOn(h.mainWindow, 235, 380);
  h.ReleaseOn(h.mainWindow, 235, 380);
  h.Run();
  EXPECT_EQ(h.mainWindow.Left(), left);
  EXPECT_EQ(h.mainWindow.Top(), top);
  EXPECT_EQ(h.windows.drag.DragAnchorX, 0);
}

// A short drag on the title bar leaves the game running and the window normal.
TEST(TitleBar, ADoubleClickMinimizesAndPausesButADragDoesNot) {
  Harness h;
  h.Press(h.mainWindow.titleBar, 120, 9);
  h.MoveTo(h.mainWindow.titleBar, 130, 9);
  h.Release(h.mainWindow.titleBar, 130, 9);
  h.At(0, [&] {
    EXPECT_FALSE(h.game.Paused());
    EXPECT_EQ(h.mainWindow.GetWindowState(), plat::WindowState::Normal);
  });
  h.Click(h.mainWindow.titleBar, 120, 9);
  // A click, then a press whose last argument is 2, makes the double-click that minimizes the
  // window and pauses the game.
  h.Press(h.mainWindow.titleBar, 120, 9, kLeftButton, 0, 0, 2);
  h.Release(h.mainWindow.titleBar, 120, 9);
  h.Run();
  EXPECT_EQ(h.mainWindow.GetWindowState(), plat::WindowState::Minimized);
  // The backend's window is minimized too, not only the form's state.
  EXPECT_TRUE(h.backend.FindWindow(h.mainWindow.WindowId())->minimized);
  EXPECT_TRUE(h.game.Paused());
}

}  // namespace

}  // namespace brixol::test
