// The game keys: moving sideways, turning, the fixed order of the bindings.
//
// Most cases put a piece on chosen cells before any game and press keys through the main
// window's KeyDown, as the run time would between two passes of the fall loop.
#include <vector>

#include "tests/harness.h"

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

// Runs one case: the piece, the filled cells, one key press; then the piece and its
// sprites must stand on `expected`.
void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  Harness h;
  h.SetPiece(c.piece);
  for (const Cell& cell : c.filled) h.PlaceCell(cell.first, cell.second);
  if (c.landing) h.g.Landing = true;
  h.f.KeyDown(c.key, 0);
  EXPECT_EQ(h.PieceCells(), c.expected);
  for (int i = 1; i <= 4; ++i) {
    const plat::Image& sprite = h.f.cellSprites[h.g.PieceSprites[i]];
    EXPECT_EQ(sprite.Left(), c.expected[i - 1].first * 20 - 20) << "cell " << i;
    EXPECT_EQ(sprite.Top(), c.expected[i - 1].second * 20 - 20) << "cell " << i;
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
    Game::TurnOffset(x, y, 1);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(r.rightX, r.rightY)) << "right (" << r.dx << ", " << r.dy << ")";
    x = r.dx, y = r.dy;
    Game::TurnOffset(x, y, -1);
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
      {"very speed down on the down arrow", records::Action::HardDrop, kKeySpeedDown, kT, true, false},
      {"speed down on Y", records::Action::SoftDrop, kKeyTurnLeft, kT, true, false},
      {"very speed down on X", records::Action::HardDrop, kKeyTurnRight, {{{5, 0}, {5, 1}, {5, 2}, {4, 1}}},
       false, false},
  };
  for (const Binding& b : cases) {
    SCOPED_TRACE(b.name);
    Harness h;
    h.g.keys[b.action] = std::to_string(b.code);
    h.SetPiece(kT);
    h.f.KeyDown(b.code, 0);
    EXPECT_EQ(h.PieceCells(), b.expected);
    EXPECT_EQ(h.g.SoftDrop, b.softDrop);
    EXPECT_EQ(h.g.HardDrop, b.hardDrop);
  }
}

TEST(Moves, GameKeysAreIgnoredWhilePausedOrAfterTheGameEnded) {
  for (const char* state : {"paused", "game over"}) {
    SCOPED_TRACE(state);
    Harness h;
    h.SetPiece(kT);
    if (state[0] == 'p') h.g.Paused = true;
    else h.g.GameOver = true;
    for (int key : {kKeyRight, kKeyLeft, kKeySpeedDown, kKeyTurnRight, kKeyTurnLeft, kKeyVerySpeedDown})
      h.f.KeyDown(key, 0);
    EXPECT_EQ(h.PieceCells(), kT);
    EXPECT_FALSE(h.g.SoftDrop);
    EXPECT_FALSE(h.g.HardDrop);
    // A release of the speed-down key is ignored as well.
    h.g.SoftDrop = true;
    h.f.KeyUp(kKeySpeedDown, 0);
    EXPECT_TRUE(h.g.SoftDrop);
  }
}

TEST(Moves, OnlyTheSpeedDownKeyReleasesTheSoftDrop) {
  Harness h;
  h.g.SoftDrop = true;
  for (int key : {kKeyRight, kKeyLeft, kKeyTurnRight, kKeyTurnLeft, kKeyVerySpeedDown}) h.f.KeyUp(key, 0);
  EXPECT_TRUE(h.g.SoftDrop);
  h.f.KeyUp(kKeySpeedDown, 0);
  EXPECT_FALSE(h.g.SoftDrop);
}

TEST(Moves, KeysDuringPlayReachTheFallingPieceBetweenTwoPasses) {
  Harness h;
  h.g.AllBars = true;
  h.Click(h.f.newButtonHotArea);
  h.KeyDown(h.f, kKeyRight, 5);
  h.KeyDown(h.f, kKeyRight, 5);
  h.KeyDown(h.f, kKeyTurnLeft, 5);  // (7, 1..4) turns left about (7, 2) into columns 6 to 9
  h.At(6, [&] { EXPECT_EQ(h.PieceCells(), (Cells{{{6, 2}, {7, 2}, {8, 2}, {9, 2}}})); });
  h.KeyDown(h.f, kKeyVerySpeedDown, 6);
  h.At(7, [&] {
    EXPECT_EQ(h.g.Landings(), 1u);
    for (int c = 6; c <= 9; ++c) EXPECT_EQ(h.g.Grid(c, 17), 1) << c;
  });
  h.EndAt(8);
  h.Run();
}

}  // namespace brixol::test
