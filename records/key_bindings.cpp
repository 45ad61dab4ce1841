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

constexpr std::array<const char*, 6> kDefaultKeys = {"37", "39", "89", "88", "40", "32"};
// A key code is a few digits; a longer line is damage, and is not read whole.
constexpr std::size_t kLongestKeyLine = 255;

// A binding play can compare with a key event: a whole number among the key codes.
bool IsKeyCode(const std::string& text) {
  const std::optional<int> code = KeyCodeOf(text);
  return code && *code >= 1 && *code <= 254;
}

std::vector<std::string> Lines(const KeyBindings& keys) {
  std::vector<std::string> lines;
  for (const std::string* key : keys.InFileOrder()) lines.push_back(*key);
  return lines;
}

}  // namespace

std::optional<int> KeyCodeOf(std::string_view text) {
  double code;
  try {
    code = plat::TextToNumber(text);
  } catch (const plat::RuntimeError&) {
    return std::nullopt;
  }
  if (code != std::floor(code) || code < -32768.0 || code > 32767.0) return std::nullopt;
  return static_cast<int>(code);
}

std::array<std::string*, 6> KeyBindings::InFileOrder() {
  return {&KeyLeft, &KeyRight, &KeyTurnLeft, &KeyTurnRight, &KeySpeedDown, &KeyVerySpeedDown};
}

std::array<const std::string*, 6> KeyBindings::InFileOrder() const {
  return {&KeyLeft, &KeyRight, &KeyTurnLeft, &KeyTurnRight, &KeySpeedDown, &KeyVerySpeedDown};
}

void SetDefaultKeys(KeyBindings& keys) {
  auto slots = keys.InFileOrder();
  for (std::size_t i = 0; i < slots.size(); ++i) *slots[i] = kDefaultKeys[i];
}

LoadReport LoadKeys(KeyBindings& keys, const std::filesystem::path& folder) {
  const std::string path = kKeyFile.name;
  auto read = [&] {
    plat::LineReader reader(folder, path);
    std::array<std::string, 6> read;
    for (std::string& line : read) {
      line = reader.ReadLine(kLongestKeyLine);
      if (!IsKeyCode(line)) throw plat::RuntimeError("Not a key code in " + path + ": " + line);
    }
    auto slots = keys.InFileOrder();
    for (std::size_t i = 0; i < slots.size(); ++i) *slots[i] = read[i];
  };
  auto makeAnew = [&] {
    SetDefaultKeys(keys);
    std::string error;
    if (!plat::WriteLinesAtomically(folder, path, Lines(keys), error)) {
      std::cerr << "brixol: " << path << " cannot be made anew (" << error << "); playing with the default keys\n";
    }
  };
  return ReadOrMakeAnew(kKeyFile, folder, read, makeAnew, [&] { SetDefaultKeys(keys); });
}

bool SaveKeys(const KeyBindings& keys, const std::filesystem::path& folder) {
  std::string error;
  if (plat::WriteLinesAtomically(folder, kKeyFile.name, Lines(keys), error)) return true;
  std::cerr << "brixol: cannot save the keys (" << error << "); " << kKeyFile.name << " is unchanged\n";
  return false;
}

}  // namespace records
