// The solver against GLPK on generated LPs of the programmes' kinds: mixed row senses, equality rows,
// negative right-hand sides, rows at 0 through the generating point (degeneracy), column bounds, and
// some that are infeasible or unbounded; and programmes of the piggery optimiser's shape. Each LP is
// written as an MPS file that both read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "optimiser/solver/winlplib.h"
#include "tests/optimiser/solver/lp_oracle.h"
#include "tests/optimiser/solver/piggery_like.h"
#include "tests/support/temp_home.h"

namespace {

std::string Field(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%12g", v);
  return text;
}

std::string Name(char kind, int i) { return kind + std::to_string(i); }

// One LP of m rows and n columns, from a generating point x0 >= 0 so that most are feasible.
std::string GenerateMps(std::mt19937& rng, int m, int n) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> coef(-9, 9);
  std::vector<std::vector<double>> a(m, std::vector<double>(n, 0.0));
  std::vector<double> x0(n), b(m), cost(n);
  std::vector<char> sense(m);
  for (int j = 0; j < n; ++j) {
    x0[j] = unit(rng) < 0.4 ? 0.0 : std::round(unit(rng) * 50) / 10;  // many at 0: degenerate
    cost[j] = coef(rng);
  }
  for (int i = 0; i < m; ++i) {
    double activity = 0;
    for (int j = 0; j < n; ++j) {
      if (unit(rng) < 0.35) a[i][j] = coef(rng);
      activity += a[i][j] * x0[j];
    }
    double r = unit(rng);
    sense[i] = r < 0.4 ? 'L' : r < 0.75 ? 'G' : 'E';
    double gap = unit(rng) < 0.3 ? 0.0 : std::round(unit(rng) * 30) / 10;  // 0: the row binds at x0
    b[i] = sense[i] == 'L' ? activity + gap : sense[i] == 'G' ? activity - gap : activity;
  }
  // Mostly bounded: a cap on the sum of the columns; without it some LPs are unbounded.
  const bool capped = unit(rng) < 0.85;
  // Sometimes infeasible: a row asking more than the cap allows.
  const bool impossible = capped && unit(rng) < 0.2;
  double sum0 = 0;
  for (double v : x0) sum0 += v;

  std::string text = "NAME          GEN\nROWS\n N  COST\n";
  for (int i = 0; i < m; ++i) text += std::string(" ") + sense[i] + "  " + Name('R', i) + "\n";
  if (capped) text += " L  CAP\n";
  if (impossible) text += " G  TOOMUCH\n";
  text += "COLUMNS\n";
  auto entry = [&](const std::string& col, const std::string& row, double v) {
    char line[80];
    std::snprintf(line, sizeof line, "    %-8s  %-8s  %s\n", col.c_str(), row.c_str(), Field(v).c_str());
    text += line;
  };
  std::vector<char> listed(n, 0);
  for (int j = 0; j < n; ++j) {
    const std::string col = Name('C', j);
    const size_t before = text.size();
    if (cost[j] != 0) entry(col, "COST", cost[j]);
    for (int i = 0; i < m; ++i)
      if (a[i][j] != 0) entry(col, Name('R', i), a[i][j]);
    if (capped) entry(col, "CAP", 1.0);
    if (impossible) entry(col, "TOOMUCH", 1.0);
    listed[j] = text.size() > before;
  }
  text += "RHS\n";
  for (int i = 0; i < m; ++i)
    if (b[i] != 0) entry("RHS", Name('R', i), b[i]);
  if (capped) entry("RHS", "CAP", sum0 + 10);
  if (impossible) entry("RHS", "TOOMUCH", sum0 + 20);
  text += "BOUNDS\n";
  for (int j = 0; j < n; ++j) {
    double r = unit(rng);
    if (!listed[j]) continue;  // a column without entries is not in the file
    char line[80];
    if (r < 0.1) {
      std::snprintf(line, sizeof line, " UP BND       %-8s  %s\n", Name('C', j).c_str(), Field(x0[j] + 1).c_str());
      text += line;
    } else if (r < 0.15 && x0[j] > 0) {
      std::snprintf(line, sizeof line, " LO BND       %-8s  %s\n", Name('C', j).c_str(), Field(x0[j] / 2).c_str());
      text += line;
    }
  }
  text += "ENDATA\n";
  return text;
}

// Solves the file with both and checks that ours ends as GLPK's does, at an optimum with the same
// minimum and every row and bound met. Returns GLPK's outcome.
char ExpectAsGlpk(const std::string& path, bool freeFormat, int32_t denseInverseRows) {
  const auto [problem, form, matrix] = lptest::SolveMps(path, denseInverseRows);
  lptest::GlpkAnswer glpk = lptest::SolveWithGlpk(path, freeFormat);

  EXPECT_NE(glpk.status, '?') << path;
  EXPECT_EQ(lptest::StatusLetter(matrix.Status), glpk.status) << path << ": " << lp::StatusText(matrix.Status);
  if (glpk.status != 'O' || matrix.Status != lp::TLPStatus::Optimal) return glpk.status;
  double ours = lptest::Minimum(form, matrix);
  EXPECT_LE(std::fabs(ours - glpk.minimum) / std::max(1.0, std::fabs(glpk.minimum)), 1e-6)
      << path << ": ours " << ours << ", GLPK " << glpk.minimum;
  EXPECT_LE(lptest::WorstViolation(problem, lptest::ColumnValues(form, matrix)), 1e-9) << path;
  return glpk.status;
}

class GeneratedLps : public ::testing::TestWithParam<int32_t> {};

TEST_P(GeneratedLps, EndAsGlpkEndsThemAndMeetEveryRow) {
  std::filesystem::path folder = testsupport::MakeTempFolder("generated-lp");
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> rows(3, 40), cols(2, 50);
  int seen[3] = {0, 0, 0};
  for (int k = 0; k < 60; ++k) {
    const std::string path = (folder / ("gen" + std::to_string(k) + ".mps")).string();
    std::ofstream(path) << GenerateMps(rng, rows(rng), cols(rng));
    const char status = ExpectAsGlpk(path, false, GetParam());
    ++seen[status == 'O' ? 0 : status == 'I' ? 1 : 2];
  }
  // The set holds every outcome.
  EXPECT_GT(seen[0], 30);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  std::filesystem::remove_all(folder);
}

TEST_P(GeneratedLps, PiggeryProgrammesEqualGlpkAndMeetEveryRow) {
  // Long chains of equalities with RHS 0 (degenerate from the start), of the optimiser's sizes.
  std::filesystem::path folder = testsupport::MakeTempFolder("piggery-lp");
  const struct { int groups, periods; } sizes[] = {{4, 6}, {30, 10}};
  for (const auto& size : sizes) {
    const std::string path =
        (folder / ("piggery" + std::to_string(size.groups) + "x" + std::to_string(size.periods) + ".mps")).string();
    std::ofstream(path) << lptest::PiggeryLikeMps(size.groups, size.periods, 7);
    EXPECT_EQ(ExpectAsGlpk(path, true, GetParam()), 'O') << path;
  }
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Inverse, GeneratedLps, ::testing::Values(-1, 0),
                         [](const auto& info) { return info.param < 0 ? "Dense" : "ProductForm"; });

}  // namespace
