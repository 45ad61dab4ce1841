// The icon's drop-down menu: placed at the press, highlighted by the moves, and tested at
// the release against its last rectangle and its middle line.
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace brixol::test {

namespace {

using plat::kLeftButton;
using plat::kRightButton;
constexpr uint32_t kBlue = plat::Rgb(0, 0, 255);

enum class Opens { Nothing, KeyDialog, AboutBox };

struct MenuCase {
  std::string name;
  bool openedBefore;  // a left press at (5, 5) released outside the menu comes first
  int button;
  int pressX, pressY;
  int releaseX, releaseY;  // relative to the icon, like the press
  Opens opens;
  bool menuShownWhilePressed;
  bool paused;
};

// The press at (5, 5) places the menu at (5, 5): its rectangle is x 5..46, y 5..38 and its
// middle line lies at y 21.5.
const std::vector<MenuCase>& MenuCases() {
  static const std::vector<MenuCase> cases = {
      {"AClickWithoutMovingOpensTheKeyDialog", false, kLeftButton, 5, 5, 5, 5, Opens::KeyDialog, true, true},
      {"TheLastRowOfTheUpperHalfOpensTheKeyDialog", false, kLeftButton, 5, 5, 46, 21, Opens::KeyDialog, true, true},
      {"TheFirstRowOfTheLowerHalfOpensTheAboutBox", false, kLeftButton, 5, 5, 5, 22, Opens::AboutBox, true, true},
      {"TheFarCornerOpensTheAboutBox", false, kLeftButton, 5, 5, 46, 38, Opens::AboutBox, true, true},
      {"ReleasingRightOfTheMenuOpensNothing", false, kLeftButton, 5, 5, 47, 10, Opens::Nothing, true, true},
      {"ReleasingBelowTheMenuOpensNothing", false, kLeftButton, 5, 5, 20, 39, Opens::Nothing, true, true},
      {"ReleasingAboveTheMenuOpensNothing", false, kLeftButton, 12, 12, 12, 11, Opens::Nothing, true, true},
      // The right button shows no menu and does not pause; its release is still tested, first
      // against the menu's place in the layout, then against the rectangle of its last opening.
      {"ARightClickBeforeAnyOpeningOpensNothing", false, kRightButton, 5, 5, 5, 5, Opens::Nothing, false, false},
      {"ARightClickAfterAnOpeningOpensTheKeyDialog", true, kRightButton, 5, 5, 5, 5, Opens::KeyDialog, false, true},
  };
  return cases;
}

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class IconMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(IconMenu, TheReleaseDecidesWhatOpens) {
  const MenuCase& c = GetParam();
  Harness h;
  MainWindow& f = h.mainWindow;
  AboutBox& about = h.windows.aboutBox;
  KeyDialog& keys = h.windows.keyDialog;
  f.Move(140, 60);  // the key dialog opens on the main window's corner, wherever it stands
  if (c.openedBefore) {
    h.Press(f.icon, 5, 5);
    h.Release(f.icon, 5, 60);
  }
  h.Press(f.icon, c.pressX, c.pressY, c.button);
  h.At(0, [&] {
    EXPECT_EQ(f.iconMenu.Visible(), c.menuShownWhilePressed);
    if (c.menuShownWhilePressed) {
      EXPECT_EQ(f.iconMenu.Left(), c.pressX);
      EXPECT_EQ(f.iconMenu.Top(), c.pressY);
    }
  });
  h.Release(f.icon, c.releaseX, c.releaseY, c.button);
  h.Run();

  EXPECT_FALSE(f.iconMenu.Visible());
  EXPECT_EQ(h.game.Paused(), c.paused);
  EXPECT_EQ(keys.IsShown(), c.opens == Opens::KeyDialog);
  EXPECT_EQ(about.IsShown(), c.opens == Opens::AboutBox);
  EXPECT_EQ(f.Enabled(), c.opens != Opens::KeyDialog);
  if (c.opens == Opens::KeyDialog) {
    EXPECT_EQ(keys.Left(), 140);
    EXPECT_EQ(keys.Top(), 60);
    EXPECT_FALSE(h.backend.FindWindow(keys.WindowId())->window.taskbar);
  }
}

INSTANTIATE_TEST_SUITE_P(Releases, IconMenu, testing::ValuesIn(MenuCases()),
                         [](const testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

TEST(IconMenuHighlight, MovesOverTheIconColourTheEntryOnTheirSideOfTheMiddleLine) {
  Harness h;
  MainWindow& f = h.mainWindow;
  auto colours = [&](uint32_t keys, uint32_t about) {
    return [&f, keys, about] {
      EXPECT_EQ(f.keysEntry.ForeColor(), keys);
      EXPECT_EQ(f.aboutEntry.ForeColor(), about);
    };
  };
  h.Press(f.icon, 2, 3);  // middle line at 3 + 16.5 = 19.5
  h.MoveTo(f.icon, 2, 19);
  h.At(0, colours(kBlue, plat::kBlack));
  h.MoveTo(f.icon, 2, 20);
  h.At(0, colours(plat::kBlack, kBlue));
  h.Release(f.icon, 50, 50);
  // With no button held, passing over the icon still colours the hidden menu's entries,
  // measured against the place of its last opening; the next opening keeps them.
  h.MoveTo(f.icon, 10, 4, 0);
  h.Press(f.icon, 10, 10);
  h.At(0, colours(kBlue, plat::kBlack));
  h.Release(f.icon, 60, 60);
  h.Run();
  EXPECT_FALSE(f.iconMenu.Visible());
}

TEST(IconMenuPause, OpeningTheMenuPausesARunningGameAndKeepsAPausedOnePaused) {
  Harness h;
  h.Press(h.mainWindow.icon, 5, 5);
  h.At(0, [&] { EXPECT_TRUE(h.game.Paused()); });
  h.Release(h.mainWindow.icon, 80, 80);
  h.Press(h.mainWindow.icon, 5, 5);  // already paused: the menu must not resume
  h.Release(h.mainWindow.icon, 80, 80);
  h.Run();
  EXPECT_TRUE(h.game.Paused());
  EXPECT_TRUE(h.mainWindow.pauseOverlay.Visible());
}

}  // namespace

}  // namespace brixol::test
