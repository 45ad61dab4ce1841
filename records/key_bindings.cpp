/*
 * Reads, writes and checks the key file, one key code per line in the order of KeyBindings' texts.
 * LoadKeys gives ReadOrMakeAnew three steps: reading the file, making it anew with the defaults,
 * and taking the defaults alone. Bindings are compared with key events as numbers through
 * KeyCodeOf.
 */
#include "records/key_bindings.h"

#include <cmath>
#include <iostream>
#include <vector>

#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "records/data_files.h"

namespace records {
namespace {

// A key code is a few digits; a longer line is damage, and is not read whole.
constexpr std::size_t kLongestKeyLine = 255;

// A binding play can compare with a key event: a whole number among the key codes.
bool IsKeyCode(const std::string& text) {
  const std::optional<int> code = KeyCodeOf(text);
  // Narrower than KeyCodeOf's range: a loaded line must be 1 to 254.
  return code && *code >= 1 && *code <= 254;
}

std::vector<std::string> Lines(const KeyBindings& keys) { return {keys.texts.begin(), keys.texts.end()}; }

}  // namespace

std::optional<int> KeyCodeOf(std::string_view text) {
  double code;
  try {
    code = plat::TextToNumber(text);
  } catch (const plat::RuntimeError&) {
    return std::nullopt;
  }
  // A fraction or a value outside the 16-bit signed range gives no code, so "37.5" binds nothing.
  if (code != std::floor(code) || code < -32768.0 || code > 32767.0) return std::nullopt;
  return static_cast<int>(code);
}

bool Binds(const KeyBindings& keys, int keyCode) {
  for (const std::string& text : keys.texts)
    if (KeyCodeOf(text) == keyCode) return true;
  return false;
}

void SetDefaultKeys(KeyBindings& keys) {
  for (const ActionRow& row : kActions) keys[row.action] = std::to_string(row.defaultKey);
}

LoadReport LoadKeys(KeyBindings& keys, const std::filesystem::path& folder) {
  const std::string path = kKeyFile.name;
  auto read = [&] {
    plat::LineReader reader(folder, path);
    KeyBindings read;
    // Each line is read with a length cap of kLongestKeyLine, so damage cannot force a huge read.
    for (std::string& line : read.texts) {
      line = reader.ReadLine(kLongestKeyLine);
      if (!IsKeyCode(line)) throw plat::RuntimeError("Not a key code in " + path + ": " + line);
    }
    // Assigned only after every line passed, so a failed read leaves keys as they were for the
    // fallback.
    keys = read;
  };
  auto makeAnew = [&] {
    SetDefaultKeys(keys);
    std::string error;
    // A failed write is only reported on the error stream; the game still plays with the defaults
    // just set.
    if (!plat::WriteLinesAtomically(folder, path, Lines(keys), error)) {
      std::cerr << "brixol: " << path << " cannot be made anew (" << error << "); playing with the default keys\n";
    }
  };
  return ReadOrMakeAnew(kKeyFile, folder, read, makeAnew, [&] { SetDefaultKeys(keys); });
}

bool SaveKeys(const KeyBindings& keys, const std::filesystem::path& folder) {
  std::string error;
  // The false result tells the caller the save did not take.
  if (plat::WriteLinesAtomically(folder, kKeyFile.name, Lines(keys), error)) return true;
  std::cerr << "brixol: cannot save the keys (" << error << "); " << kKeyFile.name << " is unchanged\n";
  return false;
}

}  // namespace records
