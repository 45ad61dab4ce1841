// Pictures are shared, immutable pixel blocks: copying one element's picture into another
// shares the same block, so "shows the same picture" is a pointer comparison.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

struct PictureData {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row from the top
  std::string name;              // file it came from, for messages and tests
};
using Picture = std::shared_ptr<const PictureData>;

// Loads a 24-bit BMP. Throws AssetError naming the file when it is missing or unreadable.
Picture LoadPicture(const std::string& path);

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace plat
