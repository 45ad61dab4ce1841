// The game's pictures, loaded from the assets once per run and shared by every window.
#pragma once
#include <string>

#include "platform/picture.h"

namespace brixol {

// "bloc3.bmp" and so on; throws plat::AssetError naming the file when it is missing.
plat::Picture GamePicture(const std::string& file);

}  // namespace brixol
