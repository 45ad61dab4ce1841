// Message-box text broken into lines that fit the screen.

#include <gtest/gtest.h>

#include <string>

#include "platform/wrap_lines.h"

namespace {

TEST(WrapLines, BreaksAtSpacesKeepsNewlinesAndBreaksLongWordsAfterASlash) {
  struct Case {
    const char* text;
    std::size_t most;
    const char* expected;
  };
  const Case cases[] = {
      {"", 10, ""},
      {"short line", 10, "short line"},                        // exactly fits: kept
      {"one two three four", 10, "one two\nthree four"},
      {"one two  three", 9, "one two\nthree"},                  // spaces at the break go
      {"keep  two  spaces", 20, "keep  two  spaces"},           // a line that fits is as written
      {"first\n\nsecond line here", 11, "first\n\nsecond line\nhere"},
      {"ends with\n", 20, "ends with\n"},
      {"a wordthatislonger end", 6, "a\nwordth\natislo\nnger\nend"},    // cut hard
      {"in /home/player/games/brixol (denied)", 16,
       "in /home/player/\ngames/brixol\n(denied)"},               // after a '/', never a leading one
      {"/abcdefghijklmnop x", 8, "/abcdefg\nhijklmno\np x"},
      {"caf\xC3\xA9 caf\xC3\xA9 caf\xC3\xA9", 9, "caf\xC3\xA9 caf\xC3\xA9\ncaf\xC3\xA9"},  // characters, not bytes
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9\n\xC3\xA9"},  // never half a character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::WrapLines(c.text, c.most), c.expected) << '"' << c.text << "\" at " << c.most;
  }
}

TEST(WrapLines, TheTableBoxFitsSixtyCharactersALine) {
  const std::string text =
      "Your high scores and keys cannot be saved in the folder /home/player/.local/share/a/rather/"
      "deep/folder/that/goes/on/and/on/brixol (Permission denied). You can play, but changes will "
      "not be kept.";
  const std::string wrapped = plat::WrapLines(text);
  EXPECT_EQ(wrapped,
            "Your high scores and keys cannot be saved in the folder\n"
            "/home/player/.local/share/a/rather/deep/folder/that/goes/on/\n"
            "and/on/brixol (Permission denied). You can play, but changes\n"
            "will not be kept.");
}

}  // namespace
