// The six key bindings of play and the key file "keys.brx" that keeps them between runs.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/actions.h"
#include "records/load_report.h"

namespace records {

// Each binding is the decimal text of a Windows virtual-key code ("37" = left arrow).
// Play converts the text at each comparison, so a text read from the file is kept exactly
// as it stands (" 37" still matches the left arrow).
struct KeyBindings {
  // One text per action, in the order of the action table: the key file's and the key
  // dialog's (KeyLeft, KeyRight, KeyTurnLeft, KeyTurnRight, KeySpeedDown, KeyVerySpeedDown).
  std::array<std::string, kActionCount> texts;

  std::string& operator[](Action action) { return texts[static_cast<std::size_t>(action)]; }
  const std::string& operator[](Action action) const { return texts[static_cast<std::size_t>(action)]; }

  bool operator==(const KeyBindings&) const = default;
};

// The key code a binding's text stands for: the whole number it holds, spaces around it
// allowed (" 37" is the left arrow). A text that holds no number, a number with a fraction
// or one past the 16-bit range stands for no key: it matches no key event and no other
// binding. The game only ever writes whole numbers; a damaged key file is replaced.
std::optional<int> KeyCodeOf(std::string_view text);

// Whether one of the bindings holds `keyCode`: such a key plays its action, whatever else
// the game gives it (Escape and P pause, F1 opens the help...) while it is free.
bool Binds(const KeyBindings& keys, int keyCode);

// The action table's default keys: arrows left/right, Y, X, arrow down, space bar
// ("37", "39", "89", "88", "40", "32").
void SetDefaultKeys(KeyBindings& keys);

// Reads the six lines of the key file in `folder`. A missing file is made anew with the defaults.
// Damaged content (fewer than six lines, a line longer than 255 characters, or a line that
// is not a whole number from 1 to 254) is first kept aside as "keys.brx.damaged", then
// the file is made anew with the defaults (a rewrite that fails is reported on stderr;
// the defaults stay in memory). A file that is there but cannot be read is left alone:
// the defaults are played and the report says the file must not be written. Lines after
// the sixth are ignored.
LoadReport LoadKeys(KeyBindings& keys, const std::filesystem::path& folder);

// Writes the six bindings, one per CR LF line, replacing the file atomically. On failure
// the old file stays, the reason goes to stderr and the result is false.
bool SaveKeys(const KeyBindings& keys, const std::filesystem::path& folder);

}  // namespace records
