// The table of keys that every back end reads: one row per key, found by its USB usage or
// by its KeyboardEvent.code name, and the layout rule in the browser's terms. (The same rule
// in SDL's terms, over six keyboard layouts, is in sdl_backend_test.cpp.)
#include <gtest/gtest.h>

#include <functional>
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

// What the player reads for a key code: what the layout prints on the key that gives it,
// in capitals, or the table's name for a key that prints nothing.
TEST(KeyTable, AKeyIsNamedAsTheLayoutPrintsIt) {
  const auto french = [](int usage) { return French(usage) != 0 ? French(usage) : usage == 31 ? 0xE9 : UsLayout(usage); };
  const auto russian = [](int usage) -> char32_t { return usage == 27 ? 0x447 : UsLayout(usage); };  // KeyX: che
  struct Case {
    const char* layout;
    std::function<char32_t(int)> characterAt;
    int virtualKey;
    std::string name;
  };
  const Case cases[] = {
      {"US", UsLayout, 37, "Left"},     {"US", UsLayout, 88, "X"},       {"US", UsLayout, 32, "Space"},
      {"US", UsLayout, 13, "Enter"},    {"US", UsLayout, 27, "Escape"},  {"US", UsLayout, 46, "Delete"},
      {"US", UsLayout, 189, "-"},       {"US", UsLayout, 96, "Num 0"},   {"US", UsLayout, 112, "F1"},
      {"US", UsLayout, 223, "Yen"},     // no key prints it: the key that has the code by its place
      {"French", french, 65, "A"},      // on the key where a US keyboard has Q
      {"French", french, 81, "Q"},      {"French", french, 50, "\xC3\x89"},  // e acute, in capitals
      {"French", french, 49, "&"},      {"French", french, 77, "M"},
      {"French", french, 223, ","},     // the layout's own key
      {"French", french, 188, ";"},
      {"Russian", russian, 88, "\xD0\xA7"},  // che, in capitals
      {"US", UsLayout, 150, ""},        {"US", UsLayout, 0, ""},  // no key has these codes
  };
  for (const Case& c : cases) EXPECT_EQ(KeyNameOf(c.virtualKey, c.characterAt), c.name) << c.layout << " " << c.virtualKey;
  EXPECT_EQ(PlainKeyName(37), "Left");
  EXPECT_EQ(PlainKeyName(13), "Enter");  // the main Enter before the keypad's
  EXPECT_EQ(PlainKeyName(150), "");
}

}  // namespace
}  // namespace plat
