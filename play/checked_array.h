// Fixed arrays with declared bounds: an index outside them is a run-time error, never a
// silent write into a neighbour.
#pragma once
#include <array>
#include <string>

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
  bool operator==(const Checked&) const = default;

 private:
  std::array<T, Hi - Lo + 1> v_{};
};

// The well: columns 1..kColumns from the left, rows 0..kRows from the top. Row 0 is a
// hidden row above the visible well.
inline constexpr int kColumns = 9, kRows = 17;

template <class T>
class WellArray {
 public:
  T& operator()(long c, long r) {
    if (c < 1 || c > kColumns) SubscriptOutOfRange("column", c);
    if (r < 0 || r > kRows) SubscriptOutOfRange("row", r);
    return v_[static_cast<size_t>((c - 1) * (kRows + 1) + r)];
  }
  const T& operator()(long c, long r) const { return const_cast<WellArray&>(*this)(c, r); }
  void Fill(const T& value) { v_.fill(value); }
  bool operator==(const WellArray&) const = default;

 private:
  std::array<T, kColumns * (kRows + 1)> v_{};
};

}  // namespace brixol
