// The icon's tool tip: it shows after the pointer rests on the icon, and goes with a press.
#include "tests/support/harness.h"

namespace brixol::test {

TEST(ToolTip, RestingOnTheIconShowsAboutBelowThePointerUntilAPress) {
  Harness h;
  h.MoveTo(h.mainWindow.icon, 5, 6, 0);
  h.rt.HandlePendingEvents();
  EXPECT_EQ(h.rt.ToolTip(), nullptr);  // not at once
  h.backend.SleepUntil(h.backend.Now() + 0.6);
  h.rt.HandlePendingEvents();
  const plat::ToolTipWindow* tip = h.rt.ToolTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->text.Caption(), "About");
  EXPECT_EQ(tip->Left(), 266 + 1 + 5);
  EXPECT_EQ(tip->Top(), 78 + 1 + 6 + 20);
  const auto* window = h.backend.FindWindow(tip->WindowId());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->shown);
  EXPECT_TRUE(window->window.toolTip);
  EXPECT_FALSE(window->window.taskbar);

  h.Press(h.mainWindow.icon, 5, 6);
  h.rt.HandlePendingEvents();
  EXPECT_EQ(h.rt.ToolTip(), nullptr);
  EXPECT_TRUE(h.mainWindow.iconMenu.Visible());  // the press still opens the menu
}

TEST(ToolTip, ControlsWithoutATipShowNone) {
  Harness h;
  h.MoveTo(h.mainWindow.titleBar, 100, 5, 0);
  h.rt.HandlePendingEvents();
  h.backend.SleepUntil(h.backend.Now() + 1);
  h.rt.HandlePendingEvents();
  EXPECT_EQ(h.rt.ToolTip(), nullptr);
}

}  // namespace brixol::test
