// Any bytes as the key file: loading never crashes, every binding it leaves is a key code
// from 1 to 254, and the file it leaves behind reads back the same bindings.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_folder.h"
#include "platform/convert.h"
#include "records/data_files.h"
#include "records/key_bindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = brixol::fuzz::PrivateFolder();
  brixol::fuzz::WriteInput(folder / records::kKeyFile.name, data, size);
  records::KeyBindings first, second;
  const records::LoadReport report = records::LoadKeys(first, folder);
  if (!report.Writable()) std::abort();
  for (const std::string& key : first.texts) {
    if (key.size() > 255) std::abort();
    const double code = plat::TextToNumber(key);  // throws, and so fails, on a non-number
    if (code < 1 || code > 254) std::abort();
  }
  const records::LoadReport again = records::LoadKeys(second, folder);
  if (again.outcome != records::LoadReport::Outcome::Read || !(first == second)) std::abort();
  return 0;
}
