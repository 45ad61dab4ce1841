#include "platform/web_keys.h"

#include "platform/key_table.h"

namespace plat {

namespace {

// The one character a KeyboardEvent's `key` holds (UTF-8), or 0 for none or a key's name.
char32_t OneCharacter(std::string_view key) {
  if (key.empty()) return 0;
  const auto byte = [&key](size_t i) { return static_cast<unsigned char>(key[i]); };
  const unsigned char lead = byte(0);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || key.size() != length) return 0;
  if (length == 1) return lead;
  char32_t character = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    character = (character << 6) | (byte(i) & 0x3F);
  }
  return character;
}

// Letters without Shift or Caps Lock, as the table's rule takes them.
char32_t Unshifted(char32_t character) {
  return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

// What the page knows the layout puts on the key at a usage, as the table's rules take it.
std::function<char32_t(int)> CharacterAt(const std::function<char32_t(std::string_view code)>& layoutAt) {
  return [&layoutAt](int usage) -> char32_t {
    const KeyRow* row = KeyOfUsage(usage);
    return row != nullptr && !row->code.empty() && layoutAt ? Unshifted(layoutAt(row->code)) : 0;
  };
}

}  // namespace

int VirtualKeyFromDom(std::string_view code, std::string_view key,
                      const std::function<char32_t(std::string_view code)>& layoutAt) {
  const KeyRow* pressed = KeyOfCode(code);
  if (pressed == nullptr) return 0;
  const auto characterAt = CharacterAt(layoutAt);
  char32_t character = characterAt(pressed->usage);
  if (character == 0) character = Unshifted(OneCharacter(key));
  if (character == 0 && pressed->code.starts_with("Key")) return pressed->virtualKey;
  return VirtualKeyOf(pressed->usage, character, characterAt);
}

std::string KeyNameFromDom(int virtualKey, const std::function<char32_t(std::string_view code)>& layoutAt) {
  return KeyNameOf(virtualKey, CharacterAt(layoutAt));
}

}  // namespace plat
