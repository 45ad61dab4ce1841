// Removing full rows, counting them and speeding up the fall.
#include "platform/convert.h"
#include "play/game.h"

namespace brixol {

void Game::ClearLines() {
  int16_t removed = 0;
  for (int row = 1; row <= 17; ++row) {
    bool full = true;
    for (int c = 9; c >= 1 && full; --c) full = Grid(c, row) != 0;
    if (!full) continue;

    cues.PlayCue("enl\xC3\xA8ve");  // the cue starts before any counter changes
    ++removed;
    SetCounter(form1.linesCounter, CounterValue(form1.linesCounter) + 1);
    SetCounter(form1.pointsCounter, CounterValue(form1.pointsCounter) + 10 * removed);
    SetCounter(form1.levelCounter, plat::IntegerPart((CounterValue(form1.pointsCounter) + 400) / 400));

    for (int c = 1; c <= 9; ++c) {
      Grid(c, row) = 0;
      if (const int32_t sprite = GridSprite(c, row)) ReleaseSprite(sprite);
      GridSprite(c, row) = 0;
    }
    // Everything above moves down one row, from the bottom up, so every target is empty.
    for (int r = row - 1; r >= 1; --r) {
      for (int c = 1; c <= 9; ++c) {
        if (Grid(c, r) != 1) continue;
        Grid(c, r + 1) = 1;
        Grid(c, r) = 0;
        if (const int32_t sprite = GridSprite(c, r)) {
          plat::Image& image = form1.cellSprites[sprite];
          image.SetTop(image.Top() + 20);
        }
        GridSprite(c, r + 1) = GridSprite(c, r);
        GridSprite(c, r) = 0;
      }
    }
  }
  if (removed == 4) SetCounter(form1.fourRowClearsCounter, CounterValue(form1.fourRowClearsCounter) + 1);
  DropDelay = DropDelay - (removed * 75) * SpeedFactor;
}

}  // namespace brixol
