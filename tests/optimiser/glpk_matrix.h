#pragma once
// Test helper: the piggery programme as built (before the solve changes its right-hand sides), solved
// by GLPK beside ours, and every row checked against a solution.

#include <string>
#include <vector>

#include "optimiser/solver/lp_matrix.h"

namespace tvlptest {

struct MatrixSnapshot {
  struct Row {
    int sense = 1;  // +1 <=, -1 >=, 0 =
    double rhs = 0;
    std::vector<std::pair<int, double>> entries;  // (structural column, value)
  };
  std::vector<Row> rows;     // 1..nrows (entry 0 unused)
  std::vector<double> cost;  // 1..nstruct
  int nstruct = 0;
};

MatrixSnapshot Snapshot(const lp::TLPMatrix& m);

struct GlpkResult {
  bool optimal = false;
  double maximum = 0;
};
GlpkResult SolveWithGlpk(const MatrixSnapshot& s);

// The largest violation of a row by the solution (each relative to 1 + |rhs|), and of x >= 0.
double WorstViolation(const MatrixSnapshot& s, const std::vector<double>& x);
// The solution of a solved matrix, 1..nstruct.
std::vector<double> SolutionOf(const lp::TLPMatrix& m);

}  // namespace tvlptest
