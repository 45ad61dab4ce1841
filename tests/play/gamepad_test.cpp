// Game controllers: each button does what its key does, through the same actions; Start
// pauses and resumes a running game. (A controller that goes away pauses the game: the
// pause's tests, with the window.)
#include "tests/support/rules_harness.h"

namespace brixol::test {

namespace {

using plat::PadButton;

struct Seen {
  std::array<Cell, 4> cells;
  bool softDrop = false, hardDrop = false, paused = false;
  bool operator==(const Seen&) const = default;
};

Seen Look(RulesHarness& h) { return Seen{h.PieceCells(), h.state.SoftDrop, h.state.HardDrop, h.state.Paused}; }

}  // namespace

// Twin games with the same seed: one pressed on the controller, one on the keyboard, at
// the same pass. The piece and the drop flags stay the same at every step.
TEST(Gamepad, EachButtonActsAsItsKey) {
  struct Case {
    const char* name;
    PadButton button;
    int key;
  };
  const Case cases[] = {
      {"left", PadButton::Left, kKeyLeft},
      {"right", PadButton::Right, kKeyRight},
      {"south turns right", PadButton::South, kKeyTurnRight},
      {"east turns left", PadButton::East, kKeyTurnLeft},
      {"down drops soft while held", PadButton::Down, kKeySoftDrop},
      {"north drops hard", PadButton::North, kKeyHardDrop},
      {"up drops hard", PadButton::Up, kKeyHardDrop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesHarness pad, keys;
    std::vector<Seen> seenPad, seenKeys;
    const uint64_t p = 3000;
    for (uint64_t q : {p, p + 1, p + 2}) {
      pad.PadDown(c.button, q);  // pressed again and again: each press acts
      keys.KeyDown(c.key, q);
    }
    pad.PadUp(c.button, p + 3);
    keys.KeyUp(c.key, p + 3);
    for (uint64_t q : {p - 1, p, p + 2, p + 3, p + 400, p + 4000}) {
      pad.At(q, [&] { seenPad.push_back(Look(pad)); });
      keys.At(q, [&] { seenKeys.push_back(Look(keys)); });
    }
    pad.Deadline();
    pad.PlayNewGame();
    keys.Deadline();
    keys.PlayNewGame();
    ASSERT_EQ(seenPad.size(), 6u);
    EXPECT_NE(seenPad[0], seenPad[2]) << "the button did nothing";
    EXPECT_TRUE(seenPad == seenKeys);
    EXPECT_EQ(pad.state.table.HighScores, keys.state.table.HighScores);
  }
}

// While paused the controller's moves do nothing; Start resumes. With no game Start does
// nothing.
TEST(Gamepad, StartPausesAndResumesARunningGameOnly) {
  RulesHarness h;
  const uint64_t p = 3000;
  int checks = 0;
  Seen held;
  h.PadDown(PadButton::Start, p);
  h.PadUp(PadButton::Start, p + 1);
  h.At(p + 2, [&] {
    EXPECT_TRUE(h.state.Paused);
    held = Look(h);
    ++checks;
  });
  for (PadButton b : {PadButton::Left, PadButton::South, PadButton::Down, PadButton::North}) h.PadDown(b, p + 3);
  h.At(p + 500, [&] {
    EXPECT_EQ(Look(h), held);
    ++checks;
  });
  h.PadDown(PadButton::Start, p + 501);
  h.At(p + 502, [&] {
    EXPECT_FALSE(h.state.Paused);
    ++checks;
  });
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 3);
  ASSERT_TRUE(h.state.GameOver);
  h.PadDown(PadButton::Start, 0);
  h.Run();
  EXPECT_FALSE(h.state.Paused);
}

}  // namespace brixol::test
