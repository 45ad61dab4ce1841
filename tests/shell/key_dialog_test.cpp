// The key dialog: its layout, the keys by their names, the wait for a key (and Escape, which
// gives it up), the duplicate test, the default and ok buttons, and the main window shut out
// while it is open.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace brixol::test {

namespace {

using plat::kLeftButton;
using plat::kRightButton;

const std::pair<std::string, std::string> kWarning{"Warning", "Key is already define"};

// The player's bindings, which the dialog edits.
std::array<std::string, 6> Bindings(Harness& h) { return h.session->keys.texts; }

void SetBindings(Harness& h, const std::array<std::string, 6>& keys) { h.session->keys.texts = keys; }

// Opens the dialog the player's way: a click on the icon without moving.
void OpenFromTheIcon(Harness& h) {
  h.Click(h.mainWindow.icon, 4, 4);
  h.Run();
  ASSERT_TRUE(h.windows.keyDialog.IsShown());
}

bool Waiting(KeyDialog& d, int row) {
  bool all = d.defineButtons[row].GetPicture() == d.defineButtons[8].GetPicture() && !d.okButton[0].Enabled() && !d.defaultButton[0].Enabled();
  for (int i = 1; i <= 6; ++i) all = all && !d.defineButtons[i].Enabled();
  return all;
}

bool Idle(KeyDialog& d) {
  bool all = d.okButton[0].Enabled() && d.defaultButton[0].Enabled();
  for (int i = 1; i <= 6; ++i)
    all = all && d.defineButtons[i].Enabled() && d.defineButtons[i].GetPicture() == d.defineButtons[7].GetPicture();
  return all;
}

TEST(KeyDialog, EveryControlStandsWhereTheLayoutPutsIt) {
  Harness h;
  KeyDialog& d = h.windows.keyDialog;
  EXPECT_EQ(d.Width(), 246);
  EXPECT_EQ(d.Height(), 266);
  EXPECT_EQ(d.caption, "Brixol: keys");
  EXPECT_EQ(d.Name(), "Form4");
  EXPECT_TRUE(d.keyPreview);
  EXPECT_FALSE(d.showInTaskbar);
  ExpectPlacements({
      {&d.frame, 0, 0, 246, 266, true},      {&d.title, 8, 8, 62, 31, true},
      {&d.actionLabels[1], 8, 48, 49, 17, true},     {&d.actionLabels[2], 8, 77, 65, 17, true},
      {&d.actionLabels[5], 8, 164, 65, 17, true},    {&d.actionLabels[6], 8, 193, 89, 17, true},
      {&d.defineButtons[1], 128, 40, 56, 29, true},  {&d.defineButtons[6], 128, 185, 56, 29, true},
      {&d.keyLabels[1], 186, 48, 58, 17, true},  {&d.keyLabels[4], 186, 135, 58, 17, true},
      {&d.defaultButton[0], 48, 224, 82, 32, true}, {&d.okButton[0], 144, 224, 81, 29, true},
      {&d.defineButtons[7], 48, 304, 56, 29, false}, {&d.defineButtons[8], 48, 336, 52, 28, false},
      {&d.defaultButton[1], 112, 304, 82, 32, false}, {&d.defaultButton[2], 112, 336, 82, 32, false},
      {&d.okButton[1], 200, 304, 81, 29, false},    {&d.okButton[2], 200, 336, 81, 29, false},
  });
  const char* actions[] = {"Move left", "Move right", "Turn left", "Turn right", "Speed down", "Very speed down"};
  // The default keys by their names, with their codes in the tool tips.
  const char* layoutKeys[] = {"Left", "Right", "Y", "X", "Down", "Space"};
  const char* codes[] = {"37", "39", "89", "88", "40", "32"};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(d.actionLabels[i].Caption(), actions[i - 1]);
    EXPECT_EQ(d.keyLabels[i].Caption(), layoutKeys[i - 1]);
    EXPECT_EQ(d.keyLabels[i].ToolTipText, std::string(layoutKeys[i - 1]) + ": key code " + codes[i - 1]);
    EXPECT_EQ(d.keyLabels[i].Alignment(), plat::Align::Right);
  }
  EXPECT_EQ(d.defineButtons[8].GetPicture()->width, 52);  // the waiting face is smaller
  EXPECT_EQ(d.defineButtons[8].GetPicture()->height, 28);
}

// One key pressed while row `row` waits, with the bindings `before`.
struct KeyCase {
  std::string name;
  std::array<std::string, 6> before;
  int row;
  int key;
  int shift;
  bool refused;
  std::string bound;  // the row's text afterwards
  std::string shown;  // and what its key label shows
};

const std::array<std::string, 6> kDefaults{"37", "39", "89", "88", "40", "32"};

const std::vector<KeyCase>& KeyCases() {
  static const std::vector<KeyCase> cases = {
      {"AnotherRowsKeyIsRefused", kDefaults, 1, 39, 0, true, "37", "Left"},
      {"TheRowsOwnKeyIsTakenWithoutAMessage", kDefaults, 3, 89, 0, false, "89", "Y"},
      {"TheOwnKeyIsTakenEvenWhenAnotherRowHoldsItToo", {"37", "39", "89", "89", "40", "32"}, 4, 89, 0, false, "89", "Y"},
      {"AFreeKeyIsTaken", kDefaults, 6, 81, 0, false, "81", "Q"},
      {"ALetterIsBoundByItsUpperCaseCodeWhateverTheShift", kDefaults, 2, 65, plat::kShiftMask, false, "65", "A"},
      {"AKeyWithoutANameShowsItsCode", kDefaults, 3, 150, 0, false, "150", "Key 150"},
      // Escape gives the wait up: the row keeps its key, and no message shows, even where
      // another row holds Escape (a key file of an earlier version).
      {"EscapeGivesTheWaitUpAndIsNeverBound", kDefaults, 2, 27, 0, false, "39", "Right"},
      {"EscapeGivesTheWaitUpWhereAnotherRowHoldsIt", {"37", "39", "89", "88", "40", "27"}, 1, 27, 0, false, "37", "Left"},
      {"ABindingWithSpacesStillHoldsItsNumber", {"37", " 39 ", "89", "88", "40", "32"}, 1, 39, 0, true, "37", "Left"},
      // A binding that holds no number stands for no key: it refuses nothing...
      {"ABindingThatIsNoNumberHoldsNoKey", {"37", "abc", "89", "88", "40", "32"}, 1, 65, 0, false, "65", "A"},
      // ...and as the waiting row's own binding it never makes a key its own.
      {"AWaitingRowWithoutANumberStillMeetsTheOtherRows", {"", "39", "89", "88", "40", "32"}, 1, 39, 0, true, "", ""},
  };
  return cases;
}

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyDialogKey : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDialogKey, TheKeyIsTakenOrRefusedWhileTheRowWaits) {
  const KeyCase& c = GetParam();
  Harness h;
  KeyDialog& d = h.windows.keyDialog;
  SetBindings(h, c.before);
  OpenFromTheIcon(h);
  bool waitingDuringTheBox = false;
  h.whileBoxOpen = [&] { waitingDuringTheBox = Waiting(d, c.row) && h.windows.keyDialog.waitingRow == c.row; };
  h.Press(d.defineButtons[c.row], 20, 10);
  h.At(0, [&] {
    EXPECT_EQ(h.windows.keyDialog.waitingRow, c.row);
    EXPECT_TRUE(Waiting(d, c.row));
  });
  h.KeyDown(d, c.key, 0, c.shift);
  h.Release(d.defineButtons[c.row], 20, 10);
  h.Run();

  std::array<std::string, 6> after = c.before;
  after[static_cast<size_t>(c.row - 1)] = c.bound;
  EXPECT_EQ(Bindings(h), after);
  EXPECT_EQ(d.keyLabels[c.row].Caption(), c.shown);
  if (c.refused) {
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0], kWarning);
    EXPECT_EQ(h.boxOwners, std::vector<int>{d.WindowId()});  // over the dialog
    EXPECT_TRUE(waitingDuringTheBox);
    EXPECT_EQ(h.windows.keyDialog.waitingRow, c.row);  // still waiting: the next key is tested the same way
    EXPECT_TRUE(Waiting(d, c.row));
    h.KeyDown(d, 120);  // F9, which no row holds
    h.Run();
    EXPECT_EQ(h.session->keys.texts[static_cast<size_t>(c.row - 1)], "120");
    EXPECT_EQ(d.keyLabels[c.row].Caption(), "F9");
    EXPECT_EQ(h.boxes.size(), 1u);
  } else {
    EXPECT_TRUE(h.boxes.empty());
  }
  EXPECT_EQ(h.windows.keyDialog.waitingRow, 0);
  EXPECT_TRUE(Idle(d));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDialogKey, testing::ValuesIn(KeyCases()),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// The names come from the player's keyboard layout: a French keyboard prints "é" on the
// key of the digit 2 (code 50) and puts A where a US keyboard has Q. A name the dialog's
// characters cannot show (a Cyrillic letter) gives way to the key's US name at its place.
TEST(KeyDialog, TheKeysShowAsThePlayersKeyboardNamesThem) {
  Harness h;
  KeyDialog& d = h.windows.keyDialog;
  h.backend.keyboardLayout = [](int usage) -> char32_t {
    switch (usage) {
      case 31: return 0xE9;   // Digit2: e acute
      case 20: return 'a';    // KeyQ
      case 4: return 'q';     // KeyA
      case 27: return 0x447;  // KeyX: Cyrillic che
      default: return plat::UsLayout(usage);
    }
  };
  SetBindings(h, {"37", "50", "65", "88", "40", "32"});
  OpenFromTheIcon(h);
  const char* shown[] = {"Left", "\xC9", "A", "X", "Down", "Space"};  // Windows-1252: E acute
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(d.keyLabels[i].Caption(), shown[i - 1]) << i;
  EXPECT_EQ(d.keyLabels[2].ToolTipText, "\xC9: key code 50");
}

TEST(KeyDialog, WhileWaitingNoOtherButtonReactsButTheDialogStillDrags) {
  Harness h;
  KeyDialog& d = h.windows.keyDialog;
  OpenFromTheIcon(h);
  const int left = d.Left(), top = d.Top();
  h.KeyDown(d, 65);  // no row waits yet: ignored
  h.Press(d.defineButtons[2], 10, 10, kRightButton);  // any button starts the wait
  h.Release(d.defineButtons[2], 10, 10, kRightButton);
  h.Click(d.defineButtons[4], 10, 10);
  h.Click(d.defaultButton[0], 40, 16);
  h.Click(d.okButton[0], 40, 14);
  h.At(0, [&] {
    EXPECT_EQ(h.windows.keyDialog.waitingRow, 2);
    EXPECT_TRUE(Waiting(d, 2));
    EXPECT_EQ(d.defineButtons[4].GetPicture(), d.defineButtons[7].GetPicture());
    EXPECT_EQ(d.defaultButton[0].GetPicture(), d.defaultButton[1].GetPicture());
    EXPECT_TRUE(d.IsShown());
    EXPECT_EQ(Bindings(h), kDefaults);
  });
  // A press on a disabled define button lands on the dialog's surface, which drags it.
  h.Press(d.defineButtons[5], 10, 10);
  h.MoveTo(d.defineButtons[5], 30, 4);
  h.Release(d.defineButtons[5], 30, 4);
  h.Run();
  EXPECT_EQ(d.Left(), left + 20);
  EXPECT_EQ(d.Top(), top - 6);
  EXPECT_EQ(h.windows.keyDialog.waitingRow, 2);
}

TEST(KeyDialog, TheDefaultButtonRestoresTheSixKeysAndReopeningShowsTheCurrentOnes) {
  Harness h;
  KeyDialog& d = h.windows.keyDialog;
  OpenFromTheIcon(h);
  h.Click(d.defineButtons[1], 10, 10);
  h.KeyDown(d, 81);
  h.Click(d.okButton[0], 40, 14);
  h.Run();
  EXPECT_FALSE(d.Loaded());
  EXPECT_TRUE(h.mainWindow.Enabled());
  EXPECT_TRUE(h.game.Paused());  // closing the dialog does not resume the game

  OpenFromTheIcon(h);  // loaded afresh: the labels show the bindings, not the layout's captions
  EXPECT_EQ(d.keyLabels[1].Caption(), "Q");
  EXPECT_EQ(d.keyLabels[1].ToolTipText, "Q: key code 81");
  EXPECT_EQ(h.windows.keyDialog.waitingRow, 0);
  EXPECT_TRUE(Idle(d));
  SetBindings(h, {"1", "2", "3", "4", "5", "6"});
  h.Click(d.defaultButton[0], 40, 16);
  h.Run();
  EXPECT_EQ(Bindings(h), kDefaults);
  const char* names[] = {"Left", "Right", "Y", "X", "Down", "Space"};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(d.keyLabels[i].Caption(), names[i - 1]);
}

// The dialog belongs to the main window: the window manager keeps it above, and each
// press on the main window brings the dialog to the front instead.
TEST(KeyDialog, TheMainWindowTakesNoInputWhileItIsOpenAndAPressBringsTheDialogForward) {
  Harness h;
  KeyDialog& d = h.windows.keyDialog;
  MainWindow& f = h.mainWindow;
  OpenFromTheIcon(h);
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(h.backend.FindWindow(d.WindowId())->modalFor, f.WindowId());
  const int raised = h.backend.FindWindow(d.WindowId())->raises;
  const bool paused = h.game.Paused();
  h.KeyDown(f, 19);             // the pause key
  h.Press(f.newButtonHotArea, 20, 20);         // the new-game button
  h.At(0, [&] { EXPECT_EQ(f.newButton[0].GetPicture(), f.newButton[1].GetPicture()); });
  h.Release(f.newButtonHotArea, 20, 20);
  h.Click(f.icon, 4, 4);        // the icon
  h.Click(f.closeButton[0], 10, 10);  // the close button
  h.Press(f.titleBar, 100, 10);    // the title bar
  h.MoveTo(f.titleBar, 150, 30);
  h.Release(f.titleBar, 150, 30);
  h.Run();
  EXPECT_EQ(h.game.Paused(), paused);
  EXPECT_EQ(h.game.Landings(), 0u);
  EXPECT_FALSE(h.rt.Ended());
  EXPECT_EQ(f.Left(), 266);
  EXPECT_EQ(f.Top(), 78);
  EXPECT_TRUE(d.IsShown());
  EXPECT_EQ(h.backend.FindWindow(d.WindowId())->raises - raised, 4);  // four presses

  h.Click(d.okButton[0], 40, 14);
  h.KeyDown(f, 19);  // the window is back: the pause key resumes
  h.Run();
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(h.game.Paused());
}

TEST(KeyDialog, ANewBindingPlaysAtOnceAndIsSavedByTheCloseButton) {
  Harness h;
  KeyDialog& d = h.windows.keyDialog;
  OpenFromTheIcon(h);
  h.Click(d.defineButtons[1], 10, 10);  // "Move left" becomes the A key
  h.KeyDown(d, 65);
  h.Click(d.okButton[0], 40, 14);
  h.Run();
  ASSERT_EQ(h.state.keys[records::Action::MoveLeft], "65");  // the game plays it from now on

  // In a game, A moves the piece left and the left arrow no longer does.
  int16_t column = 0;
  h.At(100, [&] { column = h.state.PieceX[1]; });
  h.KeyDown(h.mainWindow, 65, 100);
  h.At(101, [&] { EXPECT_EQ(h.state.PieceX[1], column - 1); });
  h.KeyDown(h.mainWindow, 37, 102);
  h.At(103, [&] { EXPECT_EQ(h.state.PieceX[1], column - 1); });
  h.Click(h.mainWindow.closeButton[0], 10, 10, kLeftButton, 0, 104);
  h.PlayNewGame();
  EXPECT_TRUE(h.rt.Ended());
  EXPECT_FALSE(h.game.Over());  // the close button ended the program in the middle of the game
  EXPECT_EQ(ReadBytes("keys.brx"), "65\r\n39\r\n89\r\n88\r\n40\r\n32\r\n");
}

}  // namespace

}  // namespace brixol::test
