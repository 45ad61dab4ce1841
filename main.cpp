// Brixol: a falling-block puzzle game.
#include <cstdio>
#include <exception>
#include <random>

#include "platform/runtime.h"
#include "platform/sdl_backend.h"
#include "shell/app.h"

int main() {
  try {
    plat::Runtime rt(plat::MakeSdlBackend());
    brixol::AppOptions options;
    options.seed = std::random_device{}();
    brixol::App app(rt, options);
    if (!app.Startup()) return 0;  // another copy is running
    rt.Run();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brixol: %s\n", e.what());
    return 1;
  }
}
