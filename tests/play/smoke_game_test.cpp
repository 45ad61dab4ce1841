/*
 * Plays one game without any input to its end, then checks the game-over fill covered all 153
 * cells.
 */
#include "tests/support/rules_harness.h"

namespace brixol::test {

TEST(SmokeGame, AGameWithoutInputEndsWithTheWellTiled) {
  RulesHarness h;
  h.PlayNewGame();
  EXPECT_TRUE(h.state.GameOver);
  EXPECT_FALSE(h.state.GameOverRunning);
  EXPECT_TRUE(h.state.GameOverShown);
  EXPECT_EQ(h.state.TilesPlaced, 153);
  EXPECT_GT(h.game.Landings(), 3u);
}

}  // namespace brixol::test
