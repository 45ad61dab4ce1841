// Line files, atomic replacement, the working directory and the single-copy lock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/no_free_descriptors.h"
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
    EXPECT_THROW(reader.ReadLine(), plat::RuntimeError) << "after " << c.lines.size() << " lines";
  }
}

TEST_F(TextFileTest, OpeningSomethingThatIsNotAFileThrows) {
  fs::create_directory("folder");
  EXPECT_THROW(plat::LineReader("missing.txt"), plat::FileMissing);
  fs::create_symlink("nowhere.txt", "dangling.txt");
  EXPECT_THROW(plat::LineReader("dangling.txt"), plat::FileMissing);
  EXPECT_THROW(plat::LineReader("folder"), plat::FileUnreadable);
  // A FIFO nobody writes to is refused at once rather than waited on for ever.
  ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
  EXPECT_THROW(plat::LineReader("fifo.txt"), plat::FileUnreadable);
  EXPECT_THROW(plat::LineReader("/dev/zero"), plat::FileUnreadable);
}

TEST_F(TextFileTest, ALineLongerThanTheLimitIsRefusedWithoutReadingItAll) {
  WriteBytes("f.txt", std::string(255, '7') + "\r\n" + std::string(256, '7') + "\r\n");
  plat::LineReader reader("f.txt");
  EXPECT_EQ(reader.ReadLine(255).size(), 255u);
  EXPECT_THROW(reader.ReadLine(255), plat::RuntimeError);
}

TEST_F(TextFileTest, WriteLinesAtomicallyReplacesTheFileWithCrLfLines) {
  WriteBytes("f.txt", "old contents that are longer than the new ones\r\n");
  std::string error;
  ASSERT_TRUE(plat::WriteLinesAtomically(dir_.Path(), "f.txt", {"37", "", "\xE9t\xE9"}, error)) << error;
  EXPECT_EQ(ReadBytes("f.txt"), "37\r\n\r\n\xE9t\xE9\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});

  ASSERT_TRUE(plat::WriteLinesAtomically(dir_.Path(), "new.txt", {}, error)) << error;
  EXPECT_EQ(ReadBytes("new.txt"), "");
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  WriteBytes("kept.txt", "old\r\n");
  fs::create_directory("folder");
  struct Case { const char* what; std::string path; bool noDescriptors; };
  const Case cases[] = {
      {"target is a folder", "folder", false},
      {"no temporary file can be made", "kept.txt", true},
  };
  for (const Case& c : cases) {
    std::string error;
    bool written;
    {
      std::optional<brixol::test::NoFreeFileDescriptors> exhausted;
      if (c.noDescriptors) exhausted.emplace();
      written = plat::WriteLinesAtomically(dir_.Path(), c.path, {"new"}, error);
    }
    EXPECT_FALSE(written) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(ReadBytes("kept.txt"), "old\r\n") << c.what;
    EXPECT_TRUE(fs::is_directory("folder")) << c.what;
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "kept.txt"}));
}

// A link planted under the name a save might use for its temporary file (the old names
// were the file's name, ".tmp" and the process id) leads the save nowhere: the file it
// points to is untouched and the saved file is a plain file.
TEST_F(TextFileTest, APlantedLinkCannotRedirectASave) {
  WriteBytes("victim.txt", "precious\r\n");
  WriteBytes("kept.txt", "old\r\n");
  fs::create_symlink("victim.txt", "kept.txt.tmp" + std::to_string(::getpid()));
  std::string error;
  ASSERT_TRUE(plat::WriteLinesAtomically(dir_.Path(), "kept.txt", {"new"}, error)) << error;
  EXPECT_EQ(ReadBytes("victim.txt"), "precious\r\n");
  EXPECT_FALSE(fs::is_symlink("kept.txt"));
  EXPECT_EQ(ReadBytes("kept.txt"), "new\r\n");
  // Two saves never use the same temporary name.
  EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(TextFileTest, LeftoverTemporariesOfASaveAreRemovedAndNothingElse) {
  const std::vector<std::string> ours = {"sco.brx.tmpAb3xYz", "sco.brx.tmp12345", "sco.brx.tmp7"};
  const std::vector<std::string> others = {"sco.brx", "sco.brx.tmp", "sco.brx.tmpAb3xY", "sco.brx.tmp-12345",
                                           "keys.brx.tmpAb3xYz", "xsco.brx.tmpAb3xYz", "sco.brx.damaged"};
  for (const auto& name : ours) WriteBytes(name, "partial");
  for (const auto& name : others) WriteBytes(name, "keep");
  fs::create_directory("sco.brx.tmpFolder");  // not a file: left alone
  fs::create_symlink("sco.brx", "sco.brx.tmpLinkXy");  // not a plain file: left alone
  plat::RemoveLeftoverTemporaries(dir_.Path(), {"sco.brx"});
  std::vector<std::string> expected = others;
  expected.push_back("sco.brx.tmpFolder");
  expected.push_back("sco.brx.tmpLinkXy");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
}

// One call clears the leftovers of every file named, beside each file (also where a link
// leads to another folder), and of no file not named.
TEST_F(TextFileTest, LeftoverTemporariesOfSeveralSavesAreRemovedInOneCall) {
  fs::create_directory("elsewhere");
  fs::create_symlink("elsewhere/last.real", "last.replay");
  for (const char* name : {"sco.brx.tmpAb3xYz", "keys.brx.tmp12345", "elsewhere/last.real.tmpQw7eRt"}) WriteBytes(name, "partial");
  WriteBytes("place1.replay.tmpAb3xYz", "keep");
  WriteBytes("elsewhere/keys.brx.tmpAb3xYz", "keep");  // not beside the keys file
  plat::RemoveLeftoverTemporaries(dir_.Path(), {"sco.brx", "keys.brx", "last.replay"});
  EXPECT_EQ(Entries(), (std::vector<std::string>{"elsewhere", "last.replay", "place1.replay.tmpAb3xYz"}));
  EXPECT_TRUE(fs::exists("elsewhere/keys.brx.tmpAb3xYz"));
  EXPECT_FALSE(fs::exists("elsewhere/last.real.tmpQw7eRt"));
}

TEST_F(TextFileTest, KeepAsideMovesTheFileBesideItselfReplacingAnOlderCopy) {
  WriteBytes("sco.brx", "damaged now");
  WriteBytes("sco.brx.damaged", "damaged before");
  std::string error;
  ASSERT_TRUE(plat::KeepAside(dir_.Path(), "sco.brx", error)) << error;
  EXPECT_EQ(ReadBytes("sco.brx.damaged"), "damaged now");
  EXPECT_FALSE(fs::exists("sco.brx"));
  EXPECT_FALSE(plat::KeepAside(dir_.Path(), "missing.brx", error));
  EXPECT_FALSE(error.empty());
}

// A file kept behind a link (in another folder, through a chain, or not written yet) is
// replaced where it lies: the link stays a link and the file keeps its permissions.
TEST_F(TextFileTest, WriteThroughALinkKeepsTheLinkAndThePermissions) {
  fs::create_directory("elsewhere");
  struct Case { const char* what; std::string link, target, linkText; bool exists; };
  const Case cases[] = {
      {"relative link into a folder", "a.txt", "elsewhere/a.real", "elsewhere/a.real", true},
      {"absolute link", "b.txt", "elsewhere/b.real", (dir_.Path() / "elsewhere/b.real").string(), true},
      {"link to a link", "c.txt", "elsewhere/c.real", "c.hop", true},
      {"link to a file not written yet", "d.txt", "elsewhere/d.real", "elsewhere/d.real", false},
  };
  fs::create_symlink("elsewhere/c.real", "c.hop");
  for (const Case& c : cases) {
    if (c.exists) {
      WriteBytes(c.target, "old\r\n");
      fs::permissions(c.target, fs::perms::owner_read | fs::perms::owner_write);
    }
    fs::create_symlink(c.linkText, c.link);
    std::string error;
    ASSERT_TRUE(plat::WriteLinesAtomically(dir_.Path(), c.link, {"new"}, error)) << c.what << ": " << error;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.what;
    EXPECT_EQ(fs::read_symlink(c.link).string(), c.linkText) << c.what;
    EXPECT_EQ(ReadBytes(c.target), "new\r\n") << c.what;
    if (c.exists) {
      EXPECT_EQ(fs::status(c.target).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write) << c.what;
    }
  }
  // Nothing but the links, the files and the one hop: no temporary file anywhere.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.txt", "b.txt", "c.hop", "c.txt", "d.txt", "elsewhere"}));
  std::vector<std::string> inside;
  for (const auto& entry : fs::directory_iterator(dir_.Path() / "elsewhere")) inside.push_back(entry.path().filename());
  std::sort(inside.begin(), inside.end());
  EXPECT_EQ(inside, (std::vector<std::string>{"a.real", "b.real", "c.real", "d.real"}));
}

TEST_F(TextFileTest, WriteKeepsThePermissionsOfThePlainFileItReplaces) {
  WriteBytes("f.txt", "old\r\n");
  fs::permissions("f.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string error;
  ASSERT_TRUE(plat::WriteLinesAtomically(dir_.Path(), "f.txt", {"new"}, error)) << error;
  EXPECT_EQ(fs::status("f.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A file of a folder is reached from any working folder, and what is said about it names
// it as the game calls it, not by the folder's path.
TEST_F(TextFileTest, AFolderIsReachedFromElsewhereAndItsFilesAreNamedAsTheyAreCalled) {
  const fs::path folder = dir_.Path() / "data";
  fs::create_directories(folder / "sub");
  fs::create_directory("working");
  fs::current_path("working");
  WriteBytes((folder / "sco.brx.tmpAb3xYz").string(), "partial");
  WriteBytes("sco.brx.tmpAb3xYz", "not the folder's");

  std::string error;
  ASSERT_TRUE(plat::WriteLinesAtomically(folder, "sco.brx", {"37"}, error)) << error;
  EXPECT_EQ(ReadBytes((folder / "sco.brx").string()), "37\r\n");
  plat::LineReader reader(folder, "sco.brx");
  EXPECT_EQ(reader.ReadLine(), "37");
  try {
    reader.ReadLine();
    ADD_FAILURE() << "read past the end";
  } catch (const plat::RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Input past end of file: sco.brx");
  }
  EXPECT_FALSE(plat::WriteLinesAtomically(folder, "sub", {"x"}, error));
  EXPECT_EQ(error, "cannot replace sub: Is a directory");
  EXPECT_FALSE(plat::KeepAside(folder, "missing.brx", error));
  EXPECT_EQ(error, "cannot keep aside missing.brx: No such file or directory");
  plat::RemoveLeftoverTemporaries(folder, {"sco.brx"});
  EXPECT_FALSE(fs::exists(folder / "sco.brx.tmpAb3xYz"));
  EXPECT_EQ(plat::FolderWriteProblem(folder), "");
  EXPECT_EQ(ReadBytes("sco.brx.tmpAb3xYz"), "not the folder's");
  EXPECT_EQ(fs::current_path(), dir_.Path() / "working");
}

TEST_F(TextFileTest, CurrentDirectoryHasNoTrailingSeparator) {
  EXPECT_EQ(plat::CurrentDirectory(), fs::current_path().string());
  fs::current_path("/");
  EXPECT_EQ(plat::CurrentDirectory(), "");
}

// A copy started while the lock is held, in a child process.
int ChildAcquires() {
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
  ASSERT_EQ(::setenv("BRIXOL_LOCK_DIR", dir_.Path().c_str(), 1), 0);
  EXPECT_EQ(plat::InstanceLock::LockPath("brixol-test"), (dir_.Path() / "brixol-test.lock").string());
  {
    plat::InstanceLock first;
    ASSERT_TRUE(first.Acquire("brixol-test"));
    EXPECT_TRUE(first.Acquire("brixol-test"));  // already ours
    EXPECT_EQ(ChildAcquires(), 1);
    first.Release();
    EXPECT_EQ(ChildAcquires(), 0);
    ASSERT_TRUE(first.Acquire("brixol-test"));
    EXPECT_EQ(ChildAcquires(), 1);
  }  // the destructor lets go
  EXPECT_EQ(ChildAcquires(), 0);
  ::unsetenv("BRIXOL_LOCK_DIR");
}

TEST_F(TextFileTest, AFolderIsCheckedForWritingWithoutLeavingAFile) {
  EXPECT_EQ(plat::FolderWriteProblem(dir_.Path().string()), "");
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(plat::FolderWriteProblem((dir_.Path() / "missing").string()), "No such file or directory");
  WriteBytes("plain", "x");
  EXPECT_EQ(plat::FolderWriteProblem((dir_.Path() / "plain").string()), "Not a directory");
  EXPECT_EQ(Entries(), std::vector<std::string>{"plain"});
}

}  // namespace
