/*
 * Seed fills the four state words from successive SplitMix64 outputs of a running counter. Each
 * NextBits draw scrambles state_[1] for its result, then mixes all four words by xor, shift and
 * rotate. Randomize folds the mixed value and one draw back in through SplitMix64.
 */
#include "platform/random.h"

namespace plat {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must lie in 1..63, since a shift by 64 is undefined; the callers pass 7 and 45.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& word : state_) word = SplitMix64(x);
}

void Random::Randomize(std::uint64_t mix) {
  std::uint64_t x = mix ^ NextBits();
  for (auto& word : state_) word ^= SplitMix64(x);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // never all zero
}

std::uint64_t Random::NextBits() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

bool Random::SetState(const std::array<std::uint64_t, 4>& state) {
  if ((state[0] | state[1] | state[2] | state[3]) == 0) return false;
  state_ = state;
  return true;
}

// The top 53 bits times 2^-53: at most 1 - 2^-53, so 1.0 never comes out.
double Random::Next() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

}  // namespace plat
