#include "shell/data_folder.h"

#include <filesystem>
#include <system_error>

namespace brixol {

std::string DataFolderFor(const CommandLine& commandLine, const char* xdgDataHome, const char* home) {
  if (!commandLine.dataDir.empty()) return commandLine.dataDir;
  if (!commandLine.desktop) return "";
  // Relative values are to be ignored, as the desktop's base folders say.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/brixol";
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/brixol";
  return "";
}

std::string EnterDataFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Every folder made here is the player's alone (0700), as the desktop's base folders
  // want; a folder that is already there keeps its permissions.
  fs::path made;
  for (const fs::path& name : fs::path(folder)) {
    made /= name;
    if (name.empty() || fs::exists(made, ec)) continue;  // a trailing '/', or there already
    if (!ec && fs::create_directory(made, ec)) fs::permissions(made, fs::perms::owner_all, ec);
    if (ec) break;
  }
  if (!ec) fs::current_path(folder, ec);
  if (!ec) return "";
  return "The folder " + folder + " cannot be used (" + ec.message() +
         "): your high scores and keys will not be kept.";
}

}  // namespace brixol
