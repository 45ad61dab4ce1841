// The headless pump a test's game plays on, and the script of what happens at chosen
// passes: looks at the game, and the end of the run. Both harnesses build on it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/headless_backend.h"
#include "platform/runtime.h"
#include "play/game.h"

namespace brixol::test {

class GameScript {
 public:
  plat::HeadlessRuntime headless;
  plat::HeadlessBackend& backend;
  plat::Runtime& rt;

  // Runs `probe` as a handler would, at the meeting of `pass` (0: the next meeting).
  void At(uint64_t pass, std::function<void()> probe);
  // Runs `probe` at every pass from `first` to `last` (`first` itself: the first meeting
  // at or after it). A probe left over when the game ends runs when the script drains.
  void Every(uint64_t first, uint64_t last, std::function<void()> probe);
  // Runs `act` as a handler would, at the first meeting from `pass` on at which `ready`
  // holds. Gives up (without running `act`) when it finds no game running to bring it
  // about, so `pass` should fall inside a game.
  void When(std::function<bool()> ready, std::function<void()> act, uint64_t pass = 0);
  // Should a game still be running `passes` passes from now (held by a pause that nothing
  // ends, say), the test fails and the program ends rather than the test running for ever.
  // Holds for the next game that starts or runs from here.
  void Deadline(uint64_t passes = 2'000'000);
  // Ends the run at `pass`, as the close button would; a running game is abandoned.
  void EndAt(uint64_t pass);
  // Handles the scripted input until none is left (a game started meanwhile runs inside).
  void Run();

  // The pass count of the fall loop's waits for the game's fall delay now.
  int64_t RowPasses() const;

 protected:
  GameScript();
  // The game whose loop When and Deadline look at.
  void Follow(Game& game) { followed_ = &game; }

 private:
  Game* followed_ = nullptr;
};

}  // namespace brixol::test
