// Sequential text files as the game keeps them: lines ended by CR LF, names relative to
// the current working directory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat {

// The current working directory without a trailing separator ("" for the root, so that
// CurrentDirectory() + "/name" always names a file in it; "." when it cannot be found).
std::string CurrentDirectory();

// Reads a text file one line at a time.
class LineReader {
 public:
  // Throws RuntimeError when the file cannot be opened for reading (missing, a folder, ...).
  explicit LineReader(const std::string& path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its terminator. A line ends at CR LF, at CR alone or at LF
  // alone; a last line without terminator still counts. Throws RuntimeError at the end
  // of the file or on a read error.
  std::string ReadLine();

 private:
  bool Fill();  // false at the end of the file

  std::string path_;
  int fd_ = -1;
  char buffer_[4096];
  std::size_t begin_ = 0, end_ = 0;
};

// Replaces a file by the given lines, each followed by CR LF. The text goes to a
// temporary file in the same folder (path + ".tmp" + process id), is flushed to disk and
// then renamed over `path`, so the file is either wholly old or wholly new. When `path`
// is a symbolic link, the file it points to is replaced (its temporary file beside it)
// and the link stays; the replaced file's permission bits are kept. On failure the old
// file stays untouched, the temporary file is removed, `error` says why and the result
// is false.
bool WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines,
                          std::string& error);

}  // namespace plat
