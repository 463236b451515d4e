// The demo piggery optimised end to end, as the front end starts it: checks, both labour passes,
// interpretation and the run and expert tables, each pass set beside GLPK on the same programme.

#include <cmath>
#include <map>

#include "optimiser/tvtab.h"
#include "platform/db/query.h"
#include "tests/optimiser/glpk_matrix.h"
#include "tests/optimiser/tvlp_fixture.h"

namespace tvlptest {
namespace {

int Rows(const std::string& sql) {
  db::Query q("pxwdata");
  q.SQL.Add(sql);
  q.Open();
  return int(q.Fields[0].AsInteger());
}

class DemoRunTest : public TvlpTest {};

TEST_F(DemoRunTest, DemoPiggeryIsOptimisedInTwoPassesAndWritesItsRun) {
  const long long before = RunCounter();
  auto run = MakeRun();
  std::map<int, MatrixSnapshot> built;
  std::map<int, GlpkResult> glpk;
  std::map<int, double> worst;
  run->BeforeSolve = [&](tvlp::TTarvixRec& t, int pass) {
    built[pass] = Snapshot(t.lp);
    glpk[pass] = SolveWithGlpk(built[pass]);
  };
  run->AfterSolve = [&](tvlp::TTarvixRec& t, int pass) { worst[pass] = WorstViolation(built[pass], SolutionOf(t.lp)); };

  ASSERT_TRUE(run->calllp()) << (dialogs.texts.empty() ? "" : dialogs.texts.back());
  EXPECT_TRUE(dialogs.texts.empty()) << dialogs.texts.front();
  EXPECT_EQ(RunCounter(), before + 1);

  // Owner labour is used up in the first pass, so the second runs; both agree with GLPK.
  ASSERT_EQ(run->Passes().size(), 2u);
  for (const tvlp::TPassInfo& p : run->Passes()) {
    ASSERT_TRUE(glpk[p.pass].optimal) << p.pass;
    ASSERT_TRUE(p.solved) << p.pass;
    EXPECT_NEAR(p.objective, glpk[p.pass].maximum, 1e-6 * std::fabs(glpk[p.pass].maximum)) << p.pass;
    EXPECT_LT(worst[p.pass], 1e-7) << p.pass;
  }
  EXPECT_EQ(run->Passes()[0].pass, tvlp::passOwnerFirst);
  EXPECT_EQ(run->Passes()[1].pass, tvlp::passOwnerFixed);

  // The run's rows: 2 groups, 2 buyers each, sale groups 2..6 per buyer.
  const int simnum = run->LastSimnum();
  EXPECT_EQ(simnum, before + 1);
  const std::string of = " where Simnum = " + std::to_string(simnum);
  EXPECT_EQ(Rows("select count(*) from tvruns" + of), 1);
  EXPECT_EQ(Rows("select count(*) from rgrower" + of), 2);
  EXPECT_EQ(Rows("select count(*) from rbuyers" + of), 4);
  EXPECT_EQ(Rows("select count(*) from rsalestobuyer" + of), 20);
  // The expert copy carries the run's own number and the same piggery, client and time.
  db::Query both("pxwdata");
  both.SQL.Add(
      "select r.TVNum, r.ClientCode, r.Code, r.DateLast, e.TVNum, e.ClientCode, e.Code, e.DateLast "
      "from tvruns r, tvrunses e where r.Simnum = e.Simnum and r.Simnum = " +
      std::to_string(simnum));
  both.Open();
  ASSERT_FALSE(both.Eof());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(both.Fields[i].AsString(), both.Fields[i + 4].AsString()) << i;
  EXPECT_EQ(both.Fields[1].AsString(), "DEMO");
  EXPECT_EQ(Rows("select count(*) from rgroweres" + of), 2);
  EXPECT_EQ(Rows("select count(*) from StabilityES" + of), 16);  // sale groups 3..6, two buyers, two groups
}

TEST_F(DemoRunTest, DemoResultsHoldTogetherAndLieInCommercialRanges) {
  auto run = MakeRun();
  ASSERT_TRUE(run->calllp());
  tvlp::TTarvixRec& t = run->Rec();
  db::Table& r = tvr->tvrunsTbl;
  r.Last();
  const double overheads = 60000;
  EXPECT_NEAR(r.FieldByName("TotNetRev").AsFloat(), r.FieldByName("MaxProfit").AsFloat() - overheads, 0.011);
  EXPECT_GT(r.FieldByName("TotNetRev").AsFloat(), 0);

  const double sows = t.lp.ColumnValue(t.n.Sows);
  EXPECT_GE(sows, 100 - 1e-6);
  EXPECT_LE(sows, 300 + 1e-6);
  EXPECT_EQ(r.FieldByName("BrdSows").AsFloat(), std::round(sows));

  // Pigs sold per sow per year: the weaned pigs of each group through its survival, less the gilts
  // kept for the herd.
  double survivors = 0;
  const double deaths[] = {1.5, 0.6, 0.5, 0.4, 0.3, 0.3};
  for (int g = 1; g <= 2; ++g) {
    double s = 2.30 * 10.6 * 0.5;
    for (double d : deaths) s *= 1 - d / 100;
    survivors += s;
  }
  const double gilts = t.lp.ColumnValue(t.n.SelectedGilts);
  const double expected = survivors - gilts / sows;
  const double pps = tvr->tvrunsTbl.FieldByName("PigsPerSowPerYear").AsFloat();
  EXPECT_NEAR(pps, expected, 0.011);
  EXPECT_GT(pps, 20);
  EXPECT_LT(pps, 26);
  es->tvrTbl.Last();
  // The programme's coefficients are rounded to six figures.
  EXPECT_NEAR(es->tvrTbl.FieldByName("PigsPerSowPerYear").AsFloat(), expected, 0.005);
}

}  // namespace
}  // namespace tvlptest
