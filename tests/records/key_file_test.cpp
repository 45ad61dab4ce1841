// The key file "keys.brx": reading, recovery to the defaults, saving.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "tests/support/harness.h"
#include "records/key_bindings.h"

namespace {

namespace fs = std::filesystem;
using brixol::test::ReadBytes;
using brixol::test::WriteBytes;

// The default key file: six codes, each line ended by CR LF, so six 2-digit codes plus 2 bytes
// each make the 24 bytes checked at the end of the load test.
const std::string kDefaultFile = "37\r\n39\r\n89\r\n88\r\n40\r\n32\r\n";
// The same defaults as texts, in action order: move left, move right, turn left, turn right, soft
// drop, hard drop.
const std::array<std::string, 6> kDefaultKeys = {"37", "39", "89", "88", "40", "32"};

// Each test runs in a fresh folder of its own, which is the working directory meanwhile.
class KeyFileTest : public ::testing::Test {
 protected:
  // Copies the six texts out so that whole bindings compare with a single EXPECT_EQ.
  static std::array<std::string, 6> Texts(const records::KeyBindings& keys) { return keys.texts; }
  // Bindings that neither the file nor the defaults hold, so every load must replace them.
  static records::KeyBindings Stale() {
    records::KeyBindings keys;
    keys.texts.fill("stale");
    return keys;
  }

  brixol::test::TempDir dir_;  // the working folder meanwhile
};

TEST_F(KeyFileTest, DefaultsAreTheArrowsYXAndSpace) {
  records::KeyBindings keys = Stale();
  records::SetDefaultKeys(keys);
  EXPECT_EQ(keys[records::Action::MoveLeft], "37");
  EXPECT_EQ(keys[records::Action::MoveRight], "39");
  EXPECT_EQ(keys[records::Action::TurnLeft], "89");
  EXPECT_EQ(keys[records::Action::TurnRight], "88");
  EXPECT_EQ(keys[records::Action::SoftDrop], "40");
  EXPECT_EQ(keys[records::Action::HardDrop], "32");
  // The named accessors and the texts array agree: each action's slot holds the default that
  // kDefaultKeys lists in its place.
  EXPECT_EQ(Texts(keys), kDefaultKeys);
}

// The one reading of a binding's text that play, the key dialog and the key file share.
TEST(KeyCode, ABindingStandsForTheWholeNumberItHoldsOrForNoKey) {
  struct Case {
    const char* text;
    std::optional<int> code;
  };
  // Surrounding spaces and a whole-valued decimal such as 88.0 still give a code; 32767 passes
  // while 32768 gives none; a fraction, letters, an empty text or a trailing letter gives no key.
  const Case cases[] = {
      {"37", 37},          {" 39 ", 39},        {"88.0", 88},          {"-3", -3},
      {"32767", 32767},    {"32768", std::nullopt}, {"37.5", std::nullopt}, {"abc", std::nullopt},
      {"", std::nullopt},  {"4x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(records::KeyCodeOf(c.text), c.code) << '"' << c.text << '"';
}

TEST_F(KeyFileTest, LoadKeepsAGoodFileAndRecoversFromABadOne) {
  using Keys = std::array<std::string, 6>;
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nothing: no file at all
    Keys expected;
    bool recovered;  // the file is rewritten with the 24 default bytes
  };
  const std::string sevenLines = "65\r\n66\r\n67\r\n68\r\n69\r\n70\r\n71\r\n";
  // Lines after the sixth are ignored, while too few lines recover; a kept binding keeps its exact
  // text, leading space included; codes 0 and 255 recover while 1 and 254 stay; 253 zeros plus
  // "37" make a 255-character line that is kept, and one more zero recovers.
  const Case cases[] = {
      {"missing", std::nullopt, kDefaultKeys, true},
      {"three lines", "65\r\n66\r\n67\r\n", kDefaultKeys, true},
      {"seven lines", sevenLines, Keys{"65", "66", "67", "68", "69", "70"}, false},
      {"leading space", " 37\r\n39\r\n89\r\n88\r\n40\r\n32\r\n",
       Keys{" 37", "39", "89", "88", "40", "32"}, false},
      {"range ends", "1\r\n254\r\n1\r\n254\r\n1\r\n254", Keys{"1", "254", "1", "254", "1", "254"}, false},
      {"not a number", "37\r\n39\r\nY\r\n88\r\n40\r\n32\r\n", kDefaultKeys, true},
      {"empty line", "37\r\n39\r\n89\r\n\r\n40\r\n32\r\n", kDefaultKeys, true},
      {"zero", "37\r\n39\r\n89\r\n88\r\n40\r\n0\r\n", kDefaultKeys, true},
      {"255", "255\r\n39\r\n89\r\n88\r\n40\r\n32\r\n", kDefaultKeys, true},
      {"fraction", "37\r\n39.5\r\n89\r\n88\r\n40\r\n32\r\n", kDefaultKeys, true},
      {"255 characters", std::string(253, '0') + "37\r\n39\r\n89\r\n88\r\n40\r\n32\r\n",
       Keys{std::string(253, '0') + "37", "39", "89", "88", "40", "32"}, false},
      {"256 characters", std::string(254, '0') + "37\r\n39\r\n89\r\n88\r\n40\r\n32\r\n", kDefaultKeys, true},
  };
  for (const Case& c : cases) {
    // Clearing both files first keeps each case from seeing what the previous case wrote or set
    // aside.
    fs::remove("keys.brx");
    fs::remove("keys.brx.damaged");
    if (c.file) WriteBytes("keys.brx", *c.file);
    records::KeyBindings keys = Stale();
    const records::LoadReport report = records::LoadKeys(keys, dir_.Path());
    EXPECT_EQ(Texts(keys), c.expected) << c.what;
    // A file read as good is left byte for byte as it was; a recovered one is rewritten with the
    // defaults.
    EXPECT_EQ(ReadBytes("keys.brx"), c.recovered ? kDefaultFile : *c.file) << c.what;
    EXPECT_EQ(report.outcome, c.recovered ? records::LoadReport::Outcome::Made : records::LoadReport::Outcome::Read)
        << c.what;
    // Neither a good read nor a recovery puts a problem in the report.
    EXPECT_TRUE(report.problem.empty()) << c.what;
    // Damaged content is kept beside the file before it is made anew.
    const bool damaged = c.recovered && c.file;
    EXPECT_EQ(fs::exists("keys.brx.damaged"), damaged) << c.what;
    if (damaged) {
      EXPECT_EQ(ReadBytes("keys.brx.damaged"), *c.file) << c.what;
    }
  }
  EXPECT_EQ(kDefaultFile.size(), 24u);
}

TEST_F(KeyFileTest, SaveWritesSixLinesAsTheyStandAndLoadReadsThemBack) {
  records::KeyBindings keys;
  records::SetDefaultKeys(keys);
  // Saving writes each text as it stands, leading space included, and loading gives the same six
  // texts back.
  keys[records::Action::MoveLeft] = " 37";
  keys[records::Action::TurnLeft] = "65";
  ASSERT_TRUE(records::SaveKeys(keys, dir_.Path()));
  EXPECT_EQ(ReadBytes("keys.brx"), " 37\r\n39\r\n65\r\n88\r\n40\r\n32\r\n");
  records::KeyBindings loaded = Stale();
  records::LoadKeys(loaded, dir_.Path());
  EXPECT_EQ(Texts(loaded), Texts(keys));
}

}  // namespace
