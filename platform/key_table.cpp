#include "platform/key_table.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <iterator>

#include "platform/cp1252.h"

namespace plat {

namespace {

// {usage, KeyboardEvent.code, virtual-key code, the player's name}, by usage.
constexpr KeyRow kKeys[] = {
    // Letters: these codes are their places, for layouts whose letters are not Latin ones.
    {4, "KeyA", 65, "A"}, {5, "KeyB", 66, "B"}, {6, "KeyC", 67, "C"}, {7, "KeyD", 68, "D"},
    {8, "KeyE", 69, "E"}, {9, "KeyF", 70, "F"}, {10, "KeyG", 71, "G"}, {11, "KeyH", 72, "H"},
    {12, "KeyI", 73, "I"}, {13, "KeyJ", 74, "J"}, {14, "KeyK", 75, "K"}, {15, "KeyL", 76, "L"},
    {16, "KeyM", 77, "M"}, {17, "KeyN", 78, "N"}, {18, "KeyO", 79, "O"}, {19, "KeyP", 80, "P"},
    {20, "KeyQ", 81, "Q"}, {21, "KeyR", 82, "R"}, {22, "KeyS", 83, "S"}, {23, "KeyT", 84, "T"},
    {24, "KeyU", 85, "U"}, {25, "KeyV", 86, "V"}, {26, "KeyW", 87, "W"}, {27, "KeyX", 88, "X"},
    {28, "KeyY", 89, "Y"}, {29, "KeyZ", 90, "Z"},
    // The digit row, whatever the layout prints on it (a French keyboard puts & é " ' ( -
    // è _ ç à there and the digits on Shift).
    {30, "Digit1", 49, "1"}, {31, "Digit2", 50, "2"}, {32, "Digit3", 51, "3"}, {33, "Digit4", 52, "4"},
    {34, "Digit5", 53, "5"}, {35, "Digit6", 54, "6"}, {36, "Digit7", 55, "7"}, {37, "Digit8", 56, "8"},
    {38, "Digit9", 57, "9"}, {39, "Digit0", 48, "0"},
    {40, "Enter", 13, "Enter"},
    {41, "Escape", 27, "Escape"},
    {42, "Backspace", 8, "Backspace"},
    {43, "Tab", 9, "Tab"},
    {44, "Space", 32, "Space"},
    // Punctuation, named as a US keyboard prints it.
    {45, "Minus", 189, "-"},
    {46, "Equal", 187, "="},
    {47, "BracketLeft", 219, "["},
    {48, "BracketRight", 221, "]"},
    {49, "Backslash", 220, "\\"},
    {50, "", 220, "#"},  // the same key where a keyboard has the larger Enter; browsers call it Backslash
    {51, "Semicolon", 186, ";"},
    {52, "Quote", 222, "'"},
    {53, "Backquote", 192, "`"},
    {54, "Comma", 188, ","},
    {55, "Period", 190, "."},
    {56, "Slash", 191, "/"},
    {57, "CapsLock", 20, "Caps Lock"},
    {58, "F1", 112, "F1"}, {59, "F2", 113, "F2"}, {60, "F3", 114, "F3"}, {61, "F4", 115, "F4"},
    {62, "F5", 116, "F5"}, {63, "F6", 117, "F6"}, {64, "F7", 118, "F7"}, {65, "F8", 119, "F8"},
    {66, "F9", 120, "F9"}, {67, "F10", 121, "F10"}, {68, "F11", 122, "F11"}, {69, "F12", 123, "F12"},
    {70, "PrintScreen", 44, "Print Screen"},
    {71, "ScrollLock", 145, "Scroll Lock"},
    {72, "Pause", 19, "Pause"},
    {73, "Insert", 45, "Insert"},
    {74, "Home", 36, "Home"},
    {75, "PageUp", 33, "Page Up"},
    {76, "Delete", 46, "Delete"},
    {77, "End", 35, "End"},
    {78, "PageDown", 34, "Page Down"},
    {79, "ArrowRight", 39, "Right"},
    {80, "ArrowLeft", 37, "Left"},
    {81, "ArrowDown", 40, "Down"},
    {82, "ArrowUp", 38, "Up"},
    {83, "NumLock", 144, "Num Lock"},
    {84, "NumpadDivide", 111, "Num /"},
    {85, "NumpadMultiply", 106, "Num *"},
    {86, "NumpadSubtract", 109, "Num -"},
    {87, "NumpadAdd", 107, "Num +"},
    {88, "NumpadEnter", 13, "Num Enter"},
    {89, "Numpad1", 97, "Num 1"}, {90, "Numpad2", 98, "Num 2"}, {91, "Numpad3", 99, "Num 3"},
    {92, "Numpad4", 100, "Num 4"}, {93, "Numpad5", 101, "Num 5"}, {94, "Numpad6", 102, "Num 6"},
    {95, "Numpad7", 103, "Num 7"}, {96, "Numpad8", 104, "Num 8"}, {97, "Numpad9", 105, "Num 9"},
    {98, "Numpad0", 96, "Num 0"},
    {99, "NumpadDecimal", 110, "Num ."},
    {100, "IntlBackslash", 226, "<"},  // beside the left Shift, where a keyboard has one there
    {101, "ContextMenu", 93, "Menu"},
    {103, "NumpadEqual", 146, "Num ="},
    {104, "F13", 124, "F13"}, {105, "F14", 125, "F14"}, {106, "F15", 126, "F15"}, {107, "F16", 127, "F16"},
    {108, "F17", 128, "F17"}, {109, "F18", 129, "F18"}, {110, "F19", 130, "F19"}, {111, "F20", 131, "F20"},
    {112, "F21", 132, "F21"}, {113, "F22", 133, "F22"}, {114, "F23", 134, "F23"}, {115, "F24", 135, "F24"},
    {116, "Open", 43, "Execute"},
    {117, "Help", 47, "Help"},
    {118, "", 93, "Menu"},
    {119, "Select", 41, "Select"},
    {120, "", 169, "Stop"},
    {127, "AudioVolumeMute", 173, "Mute"},
    {128, "AudioVolumeUp", 175, "Volume Up"},
    {129, "AudioVolumeDown", 174, "Volume Down"},
    {133, "NumpadComma", 194, "Num ,"},  // the Brazilian keypad's second dot
    {135, "IntlRo", 193, "Ro"},          // Japanese ro, Brazilian /?
    {136, "KanaMode", 242, "Katakana/Hiragana"},
    // The Japanese yen key: Windows gives it 220, but a Japanese keyboard has its ] on the
    // key that is 220 here, so the yen key takes the code kept for a layout's own key.
    {137, "IntlYen", 223, "Yen"},
    {138, "Convert", 28, "Henkan"},
    {139, "NonConvert", 29, "Muhenkan"},
    {144, "Lang1", 21, "Han/Yeong"},
    {145, "Lang2", 25, "Hanja"},
    {146, "Lang3", 241, "Katakana"},
    {147, "Lang4", 242, "Hiragana"},
    {148, "Lang5", 243, "Zenkaku/Hankaku"},
    {154, "", 44, "Sys Req"},  // Alt+Print Screen
    {155, "Abort", 3, "Cancel"},
    {156, "", 12, "Clear"},
    {158, "", 13, "Return"},
    {159, "", 108, "Separator"},
    {163, "Props", 247, "CrSel"},
    {164, "", 248, "ExSel"},
    {224, "ControlLeft", 17, "Ctrl"},
    {225, "ShiftLeft", 16, "Shift"},
    {226, "AltLeft", 18, "Alt"},
    {227, "MetaLeft", 91, "Super"},
    {228, "ControlRight", 17, "Right Ctrl"},
    {229, "ShiftRight", 16, "Right Shift"},
    {230, "AltRight", 18, "Right Alt"},
    {231, "MetaRight", 92, "Right Super"},
    // SDL's own numbers.
    {257, "", 18, "AltGr"},  // where the layout calls it a mode switch
    {258, "MediaTrackNext", 176, "Next Track"},
    {259, "MediaTrackPrevious", 177, "Previous Track"},
    {260, "MediaStop", 178, "Stop Media"},
    {261, "MediaPlayPause", 179, "Play/Pause"},
    {262, "", 173, "Mute"},
    {263, "MediaSelect", 181, "Media"},
    {264, "", 172, "Web"},
    {265, "LaunchMail", 180, "Mail"},
    {266, "LaunchApp2", 183, "Calculator"},
    {267, "LaunchApp1", 182, "Computer"},
    {268, "BrowserSearch", 170, "Search"},
    {269, "BrowserHome", 172, "Home Page"},
    {270, "BrowserBack", 166, "Back"},
    {271, "BrowserForward", 167, "Forward"},
    {272, "BrowserStop", 169, "Stop Loading"},
    {273, "BrowserRefresh", 168, "Refresh"},
    {274, "BrowserFavorites", 171, "Favorites"},
    {282, "Sleep", 95, "Sleep"},
    {283, "", 182, "App 1"},
    {284, "", 183, "App 2"},
};

constexpr int kUsageA = 4, kUsageZ = 29;
constexpr int kLayoutOwnKey = 223;  // the code Windows keeps for a key of a layout's own

bool IsLatinLetter(char32_t character) { return character >= 'a' && character <= 'z'; }

// The usage of the key that has a punctuation character on a US keyboard, the key whose
// code the character stands for; 0 for any other character.
int HomeOfPunctuation(char32_t character) {
  struct Home {
    char32_t character;
    int usage;
  };
  static constexpr Home kHomes[] = {{';', 51}, {'=', 46}, {',', 54}, {'-', 45}, {'.', 55}, {'/', 56},
                                    {'`', 53}, {'[', 47}, {'\\', 49}, {']', 48}, {'\'', 52}};
  for (const Home& home : kHomes)
    if (home.character == character) return home.usage;
  return 0;
}

// A letter key whose layout gives it a character that is no Latin letter.
int OnLetterKey(int usage, char32_t character, const std::function<char32_t(int)>& characterAt) {
  // Cyrillic, Greek...: such a layout still has A..Z on the same keys, so take the letter by
  // its place and the player's keys keep working.
  if (character >= 128) return KeyOfUsage(usage)->virtualKey;
  if (character <= ' ') return 0;
  // Punctuation on a letter key (the Dvorak ' , . ;) takes the code of the key that has the
  // character on a US keyboard when the layout put a letter there, so that code is free;
  // otherwise (the French "," where other layouts have M, whose key keeps 188 for its ";")
  // the one code left for a layout's own key.
  const int home = HomeOfPunctuation(character);
  if (home != 0 && IsLatinLetter(characterAt(home))) return KeyOfUsage(home)->virtualKey;
  return kLayoutOwnKey;
}

// A character as a key's cap shows it: a letter in capitals, in any script the C library
// knows.
char32_t Capital(char32_t character) {
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  const auto wide = static_cast<wint_t>(character);
  return static_cast<char32_t>(kUnicode != static_cast<locale_t>(0) ? towupper_l(wide, kUnicode) : towupper(wide));
}

// A character that shows as itself on a key's cap: neither a control character, a space
// nor Delete.
bool Prints(char32_t character) { return character > ' ' && character != 0x7F && !(character >= 0x80 && character < 0xA0); }

// The key of the layout that gives `virtualKey`: the first in the table's order (the main
// Enter before the keypad's), else the first of the table with that code; null: none.
const KeyRow* KeyGiving(int virtualKey, const std::function<char32_t(int)>& characterAt) {
  const KeyRow* plain = nullptr;
  for (const KeyRow& key : kKeys) {
    if (VirtualKeyOf(key.usage, characterAt(key.usage), characterAt) == virtualKey) return &key;
    if (plain == nullptr && key.virtualKey == virtualKey) plain = &key;
  }
  return plain;
}

}  // namespace

std::span<const KeyRow> KeyTable() { return kKeys; }

const KeyRow* KeyOfUsage(int usage) {
  const auto found = std::lower_bound(std::begin(kKeys), std::end(kKeys), usage,
                                      [](const KeyRow& key, int u) { return key.usage < u; });
  return found != std::end(kKeys) && found->usage == usage ? found : nullptr;
}

const KeyRow* KeyOfCode(std::string_view code) {
  if (code.empty()) return nullptr;
  for (const KeyRow& key : kKeys)
    if (key.code == code) return &key;
  return nullptr;
}

int VirtualKeyOf(int usage, char32_t character, const std::function<char32_t(int)>& characterAt) {
  // Letters as the layout names them.
  if (IsLatinLetter(character)) return 'A' + static_cast<int>(character - 'a');
  if (usage >= kUsageA && usage <= kUsageZ) return OnLetterKey(usage, character, characterAt);
  // Everything else by its place on the keyboard.
  const KeyRow* key = KeyOfUsage(usage);
  return key != nullptr ? key->virtualKey : 0;
}

std::string KeyNameOf(int virtualKey, const std::function<char32_t(int)>& characterAt) {
  const KeyRow* key = virtualKey > 0 ? KeyGiving(virtualKey, characterAt) : nullptr;
  if (key == nullptr) return "";
  const char32_t character = characterAt(key->usage);
  const bool itsOwn = VirtualKeyOf(key->usage, character, characterAt) == virtualKey;
  if (itsOwn && Prints(character)) return CodepointToUtf8(Capital(character));
  return std::string(key->name);
}

std::string_view PlainKeyName(int virtualKey) {
  for (const KeyRow& key : kKeys)
    if (key.virtualKey == virtualKey) return key.name;
  return "";
}

char32_t UsLayout(int usage) {
  if (usage >= kUsageA && usage <= kUsageZ) return U'a' + static_cast<char32_t>(usage - kUsageA);
  if (usage >= 30 && usage <= 38) return U'1' + static_cast<char32_t>(usage - 30);  // the digit row
  struct Printed {
    int usage;
    char32_t character;
  };
  static constexpr Printed kPrinted[] = {
      {39, '0'},  {40, '\r'}, {41, 0x1B}, {42, '\b'}, {43, '\t'}, {44, ' '},  {45, '-'},  {46, '='},
      {47, '['},  {48, ']'},  {49, '\\'}, {51, ';'},  {52, '\''}, {53, '`'},  {54, ','},  {55, '.'},
      {56, '/'},  {76, 0x7F},
  };
  for (const Printed& p : kPrinted)
    if (p.usage == usage) return p.character;
  return 0;
}

}  // namespace plat
