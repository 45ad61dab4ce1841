// What the file fuzzers share: a private folder on a memory file system (so the saves'
// flushes cost nothing), made once, handed to the readers as the game's data folder and
// removed at exit, and the game's chatter on stderr silenced (the sanitizers write their
// reports to the descriptor directly).
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace brixol::fuzz {

inline const std::filesystem::path& PrivateFolder() {
  static std::string folder;
  static std::filesystem::path made;
  if (!made.empty()) return made;
  folder = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/brixol-fuzz-XXXXXX");
  if (::mkdtemp(folder.data()) == nullptr) {
    std::perror("brixol fuzz: cannot make a private folder");
    std::abort();
  }
  // Said once, so that tools/fuzz.sh can see the folder go; a crash leaves it for a look.
  std::fprintf(stderr, "brixol fuzz: working in %s\n", folder.c_str());
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  std::cerr.rdbuf(nullptr);
  made = folder;
  return made;
}

// Puts `size` bytes into `path` as the player's file.
inline void WriteInput(const std::filesystem::path& path, const unsigned char* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace brixol::fuzz
