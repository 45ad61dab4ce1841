// The high-score table: which games reach it, where a name goes in, and when it is entered.
// The table's labels must always read what the table holds.
#include <array>
#include <string>

#include "platform/convert.h"
#include "tests/support/harness.h"

namespace brixol::test {

namespace {

constexpr int kEnter = 13;

struct Table {
  std::array<std::string, 3> scores, names;
};

const Table kDefault{{"0", "0", "0"}, {"-", "-", "-"}};
const Table kThreeHundreds{{"500", "400", "300"}, {"Ann", "Bob", "Cy"}};

// A harness whose score file holds `t` when the game starts up.
std::unique_ptr<Harness> StartWith(const Table& t) {
  auto h = std::make_unique<Harness>(200, 1, false);
  records::HighScoreTable file;
  for (int k = 1; k <= 3; ++k) {
    file.HighScores[k] = t.scores[k - 1];
    file.HighNames[k] = t.names[k - 1];
  }
  EXPECT_TRUE(records::SaveRecords(file, h->dir.Path()));
  EXPECT_TRUE(h->session->Startup());
  return h;
}

void ExpectTable(Harness& h, const Table& t) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("place " + std::to_string(k));
    EXPECT_EQ(h.state.table.HighScores[k], t.scores[k - 1]);
    EXPECT_EQ(h.state.table.HighNames[k], t.names[k - 1]);
    EXPECT_EQ(h.mainWindow.tableScores[k].Caption(), t.scores[k - 1]);
    EXPECT_EQ(h.mainWindow.tableNames[k].Caption(), t.names[k - 1]);
  }
}

// This gives the running game its points, shown on the counter at once.
void ScorePoints(Harness& h, std::string points, uint64_t pass) {
  h.At(pass, [&h, points] {
    ASSERT_FALSE(h.game.Over());
    h.state.Points = plat::TextToNumber(points);
    h.ShowChanges();
  });
}

enum class Start { Enter, NewGameButton, NewGameButtonDuringPlay };

struct Example {
  const char* name;
  Table before;
  const char* leftInBox;  // the name an earlier entry left in the box
  const char* points;
  bool qualifies;
  const char* typed;
  Start start;
  Table after;
};

const Example kExamples[] = {
    {"300 points take third place from the old 300", kThreeHundreds, "", "300", true, "Dee",
     Start::Enter, {{"500", "400", "300"}, {"Ann", "Bob", "Dee"}}},
    {"400 points go above the old 400, and 300 drops out", kThreeHundreds, "", "400", true, "Dee",
     Start::Enter, {{"500", "400", "400"}, {"Ann", "Dee", "Bob"}}},
    {"299 points leave the box shut, and the name still in it finds no place", kThreeHundreds, "Old",
     "299", false, "", Start::NewGameButton, kThreeHundreds},
    {"0 points on the default table take first place", kDefault, "", "0", true, "Zoe", Start::Enter,
     {{"0", "0", "0"}, {"Zoe", "-", "-"}}},
    {"a box left empty enters nothing", kDefault, "", "0", true, "", Start::NewGameButton, kDefault},
    {"a restart during play enters the interrupted game's points", kThreeHundreds, "Max", "450", false,
     "", Start::NewGameButtonDuringPlay, {{"500", "450", "400"}, {"Ann", "Max", "Bob"}}},
};

}  // namespace

TEST(HighScores, TheExamplesOfQualifyingAndEntering) {
  for (const Example& ex : kExamples) {
    SCOPED_TRACE(ex.name);
    auto hp = StartWith(ex.before);
    Harness& h = *hp;
    ExpectTable(h, ex.before);
    h.mainWindow.nameBox.SetText(ex.leftInBox);
    ScorePoints(h, ex.points, 1000);
    if (ex.start == Start::NewGameButtonDuringPlay) {
      h.At(4999, [&] {
        EXPECT_FALSE(h.game.Over());
        EXPECT_EQ(h.mainWindow.pointsCounter.Caption(), ex.points);
      });
      h.Click(h.mainWindow.newButtonHotArea, 10, 10, plat::kLeftButton, 0, 5000);
      h.At(5001, [&] {  // entered before the counters were reset, and the new game runs
        ExpectTable(h, ex.after);
        EXPECT_EQ(h.mainWindow.pointsCounter.Caption(), "0");
        EXPECT_FALSE(h.game.Over());
        EXPECT_FALSE(h.mainWindow.nameBox.Visible());
      });
      h.Deadline();
      h.PlayNewGame();
    } else {
      h.Deadline();
      h.PlayNewGame();
      ASSERT_TRUE(h.game.Over());
      ASSERT_EQ(h.mainWindow.pointsCounter.Caption(), ex.points);
      EXPECT_EQ(h.state.NewHighScore, ex.qualifies);
      EXPECT_EQ(h.mainWindow.nameBox.Visible(), ex.qualifies);
      EXPECT_EQ(h.mainWindow.nameLabel.Visible(), ex.qualifies);
      EXPECT_EQ(h.mainWindow.nameBox.HasFocus(), ex.qualifies);
      ExpectTable(h, ex.before);  // nothing enters before the next game starts
      h.Type(h.mainWindow, ex.typed);
      if (ex.start == Start::Enter) h.KeyDown(h.mainWindow, kEnter);
      else h.Click(h.mainWindow.newButtonHotArea, 10, 10);
      h.Deadline();
      h.Run();
    }
    // The next game ran to its end, and only the entry above changed the table.
    EXPECT_TRUE(h.game.Over());
    EXPECT_EQ(h.mainWindow.pointsCounter.Caption(), "0");
    ExpectTable(h, ex.after);
  }
}

// The box keeps its text after an entry: at the next qualifying game it offers the same
// name, and Enter alone enters it again.
TEST(HighScores, TheLastNameStaysInTheBoxAndIsEnteredAgain) {
  auto hp = StartWith(kThreeHundreds);
  Harness& h = *hp;
  ScorePoints(h, "300", 1000);
  h.Deadline();
  h.PlayNewGame();
  ASSERT_TRUE(h.mainWindow.nameBox.HasFocus());
  h.Type(h.mainWindow, "Dee");
  h.KeyDown(h.mainWindow, kEnter);
  ScorePoints(h, "450", h.rt.Passes() + 1000);  // the second game, started by Enter
  h.Deadline();
  h.Run();
  ExpectTable(h, {{"500", "400", "300"}, {"Ann", "Bob", "Dee"}});
  ASSERT_EQ(h.mainWindow.pointsCounter.Caption(), "450");
  ASSERT_TRUE(h.mainWindow.nameBox.Visible());
  EXPECT_EQ(h.mainWindow.nameBox.Text(), "Dee");
  h.KeyDown(h.mainWindow, kEnter);
  h.Deadline();
  h.Run();
  ExpectTable(h, {{"500", "450", "400"}, {"Ann", "Dee", "Bob"}});
  EXPECT_EQ(h.mainWindow.nameBox.Text(), "Dee");
}

// Enter starts a game only from the box, and only while the box is shown: not while it is
// hidden by the pause, nor while it is shown again without the focus.
TEST(HighScores, EnterWhileTheBoxIsHiddenDoesNothing) {
  Harness h;
  h.Deadline();
  h.PlayNewGame();
  ASSERT_TRUE(h.mainWindow.nameBox.Visible());
  h.Type(h.mainWindow, "Abe");
  const uint64_t landings = h.game.Landings();
  auto expectNoNewGame = [&] {
    EXPECT_TRUE(h.game.Over());
    EXPECT_TRUE(h.mainWindow.gameOverTiles.Exists(153));
    EXPECT_EQ(h.game.Landings(), landings);
    ExpectTable(h, kDefault);
  };

  h.KeyDown(h.mainWindow, kKeyPause);
  h.KeyDown(h.mainWindow, kEnter);
  h.Run();
  ASSERT_FALSE(h.mainWindow.nameBox.Visible());
  expectNoNewGame();
  h.mainWindow.nameBox.KeyDown(kEnter, 0);  // even were the key to reach the hidden box
  expectNoNewGame();

  h.KeyDown(h.mainWindow, kKeyPause);
  h.KeyDown(h.mainWindow, kEnter);
  h.Run();
  ASSERT_TRUE(h.mainWindow.nameBox.Visible());
  expectNoNewGame();

  h.Click(h.mainWindow.nameBox);
  h.KeyDown(h.mainWindow, kEnter);
  h.Deadline();
  h.Run();
  EXPECT_GT(h.game.Landings(), landings);
  ExpectTable(h, {{"0", "0", "0"}, {"Abe", "-", "-"}});
}

}  // namespace brixol::test
