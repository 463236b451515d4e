#include "tests/optimiser/glpk_matrix.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>

namespace tvlptest {

MatrixSnapshot Snapshot(const lp::TLPMatrix& m) {
  MatrixSnapshot s;
  s.nstruct = m.nstruct;
  s.rows.resize(size_t(m.nrows) + 1);
  for (int r = 1; r <= m.nrows; ++r) {
    s.rows[size_t(r)].sense = int(m.GetElement(r, m.nstruct + r));
    s.rows[size_t(r)].rhs = m.GetElement(r, m.ncols);
  }
  s.cost.assign(size_t(m.nstruct) + 1, 0.0);
  for (int c = 1; c <= m.nstruct; ++c) {
    s.cost[size_t(c)] = m.GetElement(-1, c);
    for (const lp::TLPEntry& e : m.ColumnEntries(c)) s.rows[size_t(e.row)].entries.emplace_back(c, e.value);
  }
  return s;
}

GlpkResult SolveWithGlpk(const MatrixSnapshot& s) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MAX);
  const int nrows = int(s.rows.size()) - 1;
  glp_add_rows(p, nrows);
  glp_add_cols(p, s.nstruct);
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  for (int r = 1; r <= nrows; ++r) {
    const auto& row = s.rows[size_t(r)];
    glp_set_row_bnds(p, r, row.sense > 0 ? GLP_UP : row.sense < 0 ? GLP_LO : GLP_FX, row.rhs, row.rhs);
    for (const auto& [c, v] : row.entries) ia.push_back(r), ja.push_back(c), ar.push_back(v);
  }
  for (int c = 1; c <= s.nstruct; ++c) {
    glp_set_col_bnds(p, c, GLP_LO, 0, 0);
    glp_set_obj_coef(p, c, s.cost[size_t(c)]);
  }
  glp_load_matrix(p, int(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  GlpkResult out;
  if (glp_simplex(p, &parm) == 0 && glp_get_status(p) == GLP_OPT) {
    out.optimal = true;
    out.maximum = glp_get_obj_val(p);
  }
  glp_delete_prob(p);
  return out;
}

double WorstViolation(const MatrixSnapshot& s, const std::vector<double>& x) {
  double worst = 0;
  for (size_t r = 1; r < s.rows.size(); ++r) {
    const auto& row = s.rows[r];
    double a = 0;
    for (const auto& [c, v] : row.entries) a += v * x[size_t(c)];
    double over = 0;
    if (row.sense >= 0) over = std::max(over, a - row.rhs);
    if (row.sense <= 0) over = std::max(over, row.rhs - a);
    worst = std::max(worst, over / (1 + std::fabs(row.rhs)));
  }
  for (size_t c = 1; c < x.size(); ++c) worst = std::max(worst, -x[c]);
  return worst;
}

std::vector<double> SolutionOf(const lp::TLPMatrix& m) {
  std::vector<double> x(size_t(m.nstruct) + 1, 0.0);
  for (int c = 1; c <= m.nstruct; ++c) x[size_t(c)] = m.ColumnValue(c);
  return x;
}

}  // namespace tvlptest
