// The seven shapes, the draw that picks one, the all-bars mode and the next piece.
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "play/shapes.h"
#include "tests/support/rules_harness.h"

namespace brixol::test {

namespace {

struct Shape {
  char letter;
  std::array<Cell, 4> cells;  // as it appears, cells 1..4
};

// The shapes as they appear at the top of the well (where the preview shows each: see the
// view's test).
const Shape kShapes[] = {
    {'S', {{{6, 1}, {5, 1}, {5, 2}, {4, 2}}}}, {'Z', {{{6, 2}, {5, 2}, {5, 1}, {4, 1}}}},
    {'L', {{{6, 1}, {5, 1}, {4, 1}, {4, 2}}}}, {'J', {{{4, 1}, {5, 1}, {6, 1}, {6, 2}}}},
    {'T', {{{4, 1}, {5, 1}, {6, 1}, {5, 2}}}}, {'O', {{{4, 1}, {5, 1}, {4, 2}, {5, 2}}}},
    {'I', {{{5, 1}, {5, 2}, {5, 3}, {5, 4}}}},
};

const Shape& ShapeByLetter(char letter) {
  for (const Shape& s : kShapes)
    if (s.letter == letter) return s;
  throw std::logic_error("no such shape");
}

std::array<Cell, 4> NextCells(const GameState& g) {
  std::array<Cell, 4> cells;
  for (int i = 1; i <= 4; ++i) cells[i - 1] = {g.NextX[i], g.NextY[i]};
  return cells;
}

// The letter of the next piece, or '?' when its cells match no shape.
char NextLetter(const GameState& g) {
  for (const Shape& s : kShapes)
    if (s.cells == NextCells(g)) return s.letter;
  return '?';
}

}  // namespace

TEST(Pieces, EachDrawGivesItsShapeWithCellsInTurnOrder) {
  struct Case {
    double x;
    char letter;
  };
  const double justAbove = 1e-9;
  const Case cases[] = {
      {0.0, 'S'}, {1.0, 'S'},           {1.0 + justAbove, 'Z'}, {2.0, 'Z'},
      {2.5, 'L'}, {3.0, 'L'},  // a draw exactly on a bound belongs to the lower shape
      {3.0 + justAbove, 'J'}, {4.0, 'J'}, {4.5, 'T'}, {5.0, 'T'},
      {5.5, 'O'}, {6.0, 'O'},           {6.0 + justAbove, 'I'}, {std::nextafter(6.7, 0.0), 'I'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x = " << c.x);
    const ShapeCells& got = ShapeFor(c.x);
    EXPECT_EQ(got.letter, c.letter);
    const Shape& want = ShapeByLetter(c.letter);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(got.x[i], got.y[i]), want.cells[i]) << "cell " << i + 1;
  }
}

TEST(Pieces, OverManyDrawsTheBarComesSevenTenthsAsOftenAsEachOtherShape) {
  RulesHarness h;
  constexpr int kDraws = 140000;
  std::map<char, int> shapes;
  std::map<int, int> colours;
  int repeats = 0;
  char last = 0;
  for (int n = 0; n < kDraws; ++n) {
    GameInside::ChooseNext(h.game);
    const char letter = NextLetter(h.state);
    ASSERT_NE(letter, '?');
    ++shapes[letter];
    ++colours[h.state.NextColor];
    if (letter == last) ++repeats;
    last = letter;
  }
  // With this many draws one standard deviation is below 0.1 %: the bounds are five of them.
  for (const Shape& s : kShapes) {
    const double share = static_cast<double>(shapes[s.letter]) / kDraws;
    EXPECT_NEAR(share, s.letter == 'I' ? 0.7 / 6.7 : 1 / 6.7, 0.005) << s.letter;
  }
  ASSERT_EQ(colours.size(), 7u);
  for (auto [colour, count] : colours) {
    EXPECT_GE(colour, 1);
    EXPECT_LE(colour, 7);
    EXPECT_NEAR(static_cast<double>(count) / kDraws, 1 / 7.0, 0.005) << "colour " << colour;
  }
  // No bag, no history: a shape follows itself as often as chance says (sum of p^2).
  EXPECT_NEAR(static_cast<double>(repeats) / kDraws, 6 / (6.7 * 6.7) + 0.49 / (6.7 * 6.7), 0.005);
}

TEST(Pieces, InAllBarsModeEveryPieceIsTheBarInItsRandomColour) {
  RulesHarness h;
  h.state.AllBars = true;
  std::set<int> colours;
  for (int n = 0; n < 200; ++n) {
    GameInside::ChooseNext(h.game);
    ASSERT_EQ(NextLetter(h.state), 'I');
    colours.insert(h.state.NextColor);
  }
  EXPECT_EQ(colours.size(), 7u);

  // In a game, from the first piece on.
  h.NewGame();
  h.At(1, [&] {
    EXPECT_EQ(h.PieceCells(), ShapeByLetter('I').cells);
    EXPECT_EQ(NextLetter(h.state), 'I');
  });
  h.EndAt(2);
  h.Run();
}

TEST(Pieces, SpawnTakesTheNextPieceAndDrawsANewOne) {
  RulesHarness h;
  GameInside::ChooseNext(h.game);
  std::set<char> seen;
  for (int n = 0; n < 500 && seen.size() < 7; ++n) {
    const auto next = NextCells(h.state);
    const int nextColour = h.state.NextColor;
    GameInside::SpawnPiece(h.game);  // FirstPiece is false: no loop starts
    EXPECT_EQ(h.PieceCells(), next);
    EXPECT_EQ(h.state.PieceColor, nextColour);

    const char letter = NextLetter(h.state);
    ASSERT_NE(letter, '?');
    seen.insert(letter);
    EXPECT_GE(h.state.NextColor, 1);
    EXPECT_LE(h.state.NextColor, 7);
  }
  EXPECT_EQ(seen.size(), 7u);
}

}  // namespace brixol::test
