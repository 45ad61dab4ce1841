// The top-out test and the game-over sequence: the well fills with tiles from the bottom
// up, "Game Over" shows and the high-score table may open the name box.
#include "platform/convert.h"
#include "play/game.h"

namespace brixol {

namespace {

constexpr int kGestureTile = 94;

}  // namespace

// Kept on purpose: only the six cells where pieces appear are looked at (in all-bars mode
// only the bar's top cell), so a piece may appear over filled cells and play goes on.
void Game::CheckTop() {
  bool over;
  if (AllBars) {
    over = Grid(5, 1) == 1;
  } else {
    over = true;
    for (int r = 1; r <= 2; ++r)
      for (int c = 4; c <= 6; ++c) over = over && Grid(c, r) == 1;
  }
  if (!over) return;
  GameOver = true;
  GameOverRunning = true;
  if (ToppedOut) ToppedOut();
  GameOverSequence();
}

void Game::GameOverSequence() {
  cues.PlayCue("perd");
  int tile = 0;
  for (int row = 17; row >= 1; --row) {
    for (int col = 9; col >= 1; --col) {
      ++tile;
      view.gameOverTiles.Load(tile);
      plat::Image& t = view.gameOverTiles[tile];
      t.ZOrder();
      t.SetLeft(col * 20 - 20);
      t.SetTop(row * 20 - 20);
      t.SetVisible(true);
      if (tile == kGestureTile && AllBars) t.SetBorderStyle(1);
    }
    Passes(plat::RoundToCount(SpeedFactor * 100) + 1);
  }
  view.gameOverText.ZOrder();
  view.gameOverText.SetVisible(true);
  ReleaseAllSprites();
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 17; ++r) {
      Grid(c, r) = 0;
      GridSprite(c, r) = 0;
    }
  }
  for (int i = 1; i <= 4; ++i) PieceSprites[i] = 0;
  Qualify();
  GameOverRunning = false;
}

void Game::GameOverTileMouseDown(int index, int, int shift, int, int) {
  if (index != kGestureTile || shift != plat::kShiftMask) return;
  AllBars = !AllBars;
  view.gameOverTiles[kGestureTile].SetBorderStyle(AllBars ? 1 : 0);
}

}  // namespace brixol
