// The sprite registry: every cell on screen is an element of the well's sprite array,
// handed out once per game and unloaded when its cell goes.
#include "play/game.h"

namespace brixol {

int32_t Game::NewSprite() {
  ++SpriteCount;
  view.cellSprites.Load(SpriteCount);
  SpriteLoaded[SpriteCount] = true;
  return SpriteCount;
}

void Game::ReleaseSprite(int32_t index) {
  view.cellSprites.Unload(index);
  SpriteLoaded[index] = false;
}

void Game::ReleaseAllSprites() {
  for (int32_t k = 1; k <= SpriteCount; ++k)
    if (SpriteLoaded[k]) ReleaseSprite(k);
}

}  // namespace brixol
