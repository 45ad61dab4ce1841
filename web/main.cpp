// Brixol in the browser. The page turns its address into a command line (?check=PATH is
// --check PATH, ?replay=PATH is --replay PATH, the player's files are --data-dir /brixol)
// and this does what main.cpp does with it, through the same functions, on the browser's
// back end. The page hears how it ended.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/runtime.h"
#include "platform/web_backend.h"
#include "platform/web_files.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/data_folder.h"
#include "shell/replay_check.h"

namespace {

// Shows a recorded game until the viewer closes it, as main.cpp does.
int WatchRecording(const brixol::CommandLine& commandLine) {
  const auto web = [] { return std::make_unique<plat::Runtime>(plat::MakeWebBackend()); };
  return brixol::PlayRecordingFile(commandLine.recordingFile, std::cerr, web, commandLine.scale, commandLine.speed,
                                   [](brixol::App& app, const records::Recording&) {
                                     try {
                                       app.PlayReplay();
                                     } catch (const plat::ProgramEnd&) {
                                       return 0;  // the viewer closed the window
                                     }
                                     app.rt.Run();
                                     return 0;
                                   });
}

int Play(const brixol::CommandLine& commandLine) {
  plat::Runtime rt(plat::MakeWebBackend());
  std::string folderProblem;
  const std::string folder = brixol::DataFolderFor(commandLine, nullptr, nullptr);
  if (!folder.empty()) {
    folderProblem = plat::KeepFilesInBrowser(folder);
    if (folderProblem.empty()) folderProblem = brixol::EnterDataFolder(folder);
    if (!folderProblem.empty()) std::cerr << "brixol: " << folderProblem << "\n";
  }
  brixol::AppOptions options;
  options.dataFolderProblem = folderProblem;
  options.seed = std::random_device{}();
  options.scale = commandLine.scale;
  brixol::App app(rt, options);
  if (!app.Startup()) {
    if (!rt.Ended()) plat::ShowPageNote("Brixol is already running in another tab of this browser.");
    return 0;
  }
  rt.Run();
  return 0;
}

int Run(const brixol::CommandLine& commandLine) {
  using Action = brixol::CommandLine::Action;
  if (commandLine.action == Action::Check) return brixol::CheckRecordingFile(commandLine.recordingFile, std::cout, std::cerr);
  try {
    if (commandLine.action == Action::Watch) return WatchRecording(commandLine);
    if (commandLine.action != Action::Play) return brixol::Answer(commandLine);
    return Play(commandLine);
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
