#include "optimiser/solver/basis_inverse.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

namespace lp::detail {

namespace {

// A pivot below this share of the largest candidate of its column is not taken when a sparser row has
// one above it.
constexpr double kPivotThreshold = 0.01;
// Entries whose magnitude is below this are dropped from an eta.
constexpr double kDropTolerance = 1e-14;
// A column whose largest candidate pivot is below this (relative to the column's size) makes the
// basis singular.
constexpr double kSingularTolerance = 1e-11;
// Pivots between factorisations at most.
constexpr int32_t kUpdatesBeforeFactorise = 100;

}  // namespace

void ProductFormInverse::Reset(int32_t m) {
  m_ = m;
  factor_.clear();
  factorRows_.clear();
  factorValues_.clear();
  updates_.clear();
  updateRows_.clear();
  updateValues_.clear();
  rowOf_.resize(m);
  for (int32_t h = 0; h < m; ++h) rowOf_[h] = h;
  permuted_ = false;
  work_.assign(m, 0.0);
}

bool ProductFormInverse::Factorise(const std::vector<ColumnView>& columns) {
  const int32_t m = static_cast<int32_t>(columns.size());
  Reset(m);
  std::vector<char> assigned(m, 0);
  std::vector<int32_t> rest;
  // Unit and other singleton columns pivot on their own row and need no fill.
  for (int32_t h = 0; h < m; ++h) {
    const ColumnView& c = columns[h];
    if (c.count == 1 && !assigned[c.rows[0]] && c.values[0] != 0) {
      int32_t i = c.rows[0];
      rowOf_[h] = i;
      assigned[i] = 1;
      if (c.values[0] != 1.0) factor_.push_back({i, c.values[0], factorRows_.size(), factorRows_.size()});
    } else {
      rest.push_back(h);
    }
  }
  std::stable_sort(rest.begin(), rest.end(), [&](int32_t a, int32_t b) { return columns[a].count < columns[b].count; });
  // Rows used by the columns still to come: a pivot on a row few of them touch makes little fill.
  std::vector<int32_t> rowCount(m, 0);
  for (int32_t h : rest)
    for (int32_t k = 0; k < columns[h].count; ++k) ++rowCount[columns[h].rows[k]];

  // Each column is run through the etas so far in a sparse accumulator: its values in w, the rows
  // that hold one in `nonzero`. Only the etas pivoting on a row that holds a value can change it; they
  // are taken in their order from a heap, so a column costs what it touches, not the count of etas.
  std::vector<double>& w = work_;
  std::vector<char> held(m, 0);
  std::vector<int32_t> nonzero;
  std::vector<int32_t> etaOn(m, -1);  // row -> the eta pivoting on it
  for (size_t k = 0; k < factor_.size(); ++k) etaOn[factor_[k].pivot] = static_cast<int32_t>(k);
  std::priority_queue<int32_t, std::vector<int32_t>, std::greater<>> due;
  int32_t current = -1;
  auto hold = [&](int32_t i) {
    if (!held[i]) {
      held[i] = 1;
      nonzero.push_back(i);
      if (etaOn[i] > current) due.push(etaOn[i]);
    }
  };
  for (int32_t h : rest) {
    const ColumnView& c = columns[h];
    double size = 0;
    nonzero.clear();
    current = -1;
    for (int32_t k = 0; k < c.count; ++k) {
      w[c.rows[k]] += c.values[k];
      hold(c.rows[k]);
      --rowCount[c.rows[k]];
      size = std::max(size, std::fabs(c.values[k]));
    }
    while (!due.empty()) {
      current = due.top();
      due.pop();
      const Eta& e = factor_[current];
      double xp = w[e.pivot];
      if (xp == 0) continue;
      xp /= e.pivotValue;
      w[e.pivot] = xp;
      for (size_t k = e.begin; k < e.end; ++k) {
        hold(factorRows_[k]);
        w[factorRows_[k]] -= factorValues_[k] * xp;
      }
    }
    double largest = 0;
    for (int32_t i : nonzero)
      if (!assigned[i]) largest = std::max(largest, std::fabs(w[i]));
    int32_t p = -1;
    if (largest > kSingularTolerance * std::max(1.0, size)) {
      for (int32_t i : nonzero) {
        if (assigned[i] || std::fabs(w[i]) < kPivotThreshold * largest) continue;
        if (p < 0 || rowCount[i] < rowCount[p] || (rowCount[i] == rowCount[p] && std::fabs(w[i]) > std::fabs(w[p])))
          p = i;
      }
    }
    if (p < 0) {
      for (int32_t i : nonzero) w[i] = 0;
      return false;
    }
    Eta eta{p, w[p], factorRows_.size(), 0};
    for (int32_t i : nonzero) {
      if (i != p && std::fabs(w[i]) > kDropTolerance) {
        factorRows_.push_back(i);
        factorValues_.push_back(w[i]);
      }
      w[i] = 0;
      held[i] = 0;
    }
    eta.end = factorRows_.size();
    factor_.push_back(eta);
    etaOn[p] = static_cast<int32_t>(factor_.size()) - 1;
    assigned[p] = 1;
    rowOf_[h] = p;
  }
  for (int32_t h = 0; h < m; ++h)
    if (rowOf_[h] != h) permuted_ = true;
  return true;
}

void ProductFormInverse::Apply(const std::vector<Eta>& etas, const std::vector<int32_t>& rows,
                               const std::vector<double>& values, std::vector<double>& x) {
  for (const Eta& e : etas) {
    double xp = x[e.pivot];
    if (xp == 0) continue;
    xp /= e.pivotValue;
    x[e.pivot] = xp;
    for (size_t k = e.begin; k < e.end; ++k) x[rows[k]] -= values[k] * xp;
  }
}

void ProductFormInverse::ApplyTransposed(const std::vector<Eta>& etas, const std::vector<int32_t>& rows,
                                         const std::vector<double>& values, std::vector<double>& y) {
  for (auto e = etas.rbegin(); e != etas.rend(); ++e) {
    double s = y[e->pivot];
    for (size_t k = e->begin; k < e->end; ++k) s -= values[k] * y[rows[k]];
    y[e->pivot] = s / e->pivotValue;
  }
}

void ProductFormInverse::Ftran(std::vector<double>& x) const {
  Apply(factor_, factorRows_, factorValues_, x);
  if (permuted_) {
    for (int32_t h = 0; h < m_; ++h) work_[h] = x[rowOf_[h]];
    x.swap(work_);
  }
  Apply(updates_, updateRows_, updateValues_, x);
}

void ProductFormInverse::Btran(std::vector<double>& y) const {
  ApplyTransposed(updates_, updateRows_, updateValues_, y);
  if (permuted_) {
    for (int32_t h = 0; h < m_; ++h) work_[rowOf_[h]] = y[h];
    y.swap(work_);
  }
  ApplyTransposed(factor_, factorRows_, factorValues_, y);
}

bool ProductFormInverse::DueForFactorise() const {
  return static_cast<int32_t>(updates_.size()) >= kUpdatesBeforeFactorise ||
         updateRows_.size() > 4 * (factorRows_.size() + static_cast<size_t>(m_));
}

void ProductFormInverse::Update(int32_t pos, const std::vector<double>& alpha) {
  Eta eta{pos, alpha[pos], updateRows_.size(), 0};
  for (int32_t i = 0; i < m_; ++i) {
    if (i != pos && std::fabs(alpha[i]) > kDropTolerance) {
      updateRows_.push_back(i);
      updateValues_.push_back(alpha[i]);
    }
  }
  eta.end = updateRows_.size();
  updates_.push_back(eta);
}

}  // namespace lp::detail
