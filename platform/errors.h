// Run-time errors of the game: a text that is not a number, a number too large for its
// use, a missing file, the end of a file, a character code outside 0..255.
#pragma once

#include <stdexcept>
#include <string>

namespace plat {

struct RuntimeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace plat
