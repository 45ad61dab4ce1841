#include "shell/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/text_file.h"

namespace brixol {

namespace {

// Whether a start keeps the files in the desktop's data folder without --desktop; false:
// a start from a terminal keeps them in the working folder.
constexpr bool kDesktopFolderForEveryStart = false;

}  // namespace

std::string DataFolderFor(const CommandLine& commandLine, const char* xdgDataHome, const char* home) {
  if (!commandLine.dataDir.empty()) return commandLine.dataDir;
  if (!commandLine.desktop && !kDesktopFolderForEveryStart) return "";
  // Relative values are to be ignored, as the desktop's base folders say.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/brixol";
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/brixol";
  return "";
}

DataFolder MakeDataFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  if (folder.empty()) {
    const std::string working = plat::CurrentDirectory();
    return {working.empty() ? "/" : working, ""};
  }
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
  fs::path found;
  if (!ec) found = fs::canonical(folder, ec);
  // The files are reached through it: a folder the player may enter.
  if (!ec && !fs::is_directory(found, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
  if (!ec && ::access(found.c_str(), X_OK) != 0) ec = std::error_code(errno, std::generic_category());
  if (!ec) return {found, ""};
  return {{}, "The folder " + folder + " cannot be used (" + ec.message() +
                  "): your high scores and keys will not be kept."};
}

}  // namespace brixol
