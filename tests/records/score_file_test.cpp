// The score file "sco.brx": the line code, reading with its recovery, saving.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "tests/support/harness.h"
#include "platform/errors.h"
#include "records/score_file.h"

namespace {

namespace fs = std::filesystem;
using brixol::test::ReadBytes;
using brixol::test::WriteBytes;

// Each line holds seven groups of four characters, and each group is one character's decimal code,
// right-aligned. Text shorter than seven characters is padded with code 32, so every line is 28
// characters long.
const std::string kScoreLine = "  48  32  32  32  32  32  32";  // "0"
const std::string kNameLine = "  45  32  32  32  32  32  32";   // "-"
const std::string kSpacesLine = "  32  32  32  32  32  32  32";  // ""
// The six lines come in the order of TextsOf, three scores and then three names, each ended by CR
// LF. That gives 6 × (28 + 2) = 180 bytes, which the load test checks at its end.
const std::string kDefaultFile = kScoreLine + "\r\n" + kScoreLine + "\r\n" + kScoreLine + "\r\n" +
                                 kNameLine + "\r\n" + kNameLine + "\r\n" + kNameLine + "\r\n";

// Six texts of a table: three scores, then three names.
using Texts = std::array<std::string, 6>;
const Texts kDefaultTexts = {"0", "0", "0", "-", "-", "-"};

// Only entries 1 to 3 of each array are read, so these tables count from 1 here, and entry 0 never
// takes part in a comparison.
Texts TextsOf(const records::HighScoreTable& table) {
  return {table.HighScores[1], table.HighScores[2], table.HighScores[3],
          table.HighNames[1],  table.HighNames[2],  table.HighNames[3]};
}

// This is the inverse of TextsOf. For i = 2, HighScores[2] takes texts[1] and HighNames[2] takes
// texts[4].
records::HighScoreTable TableOf(const Texts& texts) {
  records::HighScoreTable table;
  for (int i = 1; i <= 3; ++i) {
    table.HighScores[i] = texts[i - 1];
    table.HighNames[i] = texts[i + 2];
  }
  return table;
}

// Text longer than seven characters is cut, so "12345678" keeps "1234567". A byte above 127 is
// written as its unsigned value, so 0xE9 gives 233 and not a negative code.
TEST(ScoreCode, EncodeWritesSevenRightAlignedCodes) {
  struct Case { std::string text; std::string line; };
  const Case cases[] = {
      {"0", kScoreLine},
      {"-", kNameLine},
      {"", kSpacesLine},
      {"ABCDEFG", "  65  66  67  68  69  70  71"},
      {"12345678", "  49  50  51  52  53  54  55"},
      {"\xE9\x80\x01", " 233 128   1  32  32  32  32"},
  };
  for (const Case& c : cases) EXPECT_EQ(records::EncodeText(c.text), c.line) << c.text;
}

// The kept length is seven minus the number of groups that decode to 32, wherever those groups
// stand. "  65  32  66 ..." has five of them, so only "A " survives. Each group is read as a
// number, so a sign, a trailing point or "-0" pass. A fraction, a value outside 0..255, a blank
// group or fewer than seven groups throw plat::RuntimeError. Anything after the 28th character is
// ignored, and a last group of only three characters still counts.
TEST(ScoreCode, DecodeReadsGroupsAndDropsOneCharacterPerSpace) {
  // A case whose text is nullopt expects the line to be refused with an exception rather than
  // decoded.
  struct Case { const char* what; std::string line; std::optional<std::string> text; };
  const Case cases[] = {
      {"default score", kScoreLine, "0"},
      {"default name", kNameLine, "-"},
      {"empty name", kSpacesLine, ""},
      {"seven characters", "  65  66  67  68  69  70  71", "ABCDEFG"},
      {"a space of its own", "  65  32  66  32  32  32  32", "A "},
      {"longer than 28", kScoreLine + "  49junk", "0"},
      {"short last group", "  49  32  32  32  32  32 32", "1"},
      {"code 0 and 255", "   0 255  32  32  32  32  32", std::string("\0\xFF", 2)},
      {"sign, point, minus zero", " +48 48.  -0  32  32  32  32", std::string("00\0", 3)},
      {"six groups only", "  48  32  32  32  32  32", std::nullopt},
      {"empty line", "", std::nullopt},
      {"does not convert", "  4x  32  32  32  32  32  32", std::nullopt},
      {"only spaces", "      32  32  32  32  32  32", std::nullopt},
      {"above 255", " 256  32  32  32  32  32  32", std::nullopt},
      {"negative", "  -1  32  32  32  32  32  32", std::nullopt},
      {"fraction", " 4.5  32  32  32  32  32  32", std::nullopt},
  };
  for (const Case& c : cases) {
    if (c.text) {
      EXPECT_EQ(records::DecodeLine(c.line), *c.text) << c.what;
    } else {
      EXPECT_THROW(records::DecodeLine(c.line), plat::RuntimeError) << c.what;
    }
  }
}

// EncodeRecords turns each text into its 28-character line inside the same table, and
// DecodeRecords turns the lines back. The round trip loses only what encoding cuts, the eighth
// character of "12345678" and "ABCDEFGH". An empty name and a byte above 127 come back unchanged.
TEST(ScoreCode, TableComesBackAsItWasStoredInPlace) {
  records::HighScoreTable table = TableOf({"12345678", "1200", "0", "ABCDEFGH", "", "Zo\xEB"});
  records::EncodeRecords(table);
  for (const std::string& line : TextsOf(table)) {
    EXPECT_EQ(line.size(), 28u);
    EXPECT_EQ(line.find_first_not_of(" 0123456789"), std::string::npos) << line;
  }
  records::DecodeRecords(table);
  EXPECT_EQ(TextsOf(table), (Texts{"1234567", "1200", "0", "ABCDEFG", "", "Zo\xEB"}));
}

// Each test runs in a fresh folder of its own, which is the working directory meanwhile.
class ScoreFileTest : public ::testing::Test {
 protected:
  // None of these texts is a result any case expects, so an entry that LoadRecords leaves
  // untouched makes the comparison fail.
  static records::HighScoreTable Stale() { return TableOf({"9", "9", "9", "?", "?", "?"}); }

  brixol::test::TempDir dir_;  // the working folder meanwhile
};

TEST_F(ScoreFileTest, LoadKeepsAGoodFileAndRecoversFromABadOne) {
  // The second line has a 29th character, yet the file still counts as good, because decoding
  // reads only the first 28 characters.
  const std::string good = "  53  48  48  32  32  32  32\r\n"         // 500
                           "  56  48  32  32  32  32  32  99\r\n"     // 80, a 29th character
                           "  48  32  32  32  32  32  32\r\n"         // 0
                           "  65  78  78  65  32  32  32\r\n"         // ANNA
                           "  32  32  32  32  32  32  32\r\n"         // (empty)
                           "  66  79  66  32  32  32  32\r\n";        // BOB
  const Texts goodTexts = {"500", "80", "0", "ANNA", "", "BOB"};
  // The cut falls at the start of the sixth line, leaving exactly five complete lines.
  const std::string fiveLines = good.substr(0, good.rfind("  66"));
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nothing: no file at all
    Texts expected;
    bool recovered;  // the file is replaced by the 180 default bytes
  };
  // One bad group is enough to reset all six entries to the defaults and rewrite the file, even
  // though the other lines decode. A seventh line after six good ones is ignored and the file is
  // kept as it was.
  const Case cases[] = {
      {"missing", std::nullopt, kDefaultTexts, true},
      {"good", good, goodTexts, false},
      {"seventh line", good + "garbage\r\n", goodTexts, false},
      {"five lines", fiveLines, kDefaultTexts, true},
      {"group that does not convert", good.substr(0, good.size() - 3) + "x\r\n", kDefaultTexts, true},
      {"code above 255", " 300" + good.substr(4), kDefaultTexts, true},
      {"empty", "", kDefaultTexts, true},
  };
  for (const Case& c : cases) {
    // Both files are removed before each case, so a damaged copy left by an earlier case cannot
    // pass this case's checks.
    fs::remove("sco.brx");
    fs::remove("sco.brx.damaged");
    if (c.file) WriteBytes("sco.brx", *c.file);
    records::HighScoreTable table = Stale();
    // The folder is passed explicitly, and the test also runs inside it. That is why the relative
    // name "sco.brx" below reaches the same file.
    const records::LoadReport report = records::LoadRecords(table, dir_.Path());
    EXPECT_EQ(TextsOf(table), c.expected) << c.what;
    EXPECT_EQ(ReadBytes("sco.brx"), c.recovered ? kDefaultFile : *c.file) << c.what;
    // Writable holds whether the file was read as it stood or made anew from the defaults.
    EXPECT_TRUE(report.Writable()) << c.what;
    // Damaged content is kept beside the file before it is made anew.
    const bool damaged = c.recovered && c.file;
    EXPECT_EQ(fs::exists("sco.brx.damaged"), damaged) << c.what;
    if (damaged) {
      EXPECT_EQ(ReadBytes("sco.brx.damaged"), *c.file) << c.what;
    }
  }
  EXPECT_EQ(kDefaultFile.size(), 180u);
}

TEST_F(ScoreFileTest, SaveWritesTheEncodedTableAndLoadReadsItBack) {
  const records::HighScoreTable table = TableOf({"1200", "80", "0", "ANNA", "", "-"});
  // The table is const, so SaveRecords encodes a copy, and the texts are checked unchanged right
  // after.
  ASSERT_TRUE(records::SaveRecords(table, dir_.Path()));
  EXPECT_EQ(TextsOf(table), (Texts{"1200", "80", "0", "ANNA", "", "-"}));  // saved a copy
  // "1200" becomes 49 50 48 48 padded with three 32s, and the empty name becomes seven 32s. The
  // whole file is one line per entry, in table order.
  EXPECT_EQ(ReadBytes("sco.brx"),
            "  49  50  48  48  32  32  32\r\n  56  48  32  32  32  32  32\r\n" + kScoreLine +
                "\r\n  65  78  78  65  32  32  32\r\n" + kSpacesLine + "\r\n" + kNameLine + "\r\n");
  records::HighScoreTable loaded = Stale();
  records::LoadRecords(loaded, dir_.Path());
  EXPECT_EQ(TextsOf(loaded), TextsOf(table));
}

}  // namespace
