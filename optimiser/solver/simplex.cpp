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
// Basic values within this of 0 (times the largest RHS) are 0, so that degenerate ties are exact.
constexpr double kPrimalZero = 1e-11;
// Phase 1 is feasible when no artificial is above this (times the largest RHS).
constexpr double kFeasibility = 1e-9;
// Ratios at or above this (a RHS at the solver's infinity) do not limit the step.
constexpr double kRatioLimit = 1e300;
// A refinement that moves a basic value by more than this (times the largest RHS) calls for a fresh
// factorisation.
constexpr double kRefinementDrift = 1e-6;

}  // namespace

void Simplex::Trace(const char* text) const {
  if (lp_.Trace) lp_.Trace(text);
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
  m_ = lp_.nrows;
  nstruct_ = lp_.nstruct;
  n_ = nstruct_ + m_;

  b_.assign(m_, 0.0);
  for (const TLPEntry& e : lp_.cols_[lp_.ncols]) b_[e.row - 1] = e.value;
  std::vector<double> sign(m_, 1.0);
  bScale_ = 1.0;
  for (int32_t i = 0; i < m_; ++i) {
    if (b_[i] < 0) {
      sign[i] = -1.0;
      b_[i] = -b_[i];
    }
    if (b_[i] < kRatioLimit) bScale_ = std::max(bScale_, b_[i]);
  }

  colStart_.assign(n_ + 1, 0);
  colRow_.clear();
  colValue_.clear();
  std::vector<int32_t> rowCount(m_, 0);
  for (int32_t j = 0; j < n_; ++j) {
    colStart_[j] = static_cast<int32_t>(colRow_.size());
    for (const TLPEntry& e : lp_.cols_[j + 1]) {
      colRow_.push_back(e.row - 1);
      colValue_.push_back(sign[e.row - 1] * e.value);
      ++rowCount[e.row - 1];
    }
  }
  colStart_[n_] = static_cast<int32_t>(colRow_.size());

  rowStart_.assign(m_ + 1, 0);
  for (int32_t i = 0; i < m_; ++i) rowStart_[i + 1] = rowStart_[i] + rowCount[i];
  rowCol_.assign(colRow_.size(), 0);
  rowValue_.assign(colRow_.size(), 0.0);
  std::vector<int32_t> fill(rowStart_.begin(), rowStart_.end() - 1);
  for (int32_t j = 0; j < n_; ++j) {
    for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) {
      int32_t at = fill[colRow_[k]]++;
      rowCol_[at] = j;
      rowValue_[at] = colValue_[k];
    }
  }

  cost_.assign(n_, 0.0);
  for (int32_t j = 0; j < nstruct_; ++j) cost_[j] = lp_.Special(-1, j + 1);

  unitRow_.resize(m_);
  head_.assign(m_, 0);
  pos_.assign(n_ + m_, -1);
  for (int32_t i = 0; i < m_; ++i) {
    unitRow_[i] = i;
    int32_t slack = nstruct_ + i;
    bool unit = colStart_[slack + 1] - colStart_[slack] == 1 && colRow_[colStart_[slack]] == i &&
                colValue_[colStart_[slack]] == 1.0;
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
  factor_ = MakeBasisInverse(m_, lp_.DenseInverseRows);
  factor_->Reset(m_);
}

bool Simplex::Refactor() {
  std::vector<ColumnView> columns(m_);
  for (int32_t h = 0; h < m_; ++h) {
    int32_t var = head_[h];
    if (var < n_)
      columns[h] = {colRow_.data() + colStart_[var], colValue_.data() + colStart_[var],
                    colStart_[var + 1] - colStart_[var]};
    else
      columns[h] = {&unitRow_[var - n_], &unitValue_, 1};
  }
  if (!factor_->Factorise(columns)) return false;
  xB_ = b_;
  factor_->Ftran(xB_);
  const double zero = kPrimalZero * bScale_;
  for (double& x : xB_)
    if (std::fabs(x) <= zero) x = 0;
  return true;
}

bool Simplex::RefineValues() {
  std::vector<double>& r = residual_;
  r = b_;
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
  const double zero = kPrimalZero * bScale_;
  double drift = 0;
  for (int32_t h = 0; h < m_; ++h) {
    drift = std::max(drift, std::fabs(r[h]));
    const double x = xB_[h] + r[h];
    xB_[h] = std::fabs(x) <= zero ? 0 : x;
  }
  return drift <= kRefinementDrift * bScale_;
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
}

void Simplex::StartPhase(int phase) {
  phase_ = phase;
  bland_ = false;
  degenerateRun_ = 0;
  dualTolerance_.resize(n_);
  for (int32_t j = 0; j < n_; ++j) dualTolerance_[j] = kDualTolerance * (1 + std::fabs(Cost(j)));
}

double Simplex::ArtificialSum() const {
  double sum = 0;
  for (int32_t h = 0; h < m_; ++h)
    if (head_[h] >= n_) sum += xB_[h];
  return sum;
}

int32_t Simplex::ChooseEntering() const {
  int32_t best = -1;
  double bestD = 0;
  for (int32_t j = 0; j < n_; ++j) {  // a basic column's reduced cost is 0
    double dj = d_[j];
    if (dj <= dualTolerance_[j]) continue;
    if (bland_) return j;
    if (dj > bestD) {
      best = j;
      bestD = dj;
    }
  }
  return best;
}

int32_t Simplex::RatioTest(const std::vector<double>& alpha, double& theta) const {
  int32_t best = -1;
  double minimum = kRatioLimit;
  for (int32_t h = 0; h < m_; ++h) {
    double a = alpha[h];
    int32_t var = head_[h];
    double t;
    if (phase_ == 2 && var >= n_) {
      // An artificial kept after phase 1 stays at 0: any entry in its row stops the step at once.
      if (std::fabs(a) <= kPivotTolerance) continue;
      t = 0;
    } else {
      if (a <= kPivotTolerance) continue;
      t = std::max(xB_[h], 0.0) / a;
      if (t >= kRatioLimit) continue;
    }
    if (!bland_) {
      if (t < minimum) {
        best = h;
        minimum = t;
        if (t == 0) break;
      }
    } else if (best < 0 || t < minimum || (t == minimum && var < head_[best])) {
      best = h;
      minimum = t;
    }
  }
  if (best >= 0 && std::fabs(alpha[best]) < kSmallPivot) {
    // A pivot far below the column's largest entry spoils the basis. Among the rows whose ratio is
    // within the feasibility tolerance of the smallest, take the largest entry instead.
    double largest = 0;
    for (int32_t h = 0; h < m_; ++h) largest = std::max(largest, std::fabs(alpha[h]));
    if (std::fabs(alpha[best]) < kRelativePivot * largest) {
      const double slack = kFeasibility * bScale_;
      double bound = kRatioLimit;
      for (int32_t h = 0; h < m_; ++h)
        if (head_[h] < n_ || phase_ == 1)
          if (alpha[h] > kPivotTolerance) bound = std::min(bound, (std::max(xB_[h], 0.0) + slack) / alpha[h]);
      for (int32_t h = 0; h < m_; ++h) {
        if ((head_[h] >= n_ && phase_ == 2) || alpha[h] <= kPivotTolerance) continue;
        double t = std::max(xB_[h], 0.0) / alpha[h];
        if (t <= bound && std::fabs(alpha[h]) > std::fabs(alpha[best])) {
          best = h;
          minimum = t;
        }
      }
    }
  }
  theta = minimum;
  return best;
}

void Simplex::ColumnInto(int32_t j, std::vector<double>& x) const {
  x.assign(m_, 0.0);
  for (int32_t k = colStart_[j]; k < colStart_[j + 1]; ++k) x[colRow_[k]] = colValue_[k];
}

void Simplex::ComputePivotRow(int32_t r) {
  factor_->BtranUnit(r, rho_);
  std::fill(rowAlpha_.begin(), rowAlpha_.end(), 0.0);
  for (int32_t i = 0; i < m_; ++i) {
    const double ri = rho_[i];
    if (ri == 0) continue;
    for (int32_t k = rowStart_[i]; k < rowStart_[i + 1]; ++k) rowAlpha_[rowCol_[k]] += ri * rowValue_[k];
  }
}

void Simplex::Pivot(int32_t q, int32_t r, double theta, bool updateDuals) {
  const double ar = alpha_[r];
  const int32_t leaving = head_[r];
  const double zero = kPrimalZero * bScale_;
  const double infeasible = kFeasibility * bScale_;
  if (theta != 0) {
    for (int32_t h = 0; h < m_; ++h) {
      if (alpha_[h] == 0) continue;
      double x = xB_[h] - theta * alpha_[h];
      xB_[h] = std::fabs(x) <= zero || (x < 0 && x >= -infeasible) ? 0 : x;
    }
  }
  xB_[r] = theta;

  const double dq = d_[q];
  objective_ += dq * theta;
  if (updateDuals) {
    ComputePivotRow(r);
    if (std::fabs(rowAlpha_[q] - ar) > kPivotAgreement * std::max(1.0, std::fabs(ar))) suspect_ = true;
    const double step = dq / ar;
    for (int32_t j = 0; j < n_; ++j)
      if (rowAlpha_[j] != 0 && pos_[j] < 0) d_[j] -= step * rowAlpha_[j];
    d_[q] = 0;
    if (leaving < n_) d_[leaving] = -dq / ar;
  }

  if (theta <= zero) {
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
}

Simplex::End Simplex::Iterate() {
  const double feasible = kFeasibility * bScale_;
  bool fresh = true;
  for (;;) {
    if (phase_ == 1 && ArtificialSum() <= feasible) return End::Optimal;
    int32_t q = ChooseEntering();
    if (q < 0) {
      if (fresh) return End::Optimal;
      if (!Refresh()) return End::NumericalFailure;
      fresh = true;
      continue;
    }
    if (iterations_ >= cap_) return End::IterationLimit;
    ColumnInto(q, alpha_);
    factor_->Ftran(alpha_);
    double theta = 0;
    int32_t r = RatioTest(alpha_, theta);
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
    Pivot(q, r, theta);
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
    Pivot(best, h, 0.0, false);  // the duals are computed afresh for phase 2
    ++iterations_;
    if (factor_->DueForFactorise() && !Refactor()) return;
  }
}

void Simplex::WriteBack() {
  for (int32_t j = 1; j <= lp_.ncols; ++j) lp_.basis_[j] = 0;
  for (int32_t h = 0; h < m_; ++h)
    if (head_[h] < n_) lp_.basis_[head_[h] + 1] = h + 1;
  double objective = 0;
  for (int32_t h = 0; h < m_; ++h) objective += Cost(head_[h]) * xB_[h];
  for (int32_t j = 0; j < n_; ++j) {
    double dj = pos_[j] >= 0 ? 0 : d_[j];
    if (std::fabs(dj) <= dualTolerance_[j]) dj = 0;
    lp_.Special(0, j + 1) = dj;
  }
  lp_.Special(0, lp_.ncols) = objective == 0 ? 0 : -objective;
  auto& rhs = lp_.cols_[lp_.ncols];
  rhs.clear();
  for (int32_t h = 0; h < m_; ++h)
    if (xB_[h] != 0) rhs.push_back({xB_[h], h + 1});
}

void Simplex::Ranging() {
  bland_ = false;
  std::vector<int32_t> basicIn(m_, -1);  // position -> structural column basic there at a nonzero level
  for (int32_t j = 0; j < nstruct_; ++j) {
    int32_t h = pos_[j];
    if (h < 0) continue;
    if (xB_[h] != 0) {
      basicIn[h] = j;
      lp_.Special(-3, j + 1) = Infinity;
      lp_.Special(-2, j + 1) = Infinity;
    } else {
      lp_.Special(-3, j + 1) = 0;  // its column is the unit column of a row at 0
    }
  }
  for (int32_t i = 0; i < n_; ++i) {
    if (pos_[i] >= 0) continue;
    const bool structural = i < nstruct_;
    const double di = lp_.Special(0, i + 1);
    if (!structural && di == 0) continue;
    ColumnInto(i, alpha_);
    factor_->Ftran(alpha_);
    double z = 0;
    int32_t leave = RatioTest(alpha_, z);
    if (structural && leave >= 0) lp_.Special(-3, i + 1) = z;
    if (di == 0) continue;
    for (int32_t h = 0; h < m_; ++h) {
      int32_t b = basicIn[h];
      double s = alpha_[h];
      if (b < 0 || std::fabs(s) <= kPivotTolerance) continue;
      double t = di / s;
      if (t > 0 && t < lp_.Special(-3, b + 1)) {
        lp_.Special(-3, b + 1) = t;
        if (leave >= 0) lp_.Special(-5, b + 1) = -(s * z);
      } else if (t < 0 && -t < lp_.Special(-2, b + 1)) {
        lp_.Special(-2, b + 1) = -t;
        if (leave >= 0) lp_.Special(-4, b + 1) = -(s * z);
      }
    }
  }
}

void Simplex::Run() {
  Load();
  cap_ = lp_.IterationCap > 0 ? lp_.IterationCap : std::max(10000, 20 * (m_ + n_));

  StartPhase(1);
  Trace("Phase 1");
  End end = Refactor() ? End::Optimal : End::NumericalFailure;
  if (end == End::Optimal) {
    ComputeDuals();
    end = Iterate();
  }
  lp_.PhaseOneIterations = iterations_;
  lp_.Iterations = iterations_;
  if (end != End::Optimal) {
    lp_.Failure = true;
    lp_.Status = end == End::IterationLimit ? TLPStatus::IterationLimit : TLPStatus::NumericalFailure;
    WriteBack();
    return;
  }
  const double feasible = kFeasibility * bScale_;
  for (int32_t h = 0; h < m_; ++h) {
    if (head_[h] >= n_ && xB_[h] > feasible) {
      lp_.Status = TLPStatus::Infeasible;
      WriteBack();
      return;
    }
  }

  DriveOutArtificials();
  StartPhase(2);
  Trace("Phase 2");
  end = Refresh() ? Iterate() : End::NumericalFailure;
  lp_.Iterations = iterations_;
  if (end != End::Optimal) {
    lp_.Failure = true;
    lp_.Status = end == End::Unbounded        ? TLPStatus::Unbounded
                 : end == End::IterationLimit ? TLPStatus::IterationLimit
                                              : TLPStatus::NumericalFailure;
    WriteBack();
    return;
  }
  lp_.Success = true;
  lp_.Status = TLPStatus::Optimal;
  WriteBack();
  Trace("Ranging");
  Ranging();
}

}  // namespace lp::detail
