/*
 * Drives one headless game by queueing work at numbered passes of the runtime's loop. Every input,
 * new game and probe goes through backend.Call at its pass, and Run then plays the loop until
 * something ends the program. The constructor sets the game's speed and the runtime's pass rate
 * from the same count, and hands the game default keys and a default score table. When re-queues
 * itself one pass at a time until its condition holds or play stops. Deadline turns a game still
 * in play after a given number of passes into a test failure.
 */
#include "tests/rules_harness.h"

#include <cmath>

#include "calibration/measure_speed.h"
#include "records/key_bindings.h"
#include "records/score_file.h"

namespace brixol::test {

RulesHarness::RulesHarness(uint64_t count, uint64_t seed)
    : headless(plat::MakeHeadlessRuntime()),
      backend(*headless.backend),
      rt(*headless.rt),
      game(rt, seed),
      state(GameInside::State(game)) {
  game.Calibrate(SpeedFactorOf(count));
  rt.SetPassRate(PassRateOf(count));
  records::KeyBindings keys;
  records::SetDefaultKeys(keys);
  records::HighScoreTable table;
  records::SetDefaultRecords(table);
  game.UseRecords(keys, table);
}

void RulesHarness::Input(const records::RecordedInput& input, uint64_t pass) {
  At(pass, [this, input] { game.Handle(input); });
}

void RulesHarness::KeyDown(int key, uint64_t pass, int shift) { Input(records::RecordedInput::Key(true, key, shift), pass); }

void RulesHarness::KeyUp(int key, uint64_t pass) { Input(records::RecordedInput::Key(false, key), pass); }

void RulesHarness::PadDown(plat::PadButton button, uint64_t pass) {
  Input(records::RecordedInput::Pad(true, static_cast<int>(button)), pass);
}

void RulesHarness::PadUp(plat::PadButton button, uint64_t pass) {
  Input(records::RecordedInput::Pad(false, static_cast<int>(button)), pass);
}

void RulesHarness::NewGame(uint64_t pass, const std::string& nameInBox) {
  At(pass, [this, nameInBox] { game.NewGame(nameInBox); });
}

void RulesHarness::At(uint64_t pass, std::function<void()> probe) { backend.Call(pass, std::move(probe)); }

void RulesHarness::Every(uint64_t first, uint64_t last, std::function<void()> probe) {
  for (uint64_t p = first; p <= last; ++p) At(p, probe);
}

void RulesHarness::When(std::function<bool()> ready, std::function<void()> act, uint64_t pass) {
  // A pass that is not yet ready queues the same check again for the next pass, moving the two
  // functions along. Once the game is no longer in play, it stops without acting.
  At(pass, [this, ready = std::move(ready), act = std::move(act)]() mutable {
    if (ready()) act();
    else if (game.InPlay()) When(std::move(ready), std::move(act), rt.Passes() + 1);
  });
}

void RulesHarness::Deadline(uint64_t passes) {
  At(rt.Passes() + passes, [this] {
    if (!game.InPlay()) return;
    ADD_FAILURE() << "a game was still running at pass " << rt.Passes();
    // Ending the program makes Run return, so a game that never finishes fails the test instead of
    // hanging it.
    rt.EndProgram();
  });
}

void RulesHarness::EndAt(uint64_t pass) {
  At(pass, [this] { rt.EndProgram(); });
}

void RulesHarness::Run() { rt.Run(); }

void RulesHarness::PlayNewGame(uint64_t pass) {
  NewGame(pass);
  Run();
}

int64_t RulesHarness::RowPasses() const {
  // The result is the whole part of DropDelay plus one, so a delay of 2.5 gives 3 passes per row.
  return state.DropDelay < 0 ? 0 : static_cast<int64_t>(std::floor(state.DropDelay)) + 1;  // none below 0
}

void ExpectPaused(const GameState& s, bool paused) {
  SCOPED_TRACE(paused ? "expected paused" : "expected running");
  EXPECT_EQ(s.Paused, paused);
  EXPECT_EQ(s.PauseButton, paused ? PauseFace::Pressed : PauseFace::Resting);
  EXPECT_EQ(s.OverlayShown, paused);
  EXPECT_EQ(s.TableShown, paused);
}

}  // namespace brixol::test
