// The programme of each pass of the two fixture piggeries, row by row and column by column, against
// the tables worked out by hand (tests/optimiser/fixture_tables.h); and the programme's edge cases.

#include <cmath>
#include <map>

#include "optimiser/checkdat.h"
#include "optimiser/pxplibw.h"
#include "optimiser/tvtab.h"
#include "tests/optimiser/fixture_piggery.h"
#include "tests/optimiser/fixture_tables.h"
#include "tests/optimiser/tvlp_fixture.h"

namespace tvlptest {
namespace {

class ProgrammeTest : public TvlpTest {
protected:
  void SetUp() override {
    TvlpTest::SetUp();
    tvnums = AddFixturePiggeries();
    dm->ClientTbl.Refresh();
  }
  // The piggery loaded, checked and its parameters worked out, as a run does before its passes.
  std::unique_ptr<tvlp::TTarvixRun> Load(int tvnum) {
    auto run = MakeRun({"porvex", "2", std::to_string(tvnum)});
    EXPECT_TRUE(dm->ClientTbl.Locate("CltNum", {int64_t(2)}));
    EXPECT_TRUE(dm->PiggeryTbl.Locate("TVNum", {int64_t(tvnum)}));
    tvlp::TTarvixRec& t = run->Rec();
    t.gr.clearnsales();
    t.gr.cleargroups();
    t.gr.loadgrowergroups(dm->GrowerTbl, dm->SalesTbl);
    tvlp::LoadWasteDetail(t, dm->WasteDetailTbl);
    return run;
  }
  void Expect(tvlp::TTarvixRec& t, const ExpectedProgramme& want) {
    const std::vector<std::string> cols = tvlp::ColumnNames(t), rows = tvlp::RowNames(t);
    ASSERT_EQ(cols.size(), want.columns.size());
    for (size_t i = 0; i < cols.size(); ++i) EXPECT_EQ(cols[i], want.columns[i]) << "column " << i + 1;
    ASSERT_EQ(rows.size(), want.rows.size());
    std::map<std::string, int> colOf{{"RHS", t.lp.ncols}}, rowOf{{"Objective", -1}};
    for (size_t i = 0; i < cols.size(); ++i) colOf[cols[i]] = int(i) + 1;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i], want.rows[i].name) << "row " << i + 1;
      EXPECT_EQ(t.lp.GetElement(int(i) + 1, t.lp.nstruct + int(i) + 1), want.rows[i].sense) << rows[i];
      rowOf[rows[i]] = int(i) + 1;
    }
    // Every expected entry is there, and nothing else is.
    size_t stored = 0;
    for (int c = 1; c <= t.lp.nstruct; ++c) stored += t.lp.ColumnEntries(c).size();
    for (int r = 1; r <= t.lp.nrows; ++r) stored += t.lp.GetElement(r, t.lp.ncols) != 0;
    for (int c = 1; c <= t.lp.nstruct; ++c) stored += t.lp.GetElement(-1, c) != 0;
    EXPECT_EQ(stored, want.entries.size());
    for (const ExpectedEntry& e : want.entries) {
      ASSERT_TRUE(rowOf.count(e.row) && colOf.count(e.column)) << e.row << " " << e.column;
      EXPECT_NEAR(t.lp.GetElement(rowOf[e.row], colOf[e.column]), e.value, 1e-9 * std::fabs(e.value))
          << e.row << ", " << e.column;
    }
  }
  std::pair<int, int> tvnums;
};

TEST_F(ProgrammeTest, OneMaleGroupSinglePassEqualsTheHandTable) {
  auto run = Load(tvnums.first);
  tvlp::TTarvixRec& t = run->Rec();
  tvlp::CalcHerdParameters(t);
  ASSERT_TRUE(tvlp::CheckData(t, dm->GrowerTbl)) << t.check.Lines().front();
  tvlp::setuptarvixtableinitial(t, tvlp::passSingle);
  Expect(t, kFixtureAPass0);
  EXPECT_TRUE(dialogs.texts.empty());
}

TEST_F(ProgrammeTest, FemaleGroupWithAllFacilitiesEqualsTheHandTableInBothPasses) {
  auto run = Load(tvnums.second);
  tvlp::TTarvixRec& t = run->Rec();
  tvlp::CalcHerdParameters(t);
  ASSERT_TRUE(tvlp::CheckData(t, dm->GrowerTbl)) << t.check.Lines().front();
  tvlp::setuptarvixtableinitial(t, tvlp::passOwnerFirst);
  Expect(t, kFixtureBPass1);
  tvlp::setuptarvixtableinitial(t, tvlp::passOwnerFixed);
  Expect(t, kFixtureBPass2);
}

TEST_F(ProgrammeTest, BothFixturesRunToAWrittenRun) {
  for (int tvnum : {tvnums.first, tvnums.second}) {
    auto run = MakeRun({"porvex", "2", std::to_string(tvnum)});
    const long long before = RunCounter();
    EXPECT_TRUE(run->calllp()) << tvnum << (dialogs.texts.empty() ? "" : " " + dialogs.texts.back());
    EXPECT_EQ(RunCounter(), before + 1);
  }
}

}  // namespace
}  // namespace tvlptest
