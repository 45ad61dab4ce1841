// Writes the game's table of options (shell/command_line.cpp) and its controls (the action
// table and shell/controls.cpp) into the manual page and the README, between their marker
// lines; `cmake --build BUILD --target option_docs` builds and runs it. The test of the
// documents fails until they say what the tables say.
//   write_option_docs SOURCE_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "shell/option_docs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_option_docs SOURCE_DIR\n");
    return 2;
  }
  int status = 0;
  for (const brixol::OptionDoc& doc : brixol::OptionDocs()) {
    const std::filesystem::path path = std::filesystem::path(argv[1]) / doc.path;
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<std::string> written = brixol::WithPart(text, doc, doc.make());
    if (!in || !written) {
      std::fprintf(stderr, "write_option_docs: %s needs these lines, once each, around a part:\n%s\n%s\n",
                   path.c_str(), doc.begins, doc.ends);
      status = 1;
    } else if (*written != text) {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << *written;
      if (!out.flush()) {
        std::fprintf(stderr, "write_option_docs: cannot write %s\n", path.c_str());
        status = 1;
      } else {
        std::printf("%s: written from the tables after \"%s\"\n", doc.path, doc.begins);
      }
    }
  }
  return status;
}
