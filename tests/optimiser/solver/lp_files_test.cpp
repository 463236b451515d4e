// The solver against GLPK on LP files: the netlib LPs (and their published optima) and hand LPs
// (infeasible, unbounded, Beale's cycling example, negative right-hand sides, empty rows, a degenerate
// feed mix). Every solution is checked against every row and bound of the file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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
    {"afiro", 'O', -464.75314286}, {"adlittle", 'O', 225494.96316}, {"blend", 'O', -30.812149846},
    {"sc50a", 'O', -64.575077059}, {"sc50b", 'O', -70.0},           {"kb2", 'O', -1749.9001299},
    {"share2b", 'O', -415.73224074},
};

const LpCase kHand[] = {
    {"infeasible", 'I', kNone},    {"unbounded", 'U', kNone}, {"beale", 'O', -1.25},
    {"negative_rhs", 'O', 2.5},    {"empty_row", 'O', 1.0},   {"empty_row_rhs", 'I', kNone},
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

  double ours = lptest::Minimum(form, matrix);
  EXPECT_LE(Relative(ours, glpk.minimum), 1e-6) << c.file << ": ours " << ours << ", GLPK " << glpk.minimum;
  if (!std::isnan(c.minimum)) {
    EXPECT_LE(Relative(ours, c.minimum), 1e-6) << c.file << ": ours " << ours;
    EXPECT_LE(Relative(glpk.minimum, c.minimum), 1e-6) << c.file << ": GLPK " << glpk.minimum;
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

INSTANTIATE_TEST_SUITE_P(Inverse, LpFiles, ::testing::Values(-1, 0),
                         [](const auto& info) { return info.param < 0 ? "Dense" : "ProductForm"; });

}  // namespace
