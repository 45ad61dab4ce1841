/*
 * Describes every control in words for the in-game help, --help and the documents, and turns raw
 * key presses into the game's own commands. KeyControls walks the records action table for the
 * bound actions, then adds the pause and command keys, listing each command key only while no
 * binding takes it, the same rule CommandOf applies when a key arrives. ControlsHelp lays those
 * lines and the mouse lines out in columns for the default bindings.
 */
#include "shell/controls.h"

#include <algorithm>
#include <cctype>

#include "platform/backend.h"
#include "play/game.h"
#include "records/actions.h"
#include "shell/key_caption.h"

namespace brixol {

namespace {

// A controller's button as a player finds it, whatever the make: the directional pad (the
// left stick does the same, but for up) and the face buttons by their place, with the
// letter most pads print there.
std::string PadWords(plat::PadButton button) {
  using plat::PadButton;
  switch (button) {
    case PadButton::Left: return "pad or stick left";
    case PadButton::Right: return "pad or stick right";
    case PadButton::Down: return "pad or stick down";
    case PadButton::Up: return "pad up";
    case PadButton::South: return "south button (A)";
    case PadButton::East: return "east button (B)";
    case PadButton::North: return "north button (Y)";
    case PadButton::Start: return "Start";
  }
  // Reached only for a value outside the named buttons; it yields no words.
  return "";
}

// "A", "A or B", "A, B or C".
std::string OneOf(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A comma before each later name except the last, which gets " or "; one name gets neither,
    // and none gives "".
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

// The action table speaks in sentences ("Moves the falling piece..."); the documents put it
// after a key: "moves the falling piece...".
std::string Lowered(const char* sentence) {
  std::string text = sentence;
  // tolower goes through unsigned char so bytes above 127 stay defined; "Moves the piece." becomes
  // "moves the piece".
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::optional<Command> CommandOf(int keyCode, int shift, const records::KeyBindings& keys) {
  // A key bound to an action never doubles as a command, so binding the sound key to an action
  // silences it as a command.
  if (records::Binds(keys, keyCode)) return std::nullopt;
  const bool ctrl = (shift & plat::kCtrlMask) != 0, alt = (shift & plat::kAltMask) != 0;
  // kHelpKey and kNewGameKey act whatever the modifiers; kNKey needs Ctrl without Alt, and
  // kSoundKey counts only with neither.
  if (keyCode == kHelpKey) return Command::Help;
  if (keyCode == kNewGameKey || (keyCode == kNKey && ctrl && !alt)) return Command::NewGame;
  if (keyCode == kSoundKey && !ctrl && !alt) return Command::Sound;
  return std::nullopt;
}

std::vector<ControlLine> KeyControls(const records::KeyBindings& keys, const KeyNamer& name,
                                     std::optional<bool> soundOn) {
  std::vector<ControlLine> lines;
  for (const records::ActionRow& row : records::kActions) {
    // An action with no key gets an empty key list, which KeysText shows as "".
    const std::optional<int> code = records::KeyCodeOf(keys[row.action]);
    std::string pad = PadWords(row.button);
    if (row.otherButton) pad += " or " + PadWords(*row.otherButton);
    lines.push_back({row.name, code ? std::vector<std::string>{name(*code)} : std::vector<std::string>{}, pad,
                     Lowered(row.description)});
  }
  // The keys a binding leaves free, each as `name` gives it.
  const auto free = [&](std::initializer_list<int> codes, const std::string& prefix = "") {
    std::vector<std::string> names;
    for (int code : codes)
      if (!records::Binds(keys, code)) names.push_back(prefix + name(code));
    return names;
  };
  lines.push_back(
      {"Pause", {name(kPauseKey)}, "", "pauses and resumes whatever the bindings, even with no game under way"});
  lines.push_back({"Pause a game", free({kEscapeKey, kPKey}), PadWords(plat::PadButton::Start),
                   "pauses and resumes a game under way"});
  std::vector<std::string> newGame = free({kNewGameKey});
  // The New game line names kNewGameKey first, then Ctrl+N, each only while unbound.
  for (const std::string& ctrlN : free({kNKey}, "Ctrl+")) newGame.push_back(ctrlN);
  lines.push_back({"New game", newGame, "", "starts a new game, as NEW does"});
  lines.push_back({"Help", free({kHelpKey}), "", "shows every control"});
  // With no soundOn, as in the documents, the line says nothing of the present state.
  lines.push_back({soundOn ? (*soundOn ? "Sound (now on)" : "Sound (now off)") : "Sound", free({kSoundKey}), "",
                   "turns the sound on or off, for this game and the next ones"});
  return lines;
}

std::string KeysText(const ControlLine& line) { return OneOf(line.keys); }

const std::vector<MouseLine>& MouseControls() {
  static const std::vector<MouseLine> lines = {
      {"NEW", "starts a game, even in the middle of one"},
      {"BREAK", "pauses and resumes"},
      {"Title bar", "drags the window; a double-click minimizes it"},
      {"Minus", "minimizes the window; a game under way pauses"},
      {"Cross", "saves everything and quits"},
      {"Icon", "click: Keys; press, move down, release: About"},
      {"Name box", "type your name (7 letters), then Enter"},
  };
  return lines;
}

std::string ControlsHelp() {
  // Columns as --help's: the keys, what they do, the controller's button.
  const auto column = [](std::string text, std::size_t width) {
    // Pads to the width but always leaves at least one space: a 12-character text in a 17 column
    // gets 5 spaces, a 20-character one gets 1.
    text.resize(std::max(width, text.size() + 1), ' ');
    return text;
  };
  // --help describes the default bindings, not the player's.
  records::KeyBindings keys;
  records::SetDefaultKeys(keys);
  std::string text = "Keys and a controller's buttons (the six game keys can be bound to others in\n"
                     "the game's Keys dialog; Escape, P, F1, F2, Ctrl+N and M act only while they\n"
                     "are not bound):\n";
  for (const ControlLine& line : KeyControls(keys, PlainKeyCaption)) {
    std::string row = "  " + column(KeysText(line), 17) + column(line.what, 18) + line.pad;
    while (!row.empty() && row.back() == ' ') row.pop_back();
    text += row + "\n";
  }
  text += "The mouse:\n";
  for (const MouseLine& line : MouseControls()) text += "  " + column(line.what, 17) + line.does + "\n";
  return text;
}

}  // namespace brixol
