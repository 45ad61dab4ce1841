#include "play/shapes.h"

namespace brixol {

namespace {

struct Entry {
  double upTo;
  ShapeCells cells;
};

constexpr Entry kShapes[] = {
    {1, {'S', {6, 5, 5, 4}, {1, 1, 2, 2}}},   {2, {'Z', {6, 5, 5, 4}, {2, 2, 1, 1}}},
    {3, {'L', {6, 5, 4, 4}, {1, 1, 1, 2}}},   {4, {'J', {4, 5, 6, 6}, {1, 1, 1, 2}}},
    // Kept on purpose: the square's cell 2 is its upper right cell, so the square turns
    // about it and moves when turned.
    {5, {'T', {4, 5, 6, 5}, {1, 1, 1, 2}}},   {6, {'O', {4, 5, 4, 5}, {1, 1, 2, 2}}},
    {6.7, {'I', {5, 5, 5, 5}, {1, 2, 3, 4}}},
};

}  // namespace

const ShapeCells& ShapeFor(double x) {
  for (const Entry& e : kShapes)
    if (x <= e.upTo) return e.cells;
  return kShapes[6].cells;  // unreachable: the draw stays below 6.7
}

// The first rule that applies is used.
void TurnOffset(int& dx, int& dy, int direction) {
  const int x = dx, y = dy;
  if (direction == 1) {
    if (x == 0 && y < 0) dx = -y, dy = 0;
    else if (x > 0 && y == 0) dx = 0, dy = x;
    else if (x == 0 && y > 0) dx = -y, dy = 0;
    else if (x < 0 && y == 0) dx = 0, dy = x;
    else if (x == y) dx = -x, dy = y;
    else if (x == -y) dx = x, dy = -y;
  } else {
    if (x < 0 && y == 0) dx = 0, dy = -x;
    else if (x == 0 && y > 0) dx = y, dy = 0;
    else if (x > 0 && y == 0) dx = 0, dy = -x;
    else if (x == 0 && y < 0) dx = y, dy = 0;
    else if (x == y) dx = x, dy = -y;
    else if (x == -y) dx = -x, dy = y;
  }
}

}  // namespace brixol
