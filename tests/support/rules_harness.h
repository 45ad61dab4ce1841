// Rules tests play a game without any window: the headless pump, a fixed seed and
// calibration count, the default keys and table, the state set up by hand, and inputs
// handed to the game's door at chosen passes, as the window's handlers would.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/headless_backend.h"
#include "platform/runtime.h"
#include "play/game.h"
#include "records/recording.h"
#include "tests/support/game_inside.h"
#include "tests/support/game_script.h"
#include "tests/support/keys.h"

namespace brixol::test {

class RulesHarness : public GameScript {
 public:
  // count: the calibration count (SpeedFactor = count / 4000). With a count of 200 or
  // less every pass meets the pump, so scripted input lands on its exact pass.
  explicit RulesHarness(uint64_t count = 200, uint64_t seed = 1);

  Game game;
  GameState& state;  // the game's own, to set up and to read

  // Input through the game's door, at the meeting of `pass` (0: the next meeting).
  void Input(const records::RecordedInput& input, uint64_t pass = 0);
  void KeyDown(int key, uint64_t pass = 0, int shift = 0);
  void KeyUp(int key, uint64_t pass = 0);
  void PadDown(plat::PadButton button, uint64_t pass = 0);
  void PadUp(plat::PadButton button, uint64_t pass = 0);
  // The new-game button, with `nameInBox` in the name box.
  void NewGame(uint64_t pass = 0, const std::string& nameInBox = "");
  // Starts a game and plays it with the script until it ends.
  void PlayNewGame(uint64_t pass = 0);

  // How often a cue has played.
  int Cues(const std::string& name) { return GameInside::Cues(game).Count(name); }

  // The state set up by hand (see game_inside.h).
  int32_t PlaceCell(int column, int row, int colour = 1) { return test::PlaceCell(state, column, row, colour); }
  void FillRow(int row, std::initializer_list<int> gaps = {}) { test::FillRow(state, row, gaps); }
  void SetPiece(const std::array<Cell, 4>& cells, int colour = 1) { test::SetPiece(state, cells, colour); }
  std::array<Cell, 4> PieceCells() const { return test::PieceCells(state); }
};

// The pause as the state holds it: the flag, the pause button's face, the overlay over the
// well and the table on it all tell the same.
void ExpectPaused(const GameState& s, bool paused);

}  // namespace brixol::test
