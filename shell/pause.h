// Pause and resume. The pause key reaches them through the game's pause hook; the pause
// button, minimizing the window and the icon menu call them directly.
#pragma once
#include "play/game.h"

namespace brixol {

// Pauses a running game, or resumes a paused one. Nothing happens while the game-over
// fill runs.
void TogglePause(Game& game);

// Pauses a game that is not paused already; never resumes (minimizing, the icon menu).
void Pause(Game& game);

// Shows the window as paused (the pressed pause button, the overlay over the well and the
// high-score table on it) or as running, without touching the game itself. A replay's
// viewer pauses watching with it.
void ShowPaused(Game& game, bool paused);

}  // namespace brixol
