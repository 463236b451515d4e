#pragma once
// Test and benchmark helper: reads an MPS file, loads it into the solver's matrix and gives the same
// file to GLPK, so that the two answers can be set side by side.
//
// The solver maximises over x >= 0, so the loader negates a minimisation's costs, shifts a column with
// a lower bound (x = l + x', its upper bound then u - l), turns an upper-bounded column without a lower
// bound into u - x', a free column into x+ - x-, and a ranged row into a <= row whose slack is bounded
// by the range.

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "optimiser/solver/lp_matrix.h"

struct glp_prob;

namespace lptest {

inline constexpr double kInf = std::numeric_limits<double>::infinity();

struct MpsRow {
  std::string name;
  char type = 'E';  // 'L', 'G', 'E'
  double rhs = 0;
  double range = 0;
  bool ranged = false;
  // The bounds the row puts on its activity.
  double Lower() const;
  double Upper() const;
};

struct MpsColumn {
  std::string name;
  std::vector<std::pair<int, double>> entries;  // (row index, value)
  double cost = 0;
  double lower = 0;
  double upper = kInf;
};

struct MpsProblem {
  std::string name;
  std::vector<MpsRow> rows;
  std::vector<MpsColumn> columns;
  double objectiveConstant = 0;  // minus the RHS of the objective row
};

// Fixed or free MPS with ROWS, COLUMNS, RHS, RANGES and BOUNDS (UP, LO, FX, FR, MI, PL); the first N
// row is the objective (minimised), others are dropped. Throws std::runtime_error on bad input.
MpsProblem ReadMps(const std::string& path);

// The problem as the solver takes it.
struct SolverForm {
  struct Row {
    char type;                                    // 'L', 'G', 'E'
    std::vector<std::pair<int, double>> entries;  // (structural column 0-based, value)
    double rhs;
    double slackUpper = kInf;  // a ranged row's range
  };
  struct Part {
    int column;   // structural column 0-based
    double sign;  // +1 or -1
  };
  std::vector<Row> rows;
  std::vector<double> cost;              // maximised
  std::vector<double> upper;             // per structural column, kInf when none
  std::vector<double> shift;             // per MPS column
  std::vector<std::vector<Part>> parts;  // per MPS column: x = shift + sum sign * structural
  double offset = 0;                     // minimum = offset - (solver's maximum)
};

SolverForm ToSolverForm(const MpsProblem& problem);

// InitMatrix .. SetElement through the optimiser's face, ready for Magicformulate.
void LoadMatrix(const SolverForm& form, lp::TLPMatrix& matrix);

// An MPS file read, loaded and solved, the basis inverse in the form denseInverseRows chooses.
struct SolvedMps {
  MpsProblem problem;
  SolverForm form;
  lp::TLPMatrix matrix;
};
SolvedMps SolveMps(const std::string& path, int32_t denseInverseRows = -1);

// The MPS columns' values and the minimum of the problem as the MPS file states it, from a solved matrix.
std::vector<double> ColumnValues(const SolverForm& form, const lp::TLPMatrix& matrix);
double Minimum(const SolverForm& form, const lp::TLPMatrix& matrix);

// The problem with row i multiplied by rowFactor(i) and column j's variable by 1 / columnFactor(j)
// (its entries and cost multiplied by it, its bounds divided): the same programme, the same minimum.
MpsProblem Scaled(MpsProblem problem, double (*rowFactor)(size_t), double (*columnFactor)(size_t));

// The largest violation of a row or column bound by the values x, each relative to 1 + |bound| (for a
// row, 1 + the larger of |bound| and the sum of its terms' magnitudes, the scale of its rounding).
double WorstViolation(const MpsProblem& problem, const std::vector<double>& x);

struct GlpkAnswer {
  char status = '?';  // 'O' optimal, 'I' infeasible, 'U' unbounded, '?' other
  double minimum = 0;
  double constant = 0;  // the objective's constant term as GLPK reads it
  int iterations = 0;
};

// The file read by GLPK (fixed MPS, or free MPS when freeFormat), messages off. The caller frees it
// with glp_delete_prob.
glp_prob* ReadWithGlpk(const std::string& path, bool freeFormat = false);
// glp_simplex with default settings, messages off.
GlpkAnswer SolveWithGlpk(glp_prob* problem);
GlpkAnswer SolveWithGlpk(const std::string& path, bool freeFormat = false);

// 'O', 'I', 'U' or '?' for a solver status.
char StatusLetter(lp::TLPStatus status);

}  // namespace lptest
