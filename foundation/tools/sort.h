#pragma once
// The two Shell sorts. Both work on positions 1..n of anything indexable (a 1-based model array, or a
// 0-based container of at least n + 1 elements); element 0 of a 0-based container is never touched.
// Equal elements are never exchanged.

#include <utility>

namespace tools {

// The first gap of both sorts: Round(2^(log2 n) - 1), which is n - 1.
inline int InitialSortGap(int n) { return n - 1; }

namespace detail {
// greater(j, k): element j sorts after element k; exchange(j, k) swaps them (and whatever follows).
template <class Greater, class Exchange>
void ShellSort(int n, Greater greater, Exchange exchange) {
  if (n <= 1) return;
  for (int gap = InitialSortGap(n); gap > 0; gap /= 2)
    for (int i = 1; i <= n - gap; ++i)
      for (int j = i; j >= 1 && greater(j, j + gap); j -= gap) exchange(j, j + gap);
}
}  // namespace detail

// a[1..n] ascending.
template <class RealArray>
void RSort(RealArray& a, int n) {
  detail::ShellSort(
      n, [&](int j, int k) { return a[j] > a[k]; }, [&](int j, int k) { std::swap(a[j], a[k]); });
}

// (package) s[1..n] ascending by bytes; afterwards idx[k] is the position the text now at k had.
template <class TextArray, class IntArray>
void ChSort(TextArray& s, IntArray& idx, int n) {
  for (int i = 1; i <= n; ++i) idx[i] = i;
  detail::ShellSort(
      n, [&](int j, int k) { return s[j] > s[k]; },
      [&](int j, int k) {
        std::swap(s[j], s[k]);
        std::swap(idx[j], idx[k]);
      });
}

}  // namespace tools
