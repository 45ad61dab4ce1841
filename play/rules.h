// The rules that change the state alone, between two passes: each takes the state as it
// stands and leaves it as the rule says. The game (game.h) runs them as inputs come and
// as its fall loop goes; the waits, the pieces' draw and the view are its own.
#pragma once
#include "platform/backend.h"
#include "platform/cues.h"
#include "play/game_state.h"
#include "records/actions.h"

namespace brixol {

// --- Keys and a controller's buttons (moves.cpp) ----------------------------------------
// `running`: a game has started and is not over (Escape, P and Start pause only then).
void KeyDown(GameState& s, int keyCode, bool running);
void KeyUp(GameState& s, int keyCode);
void PadDown(GameState& s, plat::PadButton button, bool running);
void PadUp(GameState& s, plat::PadButton button);
void Act(GameState& s, records::Action action);  // what a bound key or a controller's button does
void MoveSideways(GameState& s, int step);       // +1 right, -1 left
void TurnPiece(GameState& s, int direction);     // 1 clockwise, -1 counter-clockwise

// --- Pause (pause.cpp) --------------------------------------------------------------------
// Pauses a running game, or resumes a paused one; nothing while the game-over fill runs.
void TogglePause(GameState& s);
// Pauses a game that is not paused already; never resumes (minimizing, the icon menu).
void Pause(GameState& s);
// The window's look of a paused game (the pressed pause button, the overlay and the table,
// the name box hidden) or of a running one, without pausing or resuming.
void LookPaused(GameState& s, bool paused);

// --- Rows and the top (line_clear.cpp, game_over.cpp) -------------------------------------
// Removes the full rows, counts them and speeds up the fall; each row's cue plays as it goes.
void ClearLines(GameState& s, plat::CuePlayer& cues);
// The cells where pieces appear are filled: the game is over.
bool ReachesTheTop(const GameState& s);
// A press on a game-over tile: the hidden gesture on tile 94 (lose_MouseDown).
void PressTile(GameState& s, int tile, int shift);

// --- The high-score table (high_scores.cpp) ----------------------------------------------
// Decides whether the ended game reaches the table, and opens the name box if it does.
void Qualify(GameState& s);

}  // namespace brixol
