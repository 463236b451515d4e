// The matrix record and its solve through the optimiser's names, and the feed formulation's names over
// the same record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "optimiser/solver/lplib.h"
#include "optimiser/solver/winlplib.h"
#include "platform/rtl/exceptions.h"

namespace {

struct Row {
  int sign;  // +1 <=, -1 >=, 0 =
  std::vector<double> coefficients;
  double rhs;
};

// maximise c x subject to the rows, written as the optimiser writes a programme.
void Build(lp::TLPMatrix& m, const std::vector<double>& c, const std::vector<Row>& rows) {
  lp::InitMatrix(m);
  m.nstruct = static_cast<int32_t>(c.size());
  m.nrows = static_cast<int32_t>(rows.size());
  m.ncols = m.nstruct + m.nrows + 1;
  ASSERT_TRUE(lp::AllocateMatrix(m));
  lp::ClearBoundRows(m);
  for (int32_t r = 1; r <= m.nrows; ++r) {
    lp::SetRowType(m, r, rows[r - 1].sign);
    lp::SetElement(m, r, m.ncols, rows[r - 1].rhs);
    for (int32_t j = 1; j <= m.nstruct; ++j) lp::SetElement(m, r, j, rows[r - 1].coefficients[j - 1]);
  }
  for (int32_t j = 1; j <= m.nstruct; ++j) lp::SetElement(m, -1, j, c[j - 1]);
}

// maximise 3 x1 + 5 x2 + x3 subject to x1 + x3 <= 4, 2 x2 + x3 <= 12, 3 x1 + 2 x2 + 2 x3 <= 18:
// optimum 36 at x1 = 2, x2 = 6 (x3 out), with x2 basic in row 2, x1 in row 3 and the slack of row 1 in
// row 1. Worked by hand from the final tableau (and as GLPK's sensitivity report gives them):
// shadow prices 0, 1.5, 1; x1's c may fall by 3 (the slack of row 3 comes in at 6 and x1 falls by 2) and
// rise by 4.5 (the slack of row 2 comes in at 6 and x1 rises by 2); x2's c may fall by 3 (the slack of
// row 2 comes in at 6 and x2 falls by 3) and rise without limit; x3 would enter at level 3 and pays
// when its c rises above 3.5.
void BuildThreeColumns(lp::TLPMatrix& m) {
  Build(m, {3, 5, 1}, {{1, {1, 0, 1}, 4}, {1, {0, 2, 1}, 12}, {1, {3, 2, 2}, 18}});
}

TEST(TLPMatrix, StoringZeroRemovesAnEntryAndColumnsStaySortedByRow) {
  lp::TLPMatrix m;
  Build(m, {1}, {{1, {0}, 1}, {1, {0}, 1}, {1, {0}, 1}});
  for (int32_t r : {3, 1, 2}) lp::SetElement(m, r, 1, 10.0 * r);
  const auto& entries = m.ColumnEntries(1);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].row, 1);
  EXPECT_EQ(entries[2].row, 3);
  lp::SetElement(m, 2, 1, 0.0);
  EXPECT_EQ(m.ColumnEntries(1).size(), 2u);
  EXPECT_EQ(lp::GetElement(m, 2, 1), 0.0);
  EXPECT_EQ(lp::GetElement(m, 3, 1), 30.0);
}

TEST(TLPMatrix, PlacesOutsideTheMatrixRaiseRangeErrorsAndWriteNothing) {
  lp::TLPMatrix m;
  Build(m, {1, 1}, {{1, {1, 1}, 1}});  // 2 structural columns, 1 row, ncols 4
  struct Place {
    int32_t row, col;
  };
  const Place outside[] = {{-6, 1}, {2, 1}, {1, 0}, {1, 5}};
  for (const Place& p : outside) {
    EXPECT_THROW(lp::SetElement(m, p.row, p.col, 1.0), rtl::ERangeError) << p.row << "," << p.col;
    EXPECT_THROW(lp::GetElement(m, p.row, p.col), rtl::ERangeError) << p.row << "," << p.col;
  }
  EXPECT_THROW(lp::SetRowType(m, 0, 1), rtl::ERangeError);
  EXPECT_THROW(lp::RowShadowPrice(m, 2), rtl::ERangeError);
  EXPECT_EQ(m.ColumnEntries(1).size(), 1u);

  lp::InitMatrix(m);
  m.nstruct = 2;
  m.nrows = 1;
  m.ncols = 3;  // not nstruct + nrows + 1
  EXPECT_FALSE(lp::AllocateMatrix(m));
  EXPECT_FALSE(m.AllocationOk);
  EXPECT_THROW(lp::SetElement(m, 1, 1, 1.0), rtl::ERangeError);
}

TEST(TLPMatrix, RoundsToSixSignificantFigures) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {{1234567, 1234570},
                        {0.1234567, 0.123457},
                        {-98765.4321, -98765.4},
                        {9.9999996, 10},
                        {0.000123456789, 0.000123457},
                        {123456, 123456},
                        {0, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(lp::RoundSixFigures(c.in), c.out) << c.in;

  // Rows -1..nrows of every column, right-hand sides included; the bound rows keep the infinity.
  lp::TLPMatrix m;
  Build(m, {1.2345678}, {{1, {7654321}, 0.1234567}});
  lp::RoundCoefficients(m);
  EXPECT_DOUBLE_EQ(lp::GetElement(m, -1, 1), 1.23457);
  EXPECT_DOUBLE_EQ(lp::GetElement(m, 1, 1), 7654320);
  EXPECT_DOUBLE_EQ(lp::GetElement(m, 1, m.ncols), 0.123457);
  EXPECT_EQ(lp::GetElement(m, -3, 1), lp::Infinity);
}

TEST(TLPMatrix, TiesGoToTheLowestColumnAndTheLowestRow) {
  lp::TLPMatrix m;
  Build(m, {1, 1}, {{1, {1, 1}, 1}});  // both columns price alike
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_TRUE(lp::IsBasic(m, 1));
  EXPECT_FALSE(lp::IsBasic(m, 2));
  EXPECT_DOUBLE_EQ(lp::ColumnValue(m, 1), 1.0);

  Build(m, {1}, {{1, {1}, 1}, {1, {1}, 1}});  // both rows stop the column at 1
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_EQ(m.BasisRow(1), 1);
}

TEST(TLPMatrix, AtMostRowsWithRightHandSidesOfAtLeastZeroNeedNoPhaseOnePivots) {
  lp::TLPMatrix m;
  BuildThreeColumns(m);
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_EQ(m.PhaseOneIterations, 0);
  EXPECT_EQ(m.Iterations, 2);
}

TEST(TLPMatrix, CostRangingAndShadowPricesOfAHandLp) {
  lp::TLPMatrix m;
  BuildThreeColumns(m);
  std::vector<std::string> stages;
  m.Trace = [&](const std::string& stage) { stages.push_back(stage); };
  lp::RoundCoefficients(m);
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_EQ(stages, (std::vector<std::string>{"Phase 1", "Phase 2", "Ranging"}));
  EXPECT_DOUBLE_EQ(lp::ObjectiveValue(m), 36);

  struct Case {
    const char* what;
    double value, expected;
  };
  const Case cases[] = {
      {"x1", lp::ColumnValue(m, 1), 2},
      {"x2", lp::ColumnValue(m, 2), 6},
      {"x3", lp::ColumnValue(m, 3), 0},
      {"slack of row 1", lp::ColumnValue(m, 4), 2},
      {"basis row of x2", double(m.BasisRow(2)), 2},
      {"basis row of x1", double(m.BasisRow(1)), 3},
      {"shadow price of row 1", lp::RowShadowPrice(m, 1), 0},
      {"shadow price of row 2", lp::RowShadowPrice(m, 2), 1.5},
      {"shadow price of row 3", lp::RowShadowPrice(m, 3), 1},
      {"x1 decrease (row -2)", lp::GetElement(m, -2, 1), 3},
      {"x1 increase (row -3)", lp::GetElement(m, -3, 1), 4.5},
      {"x1 change at the lower limit (row -4)", lp::GetElement(m, -4, 1), -2},
      {"x1 change at the upper limit (row -5)", lp::GetElement(m, -5, 1), 2},
      {"x2 decrease (row -2)", lp::GetElement(m, -2, 2), 3},
      {"x2 increase (row -3)", lp::GetElement(m, -3, 2), lp::Infinity},
      {"x2 change at the lower limit (row -4)", lp::GetElement(m, -4, 2), -3},
      {"x3 entry level (row -3)", lp::GetElement(m, -3, 3), 3},
      {"x3 reduced cost (row 0)", lp::GetElement(m, 0, 3), -2.5},
      {"UpperCostLimit x1", lp::UpperCostLimit(m, 1), 7.5},
      {"LowerCostLimit x1", lp::LowerCostLimit(m, 1), 0},
      {"LowerCostLimit x2", lp::LowerCostLimit(m, 2), 2},
      {"EntryCost x3 (cost -1 pays above -3.5)", lp::EntryCost(m, 3), -3.5},
      {"ColumnCost x1", lp::ColumnCost(m, 1), -3},
      {"HighestCost x1", lp::HighestCost(m, 1), 0},
      {"LowestCost x1", lp::LowestCost(m, 1), -7.5},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-9 * (1 + std::fabs(c.expected))) << c.what;
  EXPECT_FALSE(lp::IsBinding(m, 1));
  EXPECT_TRUE(lp::IsBinding(m, 2));
}

TEST(TLPMatrix, AnArtificialLeftAtZeroAfterPhaseOneNeverBreaksItsRow) {
  // maximise x2 subject to x1 - x2 >= 0 (RHS 0: phase 1 ends at once with its artificial basic at 0)
  // and x1 + x2 <= 4. A phase 2 that ignored that row would take x2 to 4; the optimum is x1 = x2 = 2.
  lp::TLPMatrix m;
  Build(m, {0, 1}, {{-1, {1, -1}, 0}, {1, {1, 1}, 4}});
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_NEAR(lp::ObjectiveValue(m), 2, 1e-12);
  EXPECT_NEAR(lp::ColumnValue(m, 1), 2, 1e-12);
  EXPECT_NEAR(lp::ColumnValue(m, 2), 2, 1e-12);
}

TEST(TLPMatrix, ARowAtMostANegativeRightHandSideIsMet) {
  // minimise x1 + 2 x2 (maximise the negated costs) with -x1 - x2 <= -3 and x1 <= 2: x1 = 2, x2 = 1.
  lp::TLPMatrix m;
  Build(m, {-1, -2}, {{1, {-1, -1}, -3}, {1, {1, 0}, 2}});
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_NEAR(lp::ObjectiveValue(m), -4, 1e-12);
  EXPECT_NEAR(lp::ColumnValue(m, 1), 2, 1e-12);
  EXPECT_NEAR(lp::ColumnValue(m, 2), 1, 1e-12);
  // The slack of a row turned round keeps the row's own sign: -x1 - x2 + s = -3 with s = 0.
  EXPECT_EQ(lp::GetElement(m, 1, m.nstruct + 1), 1.0);
  EXPECT_GT(lp::RowShadowPrice(m, 1), 0);
}

TEST(TLPMatrix, TheIterationCapEndsTheSolveAsAFailure) {
  lp::TLPMatrix m;
  Build(m, {1, 1, 1}, {{1, {1, 0, 0}, 1}, {1, {0, 1, 0}, 1}, {1, {0, 0, 1}, 1}});
  m.IterationCap = 2;
  lp::Magicformulate(m);
  EXPECT_TRUE(m.Failure);
  EXPECT_FALSE(m.Success);
  EXPECT_EQ(m.Status, lp::TLPStatus::IterationLimit);
  EXPECT_EQ(m.Iterations, 2);
}

// Feasibility and zero are judged on each row's own scale, not on the largest RHS of the programme.
TEST(TLPMatrix, ARowsToleranceIsItsOwnBesideAHugeRightHandSide) {
  lp::TLPMatrix m;
  // x <= 1 and x >= 1.0001 cannot both hold, whatever y's row allows.
  Build(m, {0, 1}, {{1, {1, 0}, 1}, {-1, {1, 0}, 1.0001}, {1, {0, 1}, 1e8}});
  lp::Magicformulate(m);
  EXPECT_EQ(m.Status, lp::TLPStatus::Infeasible);
  EXPECT_FALSE(m.Success);

  // min x subject to x >= 3, beside max y subject to y <= 1e12.
  Build(m, {-1, 1}, {{-1, {1, 0}, 3}, {1, {0, 1}, 1e12}});
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_EQ(lp::ColumnValue(m, 1), 3);
  EXPECT_EQ(lp::ColumnValue(m, 2), 1e12);
}

// The dual of each row with its sign: the optimum's change per unit rise of the row's RHS. Row 0 of a
// slack column is its reduced cost, so minus the dual for a <= row and the dual for a >= row; an
// equality row, whose slack column is empty, gets minus its dual there, so that its shadow price is
// read like any other.
TEST(TLPMatrix, RowDualsCarryTheirSignAndEqualityRowsHaveOne) {
  lp::TLPMatrix m;
  // max 2 x1 + 3 x2 + x3 subject to x1 + x2 + x3 = 10, x2 <= 4, x1 + x3 >= 7: x1 = 7, x2 = 3, optimum
  // 23. From x1 and x2 basic: y1 + y3 = 2 and y1 + y2 = 3 with y2 = 0 (its row has room), so the
  // duals are 3, 0 and -1 (more of the >= row's RHS forces x2 down).
  Build(m, {2, 3, 1}, {{0, {1, 1, 1}, 10}, {1, {0, 1, 0}, 4}, {-1, {1, 0, 1}, 7}});
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_NEAR(lp::ObjectiveValue(m), 23, 1e-9);
  const double duals[] = {3, 0, -1};
  const double slackPrices[] = {-3, 0, -1};
  for (int32_t r = 1; r <= 3; ++r) {
    EXPECT_NEAR(m.RowDual(r), duals[r - 1], 1e-12) << r;
    EXPECT_NEAR(lp::GetElement(m, 0, m.nstruct + r), slackPrices[r - 1], 1e-12) << r;
    EXPECT_NEAR(lp::RowShadowPrice(m, r), std::fabs(duals[r - 1]), 1e-12) << r;
  }
  EXPECT_TRUE(lp::IsBinding(m, 1));
  EXPECT_FALSE(lp::IsBinding(m, 2));

  // A >= row that costs: min x subject to x >= 5 prices its RHS at -1, row 0 of its slack at -1.
  Build(m, {-1}, {{-1, {1}, 5}});
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_NEAR(m.RowDual(1), -1, 1e-12);
  EXPECT_NEAR(lp::GetElement(m, 0, 2), -1, 1e-12);
  EXPECT_NEAR(lp::RowShadowPrice(m, 1), 1, 1e-12);
}

// Upper bounds of columns and slacks are kept by the ratio test: no row is added, a column may sit at
// its bound nonbasic, and a <= row whose slack is bounded is a ranged row.
TEST(TLPMatrix, UpperBoundsAreMetWithoutExtraRows) {
  lp::TLPMatrix m;
  // max x1 + 2 x2 subject to x1 + x2 <= 10 with its slack at most 4 (so 6 <= x1 + x2 <= 10), x2 <= 3,
  // x1 <= 8: x2 = 3 at its bound, x1 = 7.
  Build(m, {1, 2}, {{1, {1, 1}, 10}});
  m.SetColumnUpper(1, 8);
  m.SetColumnUpper(2, 3);
  m.SetColumnUpper(3, 4);
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_NEAR(lp::ColumnValue(m, 1), 7, 1e-12);
  EXPECT_NEAR(lp::ColumnValue(m, 2), 3, 1e-12);
  EXPECT_TRUE(m.AtUpper(2));
  EXPECT_NEAR(lp::ObjectiveValue(m), 13, 1e-12);

  // min x1 + x2 over the same: the range's lower end, 6, is met from the start with the slack at 4.
  Build(m, {-1, -1}, {{1, {1, 1}, 10}});
  m.SetColumnUpper(1, 8);
  m.SetColumnUpper(3, 4);
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_NEAR(lp::ColumnValue(m, 1) + lp::ColumnValue(m, 2), 6, 1e-12);
  EXPECT_NEAR(lp::ColumnValue(m, 3), 4, 1e-12);

  // A bound below 0 cannot be met.
  Build(m, {1}, {{1, {1}, 10}});
  m.SetColumnUpper(1, -1);
  lp::Magicformulate(m);
  EXPECT_EQ(m.Status, lp::TLPStatus::Infeasible);
  EXPECT_THROW(m.SetColumnUpper(m.ncols, 1), rtl::ERangeError);
}

TEST(TLPMatrix, FreeColumnsKeepsTheSlackAndRightHandSideColumns) {
  lp::TLPMatrix m;
  BuildThreeColumns(m);
  lp::Magicformulate(m);
  lp::FreeColumns(m);
  for (int32_t j = 1; j <= m.nstruct; ++j) EXPECT_TRUE(m.ColumnEntries(j).empty()) << j;
  EXPECT_EQ(lp::GetElement(m, 1, m.nstruct + 1), 1.0);
  EXPECT_DOUBLE_EQ(lp::ColumnValue(m, 2), 6);
  EXPECT_EQ(lp::GetElement(m, -1, 2), 5.0);
}

TEST(TLPMatrix, TheObjectiveCheckHoldsForAnObjectiveOfZero) {
  lp::TLPMatrix m;
  Build(m, {0, -1}, {{1, {1, 1}, 5}});
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  for (int32_t j = 1; j <= m.nstruct; ++j) m.Solution[j] = lp::ColumnValue(m, j);
  EXPECT_EQ(lp::ObjectiveValue(m), 0.0);
  EXPECT_TRUE(lp::CheckObjective(m));
  m.Solution[2] = 1;  // a solution array that does not give the objective
  EXPECT_FALSE(lp::CheckObjective(m));
}

TEST(TLPMatrix, ProgrammesBeyondTwoAndAHalfThousandColumnsAndAThousandRowsUseEveryRow) {
  // 1500 structural columns and 1001 rows (2502 columns in all); column 1500 has an entry in every row.
  // Rows 1..1000: x_i + y <= 1; row 1001: x_1001 + .. + x_1499 + y <= 2; maximise sum x + y / 2.
  // Optimum 1002 with y = 0: every x_i of rows 1..1000 at 1 and the last row's 2 on one of its columns.
  const int32_t n = 1500, rows = 1001, y = n;
  lp::TLPMatrix m;
  lp::InitMatrix(m);
  m.nstruct = n;
  m.nrows = rows;
  m.ncols = n + rows + 1;
  ASSERT_TRUE(lp::AllocateMatrix(m));
  lp::ClearBoundRows(m);
  for (int32_t r = 1; r <= rows; ++r) {
    lp::SetRowType(m, r, 1);
    lp::SetElement(m, r, m.ncols, r <= 1000 ? 1 : 2);
    lp::SetElement(m, r, y, 1);
  }
  for (int32_t j = 1; j < n; ++j) {
    lp::SetElement(m, j <= 1000 ? j : 1001, j, 1);
    lp::SetElement(m, -1, j, 1);
  }
  lp::SetElement(m, -1, y, 0.5);
  EXPECT_EQ(m.ColumnEntries(y).size(), 1001u);
  lp::Magicformulate(m);
  ASSERT_TRUE(m.Success);
  EXPECT_NEAR(lp::ObjectiveValue(m), 1002, 1e-9);
  EXPECT_EQ(lp::ColumnValue(m, y), 0.0);
  // The ranging reaches the basic column of the last row: its c may fall by 1 (its row's slack comes in).
  int32_t last = 0;
  for (int32_t j = 1001; j < n; ++j)
    if (lp::ColumnValue(m, j) > 0) last = j;
  ASSERT_NE(last, 0);
  EXPECT_EQ(m.BasisRow(last), 1001);
  EXPECT_NEAR(lp::GetElement(m, -2, last), 1, 1e-12);
  EXPECT_NEAR(lp::GetElement(m, -2, 1000), 1, 1e-12);
}

// A least-cost mix of three ingredients as the feed formulation writes it (costs negated in row -1):
// proportions summing to 1, protein at least 18 %, fibre at most 6 %, an at-least ratio of
// ingredient 1 to ingredient 2 with RHS 0.
void BuildMix(lp::TLPMatrix& m, bool frontEnd) {
  const std::vector<double> cost = {-300, -550, -200};
  const std::vector<Row> rows = {{0, {1, 1, 1}, 1},
                                 {-1, {8.5, 44, 10}, 18},
                                 {1, {2.2, 7, 12}, 6},
                                 {-1, {1, -0.5, 0}, 0}};
  if (!frontEnd) {
    Build(m, cost, rows);
    lp::RoundCoefficients(m);
    lp::Magicformulate(m);
    return;
  }
  lp::LPInitialise(m);
  m.ProblemName = "Optimal Cost Diet";
  m.nstruct = 3;
  m.nrows = 4;
  m.ncols = 8;
  ASSERT_TRUE(lp::LPAllocate(m));
  lp::LPDefaultBounds(m);
  for (int32_t r = 1; r <= 4; ++r) {
    lp::LPSetSlack(m, r, rows[r - 1].sign);
    lp::LPSetElement(m, r, m.ncols, rows[r - 1].rhs);
    for (int32_t j = 1; j <= 3; ++j) lp::LPSetElement(m, r, j, rows[r - 1].coefficients[j - 1]);
  }
  for (int32_t j = 1; j <= 3; ++j) lp::LPSetElement(m, -1, j, cost[j - 1]);
  lp::LPSixFigures(m);
  lp::Magicformulate(m);
}

TEST(TLPMatrix, TheFeedFormulationsNamesSolveTheSameRecord) {
  lp::TLPMatrix optimiser, frontEnd;
  BuildMix(optimiser, false);
  BuildMix(frontEnd, true);
  ASSERT_TRUE(frontEnd.Success);
  EXPECT_EQ(frontEnd.ProblemName, "Optimal Cost Diet");
  for (int32_t row = -5; row <= frontEnd.nrows; ++row)
    for (int32_t col = 1; col <= frontEnd.ncols; ++col)
      EXPECT_EQ(lp::LPGetElement(frontEnd, row, col), lp::GetElement(optimiser, row, col)) << row << "," << col;
  double sum = 0;
  for (int32_t j = 1; j <= 3; ++j) {
    EXPECT_EQ(lp::LPIsBasic(frontEnd, j), lp::IsBasic(optimiser, j));
    sum += lp::LPColumnValue(frontEnd, j);
  }
  EXPECT_NEAR(sum, 1, 1e-12);
  // Every nonbasic column of the optimum prices at or below 0; the mix row is an equality, whose
  // empty slack column carries the row's price (here the mix's cost per unit, minus).
  EXPECT_NEAR(lp::LPGetElement(frontEnd, 0, 4), -frontEnd.RowDual(1), 1e-12);
  for (int32_t j = 1; j < frontEnd.ncols; ++j) {
    if (!lp::LPIsBasic(frontEnd, j) && j != 4) {
      EXPECT_LE(lp::LPGetElement(frontEnd, 0, j), 0) << j;
    }
  }
  lp::LPFreeMatrix(frontEnd);
  EXPECT_FALSE(frontEnd.AllocationOk);
  lp::LPShutdown(frontEnd);
  EXPECT_EQ(frontEnd.ncols, 0);
}

}  // namespace
