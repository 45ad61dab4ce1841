#include "shell/game_input.h"

#include "shell/pause.h"

namespace brixol {

void ApplyInput(Game& game, const records::Recording& recording, const records::RecordedInput& input) {
  using Kind = records::RecordedInput::Kind;
  switch (input.kind) {
    case Kind::KeyDown:
      game.KeyDown(input.a, input.b);
      break;
    case Kind::KeyUp:
      game.KeyUp(input.a, input.b);
      break;
    case Kind::PadDown:
      game.PadDown(static_cast<plat::PadButton>(input.a));
      break;
    case Kind::PadUp:
      game.PadUp(static_cast<plat::PadButton>(input.a));
      break;
    case Kind::PauseToggle:
      TogglePause(game);
      break;
    case Kind::Pause:
      Pause(game);
      break;
    case Kind::Tile:
      if (game.view.gameOverTiles.Exists(input.a)) game.GameOverTileMouseDown(input.a, input.b, input.c, 0, 0);
      break;
    case Kind::Keys:
      if (input.a >= 0 && static_cast<size_t>(input.a) < recording.keyChanges.size())
        game.keys = recording.keyChanges[static_cast<size_t>(input.a)];
      break;
    case Kind::Name:
      game.view.nameEntry.SetName(input.text);
      break;
  }
}

}  // namespace brixol
