// The fall loop: passes per row, the drop keys, the landing and its animation. Each case
// is a game without a window: inputs reach its door at chosen passes, and the state is
// looked at between passes.
//
// The calibration count of 200 gives SpeedFactor 0.05: a game opens with DropDelay 850
// (851 passes a row), a soft-dropped row takes round(20) + 1 = 21 passes and a landing
// frame round(25) + 1 = 26. Pass 1 is the pass of the first piece's appearance; its first
// wait reads DropDelay right after it.
#include <algorithm>
#include <memory>
#include <vector>

#include "tests/support/rules_harness.h"

namespace brixol::test {

namespace {

constexpr uint64_t kSoftRow = 21, kFrame = 26, kOpeningRow = 851;

// The passes at which the first piece is seen one row lower than at the pass before,
// watched from pass 1 to `last`.
void RowChanges(RulesHarness& h, uint64_t last, std::vector<uint64_t>& changes) {
  auto previous = std::make_shared<int>(-1);
  h.Every(1, last, [&h, &changes, previous] {
    if (h.game.Landings() > 0) return;
    if (*previous >= 0 && h.state.PieceY[1] != *previous) changes.push_back(h.rt.Passes());
    *previous = h.state.PieceY[1];
    EXPECT_EQ(h.state.Sprites[h.state.PieceSprites[1]].row, h.state.PieceY[1]);  // the sprite follows
  });
}

int LowestRow(const RulesHarness& h) {
  int lowest = 0;
  for (const Cell& c : h.PieceCells()) lowest = std::max(lowest, c.second);
  return lowest;
}

}  // namespace

TEST(FallLoop, EachRowWaitsTheWholePartOfDropDelayPlusOnePasses) {
  struct Case {
    double dropDelay;
    uint64_t passesPerRow;
  };
  for (const Case c : {Case{0, 1}, Case{2.5, 3}, Case{850, kOpeningRow}}) {
    SCOPED_TRACE(testing::Message() << "DropDelay " << c.dropDelay);
    RulesHarness h;
    h.NewGame();
    h.At(1, [&] { h.state.DropDelay = c.dropDelay; });
    const uint64_t last = 1 + 4 * c.passesPerRow + 1;
    std::vector<uint64_t> changes;
    RowChanges(h, last, changes);
    h.EndAt(last + 1);
    h.Run();
    // One full wait at the place where the piece appeared, then one row per wait.
    std::vector<uint64_t> expected;
    for (uint64_t k = 1; k <= 4; ++k) expected.push_back(1 + k * c.passesPerRow + 1);
    EXPECT_EQ(changes, expected);
  }
}

TEST(FallLoop, BelowZeroDropDelayDropsEveryPieceAtOnce) {
  for (double dropDelay : {-0.5, -1e6}) {
    SCOPED_TRACE(dropDelay);
    RulesHarness h;
    h.NewGame();
    h.At(1, [&] {
      h.state.DropDelay = dropDelay;
      EXPECT_LE(LowestRow(h), 4);
    });
    // No pass in between: at the next pass the piece already lies on the floor.
    h.At(2, [&] {
      EXPECT_EQ(h.game.Landings(), 1u);
      EXPECT_TRUE(h.state.Landing);
      EXPECT_EQ(LowestRow(h), 17);
    });
    // The next piece too: it appears after five frames and lands right after its first pass.
    h.At(2 + 5 * kFrame, [&] { EXPECT_EQ(h.game.Landings(), 1u); });
    h.At(3 + 5 * kFrame, [&] { EXPECT_EQ(h.game.Landings(), 2u); });
    h.EndAt(4 + 5 * kFrame);
    h.Run();
  }
}

TEST(FallLoop, DropKeysSetTheSpeedOfTheFall) {
  struct Case {
    const char* name;
    std::vector<int> keysAtPass5;
    std::vector<uint64_t> rowChanges;  // up to pass 75
  };
  // Pressed at pass 5, during the first wait: the wait ends at the next pass.
  const Case cases[] = {
      {"soft drop", {kKeySoftDrop}, {6 + kSoftRow, 6 + 2 * kSoftRow, 6 + 3 * kSoftRow}},
      // Both flags: the soft-drop test comes first, so the piece falls at soft-drop speed.
      {"both", {kKeySoftDrop, kKeyHardDrop}, {6 + kSoftRow, 6 + 2 * kSoftRow, 6 + 3 * kSoftRow}},
      {"neither", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    h.NewGame();
    for (int key : c.keysAtPass5) h.KeyDown(key, 5);
    std::vector<uint64_t> changes;
    RowChanges(h, 75, changes);
    h.At(75, [&] { EXPECT_EQ(h.state.HardDrop, c.keysAtPass5.size() == 2); });
    h.EndAt(76);
    h.Run();
    EXPECT_EQ(changes, c.rowChanges);
  }
}

TEST(FallLoop, ReleasingSoftDropRestoresTheNormalWaitAfterTheCurrentShortOne) {
  RulesHarness h;
  h.NewGame();
  h.KeyDown(kKeySoftDrop, 5);
  h.KeyUp(kKeySoftDrop, 50);  // during the third short wait (passes 48 to 68)
  std::vector<uint64_t> changes;
  RowChanges(h, 69 + kOpeningRow, changes);
  h.EndAt(70 + kOpeningRow);
  h.Run();
  EXPECT_EQ(changes, (std::vector<uint64_t>{27, 48, 69, 69 + kOpeningRow}));
}

TEST(FallLoop, HardDropDropsThePieceWithoutAPassAndLandingClearsTheFlag) {
  RulesHarness h;
  h.NewGame();
  std::array<Cell, 4> before;
  h.At(5, [&] { before = h.PieceCells(); });
  h.KeyDown(kKeyHardDrop, 5);
  h.At(6, [&] {
    EXPECT_EQ(h.game.Landings(), 1u);
    EXPECT_TRUE(h.state.Landing);
    EXPECT_FALSE(h.state.HardDrop);
    EXPECT_EQ(LowestRow(h), 17);
    for (int i = 1; i <= 4; ++i) {
      const int c = h.state.PieceX[i], r = h.state.PieceY[i];
      EXPECT_EQ(c, before[i - 1].first);  // straight down
      EXPECT_EQ(r - before[i - 1].second, 17 - std::max({before[0].second, before[1].second, before[2].second,
                                                          before[3].second}));
      EXPECT_EQ(h.state.Grid(c, r), 1);
      EXPECT_EQ(h.state.GridSprite(c, r), h.state.PieceSprites[i]);
      EXPECT_EQ(h.state.Sprites[h.state.PieceSprites[i]].row, r);
    }
  });
  h.EndAt(7);
  h.Run();
}

TEST(FallLoop, TheLandingPlaysItsCueAndFiveFramesAndLeavesTheBlockPicture) {
  RulesHarness h;
  h.state.AllBars = true;
  h.NewGame();
  h.KeyDown(kKeyHardDrop, 2);  // lands right after pass 2
  auto colour = std::make_shared<int>(0);
  h.At(3, [&h, colour] { *colour = h.state.PieceColor; });
  for (uint64_t frame = 0; frame < 5; ++frame) {
    for (uint64_t pass : {3 + frame * kFrame, 2 + (frame + 1) * kFrame}) {  // first and last pass of the frame
      h.At(pass, [&h, frame] {
        EXPECT_EQ(h.Cues("pose"), 1);
        const int picture = h.state.PieceColor * 10 + static_cast<int>(frame);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(h.state.Sprites[h.state.PieceSprites[i]].picture, picture) << "frame " << frame;
      });
    }
  }
  // After the frames the next bar has appeared; the landed one keeps the last frame (which
  // looks exactly like the colour's block picture: see the view's test).
  h.At(3 + 5 * kFrame, [&] {
    EXPECT_FALSE(h.state.Landing);
    EXPECT_EQ(h.PieceCells(), (std::array<Cell, 4>{{{5, 1}, {5, 2}, {5, 3}, {5, 4}}}));
    for (int r = 14; r <= 17; ++r) EXPECT_EQ(h.state.Sprites[h.state.GridSprite(5, r)].picture, *colour * 10 + 4) << "row " << r;
  });
  h.EndAt(4 + 5 * kFrame);
  h.Run();
}

TEST(FallLoop, HardDropDuringTheLandingDropsTheNextPieceAfterItsFirstPass) {
  RulesHarness h;
  h.state.AllBars = true;
  h.NewGame();
  h.KeyDown(kKeyHardDrop, 2);  // the first bar lands right after pass 2
  h.At(10, [&] { ASSERT_TRUE(h.state.Landing); });
  h.KeyDown(kKeyHardDrop, 10);  // during its animation, after the lock cleared the flag
  const uint64_t appears = 3 + 5 * kFrame;
  h.At(appears, [&] {
    EXPECT_EQ(h.game.Landings(), 1u);
    EXPECT_EQ(h.PieceCells(), (std::array<Cell, 4>{{{5, 1}, {5, 2}, {5, 3}, {5, 4}}}));
  });
  h.At(appears + 1, [&] {
    EXPECT_EQ(h.game.Landings(), 2u);
    EXPECT_EQ(h.PieceCells(), (std::array<Cell, 4>{{{5, 10}, {5, 11}, {5, 12}, {5, 13}}}));
  });
  h.EndAt(appears + 2);
  h.Run();
}

TEST(FallLoop, APieceOnACellLandsOnlyAtTheNextFallTestUnlessMovedOntoOpenGround) {
  struct Case {
    const char* name;
    std::vector<int> keysAtPass2;
    bool lands;
  };
  for (const Case& c : {Case{"left alone", {}, true}, Case{"moved aside", {kKeyRight}, false}}) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    h.NewGame();
    h.At(1, [&] {
      h.state.DropDelay = 2.5;  // waits of three passes: 2 to 4
      h.SetPiece({{{2, 1}, {2, 2}, {2, 3}, {2, 4}}});
      h.PlaceCell(2, 5);  // the bar stands on it
    });
    for (int key : c.keysAtPass2) h.KeyDown(key, 2);
    h.At(4, [&] { EXPECT_EQ(h.game.Landings(), 0u); });
    h.At(5, [&] {
      EXPECT_EQ(h.game.Landings(), c.lands ? 1u : 0u);
      const int column = c.lands ? 2 : 3, top = c.lands ? 1 : 2;
      EXPECT_EQ(h.PieceCells(), (std::array<Cell, 4>{{{column, top}, {column, top + 1}, {column, top + 2},
                                                       {column, top + 3}}}));
    });
    h.EndAt(6);
    h.Run();
  }
}

TEST(FallLoop, APieceOverFilledCellsLandsWhereItStandsAndReplacesTheirSprites) {
  RulesHarness h;
  h.NewGame();
  std::array<int32_t, 4> covered{};
  h.At(1, [&] {
    h.state.DropDelay = 0;
    // Cells filled under the piece that has just appeared, as if it had spawned over them.
    for (int i = 1; i <= 4; ++i) covered[i - 1] = h.PlaceCell(h.state.PieceX[i], h.state.PieceY[i], 7);
  });
  h.At(3, [&] {
    EXPECT_EQ(h.game.Landings(), 1u);
    EXPECT_TRUE(h.state.Landing);
    EXPECT_LE(LowestRow(h), 4);  // it did not move
    for (int i = 1; i <= 4; ++i) {
      const int c = h.state.PieceX[i], r = h.state.PieceY[i];
      EXPECT_EQ(h.state.Grid(c, r), 1);
      EXPECT_EQ(h.state.GridSprite(c, r), h.state.PieceSprites[i]);
      EXPECT_FALSE(h.state.Sprites.Shown(covered[i - 1]));
      EXPECT_TRUE(h.state.Sprites.Shown(h.state.PieceSprites[i]));
    }
  });
  // No shape fills all six spawn cells: play goes on with the next piece.
  h.At(3 + 5 * kFrame, [&] {
    EXPECT_FALSE(h.state.GameOver);
    EXPECT_FALSE(h.state.Landing);
    EXPECT_EQ(h.game.Landings(), 1u);
  });
  h.EndAt(4 + 5 * kFrame);
  h.Run();
}

}  // namespace brixol::test
