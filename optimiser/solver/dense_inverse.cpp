#include <algorithm>
#include <cmath>

#include "optimiser/solver/basis_inverse.h"

namespace lp::detail {

namespace {

// A column whose largest candidate pivot is below this (relative to the column's size) makes the
// basis singular.
constexpr double kSingularTolerance = 1e-11;
// Pivots between factorisations at most; refinement keeps the values exact meanwhile.
constexpr int32_t kUpdatesBeforeFactorise = 1000;

// The dense loops run twice as wide where the processor has AVX2; GCC picks the version at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PORVEX_WIDE_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define PORVEX_WIDE_CLONES
#endif

// y += a * x over n entries.
PORVEX_WIDE_CLONES void AddMultiple(double* y, const double* x, double a, int32_t n) {
  for (int32_t i = 0; i < n; ++i) y[i] += a * x[i];
}

PORVEX_WIDE_CLONES double Dot(const double* x, const double* y, int32_t n) {
  double s = 0;
  for (int32_t i = 0; i < n; ++i) s += x[i] * y[i];
  return s;
}

// E B^-1, B^-1 by columns of m: in every column, entry pos is divided by the pivot and alpha times it
// taken from the others.
PORVEX_WIDE_CLONES void PivotColumns(double* columns, int32_t m, int32_t pos, const double* alpha) {
  const double ap = alpha[pos];
  for (int32_t i = 0; i < m; ++i) {
    double* c = columns + static_cast<size_t>(i) * m;
    const double f = c[pos] / ap;
    if (f == 0) continue;
    for (int32_t h = 0; h < m; ++h) c[h] -= f * alpha[h];
    c[pos] = f;
  }
}

// out = sum of x[i] * column i over the nonzero x.
PORVEX_WIDE_CLONES void CombineColumns(const double* columns, int32_t m, const double* x, double* out) {
  for (int32_t h = 0; h < m; ++h) out[h] = 0;
  for (int32_t i = 0; i < m; ++i) {
    const double xi = x[i];
    if (xi == 0) continue;
    const double* c = columns + static_cast<size_t>(i) * m;
    for (int32_t h = 0; h < m; ++h) out[h] += xi * c[h];
  }
}

}  // namespace

void DenseInverse::Reset(int32_t m) {
  m_ = m;
  updates_ = 0;
  inverse_.assign(static_cast<size_t>(m) * m, 0.0);
  for (int32_t i = 0; i < m; ++i) Column(i)[i] = 1.0;
  work_.assign(m, 0.0);
}

bool DenseInverse::Factorise(const std::vector<ColumnView>& columns) {
  const int32_t m = static_cast<int32_t>(columns.size());
  // Every entry of the inverse is written below; only a singular basis leaves the identity.
  m_ = m;
  updates_ = 0;
  inverse_.resize(static_cast<size_t>(m) * m);
  work_.resize(m);
  // Slack and artificial columns only: a signed permutation.
  std::vector<char>& used = usedRows_;
  used.assign(m, 0);
  bool singletons = true;
  for (const ColumnView& c : columns) {
    if (c.count != 1 || used[c.rows[0]] || c.values[0] == 0) {
      singletons = false;
      break;
    }
    used[c.rows[0]] = 1;
  }
  if (singletons) {
    std::fill(inverse_.begin(), inverse_.end(), 0.0);
    for (int32_t h = 0; h < m; ++h) Column(columns[h].rows[0])[h] = 1.0 / columns[h].values[0];
    return true;
  }
  // Gauss-Jordan on [B | I], rows by constraint row, with partial pivoting; B's row k ends as e_k and
  // the right-hand side's row k as row k of B^-1 (position k).
  std::vector<double>& b = eliminated_;
  std::vector<double>& inv = eliminatedInverse_;
  b.assign(static_cast<size_t>(m) * m, 0.0);
  inv.assign(static_cast<size_t>(m) * m, 0.0);
  std::vector<double>& size = columnSize_;
  size.assign(m, 0.0);
  for (int32_t h = 0; h < m; ++h) {
    for (int32_t k = 0; k < columns[h].count; ++k) {
      b[static_cast<size_t>(columns[h].rows[k]) * m + h] = columns[h].values[k];
      size[h] = std::max(size[h], std::fabs(columns[h].values[k]));
    }
  }
  auto B = [&](int32_t i) { return b.data() + static_cast<size_t>(i) * m; };
  auto I = [&](int32_t i) { return inv.data() + static_cast<size_t>(i) * m; };
  for (int32_t i = 0; i < m; ++i) I(i)[i] = 1.0;
  for (int32_t k = 0; k < m; ++k) {
    int32_t p = k;
    for (int32_t i = k + 1; i < m; ++i)
      if (std::fabs(B(i)[k]) > std::fabs(B(p)[k])) p = i;
    if (std::fabs(B(p)[k]) <= kSingularTolerance * std::max(1.0, size[k])) {
      Reset(m);
      return false;
    }
    if (p != k) {
      std::swap_ranges(B(p), B(p) + m, B(k));
      std::swap_ranges(I(p), I(p) + m, I(k));
    }
    const double pivot = B(k)[k];
    for (int32_t j = k; j < m; ++j) B(k)[j] /= pivot;
    for (int32_t j = 0; j < m; ++j) I(k)[j] /= pivot;
    for (int32_t i = 0; i < m; ++i) {
      const double f = B(i)[k];
      if (i == k || f == 0) continue;
      AddMultiple(B(i) + k, B(k) + k, -f, m - k);
      AddMultiple(I(i), I(k), -f, m);
    }
  }
  for (int32_t h = 0; h < m; ++h)
    for (int32_t i = 0; i < m; ++i) Column(i)[h] = I(h)[i];
  return true;
}

void DenseInverse::Ftran(std::vector<double>& x) const {
  CombineColumns(inverse_.data(), m_, x.data(), work_.data());
  x.swap(work_);
}

void DenseInverse::Btran(std::vector<double>& y) const {
  for (int32_t i = 0; i < m_; ++i) work_[i] = Dot(Column(i), y.data(), m_);
  y.swap(work_);
}

void DenseInverse::BtranUnit(int32_t pos, std::vector<double>& y) const {
  y.resize(m_);
  for (int32_t i = 0; i < m_; ++i) y[i] = Column(i)[pos];
}

void DenseInverse::Update(int32_t pos, const std::vector<double>& alpha) {
  PivotColumns(inverse_.data(), m_, pos, alpha.data());
  ++updates_;
}

bool DenseInverse::DueForFactorise() const { return updates_ >= kUpdatesBeforeFactorise; }

}  // namespace lp::detail
