#include "platform/web_keys.h"

#include <array>

namespace plat {

namespace {

struct NamedKey {
  std::string_view code;
  int key;
};

// Keys by place, with the codes the desktop gives the same keys.
constexpr std::array kKeysByPlace = {
    NamedKey{"Cancel", 3},           NamedKey{"Backspace", 8},        NamedKey{"Tab", 9},
    NamedKey{"NumpadClear", 12},     NamedKey{"Enter", 13},           NamedKey{"NumpadEnter", 13},
    NamedKey{"ShiftLeft", 16},       NamedKey{"ShiftRight", 16},      NamedKey{"ControlLeft", 17},
    NamedKey{"ControlRight", 17},    NamedKey{"AltLeft", 18},         NamedKey{"AltRight", 18},
    NamedKey{"Pause", 19},           NamedKey{"CapsLock", 20},        NamedKey{"Lang1", 21},
    NamedKey{"Lang2", 25},           NamedKey{"Escape", 27},          NamedKey{"Convert", 28},
    NamedKey{"NonConvert", 29},      NamedKey{"Space", 32},           NamedKey{"PageUp", 33},
    NamedKey{"PageDown", 34},        NamedKey{"End", 35},             NamedKey{"Home", 36},
    NamedKey{"ArrowLeft", 37},       NamedKey{"ArrowUp", 38},         NamedKey{"ArrowRight", 39},
    NamedKey{"ArrowDown", 40},       NamedKey{"Select", 41},          NamedKey{"PrintScreen", 44},
    NamedKey{"Insert", 45},          NamedKey{"Delete", 46},          NamedKey{"Help", 47},
    NamedKey{"MetaLeft", 91},        NamedKey{"MetaRight", 92},       NamedKey{"ContextMenu", 93},
    NamedKey{"Sleep", 95},           NamedKey{"NumpadMultiply", 106}, NamedKey{"NumpadAdd", 107},
    NamedKey{"NumpadSubtract", 109}, NamedKey{"NumpadDecimal", 110},  NamedKey{"NumpadDivide", 111},
    NamedKey{"NumLock", 144},        NamedKey{"ScrollLock", 145},     NamedKey{"NumpadEqual", 146},
    NamedKey{"BrowserBack", 166},    NamedKey{"BrowserForward", 167}, NamedKey{"BrowserRefresh", 168},
    NamedKey{"BrowserStop", 169},    NamedKey{"BrowserSearch", 170},  NamedKey{"BrowserFavorites", 171},
    NamedKey{"BrowserHome", 172},    NamedKey{"AudioVolumeMute", 173}, NamedKey{"AudioVolumeDown", 174},
    NamedKey{"AudioVolumeUp", 175},  NamedKey{"MediaTrackNext", 176}, NamedKey{"MediaTrackPrevious", 177},
    NamedKey{"MediaStop", 178},      NamedKey{"MediaPlayPause", 179}, NamedKey{"LaunchMail", 180},
    NamedKey{"MediaSelect", 181},    NamedKey{"LaunchApp1", 182},     NamedKey{"LaunchApp2", 183},
    NamedKey{"Semicolon", 186},      NamedKey{"Equal", 187},          NamedKey{"Comma", 188},
    NamedKey{"Minus", 189},          NamedKey{"Period", 190},         NamedKey{"Slash", 191},
    NamedKey{"Backquote", 192},      NamedKey{"IntlRo", 193},         NamedKey{"NumpadComma", 194},
    NamedKey{"BracketLeft", 219},    NamedKey{"Backslash", 220},      NamedKey{"BracketRight", 221},
    NamedKey{"Quote", 222},          NamedKey{"IntlYen", 223},        NamedKey{"IntlBackslash", 226},
    NamedKey{"Lang3", 241},          NamedKey{"KanaMode", 242},       NamedKey{"Lang4", 242},
    NamedKey{"Lang5", 243},
};

// The number after `prefix` in `code` ("F12" -> 12), or -1.
int NumberAfter(std::string_view code, std::string_view prefix) {
  if (code.size() <= prefix.size() || code.substr(0, prefix.size()) != prefix) return -1;
  int n = 0;
  for (char c : code.substr(prefix.size())) {
    if (c < '0' || c > '9' || n > 100) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

int VirtualKeyFromDom(std::string_view code, std::string_view key) {
  // Letters as the layout names them.
  if (key.size() == 1 && IsLatinLetter(key[0])) return key[0] & ~0x20;
  const bool letterKey = code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z';
  if (letterKey) {
    // A letter of another script (one character, more than one byte): the Latin letter of
    // the same key, so the player's keys keep working.
    const bool otherScript = !key.empty() && static_cast<unsigned char>(key[0]) >= 0xC0 && key.size() <= 4;
    if (otherScript) return code[3];
    // Punctuation on a letter key (the French ","): the code kept for a layout's own key.
    if (key.size() == 1 && key[0] > ' ') return 223;
    return code[3];  // a dead key or nothing given: the key's place
  }
  if (int n = NumberAfter(code, "Digit"); n >= 0 && n <= 9) return '0' + n;
  if (int n = NumberAfter(code, "Numpad"); n >= 0 && n <= 9) return 96 + n;
  if (int n = NumberAfter(code, "F"); n >= 1 && n <= 24) return 111 + n;
  for (const NamedKey& k : kKeysByPlace)
    if (k.code == code) return k.key;
  return 0;
}

}  // namespace plat
