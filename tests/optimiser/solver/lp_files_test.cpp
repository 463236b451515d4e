// The solver against GLPK on LP files: the netlib LPs (and their published optima), copies of them
// with rows and columns scaled, and hand LPs (infeasible, unbounded, Beale's cycling example, negative
// right-hand sides, empty rows, a degenerate feed mix). Every solution is checked against every row and
// bound of the file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "optimiser/solver/winlplib.h"
#include "tests/optimiser/solver/lp_oracle.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct LpCase {
  const char* file;
  char status;     // 'O' optimal, 'I' infeasible, 'U' unbounded
  double minimum;  // published or worked out by hand; NaN when none
};

const LpCase kNetlib[] = {
    {"afiro", 'O', -464.75314286},    {"adlittle", 'O', 225494.96316}, {"blend", 'O', -30.812149846},
    {"sc50a", 'O', -64.575077059},    {"sc50b", 'O', -70.0},           {"kb2", 'O', -1749.9001299},
    {"share2b", 'O', -415.73224074},  {"brandy", 'O', 1518.5098965},   {"recipe", 'O', -266.616},
    {"degen2", 'O', -1435.178},       {"boeing1", 'O', -335.21356751}, {"e226", 'O', -18.751929066},
    {"israel", 'O', -896644.82186},   {"scagr7", 'O', -2331389.8243},  {"sc105", 'O', -52.202061212},
    {"stocfor1", 'O', -41131.976219}, {"lotfi", 'O', -25.264706062},   {"scagr25", 'O', -14753433.061},
};

const LpCase kHand[] = {
    {"infeasible", 'I', kNone},      {"unbounded", 'U', kNone}, {"beale", 'O', -1.25},
    {"negative_rhs", 'O', 2.5},      {"empty_row", 'O', 1.0},   {"empty_row_rhs", 'I', kNone},
    {"degenerate_feed", 'O', kNone},
};

double Relative(double a, double b) { return std::fabs(a - b) / std::max(1.0, std::fabs(b)); }

void CheckAgainstGlpk(const LpCase& c, int32_t denseInverseRows) {
  const std::string path = std::string(PORVEX_LP_DIR) + "/" + c.file + ".mps";
  auto [problem, form, matrix] = lptest::SolveMps(path, denseInverseRows);

  lptest::GlpkAnswer glpk = lptest::SolveWithGlpk(path);
  EXPECT_EQ(glpk.status, c.status) << c.file << ": GLPK";
  ASSERT_EQ(lptest::StatusLetter(matrix.Status), c.status) << c.file << ": " << lp::StatusText(matrix.Status);
  // The flags the callers read: a solution exists; the phase failed (no leaving row) only when unbounded.
  EXPECT_EQ(matrix.Success, c.status == 'O') << c.file;
  EXPECT_EQ(matrix.Failure, c.status == 'U') << c.file;
  if (c.status != 'O') return;

  // The published minima leave out the objective's constant (the RHS of the objective row, which GLPK
  // reads with the other sign).
  double ours = lptest::Minimum(form, matrix) - problem.objectiveConstant;
  double theirs = glpk.minimum - glpk.constant;
  EXPECT_LE(Relative(ours, theirs), 1e-6) << c.file << ": ours " << ours << ", GLPK " << theirs;
  if (!std::isnan(c.minimum)) {
    EXPECT_LE(Relative(ours, c.minimum), 1e-9) << c.file << ": ours " << ours;
    EXPECT_LE(Relative(theirs, c.minimum), 1e-6) << c.file << ": GLPK " << theirs;
  }
  EXPECT_LE(lptest::WorstViolation(problem, lptest::ColumnValues(form, matrix)), 1e-9) << c.file;
  // The objective check the optimiser runs on its solution array.
  for (int32_t j = 1; j <= matrix.nstruct; ++j) matrix.Solution[j] = lp::ColumnValue(matrix, j);
  EXPECT_TRUE(lp::CheckObjective(matrix)) << c.file;
}

// Both forms of the basis inverse: the explicit one these sizes get, and the sparse product form of
// large programmes.
class LpFiles : public ::testing::TestWithParam<int32_t> {};

TEST_P(LpFiles, NetlibOptimaEqualGlpkAndThePublishedMinima) {
  for (const LpCase& c : kNetlib) CheckAgainstGlpk(c, GetParam());
}

TEST_P(LpFiles, HandLpsEndAsGlpkEndsThem) {
  for (const LpCase& c : kHand) CheckAgainstGlpk(c, GetParam());
}

double One(size_t) { return 1; }

struct Scaling {
  const char* name;
  double (*row)(size_t);
  double (*column)(size_t);
};

const Scaling kScalings[] = {
    {"rows x 1e6", [](size_t) { return 1e6; }, One},
    {"every third row x 1e6", [](size_t i) { return i % 3 == 0 ? 1e6 : 1.0; }, One},
    {"rows alternately x 1e6 and x 1e-6", [](size_t i) { return i % 2 == 0 ? 1e6 : 1e-6; }, One},
    {"columns x 10^k, k in -6..6", One, [](size_t j) { return std::pow(10.0, static_cast<double>(j % 13) - 6); }},
};

// A scaled copy gives the unscaled minimum and meets the unscaled problem's rows: no wrong optimum, no
// "unbounded" or "infeasible", and on these copies no numerical failure either.
TEST(LpFilesScaled, ScaledCopiesGiveTheUnscaledMinimum) {
  for (const LpCase& c : kNetlib) {
    const lptest::MpsProblem original = lptest::ReadMps(std::string(PORVEX_LP_DIR) + "/" + c.file + ".mps");
    for (const Scaling& s : kScalings) {
      const lptest::MpsProblem problem = lptest::Scaled(original, s.row, s.column);
      const lptest::SolverForm form = lptest::ToSolverForm(problem);
      lp::TLPMatrix matrix;
      lptest::LoadMatrix(form, matrix);
      lp::Magicformulate(matrix);
      ASSERT_EQ(matrix.Status, lp::TLPStatus::Optimal)
          << c.file << ", " << s.name << ": " << lp::StatusText(matrix.Status);
      const double ours = lptest::Minimum(form, matrix) - problem.objectiveConstant;
      EXPECT_LE(Relative(ours, c.minimum), 1e-6) << c.file << ", " << s.name << ": " << ours;
      // Rows and bounds are met on the unscaled problem's scale (x = columnFactor * x').
      std::vector<double> x = lptest::ColumnValues(form, matrix);
      for (size_t j = 0; j < x.size(); ++j) x[j] *= s.column(j);
      EXPECT_LE(lptest::WorstViolation(original, x), 1e-9) << c.file << ", " << s.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Inverse, LpFiles, ::testing::Values(-1, 0),
                         [](const auto& info) { return info.param < 0 ? "Dense" : "ProductForm"; });

}  // namespace
