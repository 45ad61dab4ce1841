/*
 * Test helpers that put cells and the falling piece straight into a GameState, keeping the sprites
 * and the grid's occupancy in step. A placed cell marks the grid and records its sprite at that
 * column and row. Rows and pieces use columns 1 to kColumns and piece slots 1 to 4, as the state's
 * arrays do.
 */
#include "tests/support/game_inside.h"

#include <algorithm>

namespace brixol::test {

int32_t PlaceCell(GameState& s, int column, int row, int colour) {
  const int32_t k = s.Sprites.Add(column, row, colour);
  s.Grid(column, row) = 1;
  s.GridSprite(column, row) = k;
  return k;
}

void FillRow(GameState& s, int row, std::initializer_list<int> gaps) {
  for (int c = 1; c <= kColumns; ++c)
    if (std::find(gaps.begin(), gaps.end(), c) == gaps.end()) PlaceCell(s, c, row);
}

void SetPiece(GameState& s, const std::array<Cell, 4>& cells, int colour) {
  for (int i = 1; i <= 4; ++i) {
    const auto [column, row] = cells[static_cast<size_t>(i - 1)];
    // A slot's sprite is made only when it is not shown, so a second call reuses the piece's four
    // sprites and only moves and repaints them.
    if (!s.Sprites.Shown(s.PieceSprites[i])) s.PieceSprites[i] = s.Sprites.Add(column, row, colour);
    s.Sprites.SetPicture(s.PieceSprites[i], colour);
    s.Sprites.Place(s.PieceSprites[i], column, row);
    s.PieceX[i] = static_cast<int16_t>(column);
    s.PieceY[i] = static_cast<int16_t>(row);
  }
  s.PieceColor = static_cast<int16_t>(colour);
}

std::array<Cell, 4> PieceCells(const GameState& s) {
  std::array<Cell, 4> cells;
  for (int i = 1; i <= 4; ++i) cells[static_cast<size_t>(i - 1)] = {s.PieceX[i], s.PieceY[i]};
  return cells;
}

}  // namespace brixol::test
