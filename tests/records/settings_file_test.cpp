// The settings file "settings.brx": its lines, reading, recovery to the defaults, saving,
// and a read that leaves the file alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "records/settings.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using brixol::test::ExpectSaysCannotSave;
using brixol::test::ReadBytes;
using brixol::test::WriteBytes;

const std::string kDefaultFile = "sound on\r\n";

class SettingsFileTest : public ::testing::Test {
 protected:
  brixol::test::TempDir dir_;  // the working folder meanwhile
};

TEST_F(SettingsFileTest, LoadKeepsAGoodFileAndRecoversFromABadOne) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nothing: no file at all
    bool sound;
    bool recovered;  // made anew with the default line (and a damaged one kept aside)
  };
  const Case cases[] = {
      {"missing", std::nullopt, true, true},
      {"sound off", "sound off\r\n", false, false},
      {"sound on", "sound on\r\n", true, false},
      {"no line end", "sound off", false, false},
      {"a later version's setting", "volume 7\r\nsound off\r\n", false, false},
      {"empty", "", true, true},
      {"no sound line", "volume 7\r\n", true, true},
      {"sound set twice", "sound off\r\nsound on\r\n", true, true},
      {"neither on nor off", "sound loud\r\n", true, true},
      {"no value", "sound\r\n", true, true},
      {"two spaces", "sound  off\r\n", true, true},
      {"an empty line", "sound off\r\n\r\n", true, true},
      {"a line of 256 characters", "sound off\r\nx " + std::string(254, 'y') + "\r\n", true, true},
  };
  for (const Case& c : cases) {
    fs::remove("settings.brx");
    fs::remove("settings.brx.damaged");
    if (c.file) WriteBytes("settings.brx", *c.file);
    records::Settings settings{.sound = !c.sound};
    const records::LoadReport report = records::LoadSettings(settings, dir_.Path());
    EXPECT_EQ(settings.sound, c.sound) << c.what;
    EXPECT_EQ(ReadBytes("settings.brx"), c.recovered ? kDefaultFile : *c.file) << c.what;
    EXPECT_EQ(report.outcome, c.recovered ? records::LoadReport::Outcome::Made : records::LoadReport::Outcome::Read)
        << c.what;
    EXPECT_TRUE(report.problem.empty()) << c.what;
    const bool damaged = c.recovered && c.file;
    EXPECT_EQ(fs::exists("settings.brx.damaged"), damaged) << c.what;
    if (damaged) {
      EXPECT_EQ(ReadBytes("settings.brx.damaged"), *c.file) << c.what;
    }
  }
}

// Something that is there but cannot be read is never written over: the sound plays, and
// the report names the file for the player.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsLeftAloneAndReported) {
  ASSERT_EQ(::mkfifo("settings.brx", 0600), 0);
  records::Settings settings{.sound = false};
  const records::LoadReport report = records::LoadSettings(settings, dir_.Path());
  EXPECT_TRUE(settings.sound);
  EXPECT_EQ(report.outcome, records::LoadReport::Outcome::Unreadable);
  EXPECT_FALSE(report.Writable());
  EXPECT_NE(report.problem.find("The settings in settings.brx cannot be read"), std::string::npos) << report.problem;
  EXPECT_NE(report.problem.find("the sound on"), std::string::npos) << report.problem;
  EXPECT_EQ(fs::symlink_status("settings.brx").type(), fs::file_type::fifo);
}

TEST_F(SettingsFileTest, SaveWritesTheLineAndLoadReadsItBack) {
  ASSERT_TRUE(records::SaveSettings({.sound = false}, dir_.Path()));
  EXPECT_EQ(ReadBytes("settings.brx"), "sound off\r\n");
  records::Settings loaded;
  records::LoadSettings(loaded, dir_.Path());
  EXPECT_FALSE(loaded.sound);

  fs::remove("settings.brx");
  fs::create_directory("settings.brx");  // the target itself is a folder
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(records::SaveSettings({.sound = true}, dir_.Path()));
  ExpectSaysCannotSave(::testing::internal::GetCapturedStderr(), "the settings", "settings.brx");
  EXPECT_TRUE(fs::is_directory("settings.brx"));
}

// Watching a replay reads the sound setting and nothing more: nothing is made, kept aside
// or said, whatever the file holds.
TEST_F(SettingsFileTest, PeekingReadsTheSettingAndLeavesTheFileAsItIs) {
  EXPECT_TRUE(records::PeekSettings(dir_.Path()).sound);  // missing
  EXPECT_FALSE(fs::exists("settings.brx"));
  WriteBytes("settings.brx", "sound off\r\n");
  EXPECT_FALSE(records::PeekSettings(dir_.Path()).sound);
  WriteBytes("settings.brx", "sound maybe\r\n");
  EXPECT_TRUE(records::PeekSettings(dir_.Path()).sound);  // damaged
  EXPECT_EQ(ReadBytes("settings.brx"), "sound maybe\r\n");
  EXPECT_FALSE(fs::exists("settings.brx.damaged"));
}

}  // namespace
