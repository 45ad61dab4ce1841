// The about box: its layout, where a press on the OK button's face is the button and where
// it drags the box, and the box opened from the menu as one, non-modal window.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "tests/support/harness.h"

namespace brixol::test {

namespace {

TEST(AboutBox, EveryControlStandsWhereTheLayoutPutsIt) {
  Harness h;
  AboutBox& a = h.windows.aboutBox;
  h.windows.aboutBox.Open();
  EXPECT_EQ(a.Width(), 237);
  EXPECT_EQ(a.Height(), 217);
  EXPECT_EQ(a.Left(), 319);
  EXPECT_EQ(a.Top(), 150);
  EXPECT_FALSE(h.backend.FindWindow(a.WindowId())->window.taskbar);
  EXPECT_EQ(a.caption, "About Brixol");
  EXPECT_EQ(a.Name(), "Form2");
  EXPECT_FALSE(a.showInTaskbar);
  ExpectPlacements({
      {&a.logo, 72, 0, 100, 100, true}, {&a.makerLine, 56, 104, 129, 33, true},
      {&a.versionLine, 8, 140, 221, 17, true}, {&a.address, 8, 157, 221, 17, true},
      {&a.okButton[0], 176, 176, 60, 40, true},
      {&a.okHotArea, 190, 188, 41, 21, true},    {&a.okButton[1], 112, 232, 60, 40, false},
      {&a.okButton[2], 56, 226, 60, 40, false},
  });
  EXPECT_EQ(a.makerLine.Caption(), "This game is a Kavelo production");
  EXPECT_EQ(a.makerLine.Alignment(), plat::Align::Center);
  EXPECT_EQ(a.makerLine.ForeColor(), plat::Rgb(0, 128, 0));
  EXPECT_EQ(a.makerLine.GetFont(), (plat::Font{"MS Sans Serif", 9.75, false}));
  // The version, the licence and the project's address, where a contact address stood.
  EXPECT_EQ(a.versionLine.Caption(), std::string("Version ") + GameVersion() + ", MIT licence");
  EXPECT_EQ(a.address.Caption(), "https://brixol.org/");
  for (plat::Label* line : {&a.versionLine, &a.address}) {
    EXPECT_EQ(line->ForeColor(), plat::Rgb(0, 128, 0));
    EXPECT_EQ(line->Alignment(), plat::Align::Center);
  }
  EXPECT_EQ(a.okHotArea.GetPicture(), nullptr);  // the hot area shows nothing
}

// A press on the OK button's face, at (x, y) relative to the face. The hot area covers
// face pixels 14..54 across and 12..32 down; around it the face drags the box.
struct FacePress {
  std::string name;
  int x, y;
  bool isTheButton;
};

const std::vector<FacePress>& FacePresses() {
  static const std::vector<FacePress> presses = {
      {"HotAreasFirstPixel", 14, 12, true},
      {"HotAreasLastPixel", 54, 32, true},
      {"LeftOfTheHotArea", 13, 20, false},
      {"AboveTheHotArea", 30, 11, false},
      {"RightOfTheHotArea", 55, 20, false},
      {"BelowTheHotArea", 30, 33, false},
      {"TheFacesCorner", 0, 0, false},
  };
  return presses;
}

void PrintTo(const FacePress& p, std::ostream* os) { *os << p.name; }

class AboutOkFace : public testing::TestWithParam<FacePress> {};

// The press, a move of (+6, +4) and a release there: the button shows its pressed face and
// closes the box (the release one pixel inside the far edges still counts), or the box
// moves with the pointer and stays open.
TEST_P(AboutOkFace, APressIsTheButtonOnlyInsideItsHotArea) {
  const FacePress& p = GetParam();
  Harness h;
  AboutBox& a = h.windows.aboutBox;
  h.windows.aboutBox.Open();
  const int left = a.Left(), top = a.Top();
  h.Press(a.okButton[0], p.x, p.y);
  h.At(0, [&] {
    EXPECT_EQ(a.okButton[0].GetPicture() == a.okButton[2].GetPicture(), p.isTheButton);
    EXPECT_EQ(h.windows.drag.DragAnchorX != 0, !p.isTheButton && p.x != 0);
  });
  const int moveX = p.isTheButton ? std::min(p.x + 6, 55) : p.x + 6;  // x = W of the hot area at most
  const int moveY = p.isTheButton ? std::min(p.y + 4, 33) : p.y + 4;
  h.MoveTo(a.okButton[0], moveX, moveY);
  h.Release(a.okButton[0], moveX, moveY);
  h.Run();
  if (p.isTheButton) {
    EXPECT_FALSE(a.Loaded());
  } else {
    EXPECT_TRUE(a.IsShown());
    EXPECT_EQ(a.Left(), left + 6);
    EXPECT_EQ(a.Top(), top + 4);
    EXPECT_EQ(a.okButton[0].GetPicture(), a.okButton[1].GetPicture());
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, AboutOkFace, testing::ValuesIn(FacePresses()),
                         [](const testing::TestParamInfo<FacePress>& info) { return info.param.name; });

TEST(AboutBox, TheMenuShowsOneBoxBesideAWorkingMainWindowAndEachOpeningStartsAtItsPlace) {
  Harness h;
  MainWindow& f = h.mainWindow;
  AboutBox& a = h.windows.aboutBox;
  auto openFromTheMenu = [&] {
    h.Press(f.icon, 5, 5);
    h.MoveTo(f.icon, 10, 30);
    h.Release(f.icon, 10, 30);
  };
  openFromTheMenu();
  h.Run();
  ASSERT_TRUE(a.IsShown());
  const int window = a.WindowId();
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(h.game.Paused());

  // Dragged away, then asked for again while open: the same box, where it stands.
  h.Press(a.logo, 50, 50);
  h.MoveTo(a.logo, 80, 60);
  h.Release(a.logo, 80, 60);
  openFromTheMenu();
  h.KeyDown(f, 19);  // the main window still plays: the pause key resumes
  h.Run();
  EXPECT_EQ(a.WindowId(), window);
  EXPECT_EQ(a.Left(), 349);
  EXPECT_EQ(a.Top(), 160);
  EXPECT_FALSE(h.game.Paused());

  // Closed with OK and opened again: a fresh box at its own place.
  h.Click(a.okHotArea, 20, 10);
  h.Run();
  EXPECT_FALSE(a.Loaded());
  EXPECT_FALSE(h.game.Paused());  // closing the box leaves the game as it was
  openFromTheMenu();
  h.Run();
  EXPECT_TRUE(a.IsShown());
  EXPECT_EQ(a.Left(), 319);
  EXPECT_EQ(a.Top(), 150);
}

}  // namespace

}  // namespace brixol::test
