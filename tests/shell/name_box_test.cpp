// The name box: what typing and pasting can put into it, and that what it holds comes
// back whole from the score file.
#include <string>

#include "tests/support/harness.h"

namespace brixol::test {

namespace {

struct Entry {
  const char* name;
  const char* typed;   // UTF-8, as the keyboard sends it
  const char* pasted;  // UTF-8, on the clipboard for Ctrl+V
  std::string expected;  // Windows-1252
};

const Entry kEntries[] = {
    {"a typed space is refused", "A B", "", "AB"},
    {"an eighth character is refused", "ABCDEFGH", "", "ABCDEFG"},
    {"a pasted space is refused", "", "C D", "CD"},
    {"pasting stops at the seventh character", "AB", "CD EFGHIJ", "ABCDEFG"},
    {"a space alone leaves the box empty", " ", " ", ""},
    // Greek, Cyrillic and a tab are refused; e acute and the euro sign are in the code page.
    {"characters outside Windows-1252 are refused", "\xCE\xA9\xC3\xA9\xE2\x82\xAC", "\xD0\x96x\tY",
     "\xE9\x80xY"},
};

}  // namespace

TEST(NameBox, TypingAndPastingKeepOutSpacesStrangersAndAnEighthCharacter) {
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    Harness h;
    h.Deadline();
    h.PlayNewGame();  // 0 points reach the default table: the box opens with the focus
    ASSERT_TRUE(h.mainWindow.nameBox.HasFocus());
    h.Type(h.mainWindow, e.typed);
    if (*e.pasted) {
      h.At(0, [&] { h.backend.clipboard = e.pasted; });
      h.KeyDown(h.mainWindow, 86, 0, plat::kCtrlMask);
    }
    h.Run();
    EXPECT_EQ(h.mainWindow.nameBox.Text(), e.expected);

    // Entered with Enter, saved by the close button and read back unchanged.
    h.KeyDown(h.mainWindow, 13);
    h.Deadline();
    h.Run();
    ASSERT_TRUE(h.game.Over());  // the game Enter started has ended
    const std::string entered = e.expected.empty() ? "-" : e.expected;
    EXPECT_EQ(h.state.table.HighNames[1], entered);
    h.Click(h.mainWindow.closeButton[0], 10, 10);
    h.Run();
    ASSERT_TRUE(h.rt.Ended());
    records::HighScoreTable read;
    records::LoadRecords(read, h.dir.Path());
    EXPECT_EQ(read.HighNames[1], entered);
    EXPECT_EQ(read.HighScores[1], "0");
  }
}

// A space makes the box refuse input only for that character: the next letter is taken.
TEST(NameBox, AfterARefusedSpaceTheNextCharacterIsTakenAgain) {
  Harness h;
  h.Deadline();
  h.PlayNewGame();
  ASSERT_TRUE(h.mainWindow.nameBox.HasFocus());
  h.Type(h.mainWindow, "A");
  h.Type(h.mainWindow, " ");
  h.At(0, [&] { EXPECT_TRUE(h.mainWindow.nameBox.Locked()); });
  h.KeyDown(h.mainWindow, 8);  // Backspace is a character too
  h.At(0, [&] { EXPECT_FALSE(h.mainWindow.nameBox.Locked()); });
  h.Type(h.mainWindow, "BC");
  h.Run();
  EXPECT_EQ(h.mainWindow.nameBox.Text(), "BC");
}

// The box opens with the last name selected: typing puts a new name in its place, Enter
// alone keeps the old one.
TEST(NameBox, OpensWithTheLastNameSelected) {
  struct Case {
    const char* typed;
    const char* entered;
  };
  const Case cases[] = {{"Amy", "Amy"}, {"", "Zed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Harness h;
    h.Deadline();
    h.PlayNewGame();
    h.Type(h.mainWindow, "Zed");
    h.KeyDown(h.mainWindow, 13);  // enters "Zed" and plays the next game, which opens the box again
    h.Deadline();
    h.Run();
    ASSERT_TRUE(h.mainWindow.nameBox.HasFocus());
    EXPECT_EQ(h.mainWindow.nameBox.Text(), "Zed");
    EXPECT_EQ(h.mainWindow.nameBox.SelStart(), 0);
    EXPECT_EQ(h.mainWindow.nameBox.SelLength(), 3);
    h.Type(h.mainWindow, c.typed);
    h.Run();
    EXPECT_EQ(h.mainWindow.nameBox.Text(), c.entered);
    h.KeyDown(h.mainWindow, 13);  // the name enters the table as the next game starts
    h.Deadline();
    h.Run();
    EXPECT_EQ(h.state.table.HighNames[1], c.entered);
  }
}

}  // namespace brixol::test
