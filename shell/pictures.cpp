/*
 * Loads each picture file once: later requests for the same name return the entry stored in a
 * static map.
 */
#include "shell/pictures.h"

#include <map>

#include "platform/assets.h"

namespace brixol {

plat::Picture GamePicture(const std::string& file) {
  static std::map<std::string, plat::Picture> cache;
  auto it = cache.find(file);
  if (it != cache.end()) return it->second;
  plat::Picture p = plat::LoadPicture(plat::AssetPath(file));
  cache.emplace(file, p);
  return p;
}

}  // namespace brixol
