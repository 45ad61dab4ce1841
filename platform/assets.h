// Where the game's pictures and sounds are: beside the executable (a build tree), or
// under the install prefix.
#pragma once
#include <string>

namespace plat {

std::string AssetsDir();
std::string AssetPath(const std::string& file);  // AssetsDir() + "/" + file

}  // namespace plat
