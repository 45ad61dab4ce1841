// The browser's keys: KeyboardEvent.code and .key to the Windows virtual-key codes the
// desktop gives the same keys.
#include "platform/web_keys.h"

#include <gtest/gtest.h>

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

}  // namespace
