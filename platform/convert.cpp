#include "platform/convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/errors.h"
#include "platform/float_chars.h"

namespace plat {
namespace {

constexpr std::size_t kNoNumber = std::string_view::npos;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipSpaces(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

// Finds the end of a decimal number that starts at text[pos]: an optional sign, digits
// with an optional decimal point (at least one digit in all), then, when asked, an
// optional exponent. kNoNumber when no number starts there.
std::size_t ScanNumber(std::string_view text, std::size_t pos, bool withExponent) {
  std::size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return kNoNumber;
  if (withExponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i;
}

// True when a number that did not fit in a double is too small rather than too large.
// `place` is the decimal place of its first significant digit (value = 0.d... x 10^place).
bool IsTiny(std::string_view unsignedNumber) {
  long long place = 0;
  bool point = false, significant = false;
  std::size_t i = 0;
  for (; i < unsignedNumber.size(); ++i) {
    char c = unsignedNumber[i];
    if (c == '.') {
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;  // the exponent starts here
    if (!significant) {
      if (c == '0') {
        if (point) --place;
        continue;
      }
      significant = true;
    }
    if (!point) ++place;
  }
  long long exponent = 0;
  if (i < unsignedNumber.size()) {
    ++i;  // 'e' or 'E'
    bool negative = false;
    if (unsignedNumber[i] == '+' || unsignedNumber[i] == '-') negative = unsignedNumber[i++] == '-';
    for (; i < unsignedNumber.size(); ++i) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (unsignedNumber[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return place + exponent <= 0;
}

// Converts a number already checked by ScanNumber. An overflowing value throws when
// `overflowThrows`, otherwise it becomes an infinity; an underflowing one becomes zero.
double ConvertScanned(std::string_view number, bool overflowThrows) {
  bool negative = false;
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    negative = number[0] == '-';
    number.remove_prefix(1);
  }
  double value = 0.0;
  auto [end, ec] = FloatFromChars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (IsTiny(number)) {
      value = 0.0;
    } else if (overflowThrows) {
      throw RuntimeError("Overflow");
    } else {
      value = std::numeric_limits<double>::infinity();
    }
  } else if (ec != std::errc() || end != number.data() + number.size()) {
    throw RuntimeError("Type mismatch");
  }
  return negative ? -value : value;
}

// Half-to-even rounding of a finite or infinite value; NaN throws.
double RoundHalfEven(double value) {
  if (std::isnan(value)) throw RuntimeError("Overflow");
  double below = std::floor(value);
  double fraction = value - below;  // exact for every finite double
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

double TextToNumber(std::string_view text) {
  std::size_t first = SkipSpaces(text, 0);
  std::size_t last = text.size();
  while (last > first && text[last - 1] == ' ') --last;
  std::string_view trimmed = text.substr(first, last - first);
  if (ScanNumber(trimmed, 0, true) != trimmed.size()) throw RuntimeError("Type mismatch");
  return ConvertScanned(trimmed, true);
}

std::int16_t RoundToInteger(double value) {
  double rounded = RoundHalfEven(value);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw RuntimeError("Overflow");
  return static_cast<std::int16_t>(rounded);
}

std::int16_t TextToInteger(std::string_view text) { return RoundToInteger(TextToNumber(text)); }

std::int64_t RoundToCount(double value) {
  double rounded = RoundHalfEven(value);
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(rounded >= -kLimit && rounded < kLimit)) throw RuntimeError("Overflow");
  return static_cast<std::int64_t>(rounded);
}

double IntegerPart(double value) { return std::floor(value); }

double LeadingNumber(std::string_view text) {
  std::size_t start = SkipSpaces(text, 0);
  std::size_t end = ScanNumber(text, start, false);
  if (end == kNoNumber) return 0.0;
  return ConvertScanned(text.substr(start, end - start), false);
}

std::string NumberToText(double value) {
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[64];
  std::to_chars_result result;
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) <= 9007199254740992.0) {
    result = FixedToChars(buffer, buffer + sizeof buffer, value);
  } else {
    result = FloatToChars(buffer, buffer + sizeof buffer, value);
  }
  return std::string(buffer, result.ptr);
}

std::string NumberToTextSigned(double value) {
  std::string text = NumberToText(value);
  if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
  return text;
}

}  // namespace plat
