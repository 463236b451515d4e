#include "optimiser/solver/lp_matrix.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <new>

#include "optimiser/solver/simplex.h"
#include "platform/rtl/exceptions.h"

namespace lp {

namespace {

// First entry of a sorted column whose row is not below `row`.
std::vector<TLPEntry>::const_iterator Find(const std::vector<TLPEntry>& col, int32_t row) {
  return std::lower_bound(col.begin(), col.end(), row, [](const TLPEntry& e, int32_t r) { return e.row < r; });
}

double SecondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

}  // namespace

void TLPMatrix::Init() {
  Free();
  ncols = nrows = nstruct = 0;
  Success = Failure = false;
  Iterations = PhaseOneIterations = 0;
  Status = TLPStatus::NotSolved;
}

void TLPMatrix::Free() {
  cols_ = {};
  special_ = {};
  basis_ = {};
  flagged_ = {};
  upper_ = {};
  atUpper_ = {};
  duals_ = {};
  Solution = {};
  stride_ = 0;
  AllocationOk = false;
}

bool TLPMatrix::Allocate() {
  Free();
  Success = Failure = false;
  Iterations = PhaseOneIterations = 0;
  Status = TLPStatus::NotSolved;
  if (nrows < 0 || nstruct < 0 || ncols != nstruct + nrows + 1) return false;
  try {
    stride_ = static_cast<size_t>(ncols) + 1;
    cols_.assign(stride_, {});
    special_.assign(6 * stride_, 0.0);
    basis_.assign(stride_, 0);
    flagged_.assign(static_cast<size_t>(nrows) + 1, 0);
    upper_.assign(stride_, Infinity);
    atUpper_.assign(stride_, 0);
    duals_.assign(static_cast<size_t>(nrows) + 1, 0.0);
    Solution.assign(static_cast<size_t>(nstruct) + 1, 0.0);
  } catch (const std::bad_alloc&) {
    Free();
    return false;
  }
  AllocationOk = true;
  return true;
}

void TLPMatrix::ClearBoundRows() {
  for (int32_t c = 1; c <= ncols && AllocationOk; ++c) {
    Special(-3, c) = Infinity;
    Special(-2, c) = Infinity;
    Special(-1, c) = 0;
    Special(0, c) = 0;
  }
}

void TLPMatrix::CheckRow(int32_t row) const {
  if (!AllocationOk || row < -5 || row > nrows)
    throw rtl::ERangeError("LP matrix row " + std::to_string(row) + " is outside -5.." + std::to_string(nrows));
}

void TLPMatrix::CheckColumn(int32_t col) const {
  if (!AllocationOk || col < 1 || col > ncols)
    throw rtl::ERangeError("LP matrix column " + std::to_string(col) + " is outside 1.." + std::to_string(ncols));
}

void TLPMatrix::SetElement(int32_t row, int32_t col, double value) {
  CheckRow(row);
  CheckColumn(col);
  if (row <= 0) {
    Special(row, col) = value;
    return;
  }
  auto& c = cols_[col];
  if (c.empty() || c.back().row < row) {  // columns are mostly written in row order
    if (value != 0) c.push_back({value, row});
    return;
  }
  auto it = c.begin() + (Find(c, row) - c.cbegin());
  if (it != c.end() && it->row == row) {
    if (value == 0)
      c.erase(it);
    else
      it->value = value;
  } else if (value != 0) {
    c.insert(it, {value, row});
  }
}

double TLPMatrix::GetElement(int32_t row, int32_t col) const {
  CheckRow(row);
  CheckColumn(col);
  if (row <= 0) return Special(row, col);
  const auto& c = cols_[col];
  if (c.empty() || row < c.front().row || row > c.back().row) return 0;
  auto it = Find(c, row);
  return it != c.end() && it->row == row ? it->value : 0;
}

const std::vector<TLPEntry>& TLPMatrix::ColumnEntries(int32_t col) const {
  CheckColumn(col);
  return cols_[col];
}

void TLPMatrix::FreeStructuralColumns() {
  for (int32_t c = 1; c <= nstruct && AllocationOk; ++c) cols_[c] = {};
}

void TLPMatrix::CheckConstraintRow(int32_t row) const {
  if (!AllocationOk || row < 1 || row > nrows)
    throw rtl::ERangeError("LP matrix constraint row " + std::to_string(row) + " is outside 1.." +
                           std::to_string(nrows));
}

void TLPMatrix::SetRowType(int32_t row, int sign) {
  CheckConstraintRow(row);
  SetElement(row, nstruct + row, sign > 0 ? 1.0 : sign < 0 ? -1.0 : 0.0);
  flagged_[row] = sign <= 0;
}

bool TLPMatrix::RowFlagged(int32_t row) const {
  CheckConstraintRow(row);
  return flagged_[row];
}

void TLPMatrix::RoundCoefficients() {
  for (int32_t c = 1; c <= ncols && AllocationOk; ++c) {
    double& v = Special(-1, c);
    if (v != 0) v = RoundSixFigures(v);
    for (auto& e : cols_[c]) e.value = RoundSixFigures(e.value);
  }
}

void TLPMatrix::Solve() {
  StartTime = SecondsSinceMidnight();
  Success = Failure = false;
  Iterations = PhaseOneIterations = 0;
  Status = TLPStatus::NotSolved;
  std::fill(atUpper_.begin(), atUpper_.end(), 0);
  std::fill(duals_.begin(), duals_.end(), 0.0);
  if (!AllocationOk) {
    Failure = true;
    return;
  }
  detail::Simplex::Solve(*this);
}

int32_t TLPMatrix::BasisRow(int32_t col) const {
  CheckColumn(col);
  return basis_[col];
}

double TLPMatrix::ColumnValue(int32_t col) const {
  int32_t r = BasisRow(col);
  if (r > 0) return GetElement(r, ncols);
  return atUpper_[col] ? upper_[col] : 0;
}

void TLPMatrix::SetColumnUpper(int32_t col, double upper) {
  CheckColumn(col);
  if (col == ncols) throw rtl::ERangeError("LP matrix column " + std::to_string(col) + " is the right-hand sides");
  upper_[col] = upper >= Infinity ? Infinity : upper;
}

double TLPMatrix::ColumnUpper(int32_t col) const {
  CheckColumn(col);
  return upper_[col];
}

bool TLPMatrix::AtUpper(int32_t col) const {
  CheckColumn(col);
  return atUpper_[col] != 0;
}

double TLPMatrix::RowDual(int32_t row) const {
  CheckConstraintRow(row);
  return duals_[row];
}

double TLPMatrix::RowShadowPrice(int32_t row) const {
  CheckConstraintRow(row);
  return std::fabs(GetElement(0, nstruct + row));
}

double TLPMatrix::ObjectiveSum() const {
  double sum = 0;
  for (int32_t j = 1; j <= nstruct && static_cast<size_t>(j) < Solution.size(); ++j)
    sum += GetElement(-1, j) * Solution[j];
  return sum;
}

bool TLPMatrix::CheckObjective() const {
  double objective = std::fabs(ObjectiveValue());
  // "Not above" rather than "below", so that an objective of exactly 0 checks out.
  return std::fabs(objective - std::fabs(ObjectiveSum())) <= objective / 1e8;
}

double RoundSixFigures(double value) {
  if (value == 0 || !std::isfinite(value)) return value;
  double a = std::fabs(value);
  int k = 0;
  bool down = a >= 1;
  if (down) {
    while (a >= 10) {
      a /= 10;
      ++k;
    }
  } else {
    while (a < 1) {
      a *= 10;
      ++k;
    }
  }
  char text[64];
  auto written = std::to_chars(text, text + sizeof text, a, std::chars_format::fixed, 5);
  double read = a;
  std::from_chars(text, written.ptr, read);
  for (int i = 0; i < k; ++i) read = down ? read * 10 : read / 10;
  return value < 0 ? -read : read;
}

const char* StatusText(TLPStatus status) {
  switch (status) {
    case TLPStatus::NotSolved: return "not solved";
    case TLPStatus::Optimal: return "optimal";
    case TLPStatus::Infeasible: return "infeasible";
    case TLPStatus::Unbounded: return "unbounded";
    case TLPStatus::IterationLimit: return "iteration limit";
    case TLPStatus::NumericalFailure: return "numerical failure";
  }
  return "?";
}

}  // namespace lp
