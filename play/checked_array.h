// Fixed arrays with declared bounds: an index outside them is a run-time error, never a
// silent write into a neighbour.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace brixol {

[[noreturn]] inline void SubscriptOutOfRange(const char* what, long index) {
  throw plat::RuntimeError(std::string("Subscript out of range: ") + what + "(" + std::to_string(index) + ")");
}

template <class T, int Lo, int Hi>
class Checked {
 public:
  T& operator[](long i) {
    if (i < Lo || i > Hi) SubscriptOutOfRange("array", i);
    return v_[static_cast<size_t>(i - Lo)];
  }
  const T& operator[](long i) const { return const_cast<Checked&>(*this)[i]; }
  void Fill(const T& value) { v_.fill(value); }

 private:
  std::array<T, Hi - Lo + 1> v_{};
};

// The well: columns 1..9, rows 0..17.
template <class T>
class WellArray {
 public:
  static constexpr int kColumns = 9, kRows = 17;
  T& operator()(long c, long r) {
    if (c < 1 || c > kColumns) SubscriptOutOfRange("column", c);
    if (r < 0 || r > kRows) SubscriptOutOfRange("row", r);
    return v_[static_cast<size_t>((c - 1) * (kRows + 1) + r)];
  }
  const T& operator()(long c, long r) const { return const_cast<WellArray&>(*this)(c, r); }
  void Fill(const T& value) { v_.fill(value); }

 private:
  std::array<T, kColumns * (kRows + 1)> v_{};
};

// One entry per sprite index handed out in a game. It grows with the game, so a game may
// hand out any number of sprites; reading an index never handed out gives T{}.
template <class T>
class GrowingArray {
 public:
  T& operator[](long i) {
    if (i < 0) SubscriptOutOfRange("sprite", i);
    if (static_cast<size_t>(i) >= v_.size()) v_.resize(static_cast<size_t>(i) + 1 + v_.size() / 2);
    return v_[static_cast<size_t>(i)].value;
  }

 private:
  struct Entry {  // a plain element, even for bool
    T value{};
  };
  std::vector<Entry> v_;
};

}  // namespace brixol
