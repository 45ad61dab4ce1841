// Any bytes as a recorded game: reading never crashes; what is refused says where and why;
// what is read is written back to a text that reads the same recording again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "records/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (brixol::fuzz::PrivateFolder() / "game.replay").string();
  brixol::fuzz::WriteInput(path, data, size);
  records::Recording first, second;
  std::string error;
  if (!records::LoadRecording(path, first, error)) {
    if (error.rfind(path + ": ", 0) != 0 || error.size() <= path.size() + 2) std::abort();
    return 0;
  }
  const std::string text = records::FormatRecording(first);
  if (!records::ParseRecording(text, second, error) || !(first == second)) std::abort();
  if (records::FormatRecording(second) != text) std::abort();
  return 0;
}
