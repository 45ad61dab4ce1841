#include "platform/text_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"

namespace plat {
namespace {

std::string Reason(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

// What the system is given to reach `name` of `folder`.
std::string In(const std::filesystem::path& folder, const std::string& name) { return (folder / name).string(); }

// The folder holding `path`, for syncing the rename.
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The file a name of `folder` finally names, following symbolic links (even one whose
// target does not exist yet), as a name of the same folder (or a whole path, where a link
// gives one); the name itself when it is no link. A loop of links ends the search where
// it stands, and the write then fails there as it would have anyway.
std::string FinalTarget(const std::filesystem::path& folder, const std::string& name) {
  std::string current = name;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info{};
    if (::lstat(In(folder, current).c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t n = ::readlink(In(folder, current).c_str(), buffer.data(), buffer.size());
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return current;
    std::string next(buffer.data(), static_cast<std::size_t>(n));
    if (next.empty()) return current;
    if (next.front() != '/') {
      const std::size_t slash = current.find_last_of('/');
      if (slash != std::string::npos) next = current.substr(0, slash + 1) + next;
    }
    current = next;
  }
  return current;
}

mode_t CurrentUmask() {
  // The mask can only be read by setting it; it is put back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

constexpr const char* kTemporaryInfix = ".tmp";

// Whether `name` is one of our temporary names for `base`: base + ".tmp" + six letters
// and digits, or base + ".tmp" + a process id.
bool IsTemporaryName(const std::string& name, const std::string& base) {
  const std::string prefix = base + kTemporaryInfix;
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string rest = name.substr(prefix.size());
  const bool alphanumeric = std::all_of(rest.begin(), rest.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
  const bool digits = std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  return alphanumeric && (rest.size() == 6 || digits);
}

}  // namespace

std::string FolderWriteProblem(const std::filesystem::path& folder) {
  std::string name = In(folder, ".brixol-write-check-XXXXXX");
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return std::strerror(errno);
  int error = 0;
  // One byte needs a block of the disk, so a full disk shows here too.
  if (::write(fd, "\n", 1) != 1 || ::fsync(fd) != 0) error = errno;
  ::close(fd);
  ::unlink(name.c_str());
  return error ? std::strerror(error) : "";
}

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  std::string dir(buffer.data());
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

LineReader::LineReader(const std::filesystem::path& folder, const std::string& name) : name_(name) {
  do {
    fd_ = ::open(In(folder, name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    if (errno == ENOENT) throw FileMissing("File not found: " + name);
    throw FileUnreadable(std::strerror(errno));
  }
  struct stat info{};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw FileUnreadable("it is not a plain file");
  }
}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineReader::Fill() {
  for (;;) {
    ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileUnreadable(std::strerror(errno));
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
    return n > 0;
  }
}

std::string LineReader::ReadLine(std::size_t maxLength) {
  if (begin_ == end_ && !Fill()) throw RuntimeError("Input past end of file: " + name_);
  std::string line;
  for (;;) {
    if (begin_ == end_ && !Fill()) return line;  // last line without terminator
    char c = buffer_[begin_++];
    if (line.size() == maxLength && c != '\n' && c != '\r') {
      throw RuntimeError("Line longer than " + std::to_string(maxLength) + " characters in " + name_);
    }
    if (c == '\n') return line;
    if (c == '\r') {
      if (begin_ < end_ || Fill()) {
        if (buffer_[begin_] == '\n') ++begin_;
      }
      return line;
    }
    line += c;
  }
}

bool WriteLinesAtomically(const std::filesystem::path& folder, const std::string& name,
                          const std::vector<std::string>& lines, std::string& error) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  // A file kept behind a link is replaced where it really lies, so the link stays a link.
  const std::string target = FinalTarget(folder, name);
  struct stat old{};
  const bool replacing = ::stat(In(folder, target).c_str(), &old) == 0 && S_ISREG(old.st_mode);

  std::string tempPath = In(folder, target + kTemporaryInfix + "XXXXXX");
  int fd;
  do {
    fd = ::mkostemp(tempPath.data(), O_CLOEXEC | O_NOFOLLOW);  // created exclusively, never through a link
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error = Reason("cannot create a temporary file beside", target, errno);
    return false;  // nothing of ours to remove
  }
  const std::string temp = target + kTemporaryInfix + tempPath.substr(tempPath.size() - 6);

  auto fail = [&](const std::string& what, const std::string& file, int err) {
    error = Reason(what, file, err);
    ::unlink(tempPath.c_str());
    return false;
  };
  // The new file keeps the permissions of the one it replaces; a new one gets the usual
  // ones for the player's umask (the temporary file was made private).
  const mode_t mode = replacing ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
  if (::fchmod(fd, mode) != 0) {
    int err = errno;
    ::close(fd);
    return fail("cannot set the permissions of", temp, err);
  }
  if (!WriteAll(fd, text)) {
    int err = errno;
    ::close(fd);
    return fail("cannot write", temp, err);
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return fail("cannot flush", temp, err);
  }
  if (::close(fd) != 0) return fail("cannot close", temp, errno);
  if (::rename(tempPath.c_str(), In(folder, target).c_str()) != 0) return fail("cannot replace", target, errno);

  // Make the rename itself durable; the new file is in place whatever this returns.
  int dir = ::open(In(folder, FolderOf(target)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  // The files' own names, by the folder they are saved in.
  std::map<std::string, std::vector<std::string>> basesIn;
  for (const std::string& name : names) {
    const std::string target = FinalTarget(folder, name);
    const std::size_t slash = target.find_last_of('/');
    basesIn[FolderOf(target)].push_back(slash == std::string::npos ? target : target.substr(slash + 1));
  }
  for (const auto& [savedIn, bases] : basesIn) {
    DIR* dir = ::opendir(In(folder, savedIn).c_str());
    if (dir == nullptr) continue;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (std::none_of(bases.begin(), bases.end(), [&](const std::string& base) { return IsTemporaryName(name, base); }))
        continue;
      const std::string found = In(folder, savedIn + "/" + name);
      struct stat info{};
      if (::lstat(found.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid()) {
        ::unlink(found.c_str());
      }
    }
    ::closedir(dir);
  }
}

bool KeepAside(const std::filesystem::path& folder, const std::string& name, std::string& error) {
  const std::string target = FinalTarget(folder, name);
  const std::string aside = target + ".damaged";
  if (::rename(In(folder, target).c_str(), In(folder, aside).c_str()) == 0) return true;
  error = Reason("cannot keep aside", target, errno);
  return false;
}

}  // namespace plat
