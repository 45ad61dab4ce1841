// The tests' way into a game: its state, set up by hand and read back, and the steps of its
// rules run one at a time. The shell never comes in this way; it has the Game's interface.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "platform/cues.h"
#include "play/game.h"
#include "play/game_state.h"

namespace brixol::test {

// A cell of the well as (column, row).
using Cell = std::pair<int, int>;

struct GameInside {
  static GameState& State(Game& game) { return game.s_; }
  static const GameState& State(const Game& game) { return game.s_; }
  static plat::CuePlayer& Cues(Game& game) { return game.cues_; }
  // Brings the game's view up to date, as every input and every wait of play does.
  static void ShowChanges(Game& game) { game.ShowChanges(); }

  // Steps of the game's rules (the rules of rules.h need no way in).
  static void ChooseNext(Game& game) { game.ChooseNext(); }
  static void SpawnPiece(Game& game) { game.SpawnPiece(); }
  static void CheckTop(Game& game) { game.CheckTop(); }
};

// The well set up by hand, as landings would leave it: a filled cell with a sprite of its
// own showing colour `colour`. Returns the sprite's index.
int32_t PlaceCell(GameState& s, int column, int row, int colour = 1);
// Fills every cell of `row` but the columns in `gaps`.
void FillRow(GameState& s, int row, std::initializer_list<int> gaps = {});
// Puts the falling piece on `cells` (in cell order; cell 2 is the turn centre) with its
// sprites moved there, showing colour `colour`; a piece without sprites of its own gets
// four new ones.
void SetPiece(GameState& s, const std::array<Cell, 4>& cells, int colour = 1);
// The cells of the falling piece, in cell order.
std::array<Cell, 4> PieceCells(const GameState& s);

}  // namespace brixol::test
