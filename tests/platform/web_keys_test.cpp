// The browser's keys: KeyboardEvent.code and .key, read through the table of keys, give the
// Windows virtual-key codes the desktop gives the same keys on the same layout.
#include "platform/web_keys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct KeyCase {
  const char* code;
  const char* key;
  int want;
};

TEST(WebKeys, EachKeyHasTheDesktopsCode) {
  const KeyCase cases[] = {
      {"KeyA", "a", 'A'},
      {"KeyP", "P", 'P'},                 // with Shift
      {"KeyQ", "a", 'A'},                 // French layout: the letter the layout gives
      {"Semicolon", "m", 'M'},            // French M, where a US keyboard has ;
      {"KeyW", "\xD1\x86", 'W'},          // Russian: the Latin letter of the same key
      {"KeyM", ",", 223},                 // French ",": the layout's own key
      {"KeyX", "Dead", 'X'},              // a dead key: its place
      {"Digit1", "&", '1'},               // the digit row by place
      {"Digit0", "0", '0'},
      {"Numpad5", "5", 101},
      {"NumpadEnter", "Enter", 13},
      {"F1", "F1", 112},
      {"F24", "F24", 135},
      {"ArrowLeft", "ArrowLeft", 37},
      {"ArrowDown", "ArrowDown", 40},
      {"Space", " ", 32},
      {"Pause", "Pause", 19},
      {"Escape", "Escape", 27},
      {"Backspace", "Backspace", 8},
      {"IntlBackslash", "<", 226},
      {"Quote", "'", 222},
      {"Unidentified", "", 0},
      {"F25", "F25", 0},
      {"", "", 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(plat::VirtualKeyFromDom(c.code, c.key), c.want) << c.code << " " << c.key;
}

// What the page knows of two layouts without Shift, by KeyboardEvent.code.
char32_t French(std::string_view code) {
  if (code == "KeyQ") return 'a';
  if (code == "KeyM") return ',';
  if (code == "Semicolon") return 'm';
  if (code == "Comma") return ';';
  return 0;
}
char32_t Dvorak(std::string_view code) {
  if (code == "KeyW") return ',';
  if (code == "Comma") return 'w';
  return 0;
}

// A press with Shift gives another character; the layout the page knows says what the key
// gives without it, so a key keeps one code whether Shift is held or not.
TEST(WebKeys, TheLayoutThePageKnowsGoesBeforeWhatThePressGives) {
  EXPECT_EQ(plat::VirtualKeyFromDom("KeyQ", "A", French), 'A');
  EXPECT_EQ(plat::VirtualKeyFromDom("KeyM", "?", French), 223);       // "," where other layouts have M
  EXPECT_EQ(plat::VirtualKeyFromDom("Semicolon", "M", French), 'M');
  EXPECT_EQ(plat::VirtualKeyFromDom("KeyW", "<", Dvorak), 188);       // "," takes the code its US key leaves free
  EXPECT_EQ(plat::VirtualKeyFromDom("KeyW", ",", nullptr), 223);      // unknown: the layout's own key
  EXPECT_EQ(plat::VirtualKeyFromDom("ArrowLeft", "ArrowLeft", French), 37);
}

// The key dialog names a binding as the layout the page knows prints its key, as the
// desktop does with SDL's layout; the table's own name where the layout says nothing.
TEST(WebKeys, AKeyIsNamedAsTheLayoutThePageKnowsPrintsIt) {
  const auto frenchE = [](std::string_view code) -> char32_t { return code == "Digit2" ? U'\u00e9' : French(code); };
  EXPECT_EQ(plat::KeyNameFromDom('A', frenchE), "A");     // the French A, on the US Q key
  EXPECT_EQ(plat::KeyNameFromDom('M', frenchE), "M");
  EXPECT_EQ(plat::KeyNameFromDom('2', frenchE), "\xC3\x89");  // É
  EXPECT_EQ(plat::KeyNameFromDom(37, frenchE), "Left");
  EXPECT_EQ(plat::KeyNameFromDom(32, nullptr), "Space");
  EXPECT_EQ(plat::KeyNameFromDom(150, French), "");       // no key gives it
}

}  // namespace
