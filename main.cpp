// Brixol: a falling-block puzzle game.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl_backend.h"
#include "shell/command_line.h"
#include "shell/data_folder.h"
#include "shell/game_session.h"
#include "shell/replay_check.h"

namespace {

// The data folder the command line asks for, as it stands (nothing is made).
std::string DataFolderAsked(const brixol::CommandLine& commandLine) {
  return brixol::DataFolderFor(commandLine, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// Shows a recorded game in the main window until the viewer closes it. Reads and writes
// no file but the recording; the player's own sounds are looked for in the data folder.
int WatchRecording(const brixol::CommandLine& commandLine) {
  try {
    const auto sdl = [] { return std::make_unique<plat::Runtime>(plat::MakeSdlBackend(brixol::GameWindowClass())); };
    return brixol::WatchRecordingFile(commandLine.recordingFile, std::cerr, sdl, commandLine.scale, commandLine.speed,
                                      DataFolderAsked(commandLine));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brixol: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const brixol::CommandLine commandLine =
      brixol::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  using Action = brixol::CommandLine::Action;
  if (commandLine.action == Action::Check) return brixol::CheckRecordingFile(commandLine.recordingFile, std::cout, std::cerr);
  if (commandLine.action == Action::Watch) return WatchRecording(commandLine);
  if (commandLine.action != Action::Play) return brixol::Answer(commandLine);
  try {
    // The display comes first: a game that cannot be shown makes no folder. The data
    // folder is made next, before the single-copy lock and any file, and handed to all
    // that reads or writes the game's files or looks for the player's own sounds.
    plat::Runtime rt(plat::MakeSdlBackend(brixol::GameWindowClass()));
    brixol::PlayGame(rt, commandLine, brixol::MakeDataFolder(DataFolderAsked(commandLine)));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brixol: %s\n", e.what());
    return 1;
  }
}
