// The game keys: moving sideways, turning, the fixed order of the bindings, and the keys
// that pause.
//
// Most cases are a state (a piece on chosen cells, filled cells, a flag), one key handed
// to the game's door as the window would between two passes of the fall loop, and the
// state that follows: where the piece and its sprites stand.
#include <vector>

#include "play/shapes.h"
#include "tests/support/rules_harness.h"

namespace brixol::test {

namespace {

using Cells = std::array<Cell, 4>;

const Cells kT = {{{4, 1}, {5, 1}, {6, 1}, {5, 2}}};
const Cells kL = {{{6, 1}, {5, 1}, {4, 1}, {4, 2}}};
const Cells kO = {{{4, 1}, {5, 1}, {4, 2}, {5, 2}}};
const Cells kBar = {{{5, 1}, {5, 2}, {5, 3}, {5, 4}}};

struct Case {
  const char* name;
  Cells piece;
  std::vector<Cell> filled;
  int key;
  Cells expected;  // the piece itself: the key changed nothing
  bool landing = false;
};

records::RecordedInput Key(int key) { return records::RecordedInput::Key(true, key); }

// Runs one case: the piece, the filled cells, one key press; then the piece and its
// sprites must stand on `expected`.
void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  RulesHarness h;
  h.SetPiece(c.piece);
  for (const Cell& cell : c.filled) h.PlaceCell(cell.first, cell.second);
  if (c.landing) h.state.Landing = true;
  h.game.Handle(Key(c.key));
  EXPECT_EQ(h.PieceCells(), c.expected);
  for (int i = 1; i <= 4; ++i) {
    const Sprite& sprite = h.state.Sprites[h.state.PieceSprites[i]];
    EXPECT_EQ(Cell(sprite.column, sprite.row), c.expected[i - 1]) << "cell " << i;
  }
}

}  // namespace

TEST(Moves, SidewaysMovesStopAtTheWallsAndBesideFilledCells) {
  const Case cases[] = {
      {"right", kT, {}, kKeyRight, {{{5, 1}, {6, 1}, {7, 1}, {6, 2}}}},
      {"left", kT, {}, kKeyLeft, {{{3, 1}, {4, 1}, {5, 1}, {4, 2}}}},
      {"touching column 9", {{{7, 1}, {8, 1}, {9, 1}, {9, 2}}}, {}, kKeyRight, {{{7, 1}, {8, 1}, {9, 1}, {9, 2}}}},
      {"touching column 1", {{{3, 5}, {2, 5}, {1, 5}, {1, 6}}}, {}, kKeyLeft, {{{3, 5}, {2, 5}, {1, 5}, {1, 6}}}},
      {"away from column 1", {{{3, 5}, {2, 5}, {1, 5}, {1, 6}}}, {}, kKeyRight, {{{4, 5}, {3, 5}, {2, 5}, {2, 6}}}},
      {"filled beside its lower row", kL, {{3, 2}}, kKeyLeft, kL},
      {"filled beside its upper row", kL, {{7, 1}}, kKeyRight, kL},
      {"filled below, not beside", kL, {{3, 3}, {5, 2}}, kKeyLeft, {{{5, 1}, {4, 1}, {3, 1}, {3, 2}}}},
      {"filled beside the bottom of a bar", {{{5, 14}, {5, 15}, {5, 16}, {5, 17}}}, {{6, 17}}, kKeyRight,
       {{{5, 14}, {5, 15}, {5, 16}, {5, 17}}}},
      {"while landing", kT, {}, kKeyRight, kT, true},
      {"while landing, left", kT, {}, kKeyLeft, kT, true},
  };
  for (const Case& c : cases) Check(c);
}

TEST(Moves, TurnOffsetIsAQuarterTurnEitherWay) {
  struct Row {
    int dx, dy, rightX, rightY, leftX, leftY;
  };
  // Every offset that the seven shapes hold, turned right (clockwise on screen) and left.
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0},     {1, 0, 0, 1, 0, -1},    {0, 1, -1, 0, 1, 0},    {-1, 0, 0, -1, 0, 1},
      {0, -1, 1, 0, -1, 0},   {2, 0, 0, 2, 0, -2},    {0, 2, -2, 0, 2, 0},    {-2, 0, 0, -2, 0, 2},
      {0, -2, 2, 0, -2, 0},   {1, 1, -1, 1, 1, -1},   {-1, 1, -1, -1, 1, 1},  {-1, -1, 1, -1, -1, 1},
      {1, -1, 1, 1, -1, -1},
  };
  for (const Row& r : rows) {
    int x = r.dx, y = r.dy;
    TurnOffset(x, y, 1);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(r.rightX, r.rightY)) << "right (" << r.dx << ", " << r.dy << ")";
    x = r.dx, y = r.dy;
    TurnOffset(x, y, -1);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(r.leftX, r.leftY)) << "left (" << r.dx << ", " << r.dy << ")";
  }
}

TEST(Moves, TurnsFitWhereThePieceStandsOrDoNotHappen) {
  const Cells kFlatBar = {{{6, 2}, {5, 2}, {4, 2}, {3, 2}}};
  const Case cases[] = {
      // The square turns about its upper right cell: right into rows 0 and 1, left one column over.
      {"square right", kO, {}, kKeyTurnRight, {{{5, 0}, {5, 1}, {4, 0}, {4, 1}}}},
      {"square left", kO, {}, kKeyTurnLeft, {{{5, 2}, {5, 1}, {6, 2}, {6, 1}}}},
      {"bar right", kBar, {}, kKeyTurnRight, kFlatBar},
      {"bar left", kBar, {}, kKeyTurnLeft, {{{4, 2}, {5, 2}, {6, 2}, {7, 2}}}},
      // Into the hidden row: a filled cell there is not looked at.
      {"flat bar into row 0", kFlatBar, {{5, 0}}, kKeyTurnRight, {{{5, 3}, {5, 2}, {5, 1}, {5, 0}}}},
      {"T right into row 0", kT, {}, kKeyTurnRight, {{{5, 0}, {5, 1}, {5, 2}, {4, 1}}}},
      {"left wall", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}}}, {}, kKeyTurnRight, {{{1, 1}, {1, 2}, {1, 3}, {1, 4}}}},
      {"right wall", {{{9, 1}, {9, 2}, {9, 3}, {9, 4}}}, {}, kKeyTurnLeft, {{{9, 1}, {9, 2}, {9, 3}, {9, 4}}}},
      {"floor", {{{6, 17}, {5, 17}, {4, 17}, {3, 17}}}, {}, kKeyTurnRight, {{{6, 17}, {5, 17}, {4, 17}, {3, 17}}}},
      {"filled cell in the way", kBar, {{3, 2}}, kKeyTurnRight, kBar},
      {"filled cell on the other side", kBar, {{3, 2}}, kKeyTurnLeft, {{{4, 2}, {5, 2}, {6, 2}, {7, 2}}}},
      // Locked: the centre's own cell is filled.
      {"while landing", kT, {kT.begin(), kT.end()}, kKeyTurnRight, kT, true},
  };
  for (const Case& c : cases) Check(c);
}

TEST(Moves, AKeyCodeBoundTwiceActsOnlyAsTheFirstInTheFixedOrder) {
  struct Binding {
    const char* name;
    records::Action action;
    int code;
    Cells expected;
    bool softDrop, hardDrop;
  };
  const Cells kTRight = {{{5, 1}, {6, 1}, {7, 1}, {6, 2}}};
  const Cells kTLeft = {{{3, 1}, {4, 1}, {5, 1}, {4, 2}}};
  const Binding cases[] = {
      {"turn right on the right arrow", records::Action::TurnRight, kKeyRight, kTRight, false, false},
      {"move left on X", records::Action::MoveLeft, kKeyTurnRight, kTLeft, false, false},
      {"hard drop on the down arrow", records::Action::HardDrop, kKeySoftDrop, kT, true, false},
      {"soft drop on Y", records::Action::SoftDrop, kKeyTurnLeft, kT, true, false},
      {"hard drop on X", records::Action::HardDrop, kKeyTurnRight, {{{5, 0}, {5, 1}, {5, 2}, {4, 1}}},
       false, false},
  };
  for (const Binding& b : cases) {
    SCOPED_TRACE(b.name);
    RulesHarness h;
    h.state.keys[b.action] = std::to_string(b.code);
    h.SetPiece(kT);
    h.game.Handle(Key(b.code));
    EXPECT_EQ(h.PieceCells(), b.expected);
    EXPECT_EQ(h.state.SoftDrop, b.softDrop);
    EXPECT_EQ(h.state.HardDrop, b.hardDrop);
  }
}

TEST(Moves, GameKeysAreIgnoredWhilePausedOrAfterTheGameEnded) {
  for (const char* state : {"paused", "game over"}) {
    SCOPED_TRACE(state);
    RulesHarness h;
    h.SetPiece(kT);
    if (state[0] == 'p') h.state.Paused = true;
    else h.state.GameOver = true;
    for (int key : {kKeyRight, kKeyLeft, kKeySoftDrop, kKeyTurnRight, kKeyTurnLeft, kKeyHardDrop}) h.game.Handle(Key(key));
    EXPECT_EQ(h.PieceCells(), kT);
    EXPECT_FALSE(h.state.SoftDrop);
    EXPECT_FALSE(h.state.HardDrop);
    // A release of the soft-drop key is ignored as well.
    h.state.SoftDrop = true;
    h.game.Handle(records::RecordedInput::Key(false, kKeySoftDrop));
    EXPECT_TRUE(h.state.SoftDrop);
  }
}

TEST(Moves, OnlyTheSoftDropKeyReleasesTheSoftDrop) {
  RulesHarness h;
  h.state.SoftDrop = true;
  for (int key : {kKeyRight, kKeyLeft, kKeyTurnRight, kKeyTurnLeft, kKeyHardDrop})
    h.game.Handle(records::RecordedInput::Key(false, key));
  EXPECT_TRUE(h.state.SoftDrop);
  h.game.Handle(records::RecordedInput::Key(false, kKeySoftDrop));
  EXPECT_FALSE(h.state.SoftDrop);
}

TEST(Moves, KeysDuringPlayReachTheFallingPieceBetweenTwoPasses) {
  RulesHarness h;
  h.state.AllBars = true;
  h.NewGame();
  h.KeyDown(kKeyRight, 5);
  h.KeyDown(kKeyRight, 5);
  h.KeyDown(kKeyTurnLeft, 5);  // (7, 1..4) turns left about (7, 2) into columns 6 to 9
  h.At(6, [&] { EXPECT_EQ(h.PieceCells(), (Cells{{{6, 2}, {7, 2}, {8, 2}, {9, 2}}})); });
  h.KeyDown(kKeyHardDrop, 6);
  h.At(7, [&] {
    EXPECT_EQ(h.game.Landings(), 1u);
    for (int c = 6; c <= 9; ++c) EXPECT_EQ(h.state.Grid(c, 17), 1) << c;
  });
  h.EndAt(8);
  h.Run();
}

// While paused the game keys do nothing and a held soft-drop key is forgotten; the pause
// key still reaches the toggle, and after it the keys act again.
TEST(Pause, WhilePausedOnlyThePauseKeyActsAndEveryToggleClearsSoftDrop) {
  RulesHarness h;
  h.NewGame();
  const uint64_t p = 3000;
  int checks = 0;
  Checked<int16_t, 1, 4> x, y;
  h.KeyDown(kKeySoftDrop, p);  // held
  h.At(p + 1, [&] {
    EXPECT_TRUE(h.state.SoftDrop);
    ++checks;
  });
  h.KeyDown(kKeyPause, p + 2);
  h.At(p + 3, [&] {
    ExpectPaused(h.state, true);
    EXPECT_FALSE(h.state.SoftDrop);
    x = h.state.PieceX;
    y = h.state.PieceY;
    ++checks;
  });
  uint64_t q = p + 4;
  for (int key : {kKeyLeft, kKeyRight, kKeyTurnLeft, kKeyTurnRight, kKeySoftDrop, kKeyHardDrop}) h.KeyDown(key, q++);
  h.At(q++, [&] {
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(h.state.PieceX[i], x[i]);
      EXPECT_EQ(h.state.PieceY[i], y[i]);
    }
    EXPECT_FALSE(h.state.SoftDrop);
    EXPECT_FALSE(h.state.HardDrop);
    h.state.SoftDrop = true;  // however it was set, the resume forgets it too
    ++checks;
  });
  h.KeyDown(kKeyPause, q++);
  h.At(q++, [&] {
    ExpectPaused(h.state, false);
    EXPECT_FALSE(h.state.SoftDrop);
    ++checks;
  });
  h.KeyDown(kKeyRight, q++);
  h.At(q++, [&] {
    EXPECT_EQ(h.state.PieceX[1], x[1] + 1);
    ++checks;
  });
  h.Deadline();
  h.Run();
  EXPECT_EQ(checks, 5);
}

// Escape and P pause only a running game, and only while no action is bound to them: a
// binding wins. The Pause key keeps acting with no game.
TEST(Pause, EscapeAndPPauseARunningGameUnlessBound) {
  struct Case {
    const char* name;
    int key;
    bool bindP;     // P bound to turning left
    bool inAGame;   // pressed while the first piece falls; else before any game and after one
    bool pauses;
  };
  const Case cases[] = {
      {"Escape during play", 27, false, true, true},
      {"P during play", 80, false, true, true},
      {"a bound P during play", 80, true, true, false},
      {"Escape bound elsewhere is still free", 27, true, true, true},
      {"Escape with no game", 27, false, false, false},
      {"P with no game", 80, false, false, false},
      {"the Pause key with no game", kKeyPause, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    if (c.bindP) h.state.keys[records::Action::TurnLeft] = "80";
    if (c.inAGame) {
      const uint64_t p = 3000;
      int checks = 0;
      Checked<int16_t, 1, 4> x;
      h.At(p - 1, [&] { x = h.state.PieceX; });
      h.KeyDown(c.key, p);
      h.At(p + 1, [&] {
        ExpectPaused(h.state, c.pauses);
        bool turned = false;  // a turn moves some cell sideways; a fall does not
        for (int i = 1; i <= 4; ++i) turned = turned || h.state.PieceX[i] != x[i];
        EXPECT_EQ(turned, c.bindP && !c.pauses);
        ++checks;
      });
      h.KeyDown(c.key, p + 2);  // pressed again: resumes, or turns again
      h.At(p + 3, [&] {
        ExpectPaused(h.state, false);
        ++checks;
      });
      h.Deadline();
      h.PlayNewGame();
      EXPECT_EQ(checks, 2);
    } else {
      h.game.Handle(Key(c.key));
      ExpectPaused(h.state, c.pauses);
      if (c.pauses) h.game.Handle(Key(c.key));
      h.Deadline();
      h.PlayNewGame();
      ASSERT_TRUE(h.game.Over());
      h.game.Handle(Key(c.key));
      ExpectPaused(h.state, c.pauses);
    }
  }
}

}  // namespace brixol::test
