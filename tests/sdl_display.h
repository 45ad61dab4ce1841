// For the SDL back end's own tests: whether a real display is there to test on.
#pragma once
#include <SDL.h>

#include <cstdlib>
#include <string>

namespace plat::test {

// Empty when SDL can open the display named by DISPLAY; otherwise why not (the test skips).
inline std::string WhyNoDisplay() {
  if (std::getenv("DISPLAY") == nullptr) return "no DISPLAY";
  if (SDL_VideoInit(nullptr) != 0) return std::string("no video: ") + SDL_GetError();
  SDL_VideoQuit();
  return {};
}

}  // namespace plat::test
