// The folder where the game keeps keys.brx and sco.brx and finds the player's own sounds.
#pragma once
#include <string>

#include "shell/command_line.h"

namespace brixol {

// The folder the command line asks for: "" for the working folder (as always from a
// terminal), DIR for --data-dir DIR, and for --desktop $XDG_DATA_HOME/brixol, or
// $HOME/.local/share/brixol when XDG_DATA_HOME is unset, empty or not absolute. Null
// variables count as unset; --data-dir wins over --desktop.
std::string DataFolderFor(const CommandLine& commandLine, const char* xdgDataHome, const char* home);

// Makes the folder (and its parents) when missing, open to the player alone, and makes it
// the working folder. Empty when that worked; otherwise, in plain words for the player,
// what went wrong.
std::string EnterDataFolder(const std::string& folder);

}  // namespace brixol
