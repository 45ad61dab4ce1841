// A small player for scripted games: on each new piece it picks the turn and the column
// that leave the flattest well. The benchmarks and the recorded games of the regression
// set play with it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "records/recording.h"
#include "tests/support/harness.h"

namespace brixol::test {

// The calibration count of a machine of this project's kind (SpeedFactor 3175), with which
// scripted games are played and recorded.
constexpr uint64_t kCount = 12'700'000;

using Cells = std::array<Cell, 4>;

struct Well {
  int cell[10][18] = {};  // [column][row], columns 1..9, rows 0..17
};

// The well of a game as it stands.
Well WellOf(const GameState& s);

struct Choice {
  int turns = 0, shift = 0;  // right turns, then columns to move (negative: left)
};

Choice Choose(const Well& w, const Cells& start);

// Every game of `h` that ends by a new game being asked for is kept in `finished` as it
// ends.
void CollectFinished(Harness& h, std::vector<records::Recording>& finished);

// Calls `look` from the next pass on about once a display frame (every 16 meetings with the
// window system), as a handler would, while a game is yet to start or runs; a `look` that
// returns false is not called again.
void LookEachFrame(Harness& h, std::function<bool()> look);

// How a scripted game is played.
struct PlayScript {
  int pieces = 40;     // pieces steered; then the game runs out by itself
  int pauseEvery = 0;  // every n-th piece pauses the game for a moment (0: never)
  int padEvery = 0;    // every n-th piece is steered with a game controller (0: never)
};

// Steers the game about to start (or running) in `h` from its next piece on: it looks at
// the well about once a display frame, turns and moves each new piece where Choose puts
// it, then lets it fall by itself, holds the soft-drop key, or drops it, in turn.
// Returns the count of pieces steered so far.
std::shared_ptr<int> SteerGame(Harness& h, PlayScript script);

}  // namespace brixol::test
