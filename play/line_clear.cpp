// Removing full rows, counting them and speeding up the fall.
#include "platform/convert.h"
#include "play/rules.h"

namespace brixol {

void ClearLines(GameState& s, plat::CuePlayer& cues) {
  int16_t removed = 0;
  for (int row = 1; row <= kRows; ++row) {
    bool full = true;
    for (int c = kColumns; c >= 1 && full; --c) full = s.Grid(c, row) != 0;
    if (!full) continue;

    cues.PlayCue("enl\xC3\xA8ve");  // the cue starts before any counter changes
    ++removed;
    s.Lines += 1;
    s.Points += 10 * removed;
    s.Level = plat::IntegerPart((s.Points + 400) / 400);

    for (int c = 1; c <= kColumns; ++c) {
      s.Grid(c, row) = 0;
      if (const int32_t sprite = s.GridSprite(c, row)) s.Sprites.Release(sprite);
      s.GridSprite(c, row) = 0;
    }
    // Everything above moves down one row, from the bottom up, so every target is empty.
    for (int r = row - 1; r >= 1; --r) {
      for (int c = 1; c <= kColumns; ++c) {
        if (s.Grid(c, r) != 1) continue;
        s.Grid(c, r + 1) = 1;
        s.Grid(c, r) = 0;
        if (const int32_t sprite = s.GridSprite(c, r)) {
          const Sprite& shown = s.Sprites[sprite];
          s.Sprites.Place(sprite, shown.column, shown.row + 1);
        }
        s.GridSprite(c, r + 1) = s.GridSprite(c, r);
        s.GridSprite(c, r) = 0;
      }
    }
  }
  if (removed == 4) s.FourRowClears += 1;
  // Kept on purpose: nothing stops the delay at zero; from the 227th row of a game every
  // piece drops to the floor at once.
  s.DropDelay = s.DropDelay - (removed * 75) * s.SpeedFactor;
}

}  // namespace brixol
