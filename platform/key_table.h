// The keys of a keyboard, one row per physical key, and the rule that gives a key press
// its Windows virtual-key code (the code the key file keeps). Every back end reads keys
// through this table: SDL reports a key by its USB usage, a browser by its
// KeyboardEvent.code name.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace plat {

struct KeyRow {
  // The key's USB HID usage on the keyboard page, which is also SDL's scan code. Media and
  // browser keys, which USB puts on other pages, take SDL's own numbers (257 and up).
  int usage;
  // Its KeyboardEvent.code name ("KeyA", "ArrowLeft", "NumpadEnter"); empty for a key that
  // browsers report under another key's name or not at all.
  std::string_view code;
  int virtualKey;         // its Windows virtual-key code
  std::string_view name;  // what the player reads for it ("Left", "Space", "Num 5")
};

// Every key the game has a code for, in the order of their usages.
std::span<const KeyRow> KeyTable();
// The row of a usage, or of a KeyboardEvent.code name; null when the table has none.
const KeyRow* KeyOfUsage(int usage);
const KeyRow* KeyOfCode(std::string_view code);

// The virtual-key code of a press of the key at `usage`, on which the keyboard layout puts
// `character` (its Unicode code point without Shift, letters in lower case; 0 when the key
// prints nothing). Letters go by the letter the layout names; the digit row and every other
// key go by their place, whatever the layout prints there. Punctuation on a letter key
// depends on what the layout puts on other keys: `characterAt` gives the character the
// layout puts on the key at a usage (0: none). 0 for a key the game has no code for.
int VirtualKeyOf(int usage, char32_t character, const std::function<char32_t(int usage)>& characterAt);

// What the player reads for a key code, UTF-8: what the keyboard layout `characterAt`
// prints on the key that gives `virtualKey`, in capitals ("X", "É", "&"), or the table's
// name for a key that prints no character ("Left", "Space", "F1"). A code that no key of
// the layout gives is named as the first key of the table with that code; "" when the
// table has none.
std::string KeyNameOf(int virtualKey, const std::function<char32_t(int usage)>& characterAt);
// The table's own name of the first key with `virtualKey` ("Left", "Y"), as a US keyboard
// names it: "" when the table has none.
std::string_view PlainKeyName(int virtualKey);

// What a US keyboard prints on the key at `usage` without Shift (0: nothing). The headless
// back end types and names keys with it.
char32_t UsLayout(int usage);

}  // namespace plat
