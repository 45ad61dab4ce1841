// Text broken into lines for a box that does not break lines itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// How many characters a line of a message box holds: it stays well inside a small screen.
inline constexpr std::size_t kBoxLineLength = 60;

// UTF-8 text with no line longer than `most` characters. Lines break at spaces (the
// spaces at a break go), the text's own '\n' stay, and a line that already fits is kept
// as it is. A word longer than a line alone is broken after a '/' where it can be (a
// folder's path), otherwise after `most` characters; no character is ever split.
std::string WrapLines(std::string_view text, std::size_t most = kBoxLineLength);

}  // namespace plat
