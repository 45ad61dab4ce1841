// Sequential text files as the game keeps them: lines ended by CR LF. A file is named
// within a folder: the folder only reaches it, and every message names the file as the
// game calls it ("keys.brx"), whatever folder holds it. An empty folder is the working
// folder; a name that is a whole path stands for itself.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace plat {

// The file is not there (a dangling link counts as not there): it may be created.
struct FileMissing : RuntimeError {
  using RuntimeError::RuntimeError;
};

// The file is there but cannot be read: no permission, an I/O error, or something that is
// not a plain file (a folder, a FIFO, a device). It must be left as it is. The message is
// the reason alone ("Permission denied").
struct FileUnreadable : RuntimeError {
  using RuntimeError::RuntimeError;
};

// The current working directory without a trailing separator ("" for the root, so that
// CurrentDirectory() + "/name" always names a file in it; "." when it cannot be found).
std::string CurrentDirectory();

// Reads a text file one line at a time.
class LineReader {
 public:
  // Throws FileMissing or FileUnreadable when the file cannot be opened for reading. It
  // never blocks: a FIFO or a device is refused as unreadable without being waited on.
  LineReader(const std::filesystem::path& folder, const std::string& name);
  // A file the player names, as it stands (from the working folder).
  explicit LineReader(const std::string& path) : LineReader({}, path) {}
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its terminator. A line ends at CR LF, at CR alone or at LF
  // alone; a last line without terminator still counts. Throws RuntimeError at the end
  // of the file or when the line is longer than `maxLength` (the rest is not read), and
  // FileUnreadable on a read error.
  std::string ReadLine(std::size_t maxLength = std::numeric_limits<std::size_t>::max());
  // Whether every line has been read (reads ahead when it must; FileUnreadable on a read
  // error).
  bool AtEnd() { return begin_ == end_ && !Fill(); }

 private:
  bool Fill();  // false at the end of the file

  std::string name_;
  int fd_ = -1;
  char buffer_[4096];
  std::size_t begin_ = 0, end_ = 0;
};

// Replaces a file by the given lines, each followed by CR LF. The text goes to a new
// temporary file in the same folder, named after the file with ".tmp" and six random
// characters and created exclusively (nothing planted under such a name can redirect
// it); it is flushed to disk and then renamed over the file, so the file is either wholly
// old or wholly new. When the file is a symbolic link, the file it points to is replaced
// (its temporary file beside it) and the link stays; the replaced file's permission bits
// are kept. On failure the old file stays untouched, the temporary file is removed,
// `error` says why and the result is false.
bool WriteLinesAtomically(const std::filesystem::path& folder, const std::string& name,
                          const std::vector<std::string>& lines, std::string& error);

// Whether a new file can be written in a folder: tries one small file and removes it.
// Empty when it can; otherwise why not ("Read-only file system", "No space left on device").
std::string FolderWriteProblem(const std::filesystem::path& folder);

// Removes the temporary files that saves of the files `names` of `folder` left behind
// when they were killed: plain files of this user beside each file, named as
// WriteLinesAtomically names them (or, from older versions, with the process id in place
// of the random characters). Each folder is read once, however many of the files lie in it.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names);

// Keeps a damaged file beside itself as name + ".damaged" (replacing an older one), so
// that nothing the player had is destroyed when the file is made anew. False, with
// `error` saying why, when it cannot be moved.
bool KeepAside(const std::filesystem::path& folder, const std::string& name, std::string& error);

}  // namespace plat
