// For the SDL back end's own tests: whether a real display is there to test on, and what a
// window shows.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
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

// The colour of a pixel of a 32-bit window surface, as 0xRRGGBB.
inline uint32_t SurfaceRgb(const SDL_Surface* surface, int x, int y) {
  const auto* row =
      reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
  Uint8 r, g, b;
  SDL_GetRGB(row[x], surface->format, &r, &g, &b);
  return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

}  // namespace plat::test
