// Any bytes as a recorded game: reading never crashes; what is refused says where and why;
// what is read is written back to a text that reads the same recording again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "records/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  brixol::fuzz::EnterPrivateFolder();
  brixol::fuzz::WriteInput("game.replay", data, size);
  records::Recording first, second;
  std::string error;
  if (!records::LoadRecording("game.replay", first, error)) {
    if (error.rfind("game.replay: ", 0) != 0 || error.size() <= 13) std::abort();
    return 0;
  }
  const std::string text = records::FormatRecording(first);
  if (!records::ParseRecording(text, second, error) || !(first == second)) std::abort();
  if (records::FormatRecording(second) != text) std::abort();
  return 0;
}
