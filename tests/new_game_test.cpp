// Starting a game: during play, during the game-over fill, while paused, after a game
// over; thousands of restarts in a row; and one very long game.
#include <cstdint>
#include <functional>
#include <memory>

#include "tests/harness.h"

namespace brixol::test {

namespace {

// SpeedFactor 0.05: a landing's five frames take 26 passes each; the opening row wait 851.
constexpr uint64_t kLandingPasses = 5 * 26, kOpeningRow = 851;

using Cells = std::array<Cell, 4>;

void ExpectFreshGame(Harness& h) {
  EXPECT_FALSE(h.g.GameOver);
  EXPECT_FALSE(h.g.Paused);
  EXPECT_FALSE(h.g.Landing);
  EXPECT_FALSE(h.g.SoftDrop);
  EXPECT_DOUBLE_EQ(h.g.DropDelay, h.g.SpeedFactor * 17000);
  EXPECT_EQ(h.f.linesCounter.Caption(), "0");
  EXPECT_EQ(h.f.fourRowClearsCounter.Caption(), "0");
  EXPECT_EQ(h.f.pointsCounter.Caption(), "0");
  EXPECT_EQ(h.f.levelCounter.Caption(), "1");
  EXPECT_FALSE(h.f.gameOverText.Visible());
  EXPECT_FALSE(h.f.gameOverTiles.Exists(1));
  EXPECT_FALSE(h.f.nameBox.Visible());
  EXPECT_FALSE(h.f.pauseOverlay.Visible());
  EXPECT_EQ(h.f.pauseButton[0].GetPicture(), h.f.pauseButton[1].GetPicture());
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(h.f.tableNames[k].Visible());
  // Only the new piece has sprites; the well is empty, the hidden row included.
  EXPECT_EQ(h.g.SpriteCount, 4);
  EXPECT_EQ(h.f.cellSprites.Count(), 5u);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(h.g.PieceSprites[i], i);
    EXPECT_EQ(h.f.cellSprites[i].Top(), h.g.PieceY[i] * 20 - 20);
    EXPECT_EQ(h.f.cellSprites[i].Left(), h.g.PieceX[i] * 20 - 20);
  }
  for (int r = 0; r <= 17; ++r)
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(h.g.Grid(c, r), 0) << c << ", " << r;
      EXPECT_EQ(h.g.GridSprite(c, r), 0) << c << ", " << r;
    }
}

int FilledCells(const Harness& h) {
  int n = 0;
  for (int r = 0; r <= 17; ++r)
    for (int c = 1; c <= 9; ++c) n += h.g.Grid(c, r);
  return n;
}

}  // namespace

TEST(NewGame, DuringPlayTheNewGameStartsAtOnceAndTheOldOneLeavesNoTrace) {
  Harness h;
  h.Click(h.f.newButtonHotArea);
  h.KeyDown(h.f, kKeyVerySpeedDown, 2);  // the first piece lands; the second appears after its frames
  const uint64_t restart = 3 + kLandingPasses + 20;
  h.At(restart, [&] {
    ASSERT_EQ(h.g.Landings(), 1u);
    ASSERT_EQ(h.g.SpriteCount, 8);
    h.f.pointsCounter.SetCaption("120");
    h.f.nameBox.SetText("ANNA");  // a name left in the box by an earlier entry
  });
  h.Click(h.f.newButtonHotArea, 10, 10, plat::kLeftButton, 0, restart);
  Cells first;
  h.At(restart + 1, [&] {
    ExpectFreshGame(h);
    first = h.PieceCells();
    // The box's name went into the table with the points of the interrupted game.
    EXPECT_EQ(h.g.table.HighScores[1], "120");
    EXPECT_EQ(h.g.table.HighNames[1], "ANNA");
    EXPECT_EQ(h.f.tableNames[1].Caption(), "ANNA");
  });
  // The new piece has a whole first wait at its place, then falls.
  h.At(restart + 1 + kOpeningRow, [&] { EXPECT_EQ(h.PieceCells(), first); });
  h.At(restart + 2 + kOpeningRow, [&] { EXPECT_EQ(h.g.PieceY[1], first[0].second + 1); });
  // Its landing is the only one since the restart; the well holds its cells alone.
  h.KeyDown(h.f, kKeyVerySpeedDown, restart + 2 + kOpeningRow);
  h.At(restart + 3 + kOpeningRow, [&] {
    EXPECT_EQ(h.g.Landings(), 2u);
    EXPECT_EQ(h.g.cues.Count("pose"), 2);
    EXPECT_EQ(FilledCells(h), 4);
    EXPECT_EQ(h.f.cellSprites.Count(), 5u);
    EXPECT_EQ(h.f.pointsCounter.Caption(), "0");
  });
  h.EndAt(restart + 4 + kOpeningRow);
  h.Run();
  EXPECT_EQ(h.g.MaxFallLoopDepth(), 1);
}

TEST(NewGame, TheButtonDuringTheGameOverFillStartsNoGameAndAfterItStartsOneAtOnce) {
  Harness h;
  h.Click(h.f.newButtonHotArea);
  h.At(1, [&] {
    h.g.DropDelay = -1;  // the piece lands where it stands, over the filled spawn cells
    for (int r = 1; r <= 2; ++r)
      for (int c = 4; c <= 6; ++c) h.PlaceCell(c, r);
  });
  // The frames take passes 2 to 131, the fill 17 rows of 6 passes from pass 132.
  const uint64_t duringFill = 150;
  h.At(duringFill, [&] { ASSERT_TRUE(h.g.GameOverRunning); });
  h.Click(h.f.newButtonHotArea, 10, 10, plat::kLeftButton, 0, duringFill);
  h.Run();  // the game ends: the script has nothing left
  EXPECT_EQ(h.g.Landings(), 1u);
  EXPECT_TRUE(h.g.GameOver);
  EXPECT_TRUE(h.f.gameOverTiles.Exists(153));
  EXPECT_TRUE(h.f.gameOverText.Visible());
  EXPECT_EQ(h.g.MaxFallLoopDepth(), 1);
  ASSERT_TRUE(h.f.nameBox.Visible());  // 0 points reach the default table

  // After the fill the button starts a game at once, committing the name in the box.
  h.f.nameBox.SetText("BEA");
  const uint64_t after = h.rt.Passes();
  h.Click(h.f.newButtonHotArea);
  h.At(after + 1, [&] {
    ExpectFreshGame(h);
    EXPECT_EQ(h.g.table.HighNames[1], "BEA");
  });
  h.EndAt(after + 2);
  h.Run();
}

TEST(NewGame, WhilePausedTheNewGameStartsUnpaused) {
  Harness h;
  h.Click(h.f.newButtonHotArea);
  h.KeyDown(h.f, kKeySpeedDown, 3);
  h.KeyDown(h.f, kKeyPause, 5);
  h.At(20, [&] {
    ASSERT_TRUE(h.g.Paused);
    ASSERT_TRUE(h.f.pauseOverlay.Visible());
    ASSERT_TRUE(h.f.tableNames[1].Visible());
  });
  h.KeyDown(h.f, kKeySpeedDown, 25);  // ignored while paused
  h.Click(h.f.newButtonHotArea, 10, 10, plat::kLeftButton, 0, 30);
  Cells first;
  h.At(31, [&] {
    ExpectFreshGame(h);
    first = h.PieceCells();
  });
  h.At(31 + kOpeningRow, [&] { EXPECT_EQ(h.PieceCells(), first); });
  h.At(32 + kOpeningRow, [&] { EXPECT_EQ(h.g.PieceY[1], first[0].second + 1); });  // it falls
  h.EndAt(33 + kOpeningRow);
  h.Run();
}

TEST(NewGame, AfterAGameOverTheTilesAndTheHiddenRowAreClearedAndAllBarsCarriesOver) {
  Harness h;
  h.PlayNewGame();
  ASSERT_TRUE(h.g.GameOver);
  h.g.Grid(3, 0) = 1;  // as a landing after a turn near the top leaves it
  h.g.GridSprite(3, 0) = 7;
  h.Click(h.f.gameOverTiles[94], 5, 5, plat::kLeftButton, plat::kShiftMask);
  h.Run();
  ASSERT_TRUE(h.g.AllBars);

  const uint64_t start = h.rt.Passes();
  h.Click(h.f.newButtonHotArea);
  h.At(start + 1, [&] {
    ExpectFreshGame(h);
    EXPECT_EQ(h.PieceCells(), (Cells{{{5, 1}, {5, 2}, {5, 3}, {5, 4}}}));  // the first piece is a bar
    EXPECT_TRUE(h.g.AllBars);
  });
  h.EndAt(start + 2);
  h.Run();
}

TEST(NewGame, TenThousandRestartsDuringPlayKeepOneLoopAndTheSameStackDepth) {
  constexpr int kRestarts = 10000;
  constexpr uint64_t kEvery = 10;
  Harness h;
  h.Click(h.f.newButtonHotArea);
  uintptr_t firstFrame = 0, lastFrame = 0;
  for (int i = 1; i <= kRestarts; ++i) {
    const uint64_t at = kEvery * static_cast<uint64_t>(i);
    h.Click(h.f.newButtonHotArea, 10, 10, plat::kLeftButton, 0, at);
    h.At(at + 5, [&h, &firstFrame, &lastFrame, i] {
      volatile char local = 0;
      const auto here = reinterpret_cast<uintptr_t>(&local);
      if (i == 1) firstFrame = here;
      if (i == kRestarts) lastFrame = here;
      ASSERT_EQ(h.g.FallLoopDepth(), 1);
      ASSERT_EQ(h.g.SpriteCount, 4);
      ASSERT_EQ(h.f.cellSprites.Count(), 5u);
    });
  }
  h.Run();  // the last game is played out to its end
  EXPECT_EQ(h.g.MaxFallLoopDepth(), 1);
  EXPECT_EQ(h.g.FallLoopDepth(), 0);
  EXPECT_NE(firstFrame, 0u);
  EXPECT_EQ(lastFrame, firstFrame);
  EXPECT_TRUE(h.g.GameOver);
  EXPECT_GT(h.g.Landings(), 3u);  // only the last game had landings
}

TEST(NewGame, AnAllBarsGameOfSixThousandPiecesRunsPastTwentyThousandSprites) {
  constexpr int kPieces = 6000;
  Harness h;
  h.g.AllBars = true;
  h.Click(h.f.newButtonHotArea);
  // At the first pass of each bar: move it to the next column, 1 to 9 in turn, and drop it.
  // Each round of nine bars fills rows 14 to 17 and clears them.
  int pieces = 0;
  int32_t lastSprite = 0;
  std::string linesAtEnd, foursAtEnd, pointsAtEnd;
  auto drive = std::make_shared<std::function<void()>>();
  *drive = [&, drive] {
    if (!h.g.GameOver && !h.g.Landing && h.g.PieceSprites[1] != lastSprite) {
      lastSprite = h.g.PieceSprites[1];
      if (pieces == kPieces) {  // 6000 bars have landed: let the game run out by itself
        linesAtEnd = h.f.linesCounter.Caption();
        foursAtEnd = h.f.fourRowClearsCounter.Caption();
        pointsAtEnd = h.f.pointsCounter.Caption();
        EXPECT_EQ(h.g.SpriteCount, 4 * (kPieces + 1));
        EXPECT_EQ(h.f.cellSprites.Count(), 1u + 4 * (kPieces % 9) + 4);
        return;
      }
      ++pieces;
      const int column = (pieces - 1) % 9 + 1;
      for (int c = 5; c < column; ++c) h.KeyDown(h.f, kKeyRight, h.rt.Passes());
      for (int c = 5; c > column; --c) h.KeyDown(h.f, kKeyLeft, h.rt.Passes());
      h.KeyDown(h.f, kKeyVerySpeedDown, h.rt.Passes());
    }
    if (!h.g.GameOver || h.g.GameOverRunning) h.At(h.rt.Passes() + 1, *drive);
  };
  h.At(1, *drive);
  h.Run();
  *drive = nullptr;

  EXPECT_EQ(pieces, kPieces);
  EXPECT_EQ(linesAtEnd, "2664");  // 666 rounds of four rows
  EXPECT_EQ(foursAtEnd, "666");
  EXPECT_EQ(pointsAtEnd, "66600");
  EXPECT_TRUE(h.g.GameOver);  // the bars left in column 5 reached the top
  EXPECT_GE(h.g.SpriteCount, 4 * (kPieces + 1));
  EXPECT_EQ(h.f.cellSprites.Count(), 1u);
  EXPECT_EQ(h.g.MaxFallLoopDepth(), 1);
}

}  // namespace brixol::test
