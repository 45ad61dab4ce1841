// The seven shapes as they appear at the top of the well, and the draw that picks one.
#pragma once

namespace brixol {

struct ShapeCells {
  char letter;  // named by its outline: S, Z, L, J, T, O, I (the straight bar)
  int x[4], y[4];  // cells 1..4 as (column, row); cell 2 is the turn centre
};

// x is the draw r * 6.7 (0 <= r < 1); a value equal to a bound belongs to the lower shape.
const ShapeCells& ShapeFor(double x);

}  // namespace brixol
