// The table of keys that every back end reads: one row per key, found by its USB usage or
// by its KeyboardEvent.code name, and the layout rule in the browser's terms. (The same rule
// in SDL's terms, over six keyboard layouts, is in sdl_backend_test.cpp.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/key_table.h"

namespace plat {
namespace {

TEST(KeyTable, EveryKeyHasItsOwnUsageAndCodeAndANameAndIsFoundByBoth) {
  std::set<std::string_view> codes;
  int lastUsage = 0;
  for (const KeyRow& key : KeyTable()) {
    EXPECT_GT(key.usage, lastUsage) << "rows out of order or twice at " << key.name;
    lastUsage = key.usage;
    EXPECT_FALSE(key.name.empty()) << key.usage;
    EXPECT_GT(key.virtualKey, 0) << key.name;
    EXPECT_EQ(KeyOfUsage(key.usage), &key) << key.name;
    if (key.code.empty()) continue;
    EXPECT_TRUE(codes.insert(key.code).second) << key.code << " twice";
    EXPECT_EQ(KeyOfCode(key.code), &key) << key.code;
  }
  EXPECT_EQ(KeyOfUsage(0), nullptr);
  EXPECT_EQ(KeyOfUsage(176), nullptr);  // the keypad's 00: no code
  EXPECT_EQ(KeyOfCode(""), nullptr);
  EXPECT_EQ(KeyOfCode("NoSuchKey"), nullptr);
}

TEST(KeyTable, KeysByTheirBrowserNames) {
  struct Case {
    std::string_view code;
    int usage, virtualKey;
    std::string_view name;
  };
  const Case cases[] = {
      {"KeyA", 4, 65, "A"},           {"Digit1", 30, 49, "1"},
      {"Digit0", 39, 48, "0"},        {"Space", 44, 32, "Space"},
      {"ArrowLeft", 80, 37, "Left"},  {"ArrowDown", 81, 40, "Down"},
      {"Escape", 41, 27, "Escape"},   {"Pause", 72, 19, "Pause"},
      {"NumpadEnter", 88, 13, "Num Enter"}, {"Numpad5", 93, 101, "Num 5"},
      {"IntlBackslash", 100, 226, "<"},     {"IntlYen", 137, 223, "Yen"},
      {"F24", 115, 135, "F24"},       {"ShiftRight", 229, 16, "Right Shift"},
  };
  for (const Case& c : cases) {
    const KeyRow* key = KeyOfCode(c.code);
    ASSERT_NE(key, nullptr) << c.code;
    EXPECT_EQ(key->usage, c.usage) << c.code;
    EXPECT_EQ(key->virtualKey, c.virtualKey) << c.code;
    EXPECT_EQ(key->name, c.name) << c.code;
  }
}

// What a French keyboard prints on some keys, by usage, as a browser would learn it.
char32_t French(int usage) {
  switch (usage) {
    case 4: return 'q';    // KeyA
    case 20: return 'a';   // KeyQ
    case 16: return ',';   // KeyM
    case 51: return 'm';   // Semicolon
    case 54: return ';';   // Comma
    case 30: return '&';   // Digit1
    default: return 0;
  }
}

TEST(KeyTable, ThePlaceAndTheLayoutsCharacterGiveTheCode) {
  struct Case {
    std::string_view code;
    char32_t character;
    int want;
  };
  const Case cases[] = {
      {"KeyQ", 'a', 65},        // letters as the layout names them
      {"Semicolon", 'm', 77},   // a letter on a punctuation key too
      {"Digit1", '&', 49},      // the digit row by its place
      {"KeyM", ',', 223},       // "," on a letter key, while the US "," key keeps ";" (188)
      {"Comma", ';', 188},      // punctuation elsewhere by its place
      {"KeyA", 0x444, 65},      // a Cyrillic letter keeps its place
      {"ArrowLeft", 0, 37},     // a key that prints nothing
      {"KeyA", 0, 0},           // a letter key that prints nothing has no code
  };
  for (const Case& c : cases) {
    const KeyRow* key = KeyOfCode(c.code);
    ASSERT_NE(key, nullptr) << c.code;
    EXPECT_EQ(VirtualKeyOf(key->usage, c.character, French), c.want) << c.code;
  }
}

}  // namespace
}  // namespace plat
