#pragma once
// The state record's arrays, indexed from 1 as the model's formulas are written: x[1] .. x[N], and
// a[i][j] or a(i, j) for i in 1..M, j in 1..N. Storage is contiguous and row-major (the second index
// runs fastest), so the model-variable catalogue can address elements from data(). With
// PORVEX_BOUNDS_CHECK every index is checked and a bad one raises rtl::ERangeError; without it the
// access is a plain array access.

#include <string>

#include "platform/rtl/exceptions.h"

namespace sidra {

namespace detail {

[[noreturn]] inline void IndexOutOfRange(int index, int upper) {
  throw rtl::ERangeError("Range check error: index " + std::to_string(index) + " outside 1.." + std::to_string(upper));
}

template <int N>
inline void CheckIndex([[maybe_unused]] int i) {
#ifdef PORVEX_BOUNDS_CHECK
  if (i < 1 || i > N) IndexOutOfRange(i, N);
#endif
}

}  // namespace detail

template <class T, int N>
class Arr {
  static_assert(N > 0);

public:
  using value_type = T;
  static constexpr int size() { return N; }

  T& operator[](int i) {
    detail::CheckIndex<N>(i);
    return v_[i - 1];
  }
  const T& operator[](int i) const {
    detail::CheckIndex<N>(i);
    return v_[i - 1];
  }

  T* data() { return v_; }
  const T* data() const { return v_; }
  T* begin() { return v_; }
  T* end() { return v_ + N; }
  const T* begin() const { return v_; }
  const T* end() const { return v_ + N; }

  void fill(const T& value) {
    for (T& x : v_) x = value;
  }

  friend bool operator==(const Arr&, const Arr&) = default;

private:
  T v_[N]{};
};

template <class T, int M, int N>
class Arr2 {
  static_assert(M > 0 && N > 0);

public:
  using value_type = T;
  static constexpr int rows() { return M; }
  static constexpr int cols() { return N; }
  static constexpr int size() { return M * N; }

  // One row, a[i]; a[i][j] is the element (i, j).
  template <class E>
  class RowRef {
  public:
    explicit RowRef(E* row) : row_(row) {}
    E& operator[](int j) const {
      detail::CheckIndex<N>(j);
      return row_[j - 1];
    }

  private:
    E* row_;
  };

  T& operator()(int i, int j) {
    detail::CheckIndex<M>(i);
    detail::CheckIndex<N>(j);
    return v_[i - 1][j - 1];
  }
  const T& operator()(int i, int j) const {
    detail::CheckIndex<M>(i);
    detail::CheckIndex<N>(j);
    return v_[i - 1][j - 1];
  }
  RowRef<T> operator[](int i) {
    detail::CheckIndex<M>(i);
    return RowRef<T>(v_[i - 1]);
  }
  RowRef<const T> operator[](int i) const {
    detail::CheckIndex<M>(i);
    return RowRef<const T>(v_[i - 1]);
  }

  T* data() { return &v_[0][0]; }
  const T* data() const { return &v_[0][0]; }

  void fill(const T& value) {
    for (auto& row : v_)
      for (T& x : row) x = value;
  }

  friend bool operator==(const Arr2&, const Arr2&) = default;

private:
  T v_[M][N]{};
};

}  // namespace sidra
