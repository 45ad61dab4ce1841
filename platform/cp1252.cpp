/*
 * Converts between single-byte Windows-1252 texts and Unicode code points. Bytes 0x80..0x9F go
 * through the 32-entry table, and every other byte is its own code point. Game text goes out to
 * UTF-8 through AppendUtf8. Typed UTF-8 comes back through DecodeUtf8 and is then narrowed byte by
 * byte, with characters the page lacks dropped.
 */
#include "platform/cp1252.h"

#include <array>

#include "platform/errors.h"

namespace plat {
namespace {

// Code points of the bytes 0x80..0x9F; every other byte is its own code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Picks the shortest UTF-8 form by range, for example U+00E9 gives 0xC3 (0xC0 | 3) then 0xA9 (0x80
// | 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::optional<std::uint8_t> Cp1252FromCodepoint(char32_t codepoint) {
  // Only 0x80..0x9F differ from their code points, so everything else maps straight across without
  // a table search.
  if (codepoint < 0x80 || (codepoint >= 0xA0 && codepoint <= 0xFF)) {
    return static_cast<std::uint8_t>(codepoint);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    // The table index is the offset from 0x80, so the entry at i is the byte 0x80 + i.
    if (kHighControls[i] == codepoint) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

char32_t CodepointFromCp1252(std::uint8_t byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

std::string CodepointToUtf8(char32_t codepoint) {
  std::string out;
  AppendUtf8(out, codepoint);
  return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The cast to uint8_t matters where char is signed; otherwise bytes from 0x80 up would widen to
  // negative values.
  for (char c : text) AppendUtf8(out, CodepointFromCp1252(static_cast<std::uint8_t>(c)));
  return out;
}

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  const std::size_t n = utf8.size();
  auto byteAt = [&](std::size_t k) { return static_cast<std::uint8_t>(utf8[k]); };
  while (i < n) {
    std::uint8_t lead = byteAt(i);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    std::size_t length;
    char32_t cp;
    // The range the first continuation byte may take; it rules out overlong forms,
    // surrogates and values past U+10FFFF.
    std::uint8_t low = 0x80, high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up, like stray
    // continuation bytes, fall through to the replacement below.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, cp = lead & 0x0F;
      // Example: ED A0 80 would decode to the surrogate U+D800, so after ED the first continuation
      // byte must stay at or below 0x9F.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // Each invalid lead byte costs exactly one U+FFFD and one byte of input.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Take continuation bytes while they fit; a sequence cut short is replaced as one
    // unit and the byte that broke it starts the next character.
    std::size_t k = 1;
    bool valid = true;
    for (; k < length; ++k) {
      if (i + k >= n) {
        valid = false;
        break;
      }
      std::uint8_t b = byteAt(i + k);
      std::uint8_t lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
      if (b < lo || b > hi) {
        valid = false;
        break;
      }
      // Each continuation byte adds six bits, so E2 82 AC builds 0x2, then 0x82, then 0x20AC.
      cp = (cp << 6) | (b & 0x3F);
    }
    out.push_back(valid ? cp : 0xFFFD);
    // On a break, k points at the offending byte, so it is read again as a lead. For example, E2
    // 41 gives U+FFFD and then 'A'.
    i += k;
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (auto byte = Cp1252FromCodepoint(cp)) out += static_cast<char>(*byte);
  }
  return out;
}

// The cast goes through uint8_t so that bytes 0x80..0xFF give 128..255 rather than negative codes.
int Asc(char c) { return static_cast<std::uint8_t>(c); }

char Chr(int code) {
  if (code < 0 || code > 255) throw RuntimeError("Invalid procedure call or argument");
  return static_cast<char>(static_cast<std::uint8_t>(code));
}

}  // namespace plat
