// What every data file of the game shares, whatever it holds: a file that is there but
// cannot be read is left alone and reported, a recovery that cannot write keeps the
// defaults in memory, damaged content is kept aside before the file is made anew, and a
// failed save keeps the old file. One typed test runs it for each file; what each file
// holds is tested beside its own reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "records/key_bindings.h"
#include "records/score_file.h"
#include "tests/support/harness.h"
#include "tests/support/no_free_descriptors.h"

namespace {

namespace fs = std::filesystem;
using brixol::test::ReadBytes;
using brixol::test::WriteBytes;

// The key bindings, "keys.brx".
struct KeyFile {
  using Value = records::KeyBindings;
  static constexpr const char* kName = "keys.brx";
  static constexpr const char* kSavesAs = "the keys";  // as a failed save names it
  static constexpr const char* kDefaultBytes = "37\r\n39\r\n89\r\n88\r\n40\r\n32\r\n";
  static constexpr const char* kDamagedBytes = "37\r\n39\r\nY\r\n88\r\n40\r\n32\r\n";
  static Value Stale() {  // neither the file nor the defaults: every load must replace it
    Value keys;
    keys.texts.fill("stale");
    return keys;
  }
  static Value Defaults() {
    Value keys;
    records::SetDefaultKeys(keys);
    return keys;
  }
  static Value Changed() {
    Value keys = Defaults();
    keys[records::Action::MoveLeft] = "65";
    return keys;
  }
  static records::LoadReport Load(Value& keys, const fs::path& folder) { return records::LoadKeys(keys, folder); }
  static bool Save(const Value& keys, const fs::path& folder) { return records::SaveKeys(keys, folder); }
};

// The high-score table, "sco.brx".
struct ScoreFile {
  using Value = records::HighScoreTable;
  static constexpr const char* kName = "sco.brx";
  static constexpr const char* kSavesAs = "the high scores";
  static constexpr const char* kDefaultBytes =
      "  48  32  32  32  32  32  32\r\n  48  32  32  32  32  32  32\r\n  48  32  32  32  32  32  32\r\n"
      "  45  32  32  32  32  32  32\r\n  45  32  32  32  32  32  32\r\n  45  32  32  32  32  32  32\r\n";
  static constexpr const char* kDamagedBytes = " 300  32  32  32  32  32  32\r\n";
  static Value Stale() {
    Value table;
    table.HighScores = {"", "9", "9", "9"};
    table.HighNames = {"", "?", "?", "?"};
    return table;
  }
  static Value Defaults() {
    Value table;
    records::SetDefaultRecords(table);
    return table;
  }
  static Value Changed() {
    Value table = Defaults();
    table.HighScores[1] = "1200";
    table.HighNames[1] = "ANNA";
    return table;
  }
  static records::LoadReport Load(Value& table, const fs::path& folder) { return records::LoadRecords(table, folder); }
  static bool Save(const Value& table, const fs::path& folder) { return records::SaveRecords(table, folder); }
};

// Each test runs in a fresh folder of its own, which is the working directory meanwhile.
template <class File>
class DataFileTest : public ::testing::Test {
 protected:
  brixol::test::TempDir dir_;
};

using DataFiles = ::testing::Types<KeyFile, ScoreFile>;
TYPED_TEST_SUITE(DataFileTest, DataFiles);

TYPED_TEST(DataFileTest, AMissingFileIsMadeWithTheDefaults) {
  using File = TypeParam;
  typename File::Value value = File::Stale();
  const records::LoadReport report = File::Load(value, this->dir_.Path());
  EXPECT_EQ(value, File::Defaults());
  EXPECT_EQ(report.outcome, records::LoadReport::Outcome::Made);
  EXPECT_TRUE(report.problem.empty()) << report.problem;
  EXPECT_EQ(ReadBytes(File::kName), File::kDefaultBytes);
  EXPECT_FALSE(fs::exists(std::string(File::kName) + ".damaged"));
}

TYPED_TEST(DataFileTest, DamagedContentIsKeptAsideBeforeTheFileIsMadeAnew) {
  using File = TypeParam;
  WriteBytes(File::kName, File::kDamagedBytes);
  typename File::Value value = File::Stale();
  const records::LoadReport report = File::Load(value, this->dir_.Path());
  EXPECT_EQ(value, File::Defaults());
  EXPECT_EQ(report.outcome, records::LoadReport::Outcome::Made);
  EXPECT_TRUE(report.Writable());
  EXPECT_EQ(ReadBytes(File::kName), File::kDefaultBytes);
  EXPECT_EQ(ReadBytes(std::string(File::kName) + ".damaged"), File::kDamagedBytes);
}

// A folder where the file should be: it cannot be read, so it is reported and never
// written over, and the game plays with the defaults.
TYPED_TEST(DataFileTest, RecoveryThatCannotWriteKeepsTheDefaultsInMemory) {
  using File = TypeParam;
  fs::create_directory(File::kName);
  typename File::Value value = File::Stale();
  const records::LoadReport report = File::Load(value, this->dir_.Path());
  EXPECT_EQ(value, File::Defaults());
  EXPECT_TRUE(fs::is_directory(File::kName));
  EXPECT_FALSE(report.Writable());
  EXPECT_NE(report.problem.find(File::kName), std::string::npos) << report.problem;
}

// Something that is there but cannot be read is never written over (nor waited on, for a
// FIFO): the defaults are played, and the report names the file for the player.
TYPED_TEST(DataFileTest, AFileThatCannotBeReadIsLeftAloneAndReported) {
  using File = TypeParam;
  struct Case {
    const char* what;
    std::function<void()> make;
    fs::file_type type;
  };
  const Case cases[] = {
      {"a folder", [] { fs::create_directory(File::kName); }, fs::file_type::directory},
      {"a FIFO", [] { ASSERT_EQ(::mkfifo(File::kName, 0600), 0); }, fs::file_type::fifo},
  };
  for (const Case& c : cases) {
    fs::remove_all(File::kName);
    c.make();
    typename File::Value value = File::Stale();
    const records::LoadReport report = File::Load(value, this->dir_.Path());
    EXPECT_EQ(value, File::Defaults()) << c.what;
    EXPECT_EQ(report.outcome, records::LoadReport::Outcome::Unreadable) << c.what;
    EXPECT_FALSE(report.Writable()) << c.what;
    EXPECT_NE(report.problem.find(File::kName), std::string::npos) << report.problem;
    EXPECT_EQ(fs::symlink_status(File::kName).type(), c.type) << c.what;
    EXPECT_FALSE(fs::exists(std::string(File::kName) + ".damaged")) << c.what;
  }
}

TYPED_TEST(DataFileTest, SaveWritesWhatLoadReadsBack) {
  using File = TypeParam;
  ASSERT_TRUE(File::Save(File::Changed(), this->dir_.Path()));
  typename File::Value loaded = File::Stale();
  const records::LoadReport report = File::Load(loaded, this->dir_.Path());
  EXPECT_EQ(loaded, File::Changed());
  EXPECT_EQ(report.outcome, records::LoadReport::Outcome::Read);
}

TYPED_TEST(DataFileTest, FailedSaveKeepsTheOldFile) {
  using File = TypeParam;
  fs::create_directory(File::kName);  // the target itself is a folder
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(File::Save(File::Changed(), this->dir_.Path()));
  brixol::test::ExpectSaysCannotSave(::testing::internal::GetCapturedStderr(), File::kSavesAs, File::kName);
  EXPECT_TRUE(fs::is_directory(File::kName));
  fs::remove(File::kName);

  WriteBytes(File::kName, File::kDefaultBytes);  // a good file, but the temporary cannot be made
  ::testing::internal::CaptureStderr();          // before its own file can no longer be opened
  {
    brixol::test::NoFreeFileDescriptors exhausted;
    EXPECT_FALSE(File::Save(File::Changed(), this->dir_.Path()));
  }
  brixol::test::ExpectSaysCannotSave(::testing::internal::GetCapturedStderr(), File::kSavesAs, File::kName);
  EXPECT_EQ(ReadBytes(File::kName), File::kDefaultBytes);
}

}  // namespace
