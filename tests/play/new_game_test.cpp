// Starting a game: during play, during the game-over fill, while paused, after a game
// over; thousands of restarts in a row; and one very long game. Each is a game without a
// window; the new-game button reaches its door at a chosen pass.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/convert.h"
#include "tests/support/rules_harness.h"

namespace brixol::test {

namespace {

// SpeedFactor 0.05: a landing's five frames take 26 passes each; the opening row wait 851.
constexpr uint64_t kLandingPasses = 5 * 26, kOpeningRow = 851;

using Cells = std::array<Cell, 4>;

// The sprites that exist: the game's shown ones.
int ShownSprites(const GameState& s) {
  int n = 0;
  for (int k = 1; k <= s.Sprites.Count(); ++k) n += s.Sprites.Shown(k);
  return n;
}

void ExpectFreshGame(RulesHarness& h) {
  const GameState& s = h.state;
  EXPECT_FALSE(s.GameOver);
  EXPECT_FALSE(s.Paused);
  EXPECT_FALSE(s.Landing);
  EXPECT_FALSE(s.SoftDrop);
  EXPECT_DOUBLE_EQ(s.DropDelay, s.SpeedFactor * 17000);
  EXPECT_EQ(plat::NumberToText(s.Lines), "0");
  EXPECT_EQ(plat::NumberToText(s.FourRowClears), "0");
  EXPECT_EQ(plat::NumberToText(s.Points), "0");
  EXPECT_EQ(plat::NumberToText(s.Level), "1");
  EXPECT_FALSE(s.GameOverShown);
  EXPECT_EQ(s.TilesPlaced, 0);
  EXPECT_FALSE(s.NameBoxShown);
  EXPECT_FALSE(s.OverlayShown);
  EXPECT_EQ(s.PauseButton, PauseFace::Resting);
  EXPECT_FALSE(s.TableShown);
  // Only the new piece has sprites; the well is empty, the hidden row included.
  EXPECT_EQ(s.Sprites.Count(), 4);
  EXPECT_EQ(ShownSprites(s), 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.PieceSprites[i], i);
    EXPECT_EQ(s.Sprites[i].row, s.PieceY[i]);
    EXPECT_EQ(s.Sprites[i].column, s.PieceX[i]);
  }
  for (int r = 0; r <= 17; ++r)
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(s.Grid(c, r), 0) << c << ", " << r;
      EXPECT_EQ(s.GridSprite(c, r), 0) << c << ", " << r;
    }
}

int FilledCells(const RulesHarness& h) {
  int n = 0;
  for (int r = 0; r <= 17; ++r)
    for (int c = 1; c <= 9; ++c) n += h.state.Grid(c, r);
  return n;
}

}  // namespace

TEST(NewGame, DuringPlayTheNewGameStartsAtOnceAndTheOldOneLeavesNoTrace) {
  RulesHarness h;
  h.NewGame();
  h.KeyDown(kKeyHardDrop, 2);  // the first piece lands; the second appears after its frames
  const uint64_t restart = 3 + kLandingPasses + 20;
  h.At(restart, [&] {
    ASSERT_EQ(h.game.Landings(), 1u);
    ASSERT_EQ(h.state.Sprites.Count(), 8);
    h.state.Points = 120;
  });
  h.NewGame(restart, "ANNA");  // a name left in the box by an earlier entry
  Cells first;
  h.At(restart + 1, [&] {
    ExpectFreshGame(h);
    first = h.PieceCells();
    // The box's name went into the table with the points of the interrupted game.
    EXPECT_EQ(h.state.table.HighScores[1], "120");
    EXPECT_EQ(h.state.table.HighNames[1], "ANNA");
  });
  // The new piece has a whole first wait at its place, then falls.
  h.At(restart + 1 + kOpeningRow, [&] { EXPECT_EQ(h.PieceCells(), first); });
  h.At(restart + 2 + kOpeningRow, [&] { EXPECT_EQ(h.state.PieceY[1], first[0].second + 1); });
  // Its landing is the only one since the restart; the well holds its cells alone.
  h.KeyDown(kKeyHardDrop, restart + 2 + kOpeningRow);
  h.At(restart + 3 + kOpeningRow, [&] {
    EXPECT_EQ(h.game.Landings(), 2u);
    EXPECT_EQ(h.Cues("pose"), 2);
    EXPECT_EQ(FilledCells(h), 4);
    EXPECT_EQ(ShownSprites(h.state), 4);
    EXPECT_EQ(h.state.Points, 0);
  });
  h.EndAt(restart + 4 + kOpeningRow);
  h.Run();
  EXPECT_EQ(h.game.MaxFallLoopDepth(), 1);
}

TEST(NewGame, TheButtonDuringTheGameOverFillStartsNoGameAndAfterItStartsOneAtOnce) {
  RulesHarness h;
  h.NewGame();
  h.At(1, [&] {
    h.state.DropDelay = -1;  // the piece lands where it stands, over the filled spawn cells
    for (int r = 1; r <= 2; ++r)
      for (int c = 4; c <= 6; ++c) h.PlaceCell(c, r);
  });
  // The frames take passes 2 to 131, the fill 17 rows of 6 passes from pass 132.
  const uint64_t duringFill = 150;
  h.At(duringFill, [&] { ASSERT_TRUE(h.state.GameOverRunning); });
  h.NewGame(duringFill);
  h.Run();  // the game ends: the script has nothing left
  EXPECT_EQ(h.game.Landings(), 1u);
  EXPECT_TRUE(h.state.GameOver);
  EXPECT_EQ(h.state.TilesPlaced, 153);
  EXPECT_TRUE(h.state.GameOverShown);
  EXPECT_EQ(h.game.MaxFallLoopDepth(), 1);
  ASSERT_TRUE(h.state.NameBoxShown);  // 0 points reach the default table

  // After the fill the button starts a game at once, committing the name in the box.
  const uint64_t after = h.rt.Passes();
  h.NewGame(0, "BEA");
  h.At(after + 1, [&] {
    ExpectFreshGame(h);
    EXPECT_EQ(h.state.table.HighNames[1], "BEA");
  });
  h.EndAt(after + 2);
  h.Run();
}

TEST(NewGame, WhilePausedTheNewGameStartsUnpaused) {
  RulesHarness h;
  h.NewGame();
  h.KeyDown(kKeySoftDrop, 3);
  h.KeyDown(kKeyPause, 5);
  h.At(20, [&] {
    ASSERT_TRUE(h.state.Paused);
    ASSERT_TRUE(h.state.OverlayShown);
    ASSERT_TRUE(h.state.TableShown);
  });
  h.KeyDown(kKeySoftDrop, 25);  // ignored while paused
  h.NewGame(30);
  Cells first;
  h.At(31, [&] {
    ExpectFreshGame(h);
    first = h.PieceCells();
  });
  h.At(31 + kOpeningRow, [&] { EXPECT_EQ(h.PieceCells(), first); });
  h.At(32 + kOpeningRow, [&] { EXPECT_EQ(h.state.PieceY[1], first[0].second + 1); });  // it falls
  h.EndAt(33 + kOpeningRow);
  h.Run();
}

TEST(NewGame, AfterAGameOverTheTilesAndTheHiddenRowAreClearedAndAllBarsCarriesOver) {
  RulesHarness h;
  h.PlayNewGame();
  ASSERT_TRUE(h.state.GameOver);
  h.state.Grid(3, 0) = 1;  // as a landing after a turn near the top leaves it
  h.state.GridSprite(3, 0) = 7;
  h.game.Handle(records::RecordedInput::TilePress(94, plat::kLeftButton, plat::kShiftMask));
  ASSERT_TRUE(h.state.AllBars);

  const uint64_t start = h.rt.Passes();
  h.NewGame();
  h.At(start + 1, [&] {
    ExpectFreshGame(h);
    EXPECT_EQ(h.PieceCells(), (Cells{{{5, 1}, {5, 2}, {5, 3}, {5, 4}}}));  // the first piece is a bar
    EXPECT_TRUE(h.state.AllBars);
  });
  h.EndAt(start + 2);
  h.Run();
}

TEST(NewGame, TenThousandRestartsDuringPlayKeepOneLoopAndTheSameStackDepth) {
  constexpr int kRestarts = 10000;
  constexpr uint64_t kEvery = 10;
  RulesHarness h;
  h.NewGame();
  uintptr_t firstFrame = 0, lastFrame = 0;
  for (int i = 1; i <= kRestarts; ++i) {
    const uint64_t at = kEvery * static_cast<uint64_t>(i);
    h.NewGame(at);
    h.At(at + 5, [&h, &firstFrame, &lastFrame, i] {
      volatile char local = 0;
      const auto here = reinterpret_cast<uintptr_t>(&local);
      if (i == 1) firstFrame = here;
      if (i == kRestarts) lastFrame = here;
      ASSERT_EQ(h.game.FallLoopDepth(), 1);
      ASSERT_EQ(h.state.Sprites.Count(), 4);
      ASSERT_EQ(ShownSprites(h.state), 4);
    });
  }
  h.Run();  // the last game is played out to its end
  EXPECT_EQ(h.game.MaxFallLoopDepth(), 1);
  EXPECT_EQ(h.game.FallLoopDepth(), 0);
  EXPECT_NE(firstFrame, 0u);
  EXPECT_EQ(lastFrame, firstFrame);
  EXPECT_TRUE(h.state.GameOver);
  EXPECT_GT(h.game.Landings(), 3u);  // only the last game had landings
}

TEST(NewGame, AnAllBarsGameOfSixThousandPiecesRunsPastTwentyThousandSprites) {
  constexpr int kPieces = 6000;
  RulesHarness h;
  h.state.AllBars = true;
  h.NewGame();
  // At the first pass of each bar: move it to the next column, 1 to 9 in turn, and drop it.
  // Each round of nine bars fills rows 14 to 17 and clears them.
  int pieces = 0;
  int32_t lastSprite = 0;
  std::string linesAtEnd, foursAtEnd, pointsAtEnd;
  auto drive = std::make_shared<std::function<void()>>();
  *drive = [&, drive] {
    if (!h.state.GameOver && !h.state.Landing && h.state.PieceSprites[1] != lastSprite) {
      lastSprite = h.state.PieceSprites[1];
      if (pieces == kPieces) {  // 6000 bars have landed: let the game run out by itself
        linesAtEnd = plat::NumberToText(h.state.Lines);
        foursAtEnd = plat::NumberToText(h.state.FourRowClears);
        pointsAtEnd = plat::NumberToText(h.state.Points);
        EXPECT_EQ(h.state.Sprites.Count(), 4 * (kPieces + 1));
        EXPECT_EQ(ShownSprites(h.state), 4 * (kPieces % 9) + 4);
        return;
      }
      ++pieces;
      const int column = (pieces - 1) % 9 + 1;
      for (int c = 5; c < column; ++c) h.KeyDown(kKeyRight, h.rt.Passes());
      for (int c = 5; c > column; --c) h.KeyDown(kKeyLeft, h.rt.Passes());
      h.KeyDown(kKeyHardDrop, h.rt.Passes());
    }
    if (!h.state.GameOver || h.state.GameOverRunning) h.At(h.rt.Passes() + 1, *drive);
  };
  h.At(1, *drive);
  h.Run();
  *drive = nullptr;

  EXPECT_EQ(pieces, kPieces);
  EXPECT_EQ(linesAtEnd, "2664");  // 666 rounds of four rows
  EXPECT_EQ(foursAtEnd, "666");
  EXPECT_EQ(pointsAtEnd, "66600");
  EXPECT_TRUE(h.state.GameOver);  // the bars left in column 5 reached the top
  EXPECT_GE(h.state.Sprites.Count(), 4 * (kPieces + 1));
  EXPECT_EQ(ShownSprites(h.state), 0);
  EXPECT_EQ(h.game.MaxFallLoopDepth(), 1);
}

}  // namespace brixol::test
