// Line files, atomic replacement, the working directory and the single-copy lock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/harness.h"
#include "platform/errors.h"
#include "platform/instance_lock.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;
using brixol::test::ReadBytes;
using brixol::test::WriteBytes;

// Each test runs in a fresh folder of its own, which is the working directory meanwhile.
class TextFileTest : public ::testing::Test {
 protected:
  // Names in the folder, to see that no temporary file is left behind.
  std::vector<std::string> Entries() const {
    // The names are sorted, so comparisons do not depend on directory order.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  brixol::test::TempDir dir_;  // the working folder meanwhile
};

TEST_F(TextFileTest, ReadLineSplitsAtEveryKindOfLineEnd) {
  const std::string longLine(4095, 'a');  // its CR ends the first buffer, its LF starts the next
  struct Case { std::string bytes; std::vector<std::string> lines; };
  // Each case lists its lines in order: CR, LF and CRLF each end a line, LF followed by CR ends
  // two lines, a last line needs no ending, an empty file has none, and a NUL byte stays inside
  // its line.
  const Case cases[] = {
      {"37\r\n39\r\n", {"37", "39"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"last", {"last"}},
      {"a\r", {"a"}},
      {"", {}},
      {longLine + "\r\nz\r\n", {longLine, "z"}},
      {std::string("n\0l\r\n", 5), {std::string("n\0l", 3)}},
  };
  for (const Case& c : cases) {
    WriteBytes("f.txt", c.bytes);
    plat::LineReader reader("f.txt");
    for (const std::string& expected : c.lines) EXPECT_EQ(reader.ReadLine(), expected);
    // One more ReadLine past the expected lines must throw, which also catches a stray extra empty
    // line at the end.
    EXPECT_THROW(reader.ReadLine(), plat::RuntimeError) << "after " << c.lines.size() << " lines";
  }
}

TEST_F(TextFileTest, OpeningSomethingThatIsNotAFileThrows) {
  fs::create_directory("folder");
  // Both a missing path and a folder must fail in the constructor, before any read.
  EXPECT_THROW(plat::LineReader("missing.txt"), plat::RuntimeError);
  EXPECT_THROW(plat::LineReader("folder"), plat::RuntimeError);
}

TEST_F(TextFileTest, WriteLinesAtomicallyReplacesTheFileWithCrLfLines) {
  WriteBytes("f.txt", "old contents that are longer than the new ones\r\n");
  std::string error;
  // The writer adds CRLF after every line, the last included, and passes non-ASCII bytes through
  // as they are.
  ASSERT_TRUE(plat::WriteLinesAtomically("f.txt", {"37", "", "\xE9t\xE9"}, error)) << error;
  EXPECT_EQ(ReadBytes("f.txt"), "37\r\n\r\n\xE9t\xE9\r\n");
  // Only f.txt remains, so the temporary was moved into its place rather than left beside it.
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});

  // An empty list still creates the file, with no bytes in it.
  ASSERT_TRUE(plat::WriteLinesAtomically("new.txt", {}, error)) << error;
  EXPECT_EQ(ReadBytes("new.txt"), "");
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  // The test expects the temporary to be named after the target plus ".tmp" and the process id,
  // and the second case blocks that name with a folder.
  const std::string temp = "kept.txt.tmp" + std::to_string(::getpid());
  struct Case { const char* what; std::string path; std::string blocker; };
  const Case cases[] = {
      {"target is a folder", "folder", "folder"},
      {"temporary name taken by a folder", "kept.txt", temp},
  };
  WriteBytes("kept.txt", "old\r\n");
  for (const Case& c : cases) {
    // Each blocker is a folder standing where the write needs a file: the target itself, or the
    // temporary's name.
    fs::create_directory(c.blocker);
    std::string error;
    EXPECT_FALSE(plat::WriteLinesAtomically(c.path, {"new"}, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(ReadBytes("kept.txt"), "old\r\n") << c.what;
    EXPECT_TRUE(fs::is_directory(c.blocker)) << c.what;
    // No temporary for the folder target may be left behind either.
    EXPECT_FALSE(fs::exists("folder.tmp" + std::to_string(::getpid()))) << c.what;
    // Each blocker is removed before the next case, so the cases do not affect each other.
    fs::remove(c.blocker);
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"kept.txt"});
}

TEST_F(TextFileTest, CurrentDirectoryHasNoTrailingSeparator) {
  EXPECT_EQ(plat::CurrentDirectory(), fs::current_path().string());
  fs::current_path("/");
  // At the root, whose whole path is the separator, dropping the trailing separator leaves an
  // empty string.
  EXPECT_EQ(plat::CurrentDirectory(), "");
}

// A copy started while the lock is held, in a child process.
int ChildAcquires() {
  // The lock is tried from a separate process, as a second copy of the program would try it; the
  // result is 0 if the child got the lock, 1 if it was refused, and -1 if it did not exit
  // normally.
  pid_t child = ::fork();
  if (child == 0) {
    plat::InstanceLock second;
    ::_exit(second.Acquire("brixol-test") ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(TextFileTest, InstanceLockKeepsASecondCopyOutUntilReleased) {
  // BRIXOL_LOCK_DIR points the lock file into the test folder, as the LockPath check confirms.
  ASSERT_EQ(::setenv("BRIXOL_LOCK_DIR", dir_.Path().c_str(), 1), 0);
  EXPECT_EQ(plat::InstanceLock::LockPath("brixol-test"), (dir_.Path() / "brixol-test.lock").string());
  {
    plat::InstanceLock first;
    ASSERT_TRUE(first.Acquire("brixol-test"));
    // Acquiring again through the object that already holds the lock succeeds.
    EXPECT_TRUE(first.Acquire("brixol-test"));  // already ours
    EXPECT_EQ(ChildAcquires(), 1);
    first.Release();
    EXPECT_EQ(ChildAcquires(), 0);
    // After Release, the same object can take the lock back, and the child is shut out again.
    ASSERT_TRUE(first.Acquire("brixol-test"));
    EXPECT_EQ(ChildAcquires(), 1);
  }  // the destructor lets go
  // Once the block has closed, the destructor has let the lock go, so the child can take it.
  EXPECT_EQ(ChildAcquires(), 0);
  ::unsetenv("BRIXOL_LOCK_DIR");
}

}  // namespace
