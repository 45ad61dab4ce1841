// The player's settings besides the keys, and the file "settings.brx" that keeps them
// between runs: a line "name value" for each, ended by CR LF like the lines of the other
// files ("sound on").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/load_report.h"

namespace records {

struct Settings {
  bool sound = true;  // the cues are heard

  bool operator==(const Settings&) const = default;
};

// The file's lines for `settings`, and the settings of such lines. A line is a name, one
// space and a value; "sound" is "on" or "off". A name the game does not know (a later
// version's) is passed over. Damage throws plat::RuntimeError: a line of another form, a
// setting given twice, a value the setting does not take, or no "sound" line.
std::vector<std::string> SettingsLines(const Settings& settings);
Settings SettingsOf(const std::vector<std::string>& lines);

// Reads the settings file in `folder`. A missing file is made anew with the defaults;
// damaged content is first kept aside as "settings.brx.damaged" (a rewrite that fails is
// reported on stderr; the defaults stay in memory). A file that is there but cannot be
// read is left alone: the defaults are used and the report says the file must not be
// written.
LoadReport LoadSettings(Settings& settings, const std::filesystem::path& folder);

// The settings the file in `folder` holds, read and nothing else: the defaults when it is
// missing, damaged or cannot be read. Nothing is made, kept aside or said (a replay is
// watched with the player's sound setting, and leaves the files alone).
Settings PeekSettings(const std::filesystem::path& folder);

// Writes the settings, replacing the file atomically. On failure the old file stays, the
// reason goes to stderr and the result is false.
bool SaveSettings(const Settings& settings, const std::filesystem::path& folder);

}  // namespace records
