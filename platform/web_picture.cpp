// Pictures in the browser: the same BMP files of the assets folder, read by stb_image
// (Debian's libstb-dev) in place of SDL. Rows come out from the top, as 0xRRGGBB.
#include "platform/picture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace plat {

Picture LoadPicture(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  if (pixels == nullptr) throw AssetError("cannot load picture " + path + ": " + stbi_failure_reason());
  auto data = std::make_shared<PictureData>();
  data->width = width;
  data->height = height;
  data->name = path;
  data->pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < data->pixels.size(); ++i) {
    const stbi_uc* p = pixels + i * 3;
    data->pixels[i] = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
  }
  stbi_image_free(pixels);
  return data;
}

}  // namespace plat
