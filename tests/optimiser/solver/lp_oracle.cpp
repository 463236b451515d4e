/*
 * Solves an LP file twice, with the optimiser's solver and with GLPK, and puts both answers in
 * terms a test can compare. For the own solver, the file is read into a problem with general
 * bounds, rewritten as a maximisation over columns from 0 up, loaded into the matrix and solved.
 * The rewritten form must be kept with its matrix, since its shifts, parts and offset are what
 * turn the solution back into the file's columns and minimum. Feasibility is then measured on the
 * problem as read, so a mistake in the rewriting shows up too.
 */
#include "tests/optimiser/solver/lp_oracle.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "optimiser/solver/winlplib.h"

namespace lptest {

// A range widens an L row downwards whatever its sign. On an E row the sign picks the side: rhs 10
// with range -3 allows 7 to 10.
double MpsRow::Lower() const {
  if (type == 'L') return ranged ? rhs - std::fabs(range) : -kInf;
  if (type == 'G') return rhs;
  return ranged && range < 0 ? rhs + range : rhs;
}

// The counterpart of Lower: a G row with rhs 4 and range -2 allows 4 to 6, and an E row with rhs
// 10 and range 3 allows 10 to 13.
double MpsRow::Upper() const {
  if (type == 'G') return ranged ? rhs + std::fabs(range) : kInf;
  if (type == 'L') return rhs;
  return ranged && range > 0 ? rhs + range : rhs;
}

namespace {

// Splits at white space and ignores the fixed column positions of MPS, so names containing blanks
// cannot be read.
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

double Number(const std::string& text, const std::string& path) {
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    // The whole field must be used up, so "12x" is refused. It ends in the same error as text that
    // stod itself rejects.
    if (used == text.size()) return v;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(path + ": not a number: " + text);
}

}  // namespace

// Names are looked up as they come, so ROWS must precede COLUMNS, and COLUMNS must precede BOUNDS.
// An unknown name throws and is not skipped.
MpsProblem ReadMps(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  MpsProblem p;
  std::map<std::string, int> rowIndex;  // -1: the objective, -2: a dropped free row
  std::map<std::string, int> colIndex;
  std::string section, objective;
  for (std::string line; std::getline(in, line);) {
    // Files with Windows line ends would otherwise keep a '\r' at the end of each line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '*') continue;
    std::vector<std::string> f = Fields(line);
    if (f.empty()) continue;
    // A section header starts in the first position, while data lines start with a blank.
    if (line[0] != ' ' && line[0] != '\t') {
      section = f[0];
      if (section == "NAME") p.name = f.size() > 1 ? f[1] : "";
      if (section == "ENDATA") break;
      continue;
    }
    if (section == "ROWS") {
      if (f.size() < 2) throw std::runtime_error(path + ": bad row: " + line);
      char type = static_cast<char>(std::toupper(f[0][0]));
      if (type == 'N') {
        // The first N row is the objective. Later ones are still entered, so that entries naming
        // them are accepted and dropped.
        rowIndex[f[1]] = objective.empty() ? -1 : -2;
        if (objective.empty()) objective = f[1];
      } else {
        if (type != 'L' && type != 'G' && type != 'E') throw std::runtime_error(path + ": row type " + f[0]);
        rowIndex[f[1]] = static_cast<int>(p.rows.size());
        MpsRow row;
        row.name = f[1];
        row.type = type;
        p.rows.push_back(row);
      }
    } else if (section == "COLUMNS") {
      // Integer markers are skipped, so the columns between them are read as continuous ones.
      if (f.size() >= 2 && f[1] == "'MARKER'") continue;
      if (f.size() != 3 && f.size() != 5) throw std::runtime_error(path + ": bad column line: " + line);
      // The index is used only if the name is new; further lines of the same column find the
      // existing one.
      auto [it, added] = colIndex.try_emplace(f[0], static_cast<int>(p.columns.size()));
      if (added) {
        MpsColumn column;
        column.name = f[0];
        p.columns.push_back(column);
      }
      MpsColumn& c = p.columns[it->second];
      // The column name is followed by one or two pairs of row and value.
      for (size_t k = 1; k + 1 < f.size(); k += 2) {
        auto r = rowIndex.find(f[k]);
        if (r == rowIndex.end()) throw std::runtime_error(path + ": unknown row " + f[k]);
        double v = Number(f[k + 1], path);
        if (r->second == -1)
          c.cost += v;
        else if (r->second >= 0 && v != 0)
          c.entries.push_back({r->second, v});
      }
    } else if (section == "RHS" || section == "RANGES") {
      // "RHS R1 5" has three fields, so the pairs start at 1; "R1 5" has two, and they start at 0.
      size_t first = f.size() % 2 == 1 ? 1 : 0;  // the set name may be missing
      for (size_t k = first; k + 1 < f.size(); k += 2) {
        auto r = rowIndex.find(f[k]);
        if (r == rowIndex.end()) throw std::runtime_error(path + ": unknown row " + f[k]);
        double v = Number(f[k + 1], path);
        if (r->second == -1) {
          // The objective's RHS counts with the opposite sign: 5 there means a constant of -5.
          if (section == "RHS") p.objectiveConstant = -v;
        } else if (r->second >= 0) {
          if (section == "RHS") {
            p.rows[r->second].rhs = v;
          } else {
            p.rows[r->second].range = v;
            // The flag tells a range of 0 from no range at all; with a range of 0, an L row
            // becomes an equality.
            p.rows[r->second].ranged = true;
          }
        }
      }
    } else if (section == "BOUNDS") {
      if (f.size() < 2) throw std::runtime_error(path + ": bad bound: " + line);
      const std::string& type = f[0];
      const bool valued = type == "UP" || type == "LO" || type == "FX";
      if (valued && f.size() < 3) throw std::runtime_error(path + ": bad bound: " + line);
      // "TYPE SET NAME VALUE", or without the set name.
      std::string name = valued ? (f.size() >= 4 ? f[2] : f[1]) : (f.size() >= 3 ? f[2] : f[1]);
      double v = valued ? Number(f.size() >= 4 ? f[3] : f[2], path) : 0;
      auto c = colIndex.find(name);
      if (c == colIndex.end()) throw std::runtime_error(path + ": unknown column " + name);
      MpsColumn& col = p.columns[c->second];
      if (type == "UP") {
        col.upper = v;
        // A negative upper bound with the lower bound still at 0 would leave no value at all, so
        // the lower bound is opened.
        if (v < 0 && col.lower == 0) col.lower = -kInf;
      } else if (type == "LO") {
        col.lower = v;
      } else if (type == "FX") {
        col.lower = col.upper = v;
      } else if (type == "FR") {
        col.lower = -kInf;
        col.upper = kInf;
      } else if (type == "MI") {
        col.lower = -kInf;
      } else if (type == "PL") {
        col.upper = kInf;
      } else {
        // Other bound types stop the reading, since ignoring one would solve a different problem.
        throw std::runtime_error(path + ": bound type " + type);
      }
    } else {
      throw std::runtime_error(path + ": data outside a known section: " + line);
    }
  }
  return p;
}

// The solver maximises, so costs change sign. A column with cost 3 between 2 and 5 becomes x = 2 +
// x', with x' from 0 to 3, cost -3, and 3 * 2 = 6 added to the offset.
SolverForm ToSolverForm(const MpsProblem& problem) {
  SolverForm form;
  const size_t n = problem.columns.size();
  form.shift.assign(n, 0.0);
  form.parts.assign(n, {});
  form.offset = problem.objectiveConstant;
  auto addColumn = [&](double cost, double upper = kInf) {
    form.cost.push_back(cost);
    form.upper.push_back(upper);
    return static_cast<int>(form.cost.size()) - 1;
  };
  for (size_t k = 0; k < n; ++k) {
    const MpsColumn& c = problem.columns[k];
    if (std::isfinite(c.lower)) {  // x = l + x'
      form.shift[k] = c.lower;
      form.parts[k].push_back({addColumn(-c.cost, c.upper - c.lower), 1.0});
    } else if (std::isfinite(c.upper)) {  // x = u - x'
      form.shift[k] = c.upper;
      // Here x falls as x' rises, so the cost keeps its sign. There is no lower bound, so x' needs
      // no upper one.
      form.parts[k].push_back({addColumn(c.cost), -1.0});
    } else {  // x = x+ - x-
      form.parts[k].push_back({addColumn(-c.cost), 1.0});
      form.parts[k].push_back({addColumn(c.cost), -1.0});
    }
    // The shifted part of each column costs a fixed amount, which the solver never sees. A free
    // column has shift 0 and adds nothing.
    form.offset += c.cost * form.shift[k];
  }
  std::vector<std::vector<std::pair<int, double>>> rowEntries(problem.rows.size());
  std::vector<double> rowShift(problem.rows.size(), 0.0);
  for (size_t k = 0; k < n; ++k) {
    for (auto [row, value] : problem.columns[k].entries) {
      // The shift also uses up part of each row, which is later taken off the right-hand side.
      rowShift[row] += value * form.shift[k];
      for (const auto& part : form.parts[k]) rowEntries[row].push_back({part.column, value * part.sign});
    }
  }
  for (size_t i = 0; i < problem.rows.size(); ++i) {
    const MpsRow& r = problem.rows[i];
    double lower = r.Lower(), upper = r.Upper();
    // Catches E rows without a range as well as ranged rows whose two limits coincide.
    if (lower == upper) {
      form.rows.push_back({'E', rowEntries[i], lower - rowShift[i]});
      continue;
    }
    // A two-sided row becomes one L row with a bounded slack: 7 to 10 is stored as at most 10 with
    // a slack of at most 3.
    if (std::isfinite(lower) && std::isfinite(upper))
      form.rows.push_back({'L', rowEntries[i], upper - rowShift[i], upper - lower});
    else if (std::isfinite(lower))
      form.rows.push_back({'G', rowEntries[i], lower - rowShift[i]});
    else
      form.rows.push_back({'L', rowEntries[i], upper - rowShift[i]});
  }
  return form;
}

// Rows and columns count from 1: first the structural columns, then one slack per row at nstruct +
// r, and the right-hand side in the last column. The sizes must be set before AllocateMatrix.
void LoadMatrix(const SolverForm& form, lp::TLPMatrix& matrix) {
  lp::InitMatrix(matrix);
  matrix.nstruct = static_cast<int32_t>(form.cost.size());
  matrix.nrows = static_cast<int32_t>(form.rows.size());
  matrix.ncols = matrix.nstruct + matrix.nrows + 1;
  if (!lp::AllocateMatrix(matrix)) throw std::runtime_error("cannot allocate the matrix");
  lp::ClearBoundRows(matrix);
  for (int32_t r = 1; r <= matrix.nrows; ++r) {
    const SolverForm::Row& row = form.rows[r - 1];
    // The solver's row codes are 1 for L, -1 for G and 0 for E.
    lp::SetRowType(matrix, r, row.type == 'L' ? 1 : row.type == 'G' ? -1 : 0);
    lp::SetElement(matrix, r, matrix.ncols, row.rhs);
    if (std::isfinite(row.slackUpper)) matrix.SetColumnUpper(matrix.nstruct + r, row.slackUpper);
  }
  // Column by column, rows ascending, as the callers write them.
  std::vector<std::vector<std::pair<int32_t, double>>> columns(form.cost.size());
  for (int32_t r = 1; r <= matrix.nrows; ++r)
    for (auto [col, value] : form.rows[r - 1].entries) columns[col].push_back({r, value});
  for (size_t j = 0; j < columns.size(); ++j) {
    const auto col = static_cast<int32_t>(j) + 1;
    // Added to what is there, because a file may list the same row twice for a column and setting
    // alone would lose the first value.
    for (auto [row, value] : columns[j]) lp::SetElement(matrix, row, col, lp::GetElement(matrix, row, col) + value);
    // Row -1 holds the objective.
    lp::SetElement(matrix, -1, col, form.cost[j]);
    if (std::isfinite(form.upper[j])) matrix.SetColumnUpper(col, form.upper[j]);
  }
}

// Starts from the shifts and adds each part with its sign, so a free column comes out as x+ minus
// x-. Parts count from 0 and the matrix from 1, hence the + 1.
std::vector<double> ColumnValues(const SolverForm& form, const lp::TLPMatrix& matrix) {
  std::vector<double> x(form.shift);
  for (size_t k = 0; k < x.size(); ++k)
    for (const auto& part : form.parts[k]) x[k] += part.sign * lp::ColumnValue(matrix, part.column + 1);
  return x;
}

// The matrix holds the maximum of the negated cost, so subtracting it from the offset gives the
// file's minimum, the objective's constant included.
double Minimum(const SolverForm& form, const lp::TLPMatrix& matrix) { return form.offset - lp::ObjectiveValue(matrix); }

// Works on its own copy. With x = g * x', coefficients and cost are multiplied by g and bounds
// divided by it, so the minimum does not change. The factors must be positive, or bounds and row
// senses would turn round.
MpsProblem Scaled(MpsProblem problem, double (*rowFactor)(size_t), double (*columnFactor)(size_t)) {
  for (size_t i = 0; i < problem.rows.size(); ++i) {
    problem.rows[i].rhs *= rowFactor(i);
    problem.rows[i].range *= rowFactor(i);
  }
  for (size_t j = 0; j < problem.columns.size(); ++j) {
    MpsColumn& c = problem.columns[j];
    const double g = columnFactor(j);
    for (auto& [row, value] : c.entries) value *= rowFactor(static_cast<size_t>(row)) * g;
    c.cost *= g;
    c.lower /= g;
    c.upper /= g;
  }
  return problem;
}

// Gives the largest relative violation, or 0 when everything is met.
double WorstViolation(const MpsProblem& problem, const std::vector<double>& x) {
  std::vector<double> activity(problem.rows.size(), 0.0), magnitude(problem.rows.size(), 0.0);
  double worst = 0;
  for (size_t k = 0; k < problem.columns.size(); ++k) {
    const MpsColumn& c = problem.columns[k];
    for (auto [row, value] : c.entries) {
      activity[row] += value * x[k];
      // The sum of the absolute terms sets the scale of a row. Terms of 1e6 and -1e6 cancel to an
      // activity near 0, yet their rounding error is that of 1e6.
      magnitude[row] += std::fabs(value * x[k]);
    }
    if (std::isfinite(c.lower)) worst = std::max(worst, (c.lower - x[k]) / (1 + std::fabs(c.lower)));
    if (std::isfinite(c.upper)) worst = std::max(worst, (x[k] - c.upper) / (1 + std::fabs(c.upper)));
  }
  for (size_t i = 0; i < problem.rows.size(); ++i) {
    double lower = problem.rows[i].Lower(), upper = problem.rows[i].Upper();
    if (std::isfinite(lower))
      worst = std::max(worst, (lower - activity[i]) / (1 + std::max(std::fabs(lower), magnitude[i])));
    if (std::isfinite(upper))
      worst = std::max(worst, (activity[i] - upper) / (1 + std::max(std::fabs(upper), magnitude[i])));
  }
  return worst;
}

SolvedMps SolveMps(const std::string& path, int32_t denseInverseRows) {
  SolvedMps s{ReadMps(path), {}, {}};
  s.form = ToSolverForm(s.problem);
  LoadMatrix(s.form, s.matrix);
  // Set after LoadMatrix, which initialises the matrix, and before the solve that uses it.
  s.matrix.DenseInverseRows = denseInverseRows;
  lp::Magicformulate(s.matrix);
  return s;
}

// The caller owns the returned problem and must delete it; when reading fails, it is deleted here
// before the throw.
glp_prob* ReadWithGlpk(const std::string& path, bool freeFormat) {
  glp_term_out(GLP_OFF);
  glp_prob* p = glp_create_prob();
  if (glp_read_mps(p, freeFormat ? GLP_MPS_FILE : GLP_MPS_DECK, nullptr, path.c_str()) != 0) {
    glp_delete_prob(p);
    throw std::runtime_error("GLPK cannot read " + path);
  }
  return p;
}

GlpkAnswer SolveWithGlpk(glp_prob* problem) {
  glp_term_out(GLP_OFF);
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  GlpkAnswer a;
  int rc = glp_simplex(problem, &parm);
  a.iterations = glp_get_it_cnt(problem);
  // A nonzero code means the simplex did not run to its end, so the answer keeps its initial
  // status and minimum, with only the iteration count filled in.
  if (rc != 0) return a;
  switch (glp_get_status(problem)) {
    case GLP_OPT: a.status = 'O'; break;
    case GLP_NOFEAS: a.status = 'I'; break;
    case GLP_UNBND: a.status = 'U'; break;
    default: a.status = '?';
  }
  a.minimum = glp_get_obj_val(problem);
  // Coefficient 0 is the objective's constant term, which is already part of the minimum; callers
  // subtract it to compare without it.
  a.constant = glp_get_obj_coef(problem, 0);
  return a;
}

GlpkAnswer SolveWithGlpk(const std::string& path, bool freeFormat) {
  glp_prob* p = ReadWithGlpk(path, freeFormat);
  GlpkAnswer a = SolveWithGlpk(p);
  glp_delete_prob(p);
  return a;
}

// Any other outcome, such as a numerical failure, becomes '?', so it cannot pass for one of the
// three proper endings.
char StatusLetter(lp::TLPStatus status) {
  switch (status) {
    case lp::TLPStatus::Optimal: return 'O';
    case lp::TLPStatus::Infeasible: return 'I';
    case lp::TLPStatus::Unbounded: return 'U';
    default: return '?';
  }
}

}  // namespace lptest
