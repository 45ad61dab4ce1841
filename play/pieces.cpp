// Drawing the next piece and bringing it into the well.
#include "play/game.h"
#include "play/shapes.h"

namespace brixol {

void Game::ChooseNext() {
  rnd_.Randomize(rt_.Passes());
  s_.NextColor = static_cast<int16_t>(rnd_.Next() * 7 + 1);
  if (s_.AllBars) {
    for (int i = 1; i <= 4; ++i) {
      s_.NextX[i] = 5;
      s_.NextY[i] = static_cast<int16_t>(i);
    }
    return;
  }
  rnd_.Randomize(rt_.Passes());
  // Kept on purpose: the draw spans 6.7, not 7, so the bar comes 0.7 times as often as
  // each other shape.
  const ShapeCells& shape = ShapeFor(rnd_.Next() * 6.7);
  for (int i = 1; i <= 4; ++i) {
    s_.NextX[i] = static_cast<int16_t>(shape.x[i - 1]);
    s_.NextY[i] = static_cast<int16_t>(shape.y[i - 1]);
  }
}

void Game::SpawnPiece() {
  for (int i = 1; i <= 4; ++i) {
    s_.PieceX[i] = s_.NextX[i];
    s_.PieceY[i] = s_.NextY[i];
  }
  s_.PieceColor = s_.NextColor;
  ChooseNext();
  if (s_.FirstPiece) {
    s_.FirstPiece = false;
    RunFallLoop();
  }
}

}  // namespace brixol
