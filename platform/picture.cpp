// Pictures come from BMP files in the assets folder. SDL reads them (any depth it knows,
// bottom-up or top-down); we keep plain 0xRRGGBB rows from the top.
#include <stdexcept>

#include "platform/picture.h"

#include <SDL.h>

namespace plat {

Picture LoadPicture(const std::string& path) {
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (loaded == nullptr) {
    throw AssetError("cannot load picture " + path + ": " + SDL_GetError());
  }
  // RGB888 is one 32-bit word per pixel holding 0x00RRGGBB, whatever the byte order.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) {
    throw AssetError("cannot load picture " + path + ": " + SDL_GetError());
  }

  auto data = std::make_shared<PictureData>();
  data->width = rgb->w;
  data->height = rgb->h;
  data->name = path;
  data->pixels.resize(static_cast<size_t>(rgb->w) * rgb->h);
  if (SDL_MUSTLOCK(rgb)) SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) +
                                                      static_cast<size_t>(y) * rgb->pitch);
    for (int x = 0; x < rgb->w; ++x) {
      data->pixels[static_cast<size_t>(y) * rgb->w + x] = row[x] & 0xFFFFFF;
    }
  }
  if (SDL_MUSTLOCK(rgb)) SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return data;
}

}  // namespace plat
