// The browser's floating-point to_chars and from_chars, from the C library's printf and
// strtod (both exact in the browser's C library): the same texts and values as the
// desktop's standard library gives.
#include "platform/float_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace plat {

namespace {

std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(const char* first, const char* last, const char* word) {
  const size_t n = std::strlen(word);
  if (static_cast<size_t>(last - first) < n) return false;
  for (size_t i = 0; i < n; ++i)
    if ((first[i] | 0x20) != word[i]) return false;
  return true;
}

// How much of [first, last) a general-format number takes (no sign): digits with an
// optional point and fraction, then an exponent only when it is whole; 0 for none.
size_t NumberLength(const char* first, const char* last) {
  const char* p = first;
  size_t digits = 0;
  while (p < last && IsDigit(*p)) ++p, ++digits;
  if (p < last && *p == '.') {
    ++p;
    while (p < last && IsDigit(*p)) ++p, ++digits;
  }
  if (digits == 0) return 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    if (q < last && IsDigit(*q)) {
      while (q < last && IsDigit(*q)) ++q;
      p = q;
    }
  }
  return static_cast<size_t>(p - first);
}

}  // namespace

std::to_chars_result FixedToChars(char* first, char* last, double value) {
  if (std::isnan(value)) return Put(first, last, std::signbit(value) ? "-nan" : "nan");
  if (std::isinf(value)) return Put(first, last, value < 0 ? "-inf" : "inf");
  // The shortest digits that read back the same, written without an exponent.
  for (int precision = 0; precision <= 1074; ++precision) {
    char text[1200];
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    if (std::strtod(text, nullptr) == value) return Put(first, last, text);
  }
  return {last, std::errc::value_too_large};
}

std::to_chars_result FloatToChars(char* first, char* last, double value) {
  if (std::isnan(value) || std::isinf(value)) return FixedToChars(first, last, value);
  if (value == 0) return Put(first, last, std::signbit(value) ? "-0" : "0");
  // The shortest significant digits that read back the same...
  char scientific[64];
  for (int precision = 0; precision <= 16; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  // ...as "d.ddde+XX", then the fixed form of the same digits; the shorter wins, the fixed
  // one on a tie.
  std::string sci = scientific;
  const size_t e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  const int exponent = std::atoi(sci.c_str() + e + 1);
  const bool negative = mantissa[0] == '-';
  std::string digits;
  for (char c : mantissa)
    if (IsDigit(c)) digits += c;
  std::string fixed = negative ? "-" : "";
  const int point = exponent + 1;  // digits before the point
  if (point <= 0) {
    fixed += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (static_cast<size_t>(point) >= digits.size()) {
    fixed += digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    fixed += digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  }
  return Put(first, last, fixed.size() <= sci.size() ? fixed : sci);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  size_t length = NumberLength(p, last);
  if (length == 0) {
    // inf, infinity, nan and nan(letters, digits and _)
    if (StartsWithNoCase(p, last, "infinity")) length = 8;
    else if (StartsWithNoCase(p, last, "inf")) length = 3;
    else if (StartsWithNoCase(p, last, "nan")) {
      length = 3;
      const char* q = p + 3;
      if (q < last && *q == '(') {
        ++q;
        while (q < last && (IsDigit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
        if (q < last && *q == ')') length = static_cast<size_t>(q + 1 - p);
      }
    }
    if (length == 0) return {first, std::errc::invalid_argument};
  }
  const std::string text(p, length);
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  const char* end = p + length;
  if (errno == ERANGE && (std::isinf(read) || read == 0)) return {end, std::errc::result_out_of_range};
  value = negative ? -read : read;
  return {end, std::errc()};
}

}  // namespace plat
