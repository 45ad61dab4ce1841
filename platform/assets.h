// Where the game's pictures and sounds are: under the install's share/ folder or beside the
// executable (a build tree), both found from the executable's own place.
#pragma once
#include <string>

namespace plat {

std::string AssetsDir();
std::string AssetPath(const std::string& file);  // AssetsDir() + "/" + file

}  // namespace plat
