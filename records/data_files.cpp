/*
 * Finds a place's replay file by its row in kDataFiles, and lists every file name in table order.
 */
#include "records/data_files.h"

namespace records {

// Place 1 is row 3, place1.replay.
const DataFile& PlaceFile(int place) { return kDataFiles.at(static_cast<std::size_t>(2 + place)); }

std::vector<std::string> DataFileNames() {
  std::vector<std::string> names;
  for (const DataFile& file : kDataFiles) names.emplace_back(file.name);
  return names;
}

}  // namespace records
