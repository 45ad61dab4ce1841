/*
 * Builds a windowless Game on the headless runtime and feeds it recorded inputs at chosen passes.
 * The constructor calibrates the game and the pump from one count and gives the game default keys
 * and a default high-score table. Each input helper wraps a RecordedInput and hands it to
 * Game::Handle from a probe scheduled with At. NewGame likewise calls the game's own NewGame from
 * a probe.
 */
#include "tests/support/rules_harness.h"

#include "calibration/measure_speed.h"
#include "records/key_bindings.h"
#include "records/score_file.h"

namespace brixol::test {

RulesHarness::RulesHarness(uint64_t count, uint64_t seed)
    : game(rt, seed), state(GameInside::State(game)) {
  Follow(game);
  // The game's speed factor and the pump's pass rate both derive from count, so a test changes
  // them together.
  game.Calibrate(SpeedFactorOf(count));
  rt.SetPassRate(PassRateOf(count));
  records::KeyBindings keys;
  records::SetDefaultKeys(keys);
  records::HighScoreTable table;
  records::SetDefaultRecords(table);
  // The keys and table are built locally and passed to UseRecords before any input is scheduled.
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

void RulesHarness::PlayNewGame(uint64_t pass) {
  NewGame(pass);
  Run();
}

void ExpectPaused(const GameState& s, bool paused) {
  SCOPED_TRACE(paused ? "expected paused" : "expected running");
  EXPECT_EQ(s.Paused, paused);
  EXPECT_EQ(s.PauseButton, paused ? PauseFace::Pressed : PauseFace::Resting);
  EXPECT_EQ(s.OverlayShown, paused);
  EXPECT_EQ(s.TableShown, paused);
}

}  // namespace brixol::test
