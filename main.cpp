// Brixol: a falling-block puzzle game.
#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl_backend.h"
#include "shell/app.h"
#include "shell/command_line.h"

int main(int argc, char** argv) {
  const brixol::CommandLine commandLine =
      brixol::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (commandLine.action != brixol::CommandLine::Action::Play) return brixol::Answer(commandLine);
  try {
    plat::Runtime rt(plat::MakeSdlBackend());
    brixol::AppOptions options;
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
