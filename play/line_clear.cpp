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
    SetCounter(view.linesCounter, CounterValue(view.linesCounter) + 1);
    SetCounter(view.pointsCounter, CounterValue(view.pointsCounter) + 10 * removed);
    SetCounter(view.levelCounter, plat::IntegerPart((CounterValue(view.pointsCounter) + 400) / 400));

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
          plat::Image& image = view.cellSprites[sprite];
          image.SetTop(image.Top() + 20);
        }
        GridSprite(c, r + 1) = GridSprite(c, r);
        GridSprite(c, r) = 0;
      }
    }
  }
  if (removed == 4) SetCounter(view.fourRowClearsCounter, CounterValue(view.fourRowClearsCounter) + 1);
  // Kept on purpose: nothing stops the delay at zero; from the 227th row of a game every
  // piece drops to the floor at once.
  DropDelay = DropDelay - (removed * 75) * SpeedFactor;
}

}  // namespace brixol
