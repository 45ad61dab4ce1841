// Pause and resume are the game's own. The pause button's face tells which state holds:
// the toggle reads it.
#include "play/game.h"

namespace brixol {

void Game::TogglePause() {
  if (s_.GameOverRunning) return;  // nothing pauses the game-over fill
  s_.Paused = s_.PauseButton == PauseFace::Resting;
  LookPaused(s_.Paused);
  s_.SoftDrop = false;
}

void Game::Pause() {
  if (!s_.Paused) TogglePause();
}

// Paused, the well is covered and shows the high-score table; the name box hides and comes
// back, without the keys, when the game resumes.
void Game::LookPaused(bool paused) {
  s_.PauseButton = paused ? PauseFace::Pressed : PauseFace::Resting;
  s_.OverlayShown = s_.TableShown = paused;
  if (paused) s_.NameBoxShown = false;
  else if (s_.GameOver && s_.NewHighScore) s_.NameBoxShown = true;
}

}  // namespace brixol
