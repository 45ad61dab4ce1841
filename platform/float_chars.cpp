/*
 * Forwards each call straight to std::to_chars or std::from_chars, so the conversion code reaches
 * floating-point text through this one header.
 */
#include "platform/float_chars.h"

namespace plat {

std::to_chars_result FloatToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }

std::to_chars_result FixedToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value, std::chars_format::fixed);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value, std::chars_format::general);
}

}  // namespace plat
