// The files the game keeps in its data folder: what each holds and how the game comes back
// from one that is missing, damaged or cannot be read. Everything that reads, writes,
// clears up after or names one of them takes it from this table.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace records {

enum class Recovery {
  // Read at start-up. A missing file is made with the defaults; a damaged one is first
  // kept beside itself as name + ".damaged". One that is there but cannot be read is left
  // as it is, never written, and the game plays with `playsWith`.
  MadeAnew,
  // Never read by the game (only watched or checked from the command line): each save
  // replaces it whole, so a damaged or missing one is simply written again.
  WrittenAnew,
};

struct DataFile {
  const char* name;       // in the data folder, and in every message about it
  const char* holds;      // as messages name it: "The key bindings in keys.brx ..."
  Recovery recovery;
  const char* playsWith;  // MadeAnew: what the game plays with while the file cannot be read
};

inline constexpr std::array<DataFile, 7> kDataFiles = {{
    {"keys.brx", "key bindings", Recovery::MadeAnew, "the default keys"},
    {"sco.brx", "high-score table", Recovery::MadeAnew, "an empty table"},
    // Every game played, kept when it is left or over.
    {"last.replay", "last game", Recovery::WrittenAnew, ""},
    // The games of the high-score table, each moving down with its place.
    {"place1.replay", "game of place 1", Recovery::WrittenAnew, ""},
    {"place2.replay", "game of place 2", Recovery::WrittenAnew, ""},
    {"place3.replay", "game of place 3", Recovery::WrittenAnew, ""},
    // What the player chose besides the keys: the sound on or off.
    {"settings.brx", "settings", Recovery::MadeAnew, "the sound on"},
}};

inline constexpr const DataFile& kKeyFile = kDataFiles[0];
inline constexpr const DataFile& kScoreFile = kDataFiles[1];
inline constexpr const DataFile& kLastGameFile = kDataFiles[2];
inline constexpr const DataFile& kSettingsFile = kDataFiles[6];
// The recorded game of the table's place 1 to 3.
const DataFile& PlaceFile(int place);

// The names of every file of the table.
std::vector<std::string> DataFileNames();

}  // namespace records
