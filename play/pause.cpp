// Pause and resume are the game's own. The pause button's face tells which state holds:
// the toggle reads it.
#include "play/rules.h"

namespace brixol {

void TogglePause(GameState& s) {
  if (s.GameOverRunning) return;  // nothing pauses the game-over fill
  s.Paused = s.PauseButton == PauseFace::Resting;
  LookPaused(s, s.Paused);
  s.SoftDrop = false;
}

void Pause(GameState& s) {
  if (!s.Paused) TogglePause(s);
}

// Paused, the well is covered and shows the high-score table; the name box hides and comes
// back, without the keys, when the game resumes.
void LookPaused(GameState& s, bool paused) {
  s.PauseButton = paused ? PauseFace::Pressed : PauseFace::Resting;
  s.OverlayShown = s.TableShown = paused;
  if (paused) s.NameBoxShown = false;
  else if (s.GameOver && s.NewHighScore) s.NameBoxShown = true;
}

}  // namespace brixol
