/*
 * Plays one game with no input and checks that it ends over, with the game-over text shown and the
 * well tiled.
 */
#include "tests/harness.h"

namespace brixol::test {

TEST(SmokeGame, AGameWithoutInputEndsWithTheWellTiled) {
  Harness h;
  h.PlayNewGame();
  EXPECT_TRUE(h.g.GameOver);
  EXPECT_FALSE(h.g.GameOverRunning);
  EXPECT_TRUE(h.f.gameOverText.Visible());
  EXPECT_TRUE(h.f.gameOverTiles.Exists(153));
  EXPECT_GT(h.g.Landings(), 3u);
}

}  // namespace brixol::test
