// Drawing the next piece and bringing it into the well.
#include "play/game.h"
#include "play/shapes.h"

namespace brixol {


void Game::ChooseNext() {
  rnd.Randomize(rt.Passes());
  NextColor = static_cast<int16_t>(rnd.Next() * 7 + 1);
  for (int i = 1; i <= 4; ++i) view.previewCells[i].SetPicture(view.cellPictures[NextColor].GetPicture());
  if (AllBars) {
    for (int i = 1; i <= 4; ++i) {
      NextX[i] = 5;
      NextY[i] = static_cast<int16_t>(i);
    }
    return;
  }
  rnd.Randomize(rt.Passes());
  // Kept on purpose: the draw spans 6.7, not 7, so the bar comes 0.7 times as often as
  // each other shape.
  const ShapeCells& shape = ShapeFor(rnd.Next() * 6.7);
  for (int i = 1; i <= 4; ++i) {
    NextX[i] = static_cast<int16_t>(shape.x[i - 1]);
    NextY[i] = static_cast<int16_t>(shape.y[i - 1]);
  }
}

void Game::SpawnPiece() {
  for (int i = 1; i <= 4; ++i) {
    PieceX[i] = NextX[i];
    PieceY[i] = NextY[i];
  }
  PieceColor = NextColor;
  ChooseNext();
  for (int i = 1; i <= 4; ++i) {
    view.previewCells[i].SetTop(NextY[i] * 20 - 20);
    view.previewCells[i].SetLeft(NextX[i] * 20 - 80);
  }
  if (FirstPiece) {
    FirstPiece = false;
    RunFallLoop();
  }
}

}  // namespace brixol
