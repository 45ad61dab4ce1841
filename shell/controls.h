// Every control of the game as a player reads it: the six actions with their keys and
// controller buttons (from the action table), the keys that pause, the keys of the game's
// own commands, and what the mouse does. The help window, --help, the manual page and the
// README are all written from here, so they name the same controls.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/key_bindings.h"

namespace brixol {

// Keys of the game's own, each while no binding holds it (a binding wins, as it does for
// Escape and P): F1 opens the help, F2 and Ctrl+N start a new game as NEW does, M turns the
// sound on or off.
constexpr int kHelpKey = 112, kNewGameKey = 113, kNKey = 78, kSoundKey = 77;

enum class Command { Help, NewGame, Sound };

// The command a key pressed with `shift` (plat::kCtrlMask...) asks for; none for a key bound
// to an action, or one that is no command's.
std::optional<Command> CommandOf(int keyCode, int shift, const records::KeyBindings& keys);

struct ControlLine {
  std::string what;               // "Move left", "New game"
  std::vector<std::string> keys;  // {"Left"}, {"F2", "Ctrl+N"}; none: no key does it now
  std::string pad;                // "pad or stick left"; empty: a controller does not do it
  std::string does;               // for the documents: "moves the falling piece one column to the left"
};

// The keys of a line as one text: "Left", "F2 or Ctrl+N", "A, B or C"; "" for none.
std::string KeysText(const ControlLine& line);

// How a key code is named: in the player's layout in the game's windows, as a US keyboard
// names it in the documents.
using KeyNamer = std::function<std::string(int keyCode)>;

// The keys and the controller: the six actions with the keys bound to them, then the keys
// that pause and the keys of the commands, each with the keys that do it with `keys` bound.
// `soundOn`: what the sound line says of the sound now (none: nothing, as in the documents).
std::vector<ControlLine> KeyControls(const records::KeyBindings& keys, const KeyNamer& name,
                                     std::optional<bool> soundOn = std::nullopt);

struct MouseLine {
  const char* what;  // "NEW", "Title bar"
  const char* does;  // "starts a game, even in the middle of one"
};
// What the mouse does, on the main window.
const std::vector<MouseLine>& MouseControls();

// The controls as --help lists them: the default keys with the controller's buttons, then
// the mouse.
std::string ControlsHelp();

}  // namespace brixol
