// The inputs that reach the game, as a recording keeps them, handed to the game's rules.
// Play in the window and a replay go through the same door, so a replay does exactly
// what the player did.
#pragma once
#include "play/game.h"
#include "records/recording.h"

namespace brixol {

// Hands one input to the game. A press on a game-over tile that is not there, or a
// change of bindings the recording does not hold, does nothing.
void ApplyInput(Game& game, const records::Recording& recording, const records::RecordedInput& input);

}  // namespace brixol
