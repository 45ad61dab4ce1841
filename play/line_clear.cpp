// Removing full rows, counting them and speeding up the fall.
#include "platform/convert.h"
#include "play/game.h"

namespace brixol {

void Game::ClearLines() {
  int16_t removed = 0;
  for (int row = 1; row <= kRows; ++row) {
    bool full = true;
    for (int c = kColumns; c >= 1 && full; --c) full = s_.Grid(c, row) != 0;
    if (!full) continue;

    cues_.PlayCue("enl\xC3\xA8ve");  // the cue starts before any counter changes
    ++removed;
    s_.Lines += 1;
    s_.Points += 10 * removed;
    s_.Level = plat::IntegerPart((s_.Points + 400) / 400);

    for (int c = 1; c <= kColumns; ++c) {
      s_.Grid(c, row) = 0;
      if (const int32_t sprite = s_.GridSprite(c, row)) s_.Sprites.Release(sprite);
      s_.GridSprite(c, row) = 0;
    }
    // Everything above moves down one row, from the bottom up, so every target is empty.
    for (int r = row - 1; r >= 1; --r) {
      for (int c = 1; c <= kColumns; ++c) {
        if (s_.Grid(c, r) != 1) continue;
        s_.Grid(c, r + 1) = 1;
        s_.Grid(c, r) = 0;
        if (const int32_t sprite = s_.GridSprite(c, r)) {
          const Sprite& shown = s_.Sprites[sprite];
          s_.Sprites.Place(sprite, shown.column, shown.row + 1);
        }
        s_.GridSprite(c, r + 1) = s_.GridSprite(c, r);
        s_.GridSprite(c, r) = 0;
      }
    }
  }
  if (removed == 4) s_.FourRowClears += 1;
  // Kept on purpose: nothing stops the delay at zero; from the 227th row of a game every
  // piece drops to the floor at once.
  s_.DropDelay = s_.DropDelay - (removed * 75) * s_.SpeedFactor;
}

}  // namespace brixol
