// Game controllers: each button does what its key does, through the same actions; Start
// pauses and resumes a running game; a controller that goes away pauses it.
#include "tests/harness.h"

namespace brixol::test {

namespace {

using plat::PadButton;

struct Seen {
  std::array<Cell, 4> cells;
  bool softDrop = false, hardDrop = false, paused = false;
  bool operator==(const Seen&) const = default;
};

Seen Look(Harness& h) { return Seen{h.PieceCells(), h.g.SoftDrop, h.g.HardDrop, h.g.Paused}; }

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
      {"down speeds down while held", PadButton::Down, kKeySpeedDown},
      {"north drops", PadButton::North, kKeyVerySpeedDown},
      {"up drops", PadButton::Up, kKeyVerySpeedDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness pad, keys;
    std::vector<Seen> seenPad, seenKeys;
    const uint64_t p = 3000;
    for (uint64_t q : {p, p + 1, p + 2}) {
      pad.PadDown(c.button, q);  // pressed again and again: each press acts
      keys.KeyDown(keys.f, c.key, q);
    }
    pad.PadUp(c.button, p + 3);
    keys.KeyUp(keys.f, c.key, p + 3);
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
    EXPECT_EQ(pad.g.table.HighScores, keys.g.table.HighScores);
  }
}

// While paused the controller's moves do nothing; Start resumes. With no game Start does
// nothing.
TEST(Gamepad, StartPausesAndResumesARunningGameOnly) {
  Harness h;
  const uint64_t p = 3000;
  int checks = 0;
  Seen held;
  h.PadDown(PadButton::Start, p);
  h.PadUp(PadButton::Start, p + 1);
  h.At(p + 2, [&] {
    EXPECT_TRUE(h.g.Paused);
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
    EXPECT_FALSE(h.g.Paused);
    ++checks;
  });
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 3);
  ASSERT_TRUE(h.g.GameOver);
  h.PadDown(PadButton::Start, 0);
  h.Run();
  EXPECT_FALSE(h.g.Paused);
}

// Unplugging a controller pauses a running game; plugging one in again changes nothing
// until the player resumes.
TEST(Gamepad, AControllerThatGoesAwayPausesARunningGame) {
  Harness h;
  const uint64_t p = 3000;
  int checks = 0;
  plat::RawEvent removed;
  removed.kind = plat::RawEvent::Kind::PadRemoved;
  h.backend.At(p, removed);
  h.At(p + 1, [&] {
    EXPECT_TRUE(h.g.Paused);
    ++checks;
  });
  h.backend.At(p + 2, removed);  // a second one, while paused: stays paused
  h.At(p + 3, [&] {
    EXPECT_TRUE(h.g.Paused);
    ++checks;
  });
  h.PadDown(PadButton::Start, p + 4);
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 2);
  EXPECT_FALSE(h.g.Paused);
  h.backend.At(0, removed);  // with no game running nothing pauses
  h.Run();
  EXPECT_FALSE(h.g.Paused);
}

}  // namespace brixol::test
