#pragma once
// The optimiser's arrays, indexed as its formulas are written: grower groups 1..100, buyers 1..3, sale
// groups 1..20, feed classes 0..2, waste components 0..9. Every index is checked, in every build: an
// index outside the bounds (a 101st grower row, a 21st sale group) raises rtl::ERangeError, which the
// run reports as a failure before anything is written.

#include <array>
#include <string>

#include "platform/rtl/exceptions.h"

namespace tvlp {

template <class T, int Lo, int Hi>
class Arr {
  static_assert(Hi >= Lo);

public:
  static constexpr int low() { return Lo; }
  static constexpr int high() { return Hi; }

  T& operator[](int i) {
    Check(i);
    return v_[size_t(i - Lo)];
  }
  const T& operator[](int i) const {
    Check(i);
    return v_[size_t(i - Lo)];
  }
  void fill(const T& value) { v_.fill(value); }

private:
  static void Check(int i) {
    if (i < Lo || i > Hi)
      throw rtl::ERangeError("Range check error: index " + std::to_string(i) + " outside " + std::to_string(Lo) + ".." +
                             std::to_string(Hi));
  }
  std::array<T, size_t(Hi - Lo + 1)> v_{};
};

inline constexpr int kMaxGroups = 100;
inline constexpr int kMaxSales = 20;
inline constexpr int kBuyers = 3;
inline constexpr int kWasteComponents = 10;  // 0 dry matter .. 9 water

// Per grower group, per grower group and sale group, per group, buyer and sale group.
template <class T>
using PerGroup = Arr<T, 1, kMaxGroups>;
template <class T>
using PerSale = Arr<Arr<T, 1, kMaxSales>, 1, kMaxGroups>;
template <class T>
using PerGroupBuyerSale = Arr<Arr<Arr<T, 1, kMaxSales>, 1, kBuyers>, 1, kMaxGroups>;
template <class T>
using PerWaste = Arr<T, 0, kWasteComponents - 1>;

}  // namespace tvlp
