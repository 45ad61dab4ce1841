// Brixol in the browser. The page turns its address into a command line (?check=PATH is
// --check PATH, ?replay=PATH is --replay PATH, the player's files are --data-dir /brixol)
// and this does with it what main.cpp does, through the same sessions, option table and
// data folder, on the browser's back end. The page hears how it ended.
#include <sys/stat.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/web_backend.h"
#include "platform/web_files.h"
#include "shell/command_line.h"
#include "shell/data_folder.h"
#include "shell/game_session.h"
#include "shell/replay_check.h"

namespace {

// The data folder the command line asks for (the browser has no XDG_DATA_HOME or HOME).
std::string DataFolderAsked(const brixol::CommandLine& commandLine) {
  return brixol::DataFolderFor(commandLine, nullptr, nullptr);
}

// Shows a recorded game in the main window until the viewer closes it, as main.cpp does.
int WatchRecording(const brixol::CommandLine& commandLine) {
  const auto web = [] { return std::make_unique<plat::Runtime>(plat::MakeWebBackend()); };
  return brixol::WatchRecordingFile(commandLine.recordingFile, std::cerr, web, commandLine.scale, commandLine.speed,
                                    DataFolderAsked(commandLine));
}

// The data folder lives in IndexedDB: what the browser kept there is read back before the
// folder is made and handed on. When the browser keeps nothing, nothing is saved.
brixol::DataFolder KeptDataFolder(const std::string& asked) {
  if (asked.empty()) return brixol::MakeDataFolder(asked);
  const std::string problem = plat::KeepFilesInBrowser(asked);
  if (!problem.empty()) return {{}, problem};
  return brixol::MakeDataFolder(asked);
}

int Play(const brixol::CommandLine& commandLine) {
  plat::Runtime rt(plat::MakeWebBackend());
  const bool started = brixol::PlayGame(rt, commandLine, KeptDataFolder(DataFolderAsked(commandLine)));
  if (!started && !rt.Ended()) plat::ShowPageNote("Brixol is already running in another tab of this browser.");
  return 0;
}

int Run(const brixol::CommandLine& commandLine) {
  using Action = brixol::CommandLine::Action;
  if (commandLine.action == Action::Check) return brixol::CheckRecordingFile(commandLine.recordingFile, std::cout, std::cerr);
  if (commandLine.action != Action::Play && commandLine.action != Action::Watch) return brixol::Answer(commandLine);
  try {
    return commandLine.action == Action::Watch ? WatchRecording(commandLine) : Play(commandLine);
  } catch (const std::exception& e) {
    std::cerr << "brixol: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The pictures and sounds, and the fonts, are in the site's package.
  setenv("BRIXOL_ASSETS", "/assets", 0);
  // The browser's C library starts with a mask that leaves a new file readable by nobody:
  // the usual one, so the player's files are made as on the desktop.
  umask(022);
  const int status = Run(brixol::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
  std::cout.flush();
  std::cerr.flush();
  plat::TellPageEnded(status);
  return status;
}
