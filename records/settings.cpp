#include "records/settings.h"

#include <iostream>

#include "platform/errors.h"
#include "platform/text_file.h"
#include "records/data_files.h"

namespace records {
namespace {

// A setting is a short word and a shorter value; a longer line is damage, and is not read whole.
constexpr std::size_t kLongestSettingLine = 255;

// No file holds more settings than this; a longer one is damage.
constexpr std::size_t kMostSettingLines = 64;

bool OnOff(const std::string& value, const std::string& name) {
  if (value == "on") return true;
  if (value == "off") return false;
  throw plat::RuntimeError(name + " is neither on nor off: " + value);
}

}  // namespace

std::vector<std::string> SettingsLines(const Settings& settings) {
  return {std::string("sound ") + (settings.sound ? "on" : "off")};
}

Settings SettingsOf(const std::vector<std::string>& lines) {
  Settings settings;
  bool soundGiven = false;
  for (const std::string& line : lines) {
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string::npos || line.find(' ', space + 1) != std::string::npos ||
        space + 1 == line.size())
      throw plat::RuntimeError("Not a setting: " + line);
    const std::string name = line.substr(0, space), value = line.substr(space + 1);
    if (name != "sound") continue;  // a later version's setting
    if (soundGiven) throw plat::RuntimeError("The sound is set twice");
    settings.sound = OnOff(value, name);
    soundGiven = true;
  }
  if (!soundGiven) throw plat::RuntimeError("No sound setting");
  return settings;
}

namespace {

// The settings of the file in `folder`; throws as LineReader does, and plat::RuntimeError
// for damage.
Settings ReadSettings(const std::filesystem::path& folder) {
  const std::string name = kSettingsFile.name;
  plat::LineReader reader(folder, name);
  std::vector<std::string> lines;
  while (!reader.AtEnd()) {
    if (lines.size() == kMostSettingLines) throw plat::RuntimeError("Too many lines in " + name);
    lines.push_back(reader.ReadLine(kLongestSettingLine));
  }
  return SettingsOf(lines);
}

}  // namespace

LoadReport LoadSettings(Settings& settings, const std::filesystem::path& folder) {
  const std::string name = kSettingsFile.name;
  auto read = [&] { settings = ReadSettings(folder); };
  auto makeAnew = [&] {
    settings = Settings{};
    std::string error;
    if (!plat::WriteLinesAtomically(folder, name, SettingsLines(settings), error)) {
      std::cerr << "brixol: " << name << " cannot be made anew (" << error << "); playing with the sound on\n";
    }
  };
  return ReadOrMakeAnew(kSettingsFile, folder, read, makeAnew, [&] { settings = Settings{}; });
}

Settings PeekSettings(const std::filesystem::path& folder) {
  try {
    return ReadSettings(folder);
  } catch (const plat::RuntimeError&) {
    return Settings{};  // missing, unreadable or damaged alike
  }
}

bool SaveSettings(const Settings& settings, const std::filesystem::path& folder) {
  std::string error;
  if (plat::WriteLinesAtomically(folder, kSettingsFile.name, SettingsLines(settings), error)) return true;
  std::cerr << "brixol: cannot save the settings (" << error << "); " << kSettingsFile.name << " is unchanged\n";
  return false;
}

}  // namespace records
