/*
 * Hands one recorded input to the matching Game call, whether it comes from live play or a replay.
 */
#include "shell/game_input.h"

#include "shell/pause.h"

namespace brixol {

void ApplyInput(Game& game, const records::Recording& recording, const records::RecordedInput& input) {
  using Kind = records::RecordedInput::Kind;
  switch (input.kind) {
    case Kind::KeyDown:
      game.KeyDown(input.key, input.shift);
      break;
    case Kind::KeyUp:
      game.KeyUp(input.key, input.shift);
      break;
    case Kind::PadDown:
      game.PadDown(static_cast<plat::PadButton>(input.padButton));
      break;
    case Kind::PadUp:
      game.PadUp(static_cast<plat::PadButton>(input.padButton));
      break;
    case Kind::PauseToggle:
      TogglePause(game);
      break;
    case Kind::Pause:
      Pause(game);
      break;
    case Kind::Tile:
      // A tile press is checked against the tiles that exist now and passes zero mouse
      // coordinates.
      if (game.view.gameOverTiles.Exists(input.tile))
        game.GameOverTileMouseDown(input.tile, input.mouseButton, input.shift, 0, 0);
      break;
    case Kind::Keys:
      // keyChange indexes the recording's keyChanges; a negative or too large index leaves the
      // bindings as they are.
      if (input.keyChange >= 0 && static_cast<size_t>(input.keyChange) < recording.keyChanges.size())
        game.keys = recording.keyChanges[static_cast<size_t>(input.keyChange)];
      break;
    case Kind::Name:
      game.view.nameEntry.SetName(input.text);
      break;
  }
}

}  // namespace brixol
