// Any bytes as the score file: loading never crashes, and whatever the load leaves behind
// (the file as it was, or the default file) reads back the same table.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_folder.h"
#include "records/data_files.h"
#include "records/score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = brixol::fuzz::PrivateFolder();
  brixol::fuzz::WriteInput(folder / records::kScoreFile.name, data, size);
  records::HighScoreTable first, second;
  const records::LoadReport report = records::LoadRecords(first, folder);
  if (!report.Writable()) std::abort();  // a plain file is always readable here
  const records::LoadReport again = records::LoadRecords(second, folder);
  if (again.outcome != records::LoadReport::Outcome::Read) std::abort();
  if (first.HighScores != second.HighScores || first.HighNames != second.HighNames) std::abort();
  // What is saved reads back as it was. (A text with a space inside loses characters on
  // the way back, as the file's coding always did; the game never stores one.)
  for (int i = 1; i <= 3; ++i) {
    if (first.HighScores[i].find(' ') != std::string::npos || first.HighNames[i].find(' ') != std::string::npos) {
      return 0;
    }
  }
  if (!records::SaveRecords(first, folder)) std::abort();
  records::HighScoreTable third;
  records::LoadRecords(third, folder);
  if (third.HighScores != first.HighScores || third.HighNames != first.HighNames) std::abort();
  return 0;
}
