#include "platform/assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace plat {

// The pictures and sounds are looked for relative to the executable, never at a path
// fixed when the game was built, so an installed game can be moved anywhere: first
// where an install puts them (bin/../share/brixol/assets), then beside the executable
// (a build tree). BRIXOL_ASSETS, when set, wins over both.
std::string AssetsDir() {
  static const std::string dir = [] {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("BRIXOL_ASSETS")) return std::string(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::string("assets");
    const fs::path bin = exe.parent_path();
    const fs::path installed = bin.parent_path() / "share" / "brixol" / "assets";
    if (fs::is_directory(installed, ec)) return installed.string();
    return (bin / "assets").string();
  }();
  return dir;
}

std::string AssetPath(const std::string& file) { return AssetsDir() + "/" + file; }

}  // namespace plat
