// The game's random numbers: xoshiro256** seeded through splitmix64. A run is a pure
// function of its seed and of the values mixed in, so tests can replay it.
#pragma once

#include <array>
#include <cstdint>

namespace plat {

class Random {
 public:
  explicit Random(std::uint64_t seed);

  // Starts the sequence afresh from a seed.
  void Seed(std::uint64_t seed);

  // Stirs a value (the pass count, say) into the current state instead of re-seeding
  // from a coarse clock: two calls with the same value still lead to different draws.
  void Randomize(std::uint64_t mix);

  // Uniform in [0, 1), 53 bits.
  double Next();

  // The whole state, so that a recorded game can start again from where it started.
  std::array<std::uint64_t, 4> State() const { return state_; }
  // An all-zero state (never reached by the generator) is refused: the result is false.
  bool SetState(const std::array<std::uint64_t, 4>& state);

 private:
  std::uint64_t NextBits();

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace plat
