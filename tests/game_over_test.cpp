// The top-out test, the game-over fill, the hidden gesture on tile 94 and qualification.
#include <algorithm>
#include <memory>
#include <vector>

#include "tests/harness.h"

namespace brixol::test {

namespace {

// The spawn area as (column, row) pairs: columns 4 to 6 of rows 1 and 2, the cells the top test
// checks outside all-bars mode.
const Cell kSpawnCells[] = {{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}};

// Filling all six makes the next CheckTop end the game.
void FillSpawnCells(Harness& h) {
  for (const Cell& c : kSpawnCells) h.PlaceCell(c.first, c.second);
}

// How many game-over tiles exist, counted from tile 1.
int Tiles(const Harness& h) {
  // Counts existing tiles upward from 1 and stops at the first gap or at 153. So it returns 0 when
  // tile 1 is missing and 153 when the well is covered.
  int t = 0;
  while (t < 153 && h.f.gameOverTiles.Exists(t + 1)) ++t;
  return t;
}

// Gives a control's index among its parent's children; these tests read a larger index as lying
// higher in the stack.
size_t StackPlace(const plat::Control& c) {
  const auto& children = c.Parent().Children();
  return static_cast<size_t>(std::find(children.begin(), children.end(), &c) - children.begin());
}

}  // namespace

// Outside all-bars mode only all six cells end the game; in all-bars mode (5,1) alone decides,
// whatever else is filled.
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
  // Adds six more cases, each leaving one spawn cell open, all of which must let play go on.
  for (const Cell& missing : kSpawnCells) {  // five of six: play goes on
    Case c{"all but (" + std::to_string(missing.first) + "," + std::to_string(missing.second) + ")", false, {}, false};
    for (const Cell& cell : kSpawnCells)
      if (cell != missing) c.filled.push_back(cell);
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.g.AllBars = c.allBars;
    for (const Cell& cell : c.filled) h.PlaceCell(cell.first, cell.second);
    h.g.CheckTop();
    EXPECT_EQ(h.g.GameOver, c.over);
    // CheckTop runs the whole fill before it returns, so a game over already shows all 153 tiles.
    EXPECT_EQ(Tiles(h), c.over ? 153 : 0);
    EXPECT_EQ(h.f.gameOverText.Visible(), c.over);
  }
}

TEST(GameOver, ALandingThatFillsTheSpawnCellsButCompletesRowTwoDoesNotEndTheGame) {
  struct Case {
    const char* name;
    std::initializer_list<int> row2Gaps;  // before the square lands on columns 4 and 5
    bool over;
  };
  for (const Case& c : {Case{"row 2 completed", {4, 5}, false}, Case{"row 2 left open", {4, 5, 9}, true}}) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.Click(h.f.newButtonHotArea);
    h.At(1, [&] {
      h.g.DropDelay = 0;
      // The square stands on the two cells placed at row 3, so it lands where it is.
      h.SetPiece({{{4, 1}, {5, 1}, {4, 2}, {5, 2}}});  // the square, standing on row 3
      h.PlaceCell(4, 3);
      h.PlaceCell(5, 3);
      // Row 2 is filled except for the listed columns. Gaps at 4 and 5 are closed by the landing
      // square; a gap at 9 keeps the row open.
      h.FillRow(2, c.row2Gaps);
      h.PlaceCell(6, 1);
    });
    // The square lands after pass 2; its five frames take 26 passes each.
    h.At(3 + 5 * 26, [&] {
      EXPECT_EQ(h.g.GameOver, c.over);
      if (c.over) return;
      EXPECT_FALSE(h.g.Landing);  // the next piece is falling
      EXPECT_EQ(h.f.linesCounter.Caption(), "1");
      // Row 2 now holds the former row 1, and row 1 is empty.
      for (int col = 1; col <= 9; ++col) {
        EXPECT_EQ(h.g.Grid(col, 1), 0) << col;
        EXPECT_EQ(h.g.Grid(col, 2), col >= 4 && col <= 6 ? 1 : 0) << col;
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
  // Rows per speed: 0.05 gives 5 + 1 = 6 passes, 0.125 gives 12.5, which rounds to even 12, + 1 =
  // 13, and 0.375 gives 37.5, rounded to 38, + 1 = 39.
  for (const Case c : {Case{0.05, 6, false}, Case{0.125, 13, true}, Case{0.375, 39, false}}) {
    SCOPED_TRACE(testing::Message() << "SpeedFactor " << c.speedFactor);
    Harness h;
    h.g.SpeedFactor = c.speedFactor;
    h.g.AllBars = c.allBars;
    FillSpawnCells(h);
    const int32_t corner = h.PlaceCell(9, 17);
    // Row 0 is outside the fill and its cell must survive the cleanup, as checked after the fill.
    h.PlaceCell(3, 0);  // the hidden row keeps its cell
    // Nonzero piece sprites let the test see that the cleanup zeroes them.
    for (int i = 1; i <= 4; ++i) h.g.PieceSprites[i] = i;

    const uint64_t base = h.rt.Passes();
    auto seen = std::make_shared<std::vector<int>>();
    // Samples every pass of the fill: the tile count, the game-over flags, and the text, which
    // stays hidden until the end.
    h.Every(base + 1, base + 17 * c.passesPerRow, [&h, seen] {
      seen->push_back(Tiles(h));
      EXPECT_TRUE(h.g.GameOver);
      EXPECT_TRUE(h.g.GameOverRunning);
      EXPECT_FALSE(h.f.gameOverText.Visible());
    });
    h.At(base + 1, [&h, corner] {  // each tile lies over the cell sprite beneath it
      EXPECT_GT(StackPlace(h.f.gameOverTiles[1]), StackPlace(h.f.cellSprites[corner]));
    });
    h.g.CheckTop();

    // One row of nine tiles, then one wait, seventeen times.
    std::vector<int> expected;
    // Each row's nine tiles appear in one step and are then held for passesPerRow passes, so the
    // count reads 9, 18 … 153.
    for (int row = 1; row <= 17; ++row) expected.insert(expected.end(), c.passesPerRow, 9 * row);
    EXPECT_EQ(*seen, expected);
    EXPECT_EQ(h.rt.Passes() - base, 17 * c.passesPerRow);

    // Tile t stands over column 9 - (t-1) mod 9 of row 17 - (t-1) div 9.
    const std::pair<int, plat::Point> corners[] = {{1, {160, 320}}, {9, {0, 320}}, {10, {160, 300}},
                                                   {94, {100, 120}}, {153, {0, 0}}};
    for (const auto& [t, at] : corners) {
      EXPECT_EQ(h.f.gameOverTiles[t].Left(), at.x) << t;
      EXPECT_EQ(h.f.gameOverTiles[t].Top(), at.y) << t;
    }
    for (int t = 1; t <= 153; ++t) {
      const plat::Image& tile = h.f.gameOverTiles[t];
      // For example, t = 94: (93 mod 9) = 3 gives column 6, left 100; 93 div 9 = 10 gives row 7,
      // top 120.
      EXPECT_EQ(tile.Left(), (9 - (t - 1) % 9) * 20 - 20) << t;
      EXPECT_EQ(tile.Top(), (17 - (t - 1) / 9) * 20 - 20) << t;
      EXPECT_TRUE(tile.Visible()) << t;
      EXPECT_EQ(tile.BorderStyle(), t == 94 && c.allBars ? 1 : 0) << t;
    }

    EXPECT_TRUE(h.f.gameOverText.Visible());
    EXPECT_EQ(h.f.gameOverText.Caption(), "Game Over");
    EXPECT_GT(StackPlace(h.f.gameOverText), StackPlace(h.f.gameOverTiles[153]));
    // The cleanup unloads every cell sprite but the template and clears the grid and the sprite
    // bookkeeping.
    EXPECT_EQ(h.f.cellSprites.Count(), 1u);  // only the template is left
    for (int k = 1; k <= h.g.SpriteCount; ++k) EXPECT_FALSE(h.g.SpriteLoaded[k]) << k;
    for (int r = 1; r <= 17; ++r)
      for (int col = 1; col <= 9; ++col) {
        EXPECT_EQ(h.g.Grid(col, r), 0);
        EXPECT_EQ(h.g.GridSprite(col, r), 0);
      }
    EXPECT_EQ(h.g.Grid(3, 0), 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(h.g.PieceSprites[i], 0);
    EXPECT_EQ(h.g.cues.Count("perd"), 1);
    EXPECT_FALSE(h.g.GameOverRunning);
  }
}

// Only plain Shift, with either button, on tile 94 toggles all-bars mode and its border. Each
// click toggles, and adding Ctrl or Alt cancels the gesture.
TEST(GameOver, ShiftClickOnTile94SwitchesAllBarsAndItsFrame) {
  struct Case {
    const char* name;
    bool allBarsBefore;
    int tile, button, shift, clicks;
    bool allBarsAfter;
  };
  const int kLeft = plat::kLeftButton, kShift = plat::kShiftMask;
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
    Harness h;
    h.g.AllBars = c.allBarsBefore;
    FillSpawnCells(h);
    h.g.CheckTop();
    ASSERT_EQ(h.f.gameOverTiles[94].BorderStyle(), c.allBarsBefore ? 1 : 0);
    for (int n = 0; n < c.clicks; ++n) h.Click(h.f.gameOverTiles[c.tile], 5, 5, c.button, c.shift);
    h.Run();
    EXPECT_EQ(h.g.AllBars, c.allBarsAfter);
    for (int t = 1; t <= 153; ++t) EXPECT_EQ(h.f.gameOverTiles[t].BorderStyle(), t == 94 && c.allBarsAfter ? 1 : 0) << t;
  }
}

// A score equal to the third place qualifies, so all zeros qualify too. Qualifying shows the name
// box and its label and gives the box the focus.
TEST(GameOver, PointsEqualToTheThirdScoreQualifyAndOpenTheNameBox) {
  struct Case {
    std::array<const char*, 3> scores;
    const char* points;
    bool qualifies;
  };
  const Case cases[] = {
      {{"500", "400", "300"}, "300", true},  {{"500", "400", "300"}, "299", false},
      {{"500", "400", "300"}, "900", true},  {{"0", "0", "0"}, "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "third " << c.scores[2] << ", points " << c.points);
    Harness h;
    for (int k = 1; k <= 3; ++k) h.g.table.HighScores[k] = c.scores[k - 1];
    h.f.pointsCounter.SetCaption(c.points);
    FillSpawnCells(h);
    h.g.CheckTop();
    EXPECT_EQ(h.g.NewHighScore, c.qualifies);
    EXPECT_EQ(h.f.nameBox.Visible(), c.qualifies);
    EXPECT_EQ(h.f.nameLabel.Visible(), c.qualifies);
    EXPECT_EQ(h.rt.Focused() == &h.f.nameBox, c.qualifies);
    if (c.qualifies) {
      // The name label must lie above the full tile cover to be seen.
      EXPECT_GT(StackPlace(h.f.nameLabel), StackPlace(h.f.gameOverTiles[153]));
    }
  }
}

}  // namespace brixol::test
