#pragma once
// The simplex solver's matrix record: a linear programme
//   maximise c x  subject to rows of <=, >= and =,  x >= 0,
// held the way the piggery optimiser and the feed formulation write it, with the two-phase solve and the
// cost ranging that they read back. tvlp's names are in winlplib.h, the front end's in lplib.h; both are
// thin faces over this record.
//
// Numbering is 1-based, as the callers write it:
//   columns 1..nstruct structural, nstruct + r the slack of row r, ncols = nstruct + nrows + 1 the
//   right-hand sides (RHS);
//   rows 1..nrows the constraints, kept column by column in sparse form; rows -5..0 dense special rows:
//      0  reduced costs of the last phase run (in the RHS column: minus the objective value),
//     -1  the objective coefficients c,
//     -2  after ranging, the allowable decrease of c of a basic structural column,
//     -3  after ranging, its allowable increase, or for a nonbasic structural column the level at which
//         it would enter,
//     -4, -5  the change of a basic column's value when its c reaches the lower or the upper limit.
// A row's type is its slack: +1 (<=, slack basic at the start), -1 (>=) or 0 (=); rows of the last two
// kinds start with an implicit artificial variable (phase 1).
//
// A structural or slack column may also have an upper bound (SetColumnUpper; none by default): the
// solve keeps it in the ratio test, so a bounded column or a ranged row (its slack bounded) adds no row.
// A column nonbasic at its upper bound has that value (ColumnValue).
//
// After a solve the RHS column holds, in each row, the value of the column basic in that row. The
// structural and slack columns keep the coefficients as written: the solver works on its own copy.
//
// Sizes are limited only by memory. A row or column outside -5..nrows or 1..ncols raises
// rtl::ERangeError and nothing is written.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lp {

namespace detail {
class Simplex;
}

// The solver's infinity.
inline constexpr double Infinity = 1e301;

// How the last solve ended.
enum class TLPStatus {
  NotSolved,
  Optimal,
  Infeasible,        // phase 1 ended with an artificial above 0
  Unbounded,         // a ratio test found no leaving row
  IterationLimit,    // the pivot count reached the cap
  NumericalFailure,  // the basis could not be factorised again, or phase 1 lost its way
};

struct TLPEntry {
  double value;
  int32_t row;
};

class TLPMatrix {
public:
  // Dimensions, set by the caller before Allocate.
  int32_t ncols = 0;
  int32_t nrows = 0;
  int32_t nstruct = 0;

  std::string ProblemName;
  bool AllocationOk = false;
  bool Success = false;    // a feasible solution exists (after phase 2: an optimum)
  bool Failure = false;    // the phase in progress found no leaving row, or the solve gave up
  int32_t Iterations = 0;  // pivots of the last solve, both phases
  int32_t PhaseOneIterations = 0;
  double StartTime = 0;  // seconds since midnight when the last solve started
  TLPStatus Status = TLPStatus::NotSolved;
  // Most pivots one solve may take; 0 takes the default, generous for the problem's size. Reaching it
  // ends the solve as a failure.
  int32_t IterationCap = 0;
  // Programmes of up to this many rows keep the basis inverse explicit, larger ones in sparse product
  // form; below 0 takes the default.
  int32_t DenseInverseRows = -1;

  // One value per structural column, 1..nstruct (entry 0 unused), for the caller to fill from
  // ColumnValue; ObjectiveSum reads it. Allocate sizes it.
  std::vector<double> Solution;

  // Stage texts of the solve ("Phase 1", "Phase 2", "Ranging"); empty by default.
  std::function<void(const std::string&)> Trace;

  // Dimensions 0, no storage.
  void Init();
  // Frees earlier storage and allocates it for the current dimensions: basis cleared, no row flagged,
  // special rows 0, columns empty. Sets and returns AllocationOk (false for inconsistent dimensions or
  // when memory runs out).
  bool Allocate();
  // Frees the storage; the dimensions stay.
  void Free();
  bool Allocated() const { return AllocationOk; }

  // Every column: rows -3 and -2 := Infinity, rows -1 and 0 := 0.
  void ClearBoundRows();

  void SetElement(int32_t row, int32_t col, double value);  // 0 removes a stored entry
  double GetElement(int32_t row, int32_t col) const;        // 0 when absent
  // The stored entries of a column (rows 1..nrows, ascending).
  const std::vector<TLPEntry>& ColumnEntries(int32_t col) const;
  // Removes the entries of the structural columns 1..nstruct; slack and RHS columns keep theirs.
  void FreeStructuralColumns();

  // Slack entry (row, nstruct + row) := sign; sign above 0 makes the row a <= row, 0 or below a row of
  // phase 1 (-1 >=, 0 =).
  void SetRowType(int32_t row, int sign);
  bool RowFlagged(int32_t row) const;

  // Upper bound of a structural or slack column (1..ncols - 1); Infinity or above removes it.
  void SetColumnUpper(int32_t col, double upper);
  double ColumnUpper(int32_t col) const;
  bool AtUpper(int32_t col) const;  // after a solve: nonbasic at its upper bound

  // Every nonzero of rows -1..nrows in columns 1..ncols to six significant figures.
  void RoundCoefficients();

  // The two-phase solve and, after an optimum, the cost ranging.
  void Solve();

  // Readers of a solved matrix.
  int32_t BasisRow(int32_t col) const;  // 0 when nonbasic
  bool IsBasic(int32_t col) const { return BasisRow(col) != 0; }
  double ColumnValue(int32_t col) const;  // RHS of its basis row, 0 when nonbasic
  double ObjectiveValue() const { return -GetElement(0, ncols); }
  double RowShadowPrice(int32_t row) const;  // |row 0 of the row's slack column|
  // The change of the optimum per unit rise of the row's RHS, with its sign (0 when not solved to an
  // optimum). Row 0 of the slack column is minus this for a <= and an = row, and this for a >= row.
  double RowDual(int32_t row) const;
  bool IsBinding(int32_t row) const { return RowShadowPrice(row) > 0; }
  double ObjectiveSum() const;  // sum of c(j) x Solution[j]
  bool CheckObjective() const;

private:
  friend class detail::Simplex;

  void CheckRow(int32_t row) const;
  void CheckColumn(int32_t col) const;
  void CheckConstraintRow(int32_t row) const;
  double& Special(int32_t row, int32_t col) { return special_[static_cast<size_t>(row + 5) * stride_ + col]; }
  double Special(int32_t row, int32_t col) const { return special_[static_cast<size_t>(row + 5) * stride_ + col]; }

  size_t stride_ = 0;                        // ncols + 1
  std::vector<std::vector<TLPEntry>> cols_;  // 1..ncols
  std::vector<double> special_;              // rows -5..0 by column
  std::vector<int32_t> basis_;               // 1..ncols
  std::vector<uint8_t> flagged_;             // 1..nrows
  std::vector<double> upper_;                // 1..ncols
  std::vector<uint8_t> atUpper_;             // 1..ncols
  std::vector<double> duals_;                // 1..nrows
};

// Solves the matrix: both faces' name for TLPMatrix::Solve.
inline void Magicformulate(TLPMatrix& matrix) { matrix.Solve(); }

// One value rounded to six significant figures the way RoundCoefficients does it: the magnitude scaled
// by tens into [1, 10), written with five decimals and read back, the scaling undone.
double RoundSixFigures(double value);

// Text of a status for messages and tests.
const char* StatusText(TLPStatus status);

}  // namespace lp
