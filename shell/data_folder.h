// The data folder: where the game keeps its files (records/data_files.h) and finds the
// player's own sounds. It is handed to everything that uses it; the working folder never
// changes.
#pragma once
#include <filesystem>
#include <string>

#include "shell/command_line.h"

namespace brixol {

// The folder the command line asks for: "" for the working folder (as always from a
// terminal), DIR for --data-dir DIR, and for --desktop $XDG_DATA_HOME/brixol, or
// $HOME/.local/share/brixol when XDG_DATA_HOME is unset, empty or not absolute. Null
// variables count as unset; --data-dir wins over --desktop.
std::string DataFolderFor(const CommandLine& commandLine, const char* xdgDataHome, const char* home);

struct DataFolder {
  // Absolute, with symbolic links resolved, as the player is told about it. When the
  // folder cannot be used it stays empty: the working folder, where the game's own
  // sounds are then still looked for, as the game was started there.
  std::filesystem::path path;
  // Empty when the folder can be used; otherwise, in plain words for the player, what
  // went wrong.
  std::string problem;
  bool operator==(const DataFolder&) const = default;
};

// The folder asked for ("" for the working folder), made (with its parents) when missing,
// open to the player alone; a folder that is there keeps its permissions. It must be a
// folder the player may enter.
DataFolder MakeDataFolder(const std::string& folder);

}  // namespace brixol
