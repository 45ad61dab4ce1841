#include "platform/web_files.h"

#include <cstdlib>

extern "C" {
// In platform/web_files.js; gives a message to free, or null.
char* brixol_web_keep_files(const char* folder);
}

namespace plat {

std::string KeepFilesInBrowser(const std::string& folder) {
  char* problem = brixol_web_keep_files(folder.c_str());
  std::string out = problem != nullptr ? problem : "";
  std::free(problem);
  return out;
}

}  // namespace plat
