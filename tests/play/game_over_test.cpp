// The top-out test, the game-over fill, the hidden gesture on tile 94 and qualification.
// Where the tiles, "Game Over" and the name box stand on screen is the view's test.
#include <algorithm>
#include <memory>
#include <vector>

#include "tests/support/rules_harness.h"

namespace brixol::test {

namespace {

// The six cells a new piece appears on: columns 4 to 6 of rows 1 and 2.
const Cell kSpawnCells[] = {{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}};

// Filling all six tops out the game in both modes, because (5,1), the one cell all-bars mode looks
// at, is among them.
void FillSpawnCells(RulesHarness& h) {
  for (const Cell& c : kSpawnCells) h.PlaceCell(c.first, c.second);
}

// Runs the top test at once, outside any scheduled pass; when it ends the game, the whole fill
// runs inside this call and the harness's pass count moves on meanwhile.
void CheckTop(RulesHarness& h) { GameInside::CheckTop(h.game); }

}  // namespace

TEST(GameOver, TheTopTestLooksAtTheSixSpawnCellsOrInAllBarsModeAtOne) {
  struct Case {
    std::string name;
    bool allBars;
    std::vector<Cell> filled;
    bool over;
  };
  std::vector<Case> cases = {
      {"all six", false, {std::begin(kSpawnCells), std::end(kSpawnCells)}, true},
      {"only (5,1)", false, {{5, 1}}, false},
      {"all bars: only (5,1)", true, {{5, 1}}, true},
      {"all bars: all but (5,1)", true, {{4, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}, {5, 3}}, false},
  };
  // Adds six cases, each leaving out one spawn cell; none of them may end the game.
  for (const Cell& missing : kSpawnCells) {  // five of six: play goes on
    Case c{"all but (" + std::to_string(missing.first) + "," + std::to_string(missing.second) + ")", false, {}, false};
    for (const Cell& cell : kSpawnCells)
      if (cell != missing) c.filled.push_back(cell);
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    h.state.AllBars = c.allBars;
    for (const Cell& cell : c.filled) h.PlaceCell(cell.first, cell.second);
    CheckTop(h);
    EXPECT_EQ(h.state.GameOver, c.over);
    // 153 is the full fill, 17 rows of nine tiles; 0 means the fill never started.
    EXPECT_EQ(h.state.TilesPlaced, c.over ? 153 : 0);
    EXPECT_EQ(h.state.GameOverShown, c.over);
  }
}

TEST(GameOver, ALandingThatFillsTheSpawnCellsButCompletesRowTwoDoesNotEndTheGame) {
  struct Case {
    const char* name;
    std::initializer_list<int> row2Gaps;  // before the square lands on columns 4 and 5
    bool over;
  };
  // With gaps only at 4 and 5, the square's lower cells complete row 2, which is cleared. With 9
  // open too, row 2 stays, and the square, (6,1) and the filled (6,2) cover all six spawn cells.
  for (const Case& c : {Case{"row 2 completed", {4, 5}, false}, Case{"row 2 left open", {4, 5, 9}, true}}) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    h.NewGame();
    h.At(1, [&] {
      h.state.DropDelay = 0;
      // The cells placed at (4,3) and (5,3) hold it up, so with DropDelay 0 it lands where it
      // stands.
      h.SetPiece({{{4, 1}, {5, 1}, {4, 2}, {5, 2}}});  // the square, standing on row 3
      h.PlaceCell(4, 3);
      h.PlaceCell(5, 3);
      h.FillRow(2, c.row2Gaps);
      h.PlaceCell(6, 1);
    });
    // The square lands after pass 2; its five frames take 26 passes each.
    h.At(3 + 5 * 26, [&] {
      EXPECT_EQ(h.state.GameOver, c.over);
      if (c.over) return;
      EXPECT_FALSE(h.state.Landing);  // the next piece is falling
      EXPECT_EQ(h.state.Lines, 1);
      // Row 2 now holds the former row 1, and row 1 is empty.
      for (int col = 1; col <= 9; ++col) {
        EXPECT_EQ(h.state.Grid(col, 1), 0) << col;
        // The square's upper cells at 4 and 5 and the placed (6,1) come down one row when row 2 is
        // cleared.
        EXPECT_EQ(h.state.Grid(col, 2), col >= 4 && col <= 6 ? 1 : 0) << col;
      }
    });
    h.EndAt(4 + 5 * 26);
    h.Run();
  }
}

TEST(GameOver, TheFillCoversTheWellRowByRowFromTheBottomRightThenCleansUp) {
  struct Case {
    double speedFactor;
    uint64_t passesPerRow;  // round(SpeedFactor * 100), halves to even, plus 1
    bool allBars;
  };
  // Worked passes per row: 0.05 gives 5 + 1 = 6; 0.125 gives 12.5, rounded to the even 12, so 13;
  // 0.375 gives 37.5, rounded to 38, so 39.
  for (const Case c : {Case{0.05, 6, false}, Case{0.125, 13, true}, Case{0.375, 39, false}}) {
    SCOPED_TRACE(testing::Message() << "SpeedFactor " << c.speedFactor);
    RulesHarness h;
    h.state.SpeedFactor = c.speedFactor;
    h.state.AllBars = c.allBars;
    FillSpawnCells(h);
    h.PlaceCell(9, 17);
    h.PlaceCell(3, 0);  // the hidden row keeps its cell
    for (int i = 1; i <= 4; ++i) h.state.PieceSprites[i] = i;

    const uint64_t base = h.rt.Passes();
    auto seen = std::make_shared<std::vector<int>>();
    // Records TilesPlaced at each pass of the fill, to show that nine tiles appear at once and
    // then stay put for the rest of that row's passes.
    h.Every(base + 1, base + 17 * c.passesPerRow, [&h, seen] {
      seen->push_back(h.state.TilesPlaced);
      EXPECT_TRUE(h.state.GameOver);
      EXPECT_TRUE(h.state.GameOverRunning);
      EXPECT_FALSE(h.state.GameOverShown);
    });
    CheckTop(h);

    // One row of nine tiles, then one wait, seventeen times.
    std::vector<int> expected;
    // For example, with 6 passes a row: six 9s, then six 18s, and so on up to six 153s.
    for (int row = 1; row <= 17; ++row) expected.insert(expected.end(), c.passesPerRow, 9 * row);
    EXPECT_EQ(*seen, expected);
    EXPECT_EQ(h.rt.Passes() - base, 17 * c.passesPerRow);
    EXPECT_EQ(h.state.GestureTileFramed, c.allBars);  // tile 94 is framed as it is placed in all-bars mode

    EXPECT_TRUE(h.state.GameOverShown);
    for (int k = 1; k <= h.state.Sprites.Count(); ++k) EXPECT_FALSE(h.state.Sprites.Shown(k)) << k;
    for (int r = 1; r <= 17; ++r)
      for (int col = 1; col <= 9; ++col) {
        EXPECT_EQ(h.state.Grid(col, r), 0);
        EXPECT_EQ(h.state.GridSprite(col, r), 0);
      }
    EXPECT_EQ(h.state.Grid(3, 0), 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(h.state.PieceSprites[i], 0);
    EXPECT_EQ(h.Cues("perd"), 1);
    EXPECT_FALSE(h.state.GameOverRunning);
  }
}

TEST(GameOver, ShiftClickOnTile94SwitchesAllBarsAndItsFrame) {
  struct Case {
    const char* name;
    bool allBarsBefore;
    int tile, button, shift, clicks;
    bool allBarsAfter;
  };
  const int kLeft = plat::kLeftButton, kShift = plat::kShiftMask;
  // The gesture needs tile 94 and Shift, and works with either button; Ctrl or Alt added to Shift
  // stops it, and a second press switches it back.
  const Case cases[] = {
      {"Shift+click", false, 94, kLeft, kShift, 1, true},
      {"twice", false, 94, kLeft, kShift, 2, false},
      {"the right button", false, 94, plat::kRightButton, kShift, 1, true},
      {"back from all bars", true, 94, kLeft, kShift, 1, false},
      {"another tile", false, 93, kLeft, kShift, 1, false},
      {"no Shift", false, 94, kLeft, 0, 1, false},
      {"Ctrl+Shift", false, 94, kLeft, kShift | plat::kCtrlMask, 1, false},
      {"Shift+Alt", false, 94, kLeft, kShift | plat::kAltMask, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    h.state.AllBars = c.allBarsBefore;
    FillSpawnCells(h);
    CheckTop(h);
    // After the fill, the frame on tile 94 shows the mode the game was in.
    ASSERT_EQ(h.state.GestureTileFramed, c.allBarsBefore);
    for (int n = 0; n < c.clicks; ++n) h.game.Handle(records::RecordedInput::TilePress(c.tile, c.button, c.shift));
    EXPECT_EQ(h.state.AllBars, c.allBarsAfter);
    EXPECT_EQ(h.state.GestureTileFramed, c.allBarsAfter);
  }
}

// A press on tile 94 before the fill has placed it (a recording's, say) changes nothing.
TEST(GameOver, TheGestureNeedsTile94InTheWell) {
  RulesHarness h;
  // TilesPlaced alone decides here; no fill is run. At 93, tile 94 is not yet in the well.
  h.state.TilesPlaced = 93;
  h.game.Handle(records::RecordedInput::TilePress(94, plat::kLeftButton, plat::kShiftMask));
  EXPECT_FALSE(h.state.AllBars);
  h.state.TilesPlaced = 94;
  h.game.Handle(records::RecordedInput::TilePress(94, plat::kLeftButton, plat::kShiftMask));
  EXPECT_TRUE(h.state.AllBars);
}

TEST(GameOver, PointsEqualToTheThirdScoreQualifyAndOpenTheNameBox) {
  struct Case {
    std::array<const char*, 3> scores;
    double points;
    bool qualifies;
  };
  // Scores are held as text. Points equal to the third score qualify: 300 against "300" qualifies,
  // 299 does not, and 0 qualifies against a table of zeros.
  const Case cases[] = {
      {{"500", "400", "300"}, 300, true},  {{"500", "400", "300"}, 299, false},
      {{"500", "400", "300"}, 900, true},  {{"0", "0", "0"}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "third " << c.scores[2] << ", points " << c.points);
    RulesHarness h;
    for (int k = 1; k <= 3; ++k) h.state.table.HighScores[k] = c.scores[k - 1];
    h.state.Points = c.points;
    FillSpawnCells(h);
    CheckTop(h);
    EXPECT_EQ(h.state.NewHighScore, c.qualifies);
    EXPECT_EQ(h.state.NameBoxShown, c.qualifies);
    EXPECT_EQ(h.state.NameBoxOpenings, c.qualifies ? 1u : 0u);  // with the keys
  }
}

}  // namespace brixol::test
