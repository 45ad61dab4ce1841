// Numbers with a fraction as text and back, as std::to_chars and std::from_chars give them
// (the shortest text that reads back the same; no locale). The desktop's standard library
// has both; the browser's has neither for floating point, so its build brings its own
// (platform/web_float_chars.cpp) with the same results.
#pragma once
#include <charconv>

namespace plat {

// std::to_chars(first, last, value): the shortest of the fixed and the scientific form.
std::to_chars_result FloatToChars(char* first, char* last, double value);
// std::to_chars(first, last, value, std::chars_format::fixed).
std::to_chars_result FixedToChars(char* first, char* last, double value);
// std::from_chars(first, last, value, std::chars_format::general).
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

}  // namespace plat
