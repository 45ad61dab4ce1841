#include "platform/assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef BRIXOL_INSTALLED_ASSETS
#define BRIXOL_INSTALLED_ASSETS "/usr/local/share/brixol/assets"
#endif

namespace plat {

std::string AssetsDir() {
  static const std::string dir = [] {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("BRIXOL_ASSETS")) return std::string(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      fs::path beside = exe.parent_path() / "assets";
      if (fs::is_directory(beside, ec)) return beside.string();
    }
    return std::string(BRIXOL_INSTALLED_ASSETS);
  }();
  return dir;
}

std::string AssetPath(const std::string& file) { return AssetsDir() + "/" + file; }

}  // namespace plat
