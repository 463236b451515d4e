#pragma once
// The two-phase revised simplex behind TLPMatrix::Solve, and the cost ranging after its optimum.
//
// Pivot rules: the entering column is the nonbasic column (slacks included, the RHS column never) with
// the largest positive reduced cost, the lowest column on ties; the leaving row is the one with the
// smallest ratio RHS / entry over the entries above 0, the lowest row on ties, a ratio of 0 taken at
// once. When a basis comes back within one run of degenerate pivots (a cycle), the choice turns to
// Bland's rule (lowest improving column, ties of the ratio to the lowest variable) until a pivot moves
// the objective again, so programmes that do not cycle keep the rules above throughout; a cap on the
// pivot count ends the solve as a failure.
//
// Before phase 1 a row with a negative RHS is multiplied by -1 (so a <= row becomes a >= row and the
// other way round), so that every slack or artificial starts at a value of at least 0. Phase 1 ends
// when no artificial is above 0 or no column improves; artificials still basic (at 0) are then pivoted
// out on any usable column, and one that stays (its row depends on the others) leaves at ratio 0 as
// soon as a column has an entry in its row, so phase 2 never lifts it.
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
  explicit Simplex(TLPMatrix& matrix) : lp_(matrix) {}
  void Run();

private:
  enum class End { Optimal, Unbounded, IterationLimit, NumericalFailure };

  void Load();
  bool Refactor();
  bool RefineValues();
  bool Refresh();
  void ComputeDuals();
  void StartPhase(int phase);
  End Iterate();
  int32_t ChooseEntering() const;
  int32_t RatioTest(const std::vector<double>& alpha, double& theta) const;
  void Pivot(int32_t q, int32_t r, double theta, bool updateDuals = true);
  void ComputePivotRow(int32_t r);
  void DriveOutArtificials();
  double ArtificialSum() const;
  double Cost(int32_t var) const;
  static uint64_t VariableKey(int32_t var);
  void ColumnInto(int32_t j, std::vector<double>& x) const;
  void WriteBack();
  void Ranging();
  void Trace(const char* text) const;

  TLPMatrix& lp_;
  int32_t m_ = 0;      // rows
  int32_t n_ = 0;      // real columns: structural and slack (the RHS column is not one)
  int32_t nstruct_ = 0;
  int phase_ = 1;

  // A by columns and by rows, after the sign changes of rows with a negative RHS.
  std::vector<int32_t> colStart_, colRow_;
  std::vector<double> colValue_;
  std::vector<int32_t> rowStart_, rowCol_;
  std::vector<double> rowValue_;
  std::vector<double> b_;
  std::vector<double> cost_;  // phase-2 costs of the real columns
  std::vector<int32_t> unitRow_;
  double unitValue_ = 1.0;
  double bScale_ = 1.0;

  // Basis: variable in each position (real column j < n_, artificial of row i as n_ + i), position of
  // each variable (-1 when nonbasic).
  std::vector<int32_t> head_, pos_;
  std::vector<double> xB_, d_;
  std::vector<double> dualTolerance_;  // per real column, for the phase in hand
  double objective_ = 0;
  std::unique_ptr<BasisInverse> factor_;

  std::vector<double> alpha_, rho_, rowAlpha_, residual_;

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
