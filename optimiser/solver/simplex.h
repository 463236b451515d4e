#pragma once
// The two-phase revised simplex behind TLPMatrix::Solve, and the cost ranging after its optimum.
//
// The solve works on a scaled copy: rows and columns multiplied by powers of 2 (geometric-mean passes,
// then equilibration to a largest entry of 1 in each row and column), so that its tolerances are those
// of each row and column on its own scale; the values, duals and ranges written back are unscaled.
// Primal tolerances are relative to 1 + |RHS| of the variable's own row (slacks, artificials) or
// 1 + |upper bound| (structural columns), never to another row's RHS.
//
// Pivot rules: the entering column is the nonbasic column (slacks included, the RHS column never) with
// the largest improving reduced cost d weighed by Devex (d^2 / w, the weights w starting at 1 each
// phase, so the first choice is the largest d), the lowest column on ties; the leaving row is the one with the
// smallest ratio over the entries that limit the step, the lowest row on ties, a ratio of 0 taken at
// once. A column with an upper bound enters from either bound and may go from one to the other without
// a pivot (a bound flip); a basic column with an upper bound limits the step at both ends. When a basis
// comes back within one run of degenerate pivots (a cycle), the choice turns to Bland's rule (lowest
// improving column, ties of the ratio to the lowest variable) until a pivot moves the objective again;
// a cap on the pivot count ends the solve as a failure.
//
// Before phase 1 a row with a negative RHS is multiplied by -1 (so a <= row becomes a >= row and the
// other way round), so that every slack or artificial starts at a value of at least 0; a <= row whose
// RHS is above its slack's upper bound starts with that slack at the bound and its artificial basic.
// A crash then puts structural columns in place of artificials where the basis stays triangular and
// every starting value within its bounds.
// Phase 1 ends when no artificial is above its tolerance or no column improves; artificials still basic
// (at 0) are then pivoted out on any usable column, and one that stays (its row depends on the others)
// leaves at ratio 0 as soon as a column has an entry in its row, so phase 2 never lifts it.
//
// The basis inverse (basis_inverse.h) is explicit for small programmes and in product form for large
// ones. At the end of each phase the basic values and the reduced costs are made exact again (refined
// against the matrix, or from a fresh factorisation), and those are the values written back.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "optimiser/solver/basis_inverse.h"
#include "optimiser/solver/lp_matrix.h"

namespace lp::detail {

class Simplex {
public:
  static void Solve(TLPMatrix& matrix);

private:
  Simplex() = default;
  void Run(TLPMatrix& matrix);

  enum class End { Optimal, Unbounded, IterationLimit, NumericalFailure };

  void Load();
  void Scale();
  // Replaces artificials of the starting basis by structural columns where a triangular basis keeps
  // every starting value within its bounds.
  void Crash();
  bool Refactor();
  // The first factorisation, of the crash basis.
  bool FactoriseStart();
  // xB = B^-1 (b - the columns at their upper bounds), values within their zero tolerance set to 0.
  void BasicValues();
  bool RefineValues();
  bool Refresh();
  void ComputeDuals();
  void StartPhase(int phase);
  End Iterate();
  int32_t ChooseEntering() const;
  // The leaving position for entering column q moving in direction dir (+1 up from 0, -1 down from its
  // upper bound), its step theta, and whether the leaving variable goes to its upper bound; -1 when
  // nothing limits the step short of q's own bound (flip: the bound is nearer) or at all.
  int32_t RatioTest(int32_t q, double dir, const std::vector<double>& alpha, double& theta, bool& toUpper,
                    bool& flip) const;
  void Pivot(int32_t q, double dir, int32_t r, double theta, bool toUpper, bool updateDuals = true);
  void Flip(int32_t q, double dir);
  bool ArtificialsFeasible() const;
  void BasicRightHandSide(std::vector<double>& r) const;
  double Zero(int32_t var) const { return kZero * tolScale_[var]; }
  double Tolerance(int32_t var) const { return kFeasible * tolScale_[var]; }
  double Upper(int32_t var) const { return var < n_ ? upper_[var] : kNoBound; }
  void ComputePivotRow(int32_t r);
  void DriveOutArtificials();
  double Cost(int32_t var) const;
  static uint64_t VariableKey(int32_t var);
  void ColumnInto(int32_t j, std::vector<double>& x) const;
  void WriteBack(bool optimal);
  void Ranging();
  void Trace(const char* text) const;

  TLPMatrix* lp_ = nullptr;
  int32_t m_ = 0;  // rows
  int32_t n_ = 0;  // real columns: structural and slack (the RHS column is not one)
  int32_t nstruct_ = 0;
  int phase_ = 1;

  // A by columns and by rows, after the sign changes of rows with a negative RHS.
  std::vector<int32_t> colStart_, colRow_;
  std::vector<double> colValue_;
  std::vector<int32_t> rowStart_, rowCol_;
  std::vector<double> rowValue_;
  std::vector<double> b_;
  std::vector<double> cost_;   // phase-2 costs of the real columns
  std::vector<double> upper_;  // of the real columns, kNoBound when none
  std::vector<int32_t> unitRow_;
  double unitValue_ = 1.0;
  // The scaled copy: entry (i, j) = rowScale_[i] * sign of row i * a(i, j) * colScale_[j].
  std::vector<double> rowScale_, colScale_, rowSign_;
  std::vector<double> scaleSize_, scaleLo_, scaleHi_, scaleOldRows_, scaleOldCols_;  // Scale's work
  // Per variable (real columns, then artificials): the scale of its primal tolerances.
  std::vector<double> tolScale_;
  // Times a variable's tolerance scale: a basic value within kZero of 0 is 0 (so that degenerate ties
  // are exact), one within kFeasible beyond a bound is on it.
  static constexpr double kZero = 1e-11;
  static constexpr double kFeasible = 1e-9;
  static constexpr double kNoBound = 1e300;

  // Basis: variable in each position (real column j < n_, artificial of row i as n_ + i), position of
  // each variable (-1 when nonbasic).
  std::vector<int32_t> head_, pos_;
  std::vector<uint8_t> atUpper_;  // per real column, when nonbasic
  std::vector<double> xB_, d_;
  std::vector<double> dualTolerance_;  // per real column, for the phase in hand
  std::vector<double> weight_;         // Devex reference weights of the real columns
  double objective_ = 0;
  std::unique_ptr<BasisInverse> factor_;
  bool factorDense_ = false;

  std::vector<double> alpha_, rho_, rowAlpha_, residual_;
  bool dualsCurrent_ = false;  // rho_ holds y of the basis and factorisation in hand

  // Work arrays of Load, Crash, Refactor and Ranging, kept for the next solve.
  std::vector<int32_t> rowFill_;
  std::vector<double> crashValue_;
  std::vector<uint8_t> crashed_;
  std::vector<int32_t> crashOrder_;  // the rows crashed, in order
  std::vector<ColumnView> basisColumns_;
  struct RangingWork {
    std::vector<double> up, down, upMove, downMove;
    std::vector<uint8_t> upMoved, downMoved;
    std::vector<int32_t> basicIn;
  } ranging_;

  int32_t iterations_ = 0;
  int32_t cap_ = 0;
  int32_t degenerateRun_ = 0;
  // The basis as the exclusive or of its variables' keys, and the bases of the degenerate run in hand:
  // a basis seen again in one run is a cycle.
  uint64_t basisKey_ = 0;
  std::unordered_set<uint64_t> seen_;
  bool bland_ = false;
  bool suspect_ = false;  // the last pivot disagreed with itself: factorise afresh
};

}  // namespace lp::detail
