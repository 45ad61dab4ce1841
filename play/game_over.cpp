// The top-out test and the game-over sequence: the well fills with tiles from the bottom
// up, "Game Over" shows and the high-score table may open the name box.
#include "platform/backend.h"
#include "platform/convert.h"
#include "play/game.h"
#include "play/rules.h"

namespace brixol {

// Kept on purpose: only the six cells where pieces appear are looked at (in all-bars mode
// only the bar's top cell), so a piece may appear over filled cells and play goes on.
bool ReachesTheTop(const GameState& s) {
  if (s.AllBars) return s.Grid(5, 1) == 1;
  bool over = true;
  for (int r = 1; r <= 2; ++r)
    for (int c = 4; c <= 6; ++c) over = over && s.Grid(c, r) == 1;
  return over;
}

void Game::CheckTop() {
  if (!ReachesTheTop(s_)) return;
  s_.GameOver = true;
  s_.GameOverRunning = true;
  if (ToppedOut) ToppedOut();
  GameOverSequence();
}

void Game::GameOverSequence() {
  cues_.PlayCue("perd");
  // Tiles are placed from the bottom right, a row at a time, with a wait after each row.
  for (int row = kRows; row >= 1; --row) {
    s_.TilesPlaced += kColumns;
    if (s_.TilesPlaced >= kGestureTile && s_.TilesPlaced - kColumns < kGestureTile) s_.GestureTileFramed = s_.AllBars;
    Passes(plat::RoundToCount(s_.SpeedFactor * 100) + 1);
  }
  s_.GameOverShown = true;
  s_.Sprites.ReleaseAll();
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      s_.Grid(c, r) = 0;
      s_.GridSprite(c, r) = 0;
    }
  }
  for (int i = 1; i <= 4; ++i) s_.PieceSprites[i] = 0;
  Qualify(s_);
  s_.GameOverRunning = false;
}

// The hidden gesture: Shift alone and a press on tile 94, with any button.
void PressTile(GameState& s, int tile, int shift) {
  if (tile != kGestureTile || shift != plat::kShiftMask || s.TilesPlaced < kGestureTile) return;
  s.AllBars = !s.AllBars;
  s.GestureTileFramed = s.AllBars;
}

}  // namespace brixol
