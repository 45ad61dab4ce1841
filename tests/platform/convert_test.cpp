// Conversions, the character page, random numbers and the clock text.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "platform/random.h"

namespace {

using plat::RuntimeError;

// Both rounding functions round ties to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
// RoundToInteger throws when the rounded result leaves -32768..32767: 32767.5 rounds up to 32768
// and throws, -32768.5 rounds to the even -32768 and passes, and -32768.6 rounds to -32769 and
// throws; NaN and 1e300 throw too.
TEST(Convert, RoundingGoesHalfToEvenAndStopsAt16Bits) {
  struct Case { double value; int expected; };
  const Case cases[] = {
      {2.5, 2},   {3.5, 4},         {-2.5, -2},      {-3.5, -4},    {0.5, 0},
      {1.5, 2},   {2.4999, 2},      {2.5001, 3},     {-0.4, 0},     {-1.6, -2},
      {32767.0, 32767}, {32767.4, 32767}, {-32768.5, -32768}, {-32768.0, -32768},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::RoundToInteger(c.value), c.expected) << c.value;
    EXPECT_EQ(plat::RoundToCount(c.value), c.expected) << c.value;
  }
  for (double bad : {32767.5, 32768.0, -32769.0, -32768.6, 1e300,
                     std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(plat::RoundToInteger(bad), RuntimeError) << bad;
  }
  // RoundToCount reaches well past 16 bits and still rounds ties to even: 54000000000.5 gives
  // 54000000000, and -7000000001.5 gives the even -7000000002. It refuses 9.3e18.
  EXPECT_EQ(plat::RoundToCount(54'000'000'000.5), 54'000'000'000);
  EXPECT_EQ(plat::RoundToCount(-7'000'000'001.5), -7'000'000'002);
  EXPECT_THROW(plat::RoundToCount(9.3e18), RuntimeError);
  // IntegerPart goes toward minus infinity rather than toward zero, so -2.2 gives -3.
  EXPECT_EQ(plat::IntegerPart(2.7), 2.0);
  EXPECT_EQ(plat::IntegerPart(-2.2), -3.0);
}

// Spaces may surround the number, but a tab may not ("\t5" throws). A sign, a bare leading or
// trailing dot and an exponent are read. Underflow to zero ("1e-400") is accepted, while overflow
// ("1e400") throws. Hex, inf, nan and a comma as the decimal mark are refused.
TEST(Convert, TextToNumberReadsDecimalFormsAndRejectsTheRest) {
  struct Case { const char* text; double expected; };
  const Case good[] = {
      {"48", 48},      {"  48", 48},   {"48  ", 48},     {"-3", -3},   {"+7", 7},
      {"2.5", 2.5},    {".5", 0.5},    {"7.", 7},        {"1e3", 1000}, {"-1.5E-2", -0.015},
      {"0", 0},        {"1e-400", 0},  {"  255 ", 255},
  };
  for (const Case& c : good) EXPECT_EQ(plat::TextToNumber(c.text), c.expected) << c.text;
  for (const char* bad : {"", "   ", "abc", "4x", "  4x", "1e", "1e+", "--1", "+-1", ".", "-",
                          "1 2", "0x10", "inf", "nan", "\t5", "1e400", "5,5"}) {
    EXPECT_THROW(plat::TextToNumber(bad), RuntimeError) << '"' << bad << '"';
  }
  // "2.5" gives 2, the same half-to-even tie as RoundToInteger, and 40000 lies past 32767, so it
  // throws.
  EXPECT_EQ(plat::TextToInteger(" 37"), 37);
  EXPECT_EQ(plat::TextToInteger("2.5"), 2);
  EXPECT_THROW(plat::TextToInteger("40000"), RuntimeError);
}

// LeadingNumber never throws: it takes the decimal number that opens the text and gives 0 when
// there is none. It reads no exponent, so "1e3" gives 1, and a sign must touch its digits, so "-
// 5" gives 0.
TEST(Convert, LeadingNumberTakesWhatStartsTheText) {
  struct Case { const char* text; double expected; };
  const Case cases[] = {
      {"120", 120},  {"  120 pts", 120}, {"-45abc", -45}, {"+3", 3},     {"2.75x", 2.75},
      {".5", 0.5},   {"abc", 0},         {"", 0},         {"-", 0},      {"  ", 0},
      {"1e3", 1},    {"12 34", 12},      {"7.", 7},       {"- 5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::LeadingNumber(c.text), c.expected) << c.text;
  // Four hundred nines overflow to infinity here instead of throwing as TextToNumber does.
  EXPECT_TRUE(std::isinf(plat::LeadingNumber(std::string(400, '9'))));
}

// The plain form is the shortest text that reads back to the same double; the third check below
// proves that round trip for every case. The signed form puts a space before anything not
// negative, and -0.0 prints as "0" in both forms. 2^53 still prints in full, while 1e20 switches
// to "1e+20".
TEST(Convert, NumberToTextIsShortestInBothForms) {
  struct Case { double value; const char* plain; const char* signedForm; };
  const Case cases[] = {
      {110, "110", " 110"},           {0.5, "0.5", " 0.5"},         {-3, "-3", "-3"},
      {0, "0", " 0"},                 {-0.0, "0", " 0"},            {48, "48", " 48"},
      {1000000, "1000000", " 1000000"}, {123456789012345, "123456789012345", " 123456789012345"},
      {9007199254740992.0, "9007199254740992", " 9007199254740992"},
      {-2.25, "-2.25", "-2.25"},      {0.1, "0.1", " 0.1"},         {1e20, "1e+20", " 1e+20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::NumberToText(c.value), c.plain) << c.value;
    EXPECT_EQ(plat::NumberToTextSigned(c.value), c.signedForm) << c.value;
    EXPECT_EQ(plat::TextToNumber(plat::NumberToText(c.value)), c.value) << c.value;
  }
}

// Each case is checked in every direction: code point to byte and back, the page's byte to UTF-8
// and back, and Chr against Asc. The bytes 0x81, 0x9D and 0xA0 map to the code points of the same
// value.
TEST(Cp1252, SpecialCharactersRoundTrip) {
  struct Case { char32_t codepoint; int byte; const char* utf8; };
  const Case cases[] = {
      {U'€', 0x80, "\xE2\x82\xAC"}, {U'è', 0xE8, "\xC3\xA8"}, {U'Œ', 0x8C, "\xC5\x92"},
      {U'™', 0x99, "\xE2\x84\xA2"}, {U'Ÿ', 0x9F, "\xC5\xB8"}, {U'A', 0x41, "A"},
      {0x81, 0x81, "\xC2\x81"},     {0x9D, 0x9D, "\xC2\x9D"}, {0xA0, 0xA0, "\xC2\xA0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::Cp1252FromCodepoint(c.codepoint), std::optional<std::uint8_t>(c.byte)) << c.byte;
    EXPECT_EQ(plat::CodepointFromCp1252(static_cast<std::uint8_t>(c.byte)), c.codepoint) << c.byte;
    const std::string game(1, plat::Chr(c.byte));
    EXPECT_EQ(plat::Cp1252ToUtf8(game), c.utf8) << c.byte;
    EXPECT_EQ(plat::Utf8ToCp1252(c.utf8), game) << c.byte;
    EXPECT_EQ(plat::Asc(game[0]), c.byte);
  }
  // Outside the page: the Greek alpha, and the C1 control 0x80, whose byte is the euro.
  EXPECT_EQ(plat::Cp1252FromCodepoint(U'α'), std::nullopt);
  EXPECT_EQ(plat::Cp1252FromCodepoint(0x80), std::nullopt);
  // A character outside the page is dropped rather than replaced, so only "az" is left.
  EXPECT_EQ(plat::Utf8ToCp1252("a\xCE\xB1z"), "az");
  for (int bad : {-1, 256}) EXPECT_THROW(plat::Chr(bad), RuntimeError);
}

// A bad sequence yields one U+FFFD for each byte it spends. An overlong form or a surrogate never
// starts a valid sequence, so each of its bytes becomes a replacement. A sequence that is cut
// short becomes one replacement, and the character after it is kept.
TEST(Cp1252, InvalidUtf8BecomesReplacementCharacters) {
  struct Case { const char* utf8; std::u32string expected; };
  const Case cases[] = {
      {"h\xC3\xA9", U"hé"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xE2\x82" "A", U"\uFFFDA"},             // cut short, next character kept
      {"\x80z", U"\uFFFDz"},
      {"\xE2\x82", U"\uFFFD"},
  };
  for (const Case& c : cases) {
    auto decoded = plat::DecodeUtf8(c.utf8);
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.utf8;
  }
}

// Equal seeds give equal sequences, and a different seed gives at least one different draw. Over
// 10000 draws, each falls in [0, 1) and the mean lies within 0.02 of 0.5.
TEST(Random, SeededSequenceIsRepeatableUniformAndStirredByRandomize) {
  plat::Random a(42), b(42), c(43);
  double sum = 0;
  bool differs = false;
  for (int i = 0; i < 10000; ++i) {
    double x = a.Next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    EXPECT_EQ(x, b.Next());
    differs = differs || x != c.Next();
    sum += x;
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);

  // Mixing the same pass count twice in a row still gives two different draws, and the
  // same history gives the same draws.
  a.Seed(7);
  b.Seed(7);
  a.Randomize(1000);
  double first = a.Next();
  a.Randomize(1000);
  EXPECT_NE(first, a.Next());
  // At this point b has had exactly the history a had before `first`: a seed of 7 and one
  // Randomize(1000).
  b.Randomize(1000);
  EXPECT_EQ(first, b.Next());
}

// The expected format is eight characters, "HH:MM:SS". Sixty seconds is allowed, which leaves room
// for a leap second.
TEST(Clock, TimeTextIsTwentyFourHourWithSecondsLast) {
  const std::string text = plat::TimeText();
  ASSERT_EQ(text.size(), 8u) << text;
  EXPECT_EQ(text[2], ':');
  EXPECT_EQ(text[5], ':');
  EXPECT_LE(plat::TextToNumber(text.substr(0, 2)), 23);
  int seconds = plat::SecondsOf(text);
  EXPECT_GE(seconds, 0);
  EXPECT_LE(seconds, 60);
  EXPECT_EQ(plat::SecondsOf("13:05:07"), 7);
  // The one-digit hour shows that SecondsOf does not need two digits before the first colon.
  // Letters in the seconds field throw.
  EXPECT_EQ(plat::SecondsOf("9:05:59"), 59);
  EXPECT_THROW(plat::SecondsOf("12:00:xx"), RuntimeError);
}

}  // namespace
