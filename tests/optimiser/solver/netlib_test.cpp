// The solver against GLPK and the published optima on LPs of the netlib collection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "optimiser/solver/winlplib.h"
#include "tests/optimiser/solver/lp_oracle.h"

namespace {

struct NetlibCase {
  const char* file;
  double minimum;  // published
};

const NetlibCase kNetlib[] = {
    {"afiro", -464.75314286},     {"adlittle", 225494.96316}, {"blend", -30.812149846},
    {"sc50a", -64.575077059},     {"sc50b", -70.0},           {"kb2", -1749.9001299},
    {"share2b", -415.73224074},
};

double Relative(double a, double b) { return std::fabs(a - b) / std::max(1.0, std::fabs(b)); }

// Both forms of the basis inverse: the explicit one these sizes get, and the sparse product form of
// large programmes.
class Netlib : public ::testing::TestWithParam<int32_t> {};

TEST_P(Netlib, OptimumEqualsGlpkAndThePublishedMinimumAndMeetsEveryRow) {
  for (const NetlibCase& c : kNetlib) {
    const std::string path = std::string(PORVEX_LP_DIR) + "/" + c.file + ".mps";
    lptest::MpsProblem problem = lptest::ReadMps(path);
    lptest::SolverForm form = lptest::ToSolverForm(problem);
    lp::TLPMatrix matrix;
    lptest::LoadMatrix(form, matrix);
    matrix.DenseInverseRows = GetParam();
    lp::Magicformulate(matrix);
    ASSERT_TRUE(matrix.Success) << c.file << ": " << lp::StatusText(matrix.Status);
    ASSERT_FALSE(matrix.Failure) << c.file;

    lptest::GlpkAnswer glpk = lptest::SolveWithGlpk(path);
    ASSERT_EQ(glpk.status, 'O') << c.file;
    double ours = lptest::Minimum(form, matrix);
    EXPECT_LE(Relative(ours, glpk.minimum), 1e-6) << c.file << " ours " << ours << " GLPK " << glpk.minimum;
    EXPECT_LE(Relative(ours, c.minimum), 1e-6) << c.file << " ours " << ours;
    EXPECT_LE(Relative(glpk.minimum, c.minimum), 1e-6) << c.file << " GLPK " << glpk.minimum;
    EXPECT_LE(lptest::WorstViolation(problem, lptest::ColumnValues(form, matrix)), 1e-7) << c.file;
  }
}

INSTANTIATE_TEST_SUITE_P(Inverse, Netlib, ::testing::Values(-1, 0),
                         [](const auto& info) { return info.param < 0 ? "Dense" : "ProductForm"; });

}  // namespace
