// Brixol: a falling-block puzzle game.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl_backend.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/data_folder.h"

int main(int argc, char** argv) {
  const brixol::CommandLine commandLine =
      brixol::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (commandLine.action != brixol::CommandLine::Action::Play) return brixol::Answer(commandLine);
  // The files' folder is entered before anything else, so every file the game reads or
  // writes, and the player's own sounds, are looked for there.
  std::string folderProblem;
  const std::string folder =
      brixol::DataFolderFor(commandLine, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder.empty()) {
    folderProblem = brixol::EnterDataFolder(folder);
    if (!folderProblem.empty()) std::fprintf(stderr, "brixol: %s\n", folderProblem.c_str());
  }
  try {
    plat::Runtime rt(plat::MakeSdlBackend());
    brixol::AppOptions options;
    options.dataFolderProblem = folderProblem;
    options.seed = std::random_device{}();
    options.scale = commandLine.scale;
    brixol::App app(rt, options);
    if (!app.Startup()) return 0;  // another copy is running, or the player left at start-up
    rt.Run();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brixol: %s\n", e.what());
    return 1;
  }
}
