#include "optimiser/solver/simplex.h"

#include <algorithm>
#include <cmath>

namespace lp::detail {

namespace {

// Entries of a ratio-test column at or below this do not limit the step.
constexpr double kPivotTolerance = 1e-9;
// A pivot below this, and below this share of the largest entry of its column, is replaced by a larger
// one of a row that ties within the feasibility tolerance.
constexpr double kSmallPivot = 1e-3;
constexpr double kRelativePivot = 1e-6;
// The pivot as the updated column gives it and as the updated row gives it may differ by this share
// before the basis is factorised afresh.
constexpr double kPivotAgreement = 1e-7;
// A reduced cost improves when it is above this, times 1 + |cost|.
constexpr double kDualTolerance = 1e-9;
// An artificial left basic after phase 1 is pivoted out on a column whose entry in its row is above this.
constexpr double kDriveOutTolerance = 1e-7;
// Ratios at or above this (a RHS at the solver's infinity) do not limit the step.
constexpr double kRatioLimit = 1e300;
// A refinement that moves a basic value by more than this (times its tolerance scale) calls for a
// fresh factorisation.
constexpr double kRefinementDrift = 1e-6;
// Geometric-mean scaling passes stop when a pass improves the spread of the entries by less than this
// share, or after this many passes.
constexpr double kScaleImprovement = 0.9;
constexpr int kScalePasses = 20;
// Devex weights start again from 1 when one grows beyond this.
constexpr double kDevexReset = 1e6;
// The crash basis takes a column into a row only on an entry above this (of the scaled copy,
// whose largest entry in each column is 1).
constexpr double kCrashPivot = 0.1;

double PowerOfTwo(double x) { return std::exp2(std::round(std::log2(x))); }

}  // namespace

void Simplex::Trace(const char* text) const {
  if (lp_->Trace) lp_->Trace(text);
}

uint64_t Simplex::VariableKey(int32_t var) {
  uint64_t z = static_cast<uint64_t>(var) + 0x9e3779b97f4a7c15ULL;  // splitmix64
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

double Simplex::Cost(int32_t var) const {
  if (var >= n_) return phase_ == 1 ? -1.0 : 0.0;
  return phase_ == 1 ? 0.0 : cost_[var];
}

void Simplex::Load() {
  m_ = lp_->nrows;
  nstruct_ = lp_->nstruct;
  n_ = nstruct_ + m_;

  b_.assign(m_, 0.0);
  for (const TLPEntry& e : lp_->cols_[lp_->ncols]) b_[e.row - 1] = e.value;
  rowSign_.assign(m_, 1.0);
  for (int32_t i = 0; i < m_; ++i) {
    if (b_[i] < 0) {
      rowSign_[i] = -1.0;
      b_[i] = -b_[i];
    }
  }

  colStart_.assign(n_ + 1, 0);
  colRow_.clear();
  colValue_.clear();
  for (int32_t j = 0; j < n_; ++j) {
    colStart_[j] = static_cast<int32_t>(colRow_.size());
    for (const TLPEntry& e : lp_->cols_[j + 1]) {
      colRow_.push_back(e.row - 1);
      colValue_.push_back(rowSign_[e.row - 1] * e.value);
    }
  }
  colStart_[n_] = static_cast<int32_t>(colRow_.size());

  cost_.assign(n_, 0.0);
  for (int32_t j = 0; j < nstruct_; ++j) cost_[j] = lp_->Special(-1, j + 1);
  upper_.assign(n_, kNoBound);
  for (int32_t j = 0; j < n_; ++j)
    if (lp_->upper_[j + 1] < kNoBound) upper_[j] = lp_->upper_[j + 1];

  Scale();

  rowStart_.assign(m_ + 1, 0);
  for (int32_t row : colRow_) ++rowStart_[row + 1];
  for (int32_t i = 0; i < m_; ++i) rowStart_[i + 1] += rowStart_[i];
  rowCol_.resize(colRow_.size());
  rowValue_.resize(colRow_.size());
  std::vector<int32_t>& fill = rowFill_;
  fill.assign(rowStart_.begin(), rowStart_.end() - 1);
  for (int32_t j = 0; j < n_; ++j) {
    for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) {
      int32_t at = fill[colRow_[k]]++;
      rowCol_[at] = j;
      rowValue_[at] = colValue_[k];
    }
  }

  // A RHS at the solver's infinity would make its row's tolerances meaningless; it never binds.
  auto rhsScale = [&](int32_t i) { return b_[i] < kRatioLimit ? b_[i] : 0.0; };
  tolScale_.assign(n_ + m_, 1.0);
  for (int32_t j = 0; j < n_; ++j)
    if (upper_[j] < kNoBound) tolScale_[j] = 1 + upper_[j];
  for (int32_t i = 0; i < m_; ++i) {
    tolScale_[nstruct_ + i] = std::max(tolScale_[nstruct_ + i], 1 + rhsScale(i));
    tolScale_[n_ + i] = 1 + rhsScale(i);
  }

  unitRow_.resize(m_);
  head_.assign(m_, 0);
  pos_.assign(n_ + m_, -1);
  atUpper_.assign(n_, 0);
  for (int32_t i = 0; i < m_; ++i) {
    unitRow_[i] = i;
    int32_t slack = nstruct_ + i;
    bool unit = colStart_[slack + 1] - colStart_[slack] == 1 && colRow_[colStart_[slack]] == i &&
                colValue_[colStart_[slack]] == 1.0;
    if (unit && b_[i] > upper_[slack]) {  // the slack cannot take the whole RHS: start it at its bound
      atUpper_[slack] = 1;
      unit = false;
    }
    head_[i] = unit ? slack : n_ + i;
    pos_[head_[i]] = i;
  }
  basisKey_ = 0;
  for (int32_t var : head_) basisKey_ ^= VariableKey(var);

  xB_.assign(m_, 0.0);
  d_.assign(n_, 0.0);
  alpha_.assign(m_, 0.0);
  rho_.assign(m_, 0.0);
  rowAlpha_.assign(n_, 0.0);
  residual_.assign(m_, 0.0);
  const bool dense = UsesDenseInverse(m_, lp_->DenseInverseRows);
  if (!factor_ || dense != factorDense_) factor_ = MakeBasisInverse(m_, lp_->DenseInverseRows);
  factorDense_ = dense;
  factor_->Reset(m_);
}

void Simplex::Scale() {
  rowScale_.assign(m_, 1.0);
  colScale_.assign(n_, 1.0);
  // The structural part decides the scales; each slack is then scaled to an entry of 1 in its row.
  const int32_t structuralEntries = colStart_[nstruct_];
  std::vector<double>& size = scaleSize_;
  size.resize(static_cast<size_t>(structuralEntries));
  for (int32_t k = 0; k < structuralEntries; ++k) size[k] = std::fabs(colValue_[k]);
  std::vector<double>& lo = scaleLo_;
  std::vector<double>& hi = scaleHi_;
  // The smallest and largest scaled entry of each row (byRow) or of each structural column.
  auto spread = [&](bool byRow) {
    if (byRow) {
      lo.assign(m_, kNoBound);
      hi.assign(m_, 0.0);
      for (int32_t j = 0; j < nstruct_; ++j) {
        const double cj = colScale_[j];
        for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) {
          const int32_t i = colRow_[k];
          const double a = size[k] * rowScale_[i] * cj;
          lo[i] = std::min(lo[i], a);
          hi[i] = std::max(hi[i], a);
        }
      }
      return;
    }
    lo.resize(nstruct_);
    hi.resize(nstruct_);
    for (int32_t j = 0; j < nstruct_; ++j) {
      const double cj = colScale_[j];
      double l = kNoBound, h = 0.0;
      for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) {
        const double a = size[k] * rowScale_[colRow_[k]] * cj;
        l = std::min(l, a);
        h = std::max(h, a);
      }
      lo[j] = l;
      hi[j] = h;
    }
  };
  std::vector<double>& oldRows = scaleOldRows_;
  std::vector<double>& oldCols = scaleOldCols_;
  double before = kNoBound;
  for (int pass = 0; pass < kScalePasses; ++pass) {
    oldRows = rowScale_;
    oldCols = colScale_;
    spread(true);
    for (int32_t i = 0; i < m_; ++i)
      if (hi[i] > 0) rowScale_[i] /= std::sqrt(lo[i] * hi[i]);
    spread(false);
    // After this pass column j spans sqrt(lo/hi) .. sqrt(hi/lo), so the whole matrix spans the
    // largest hi/lo of a column.
    double after = 1.0;
    for (int32_t j = 0; j < nstruct_; ++j) {
      if (hi[j] == 0) continue;
      colScale_[j] /= std::sqrt(lo[j] * hi[j]);
      after = std::max(after, hi[j] / lo[j]);
    }
    if (after > before) {  // a pass that spoils the spread is undone
      rowScale_.swap(oldRows);
      colScale_.swap(oldCols);
      break;
    }
    if (after > kScaleImprovement * before || after == 1.0) break;
    before = after;
  }
  spread(true);
  for (int32_t i = 0; i < m_; ++i)
    if (hi[i] > 0) rowScale_[i] /= hi[i];
  spread(false);
  for (int32_t j = 0; j < nstruct_; ++j)
    if (hi[j] > 0) colScale_[j] /= hi[j];
  // Powers of 2 scale without rounding.
  for (double& r : rowScale_) r = PowerOfTwo(r);
  for (int32_t j = 0; j < nstruct_; ++j) colScale_[j] = PowerOfTwo(colScale_[j]);
  for (int32_t i = 0; i < m_; ++i) {
    const int32_t slack = nstruct_ + i;
    for (int32_t k = colStart_[slack]; k < colStart_[slack + 1]; ++k)
      if (colRow_[k] == i) colScale_[slack] = 1.0 / (rowScale_[i] * std::fabs(colValue_[k]));
  }

  for (int32_t j = 0; j < n_; ++j) {
    for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) {
      double& a = colValue_[k];
      a *= rowScale_[colRow_[k]] * colScale_[j];
      if (j >= nstruct_ && colRow_[k] == j - nstruct_) a = a > 0 ? 1.0 : -1.0;
    }
    cost_[j] *= colScale_[j];
    if (upper_[j] < kNoBound) upper_[j] /= colScale_[j];
  }
  for (int32_t i = 0; i < m_; ++i)
    if (b_[i] < kRatioLimit) b_[i] *= rowScale_[i];
}

void Simplex::BasicRightHandSide(std::vector<double>& r) const {
  r = b_;
  for (int32_t j = 0; j < n_; ++j) {
    if (!atUpper_[j] || pos_[j] >= 0) continue;
    for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) r[colRow_[k]] -= colValue_[k] * upper_[j];
  }
}

void Simplex::Crash() {
  // The value of each row's starting (unit) variable, and the rows that got a structural column.
  std::vector<double>& v = crashValue_;
  BasicRightHandSide(v);
  std::vector<uint8_t>& crashed = crashed_;
  crashed.assign(m_, 0);
  crashOrder_.clear();
  for (int32_t r = 0; r < m_; ++r) {
    if (head_[r] < n_ || !(v[r] < kRatioLimit)) continue;
    int32_t best = -1;
    double bestA = kCrashPivot;
    for (int32_t k = rowStart_[r]; k < rowStart_[r + 1]; ++k) {
      const int32_t j = rowCol_[k];
      const double a = rowValue_[k];
      if (j >= nstruct_ || pos_[j] >= 0 || atUpper_[j] || a <= bestA) continue;
      const double x = v[r] / a;
      if (x > upper_[j]) continue;
      // Triangular (no entry in a row already crashed) and every other row's unit variable stays
      // within its bounds.
      bool fits = true;
      for (int32_t e = colStart_[j]; e < colStart_[j + 1] && fits; ++e) {
        const int32_t i = colRow_[e];
        if (i == r) continue;
        const double vi = v[i] - colValue_[e] * x;
        fits = !crashed[i] && vi >= 0 && vi <= Upper(head_[i]);
      }
      if (fits) {
        best = j;
        bestA = a;
      }
    }
    if (best < 0) continue;
    const double x = v[r] / bestA;
    for (int32_t e = colStart_[best]; e < colStart_[best + 1]; ++e) v[colRow_[e]] -= colValue_[e] * x;
    crashed[r] = 1;
    crashOrder_.push_back(r);
    basisKey_ ^= VariableKey(head_[r]) ^ VariableKey(best);
    pos_[head_[r]] = -1;
    head_[r] = best;
    pos_[best] = r;
  }
}

bool Simplex::FactoriseStart() {
  if (!factorDense_) return Refactor();
  // The basis before the crash is the identity (each row's unit slack or artificial in its own
  // position), and each crashed column has no entry in the rows crashed before it: its column of
  // B^-1 a is a itself, with a pivot of at least kCrashPivot, so updating the identity loses nothing
  // against a factorisation.
  factor_->Reset(m_);
  for (int32_t r : crashOrder_) {
    ColumnInto(head_[r], alpha_);
    factor_->Ftran(alpha_);
    factor_->Update(r, alpha_);
  }
  dualsCurrent_ = false;
  BasicValues();
  return true;
}

void Simplex::BasicValues() {
  BasicRightHandSide(xB_);
  factor_->Ftran(xB_);
  for (int32_t h = 0; h < m_; ++h)
    if (std::fabs(xB_[h]) <= Zero(head_[h])) xB_[h] = 0;
}

bool Simplex::Refactor() {
  std::vector<ColumnView>& columns = basisColumns_;
  columns.resize(m_);
  dualsCurrent_ = false;
  for (int32_t h = 0; h < m_; ++h) {
    int32_t var = head_[h];
    if (var < n_)
      columns[h] = {colRow_.data() + colStart_[var], colValue_.data() + colStart_[var],
                    colStart_[var + 1] - colStart_[var]};
    else
      columns[h] = {&unitRow_[var - n_], &unitValue_, 1};
  }
  if (!factor_->Factorise(columns)) return false;
  BasicValues();
  return true;
}

bool Simplex::RefineValues() {
  std::vector<double>& r = residual_;
  BasicRightHandSide(r);
  for (int32_t h = 0; h < m_; ++h) {
    const double x = xB_[h];
    const int32_t var = head_[h];
    if (x == 0) continue;
    if (var >= n_) {
      r[var - n_] -= x;
      continue;
    }
    for (int32_t k = colStart_[var]; k < colStart_[var + 1]; ++k) r[colRow_[k]] -= colValue_[k] * x;
  }
  factor_->Ftran(r);
  bool steady = true;
  for (int32_t h = 0; h < m_; ++h) {
    const int32_t var = head_[h];
    if (std::fabs(r[h]) > kRefinementDrift * tolScale_[var]) steady = false;
    const double x = xB_[h] + r[h];
    xB_[h] = std::fabs(x) <= Zero(var) ? 0 : x;
  }
  return steady;
}

bool Simplex::Refresh() {
  if ((!factor_->Refinable() || !RefineValues()) && !Refactor()) return false;
  ComputeDuals();
  return true;
}

void Simplex::ComputeDuals() {
  std::vector<double>& y = rho_;
  y.assign(m_, 0.0);
  objective_ = 0;
  for (int32_t h = 0; h < m_; ++h) {
    y[h] = Cost(head_[h]);
    objective_ += y[h] * xB_[h];
  }
  for (int32_t j = 0; j < n_; ++j)
    if (atUpper_[j] && pos_[j] < 0) objective_ += Cost(j) * upper_[j];
  factor_->Btran(y);
  if (factor_->Refinable()) {  // one refinement step: y += B^-T (c_B - B^T y)
    std::vector<double>& r = residual_;
    for (int32_t h = 0; h < m_; ++h) {
      const int32_t var = head_[h];
      double rh = Cost(var);
      if (var >= n_) {
        rh -= y[var - n_];
      } else {
        for (int32_t k = colStart_[var]; k < colStart_[var + 1]; ++k) rh -= colValue_[k] * y[colRow_[k]];
      }
      r[h] = rh;
    }
    factor_->Btran(r);
    for (int32_t i = 0; i < m_; ++i) y[i] += r[i];
  }
  for (int32_t j = 0; j < n_; ++j) {
    if (pos_[j] >= 0) {
      d_[j] = 0;
      continue;
    }
    double dj = Cost(j);
    for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) dj -= y[colRow_[k]] * colValue_[k];
    d_[j] = dj;
  }
  dualsCurrent_ = true;
}

void Simplex::StartPhase(int phase) {
  phase_ = phase;
  bland_ = false;
  degenerateRun_ = 0;
  dualTolerance_.resize(n_);
  for (int32_t j = 0; j < n_; ++j) dualTolerance_[j] = kDualTolerance * (1 + std::fabs(Cost(j)));
  weight_.assign(n_, 1.0);
}

bool Simplex::ArtificialsFeasible() const {
  for (int32_t h = 0; h < m_; ++h)
    if (head_[h] >= n_ && xB_[h] > Tolerance(head_[h])) return false;
  return true;
}

int32_t Simplex::ChooseEntering() const {
  int32_t best = -1;
  double bestD = 0;
  for (int32_t j = 0; j < n_; ++j) {  // a basic column's reduced cost is 0
    const double dj = atUpper_[j] ? -d_[j] : d_[j];
    if (dj <= dualTolerance_[j] || upper_[j] == 0) continue;
    if (bland_) return j;
    const double merit = dj * dj / weight_[j];
    if (merit > bestD) {
      best = j;
      bestD = merit;
    }
  }
  return best;
}

int32_t Simplex::RatioTest(int32_t q, double dir, const std::vector<double>& alpha, double& theta, bool& toUpper,
                           bool& flip) const {
  // The step at which basic position h reaches a bound (NaN when it limits nothing), the bound's side.
  auto limit = [&](int32_t h, bool& up) {
    const double a = alpha[h];
    const int32_t var = head_[h];
    up = false;
    if (phase_ == 2 && var >= n_)  // an artificial kept after phase 1 stays at 0
      return std::fabs(a) <= kPivotTolerance ? std::nan("") : 0.0;
    const double rate = -dir * a;  // the change of x_h per unit step
    if (rate < -kPivotTolerance) return std::max(xB_[h], 0.0) / -rate;
    if (rate > kPivotTolerance && Upper(var) < kNoBound) {
      up = true;
      return std::max(Upper(var) - xB_[h], 0.0) / rate;
    }
    return std::nan("");
  };
  int32_t best = -1;
  double minimum = kRatioLimit;
  toUpper = false;
  for (int32_t h = 0; h < m_; ++h) {
    bool up = false;
    const double t = limit(h, up);
    if (!(t < kRatioLimit)) continue;
    if (!bland_) {
      if (t < minimum) {
        best = h;
        minimum = t;
        toUpper = up;
        if (t == 0) break;
      }
    } else if (best < 0 || t < minimum || (t == minimum && head_[h] < head_[best])) {
      best = h;
      minimum = t;
      toUpper = up;
    }
  }
  if (best >= 0 && std::fabs(alpha[best]) < kSmallPivot) {
    // A pivot far below the column's largest entry spoils the basis. Among the rows whose ratio is
    // within their feasibility tolerance of the smallest, take the largest entry instead.
    double largest = 0;
    for (int32_t h = 0; h < m_; ++h) largest = std::max(largest, std::fabs(alpha[h]));
    if (std::fabs(alpha[best]) < kRelativePivot * largest) {
      double bound = kRatioLimit;
      for (int32_t h = 0; h < m_; ++h) {
        bool up = false;
        const double t = limit(h, up);
        if (t < kRatioLimit && t > 0) bound = std::min(bound, t + Tolerance(head_[h]) / std::fabs(alpha[h]));
      }
      for (int32_t h = 0; h < m_; ++h) {
        bool up = false;
        const double t = limit(h, up);
        if (t < kRatioLimit && t <= bound && std::fabs(alpha[h]) > std::fabs(alpha[best])) {
          best = h;
          minimum = t;
          toUpper = up;
        }
      }
    }
  }
  flip = Upper(q) < kNoBound && Upper(q) <= minimum;
  if (flip) {
    theta = Upper(q);
    return -1;
  }
  theta = minimum;
  return best;
}

void Simplex::ColumnInto(int32_t j, std::vector<double>& x) const {
  x.assign(m_, 0.0);
  for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) x[colRow_[k]] = colValue_[k];
}

void Simplex::ComputePivotRow(int32_t r) {
  dualsCurrent_ = false;  // rho_ holds the pivot row's multipliers from here
  factor_->BtranUnit(r, rho_);
  std::fill(rowAlpha_.begin(), rowAlpha_.end(), 0.0);
  for (int32_t i = 0; i < m_; ++i) {
    const double ri = rho_[i];
    if (ri == 0) continue;
    for (int32_t k = rowStart_[i]; k < rowStart_[i + 1]; ++k) rowAlpha_[rowCol_[k]] += ri * rowValue_[k];
  }
}

void Simplex::Flip(int32_t q, double dir) {
  const double step = upper_[q];
  for (int32_t h = 0; h < m_; ++h) {
    if (alpha_[h] == 0) continue;
    const int32_t var = head_[h];
    const double x = xB_[h] - dir * step * alpha_[h];
    xB_[h] = std::fabs(x) <= Zero(var) || (x < 0 && x >= -Tolerance(var)) ? 0 : x;
  }
  objective_ += d_[q] * dir * step;
  atUpper_[q] = !atUpper_[q];
  degenerateRun_ = 0;
  bland_ = false;
}

void Simplex::Pivot(int32_t q, double dir, int32_t r, double theta, bool toUpper, bool updateDuals) {
  dualsCurrent_ = false;
  const double ar = alpha_[r];
  const int32_t leaving = head_[r];
  if (theta != 0) {
    for (int32_t h = 0; h < m_; ++h) {
      if (alpha_[h] == 0) continue;
      const int32_t var = head_[h];
      const double x = xB_[h] - dir * theta * alpha_[h];
      xB_[h] = std::fabs(x) <= Zero(var) || (x < 0 && x >= -Tolerance(var)) ? 0 : x;
    }
  }
  xB_[r] = atUpper_[q] ? upper_[q] - theta : theta;

  const double dq = d_[q];
  objective_ += dq * dir * theta;
  if (updateDuals) {
    ComputePivotRow(r);
    if (std::fabs(rowAlpha_[q] - ar) > kPivotAgreement * std::max(1.0, std::fabs(ar))) suspect_ = true;
    const double step = dq / ar;
    for (int32_t j = 0; j < n_; ++j)
      if (rowAlpha_[j] != 0 && pos_[j] < 0) d_[j] -= step * rowAlpha_[j];
    d_[q] = 0;
    if (leaving < n_) d_[leaving] = -dq / ar;
    // Devex reference weights: each column's step length grows with its share of the pivot row.
    const double wq = weight_[q];
    bool reset = false;
    for (int32_t j = 0; j < n_; ++j) {
      if (rowAlpha_[j] == 0 || pos_[j] >= 0 || j == q) continue;
      const double ratio = rowAlpha_[j] / ar;
      weight_[j] = std::max(weight_[j], ratio * ratio * wq);
      reset = reset || weight_[j] > kDevexReset;
    }
    if (leaving < n_) weight_[leaving] = std::max(wq / (ar * ar), 1.0);
    if (reset) std::fill(weight_.begin(), weight_.end(), 1.0);
  }

  if (theta <= Zero(q)) {
    if (degenerateRun_++ == 0) {
      seen_.clear();
      seen_.insert(basisKey_);
    }
    if (!seen_.insert(basisKey_ ^ VariableKey(leaving) ^ VariableKey(q)).second) bland_ = true;  // a cycle
  } else {
    degenerateRun_ = 0;
    bland_ = false;
  }
  basisKey_ ^= VariableKey(leaving) ^ VariableKey(q);

  factor_->Update(r, alpha_);
  head_[r] = q;
  pos_[q] = r;
  pos_[leaving] = -1;
  atUpper_[q] = 0;
  if (leaving < n_) atUpper_[leaving] = toUpper;
}

Simplex::End Simplex::Iterate() {
  bool fresh = true;
  for (;;) {
    if (phase_ == 1 && ArtificialsFeasible()) return End::Optimal;
    int32_t q = ChooseEntering();
    if (q < 0) {
      if (fresh) return End::Optimal;
      if (!Refresh()) return End::NumericalFailure;
      fresh = true;
      continue;
    }
    if (iterations_ >= cap_) return End::IterationLimit;
    const double dir = atUpper_[q] ? -1.0 : 1.0;
    ColumnInto(q, alpha_);
    factor_->Ftran(alpha_);
    double theta = 0;
    bool toUpper = false, flip = false;
    int32_t r = RatioTest(q, dir, alpha_, theta, toUpper, flip);
    if (flip) {
      Flip(q, dir);
      ++iterations_;
      fresh = false;
      continue;
    }
    if (r < 0) {
      if (!fresh) {
        if (!Refresh()) return End::NumericalFailure;
        fresh = true;
        continue;
      }
      // In phase 1 only an artificial at the solver's infinity can fail to limit the step: the row
      // cannot be met, which the feasibility test then reports.
      return phase_ == 2 ? End::Unbounded : End::Optimal;
    }
    Pivot(q, dir, r, theta, toUpper);
    ++iterations_;
    fresh = false;
    if (suspect_ || factor_->DueForFactorise()) {
      suspect_ = false;
      if (!Refactor()) return End::NumericalFailure;
      ComputeDuals();
      fresh = true;
    }
  }
}

void Simplex::DriveOutArtificials() {
  for (int32_t h = 0; h < m_; ++h) {
    if (head_[h] < n_) continue;
    xB_[h] = 0;
    ComputePivotRow(h);
    int32_t best = -1;
    double bestSize = kDriveOutTolerance;
    for (int32_t j = 0; j < n_; ++j) {
      if (pos_[j] >= 0 || rowAlpha_[j] == 0) continue;
      double size = std::fabs(rowAlpha_[j]);
      if (size > bestSize) {
        best = j;
        bestSize = size;
      }
    }
    if (best < 0) continue;  // the row depends on the others; its artificial stays at 0
    ColumnInto(best, alpha_);
    factor_->Ftran(alpha_);
    if (std::fabs(alpha_[h]) <= kPivotTolerance) continue;
    Pivot(best, 1.0, h, 0.0, false, false);  // the duals are computed afresh for phase 2
    ++iterations_;
    if (factor_->DueForFactorise() && !Refactor()) return;
  }
}

void Simplex::WriteBack(bool optimal) {
  for (int32_t j = 1; j <= lp_->ncols; ++j) {
    lp_->basis_[j] = 0;
    lp_->atUpper_[j] = 0;
  }
  for (int32_t h = 0; h < m_; ++h)
    if (head_[h] < n_) lp_->basis_[head_[h] + 1] = h + 1;
  for (int32_t j = 0; j < n_; ++j)
    if (pos_[j] < 0 && atUpper_[j]) lp_->atUpper_[j + 1] = 1;
  double objective = 0;
  for (int32_t h = 0; h < m_; ++h) objective += Cost(head_[h]) * xB_[h];
  for (int32_t j = 0; j < n_; ++j)
    if (pos_[j] < 0 && atUpper_[j]) objective += Cost(j) * upper_[j];
  for (int32_t j = 0; j < n_; ++j) {
    double dj = pos_[j] >= 0 ? 0 : d_[j];
    if (std::fabs(dj) <= dualTolerance_[j]) dj = 0;
    lp_->Special(0, j + 1) = dj / colScale_[j];
  }
  if (optimal) {
    if (!dualsCurrent_) ComputeDuals();  // y in rho_, from the final basis
    for (int32_t i = 0; i < m_; ++i) {
      const double y = std::fabs(rho_[i]) <= kDualTolerance ? 0 : rho_[i] * rowScale_[i] * rowSign_[i];
      lp_->duals_[i + 1] = y;
      // An equality row has no slack of its own: its price goes where a slack's would be.
      if (lp_->cols_[nstruct_ + i + 1].empty()) lp_->Special(0, nstruct_ + i + 1) = -y;
    }
  }
  lp_->Special(0, lp_->ncols) = objective == 0 ? 0 : -objective;
  auto& rhs = lp_->cols_[lp_->ncols];
  rhs.clear();
  for (int32_t h = 0; h < m_; ++h) {
    if (xB_[h] == 0) continue;
    const int32_t var = head_[h];
    rhs.push_back({var < n_ ? xB_[h] * colScale_[var] : xB_[h] / rowScale_[var - n_], h + 1});
  }
}

void Simplex::Ranging() {
  bland_ = false;
  // In the scaled copy's units; written back unscaled at the end.
  RangingWork& w = ranging_;
  std::vector<double>& up = w.up;
  std::vector<double>& down = w.down;
  std::vector<double>& upMove = w.upMove;
  std::vector<double>& downMove = w.downMove;
  std::vector<uint8_t>& upMoved = w.upMoved;
  std::vector<uint8_t>& downMoved = w.downMoved;
  std::vector<int32_t>& basicIn = w.basicIn;  // position -> structural column basic there at a nonzero level
  up.assign(nstruct_, Infinity);
  down.assign(nstruct_, Infinity);
  upMove.assign(nstruct_, 0.0);
  downMove.assign(nstruct_, 0.0);
  upMoved.assign(nstruct_, 0);
  downMoved.assign(nstruct_, 0);
  basicIn.assign(m_, -1);
  for (int32_t j = 0; j < nstruct_; ++j) {
    int32_t h = pos_[j];
    if (h < 0) continue;
    if (xB_[h] != 0) {
      basicIn[h] = j;
      lp_->Special(-3, j + 1) = Infinity;
      lp_->Special(-2, j + 1) = Infinity;
    } else {
      lp_->Special(-3, j + 1) = 0;  // its column is the unit column of a row at 0
    }
  }
  for (int32_t i = 0; i < n_; ++i) {
    if (pos_[i] >= 0) continue;
    const bool structural = i < nstruct_;
    const double di = lp_->Special(0, i + 1) == 0 ? 0 : d_[i];
    if (!structural && di == 0) continue;
    ColumnInto(i, alpha_);
    factor_->Ftran(alpha_);
    double z = 0;
    bool toUpper = false, flip = false;
    int32_t leave = RatioTest(i, 1.0, alpha_, z, toUpper, flip);
    if (structural && leave >= 0) lp_->Special(-3, i + 1) = z * colScale_[i];
    if (di == 0) continue;
    for (int32_t h = 0; h < m_; ++h) {
      int32_t b = basicIn[h];
      double s = alpha_[h];
      if (b < 0 || std::fabs(s) <= kPivotTolerance) continue;
      double t = di / s;
      if (t > 0 && t < up[b]) {
        up[b] = t;
        if (leave >= 0) {
          upMove[b] = -(s * z);
          upMoved[b] = 1;
        }
      } else if (t < 0 && -t < down[b]) {
        down[b] = -t;
        if (leave >= 0) {
          downMove[b] = -(s * z);
          downMoved[b] = 1;
        }
      }
    }
  }
  for (int32_t h = 0; h < m_; ++h) {
    const int32_t b = basicIn[h];
    if (b < 0) continue;
    const double s = colScale_[b];
    if (up[b] < Infinity) lp_->Special(-3, b + 1) = up[b] / s;
    if (down[b] < Infinity) lp_->Special(-2, b + 1) = down[b] / s;
    if (upMoved[b]) lp_->Special(-5, b + 1) = upMove[b] * s;
    if (downMoved[b]) lp_->Special(-4, b + 1) = downMove[b] * s;
  }
}

void Simplex::Solve(TLPMatrix& matrix) {
  // One workspace per thread keeps its arrays' capacity from solve to solve; a solve started from
  // within another (a trace callback) gets its own.
  thread_local Simplex workspace;
  thread_local bool busy = false;
  if (busy) {
    Simplex().Run(matrix);
    return;
  }
  struct Release {
    ~Release() { busy = false; }
  } release;
  busy = true;
  workspace.Run(matrix);
}

void Simplex::Run(TLPMatrix& matrix) {
  lp_ = &matrix;
  iterations_ = 0;
  suspect_ = false;
  dualsCurrent_ = false;
  Load();
  cap_ = lp_->IterationCap > 0 ? lp_->IterationCap : std::max(10000, 20 * (m_ + n_));

  for (int32_t j = 0; j < n_; ++j) {
    if (upper_[j] < 0) {  // no value of the column meets both of its bounds
      lp_->Status = TLPStatus::Infeasible;
      return;
    }
  }

  Crash();
  StartPhase(1);
  Trace("Phase 1");
  End end = FactoriseStart() ? End::Optimal : End::NumericalFailure;
  if (end == End::Optimal) {
    ComputeDuals();
    end = Iterate();
  }
  lp_->PhaseOneIterations = iterations_;
  lp_->Iterations = iterations_;
  if (end != End::Optimal) {
    lp_->Failure = true;
    lp_->Status = end == End::IterationLimit ? TLPStatus::IterationLimit : TLPStatus::NumericalFailure;
    WriteBack(false);
    return;
  }
  if (!ArtificialsFeasible()) {
    lp_->Status = TLPStatus::Infeasible;
    WriteBack(false);
    return;
  }

  DriveOutArtificials();
  StartPhase(2);
  Trace("Phase 2");
  end = Refresh() ? Iterate() : End::NumericalFailure;
  lp_->Iterations = iterations_;
  if (end != End::Optimal) {
    lp_->Failure = true;
    lp_->Status = end == End::Unbounded        ? TLPStatus::Unbounded
                  : end == End::IterationLimit ? TLPStatus::IterationLimit
                                               : TLPStatus::NumericalFailure;
    WriteBack(false);
    return;
  }
  lp_->Success = true;
  lp_->Status = TLPStatus::Optimal;
  WriteBack(true);
  Trace("Ranging");
  Ranging();
}

}  // namespace lp::detail
