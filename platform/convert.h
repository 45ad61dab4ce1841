// Conversions between texts and numbers. Texts are the game's byte strings; nothing here
// depends on the C locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The number a text holds: spaces before and after are ignored, then an optional sign,
// digits with an optional decimal point, an optional exponent ("1e3", "-2.5", ".5", "7.").
// An empty text or anything else throws RuntimeError, and so does a value too large for
// a double.
double TextToNumber(std::string_view text);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Outside -32768..32767 (or not a number) throws RuntimeError.
std::int16_t RoundToInteger(double value);

// RoundToInteger(TextToNumber(text)).
std::int16_t TextToInteger(std::string_view text);

// The same rounding into 64 bits, for pass counts; throws RuntimeError outside the
// range of int64_t or for a value that is not a number.
std::int64_t RoundToCount(double value);

// The greatest whole number not above the value.
double IntegerPart(double value);

// The decimal number at the start of a text, after leading spaces: an optional sign,
// digits, an optional fraction. 0 when the text does not start with one; never fails.
// Used for every comparison of scores ("120 pts" -> 120, "abc" -> 0).
double LeadingNumber(std::string_view text);

// Shortest decimal text, no leading space: 110 -> "110", 0.5 -> "0.5", -3 -> "-3".
// Whole numbers up to 2^53 are written in plain digits; others in the shortest form that
// reads back to the same value (which may use an exponent, "1e+20").
std::string NumberToText(double value);

// As NumberToText, with one space before a number that is not negative: " 48", "-3".
std::string NumberToTextSigned(double value);

}  // namespace plat
