// The game's character set: Windows-1252, one byte per character. Texts stay in it
// everywhere; UTF-8 appears only where text meets the screen or the keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The byte for a Unicode code point, or nothing when the page has no such character.
// The five bytes the page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control code points of the same value, both ways.
std::optional<std::uint8_t> Cp1252FromCodepoint(char32_t codepoint);
char32_t CodepointFromCp1252(std::uint8_t byte);

// A game text as UTF-8, for display.
std::string Cp1252ToUtf8(std::string_view text);
// One code point as UTF-8.
std::string CodepointToUtf8(char32_t codepoint);

// UTF-8 as code points; every invalid sequence (overlong forms, surrogates, values past
// U+10FFFF, stray or missing continuation bytes) becomes one U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

// Typed UTF-8 as a game text; characters the page does not hold are left out.
std::string Utf8ToCp1252(std::string_view utf8);

// The code 0..255 of a character, and the character of a code (RuntimeError outside 0..255).
int Asc(char c);
char Chr(int code);

}  // namespace plat
