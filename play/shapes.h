// The seven shapes as they appear at the top of the well, the draw that picks one, and
// how a piece turns.
#pragma once

namespace brixol {

struct ShapeCells {
  char letter;  // named by its outline: S, Z, L, J, T, O, I (the straight bar)
  int x[4], y[4];  // cells 1..4 as (column, row); cell 2 is the turn centre
};

// x is the draw r * 6.7 (0 <= r < 1); a value equal to a bound belongs to the lower shape.
const ShapeCells& ShapeFor(double x);

// A quarter turn of a cell's offset from the turn centre; direction 1 is clockwise on
// screen (rows grow downwards), -1 counter-clockwise.
void TurnOffset(int& dx, int& dy, int direction);

}  // namespace brixol
