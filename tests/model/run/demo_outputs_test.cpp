// The demo grower's daily expert-system rows (es) read back after a whole run: the day's intake is the
// smallest of its limits and the one marked limiting, and protein deposition is limited either by
// energy or by the first limiting amino acid, named in the row.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/bvcalc.h"
#include "model/core/modelvar.h"
#include "model/core/run_services.h"
#include "model/outputs/run_summary.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "platform/db/table.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

class DemoGrowerOutputs : public testing::DemoRun {
protected:
  void SetUp() override {
    DemoRun::SetUp();
    modules.Create(*mv);
    ASSERT_TRUE(modules.Base().PorvexDataSet.Locate("DSNum", {int64_t(1)}));
    ASSERT_EQ(RunPorvexModel(*mv, modules.Environment()), TRunEnd::Completed);
    db::Table sims("pxwdata", "simulations.db");
    sims.Open();
    ASSERT_TRUE(sims.Locate("Simnum", {db::Variant(int64_t{mv->simnum})}));
    EXPECT_TRUE(RunCompleted(sims));
    es.Open();
    ASSERT_GT(es.RecordCount(), 90);
  }
  double F(const char* name) { return es.FieldByName(name).AsFloat(); }

  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  TModelDataModules modules;
  db::Table es{"pxwreports", "es"};
};

// Values are stored to four decimals.
constexpr double kTol = 2e-4;

TEST_F(DemoGrowerOutputs, IntakeIsTheSmallestLimitAndThatLimitIsMarked) {
  struct Limit {
    int code;
    const char* potential;
  };
  const Limit limits[] = {{2, "ldmi_1"}, {3, "pdmipp_1"}, {5, "pdmips_1"}, {6, "pdmiph_1"}, {1, "pdmipg_1"}};
  for (es.First(); !es.Eof(); es.Next()) {
    const int day = int(es.FieldByName("rrnday").AsInteger());
    const double dmip = F("dmip_1");
    double smallest = 1e9;
    for (const auto& l : limits) smallest = std::min(smallest, F(l.potential));
    EXPECT_NEAR(dmip, smallest, kTol) << "day " << day;
    int marked = 0;
    for (const auto& l : limits) {
      if (es.FieldByName("lmtlmt_" + std::to_string(l.code)).AsString() != "*") continue;
      ++marked;
      EXPECT_NEAR(F(l.potential), dmip, kTol) << "day " << day << " limit " << l.code;
    }
    EXPECT_EQ(marked, 1) << "day " << day;
  }
}

TEST_F(DemoGrowerOutputs, ProteinIsLimitedByEnergyOrByTheNamedAminoAcid) {
  for (es.First(); !es.Eof(); es.Next()) {
    const int day = int(es.FieldByName("rrnday").AsInteger());
    const double bv2 = F("bv2_percent_1");
    const std::string first = es.FieldByName("aaordc_code_1").AsString();
    EXPECT_GT(bv2, 0) << "day " << day;
    EXPECT_LE(bv2, 100 + kTol) << "day " << day;
    EXPECT_TRUE(std::find(aacodes.begin(), aacodes.end(), first) != aacodes.end()) << "day " << day << " " << first;
    // Below full value the diet's protein is limited by an amino acid (or a pair), never by nitrogen.
    if (bv2 < 100 - kTol) {
      EXPECT_NE(first, "NIT") << "day " << day;
    }
    EXPECT_GT(F("meratg_percent"), 0) << "day " << day;
  }
}

}  // namespace
}  // namespace sidra

namespace sidra {
namespace {

// The demo sow's stages day by day (bsow): a gilt grows, is mated, is pregnant 115 days, lactates for
// her weaning age, waits to be mated again, and the run ends on the first day of the fourth parity.
using DemoSowOutputs = testing::DemoRun;

TEST_F(DemoSowOutputs, StagesFollowTheReproductiveClock) {
  auto mv = std::make_unique<TModelVar>();
  TModelDataModules modules;
  modules.Create(*mv);
  ASSERT_TRUE(modules.Base().PorvexDataSet.Locate("DSNum", {int64_t(2)}));
  ASSERT_EQ(RunPorvexModel(*mv, modules.Environment()), TRunEnd::Completed);
  db::Table bsow("pxwreports", "bsow");
  bsow.Open();
  std::map<std::pair<int, std::string>, int> days;  // (parity, stage) -> days
  int lastParity = 0;
  for (bsow.First(); !bsow.Eof(); bsow.Next()) {
    const int parity = int(bsow.FieldByName("parity").AsInteger());
    EXPECT_GE(parity, lastParity);
    lastParity = parity;
    ++days[{parity, bsow.FieldByName("vrepst").AsString()}];
  }
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ((days[{p, "PREGNANT"}]), 115) << p;
    EXPECT_EQ((days[{p, "LACTATING"}]), 24) << p;
    EXPECT_GT((days[{p, "PRE-MATING"}]), 0) << p;
  }
  EXPECT_EQ(lastParity, 4);
  EXPECT_EQ((days[{4, "PREGNANT"}]), 1);
}

}  // namespace
}  // namespace sidra

#include "platform/db/query.h"

namespace sidra {
namespace {

// The demo grower on a single target-gain step (SPCADG) from 25 kg: the intake set for the target on
// the second day is corrected by the gain achieved every day after, so the run grows at the target.
class TargetGainRun : public testing::DemoRun, public ::testing::WithParamInterface<double> {};

TEST_P(TargetGainRun, GrowsAtTheTarget) {
  const double target = GetParam();
  db::Query steps("pxwdata");
  steps.SQL.Add("DELETE FROM gfeed WHERE DSNUM = 1 AND Start > 0");
  steps.ExecSQL();
  steps.SQL.Clear();
  steps.SQL.Add("UPDATE gfeed SET INTOPT = 'SPCADG', Amount = :target WHERE DSNUM = 1");
  steps.ParamByName("target").SetAsFloat(target);
  steps.ExecSQL();
  ASSERT_EQ(steps.RowsAffected(), 1);

  auto mv = std::make_unique<TModelVar>();
  TModelDataModules modules;
  ASSERT_TRUE(RunDataSet(1, *mv, modules));
  db::Table g1("pxwreports", "g1");
  g1.Open();
  g1.Last();
  const double gain = 1000 * (g1.FieldByName("lwt_1").AsFloat() - 25) / g1.FieldByName("rrnday").AsFloat();
  EXPECT_NEAR(gain, target, 0.05 * target);
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetGainRun, ::testing::Values(500.0, 600.0, 700.0));

}  // namespace
}  // namespace sidra

namespace sidra {
namespace {

// Over the demo grower's run every element balances: what was offered was wasted, retained in the
// body, or lost in urine and in faeces with their endogenous losses; the utilised flow is what the
// body retained; the dry matter offered is what the feeding steps offered.
using DemoGrowerFlows = testing::DemoRun;

TEST_F(DemoGrowerFlows, EachElementBalancesOverTheRun) {
  struct Body {
    double n, p, na, k, mg;
  };
  std::optional<Body> start;  // the body does not change in the pre-run
  auto mv = std::make_unique<TModelVar>();
  mv->Services->DayBiology = [&](TModelVar& m) {
    ModelDayBiology(m);
    if (!start) start = Body{m.bodyn[1], m.bodyp[1], m.bodyna[1], m.bodypot[1], m.bodymg[1]};
  };
  TModelDataModules modules;
  ASSERT_TRUE(RunDataSet(1, *mv, modules));
  ASSERT_TRUE(start);
  const TModelVar& m = *mv;
  struct Element {
    const char* name;
    double offered, wasted, urine, faeces, utilised, retained;
  } elements[] = {
      {"nitrogen", m.offerednitrogencum, m.wastednitrogencum, m.urinenitrogencum, m.faecesnitrogencum,
       m.utilisednitrogencum, m.bodyn[1] - start->n},
      {"phosphorus", m.offeredphoscum, m.wastedphosphorouscum, m.urinephosphorouscum, m.faecesphosphorouscum,
       m.utilisedphoscum, m.bodyp[1] - start->p},
      {"sodium", m.offeredsodiumcum, m.wastedsodiumcum, m.urinesodiumcum, m.faecessodiumcum, m.utilisedsodiumcum,
       m.bodyna[1] - start->na},
      {"potassium", m.offeredpotassiumcum, m.wastedpotassiumcum, m.urinepotassiumcum, m.faecespotassiumcum,
       m.utilisedpotcum, m.bodypot[1] - start->k},
      {"magnesium", m.offeredmagnesiumcum, m.wastedmagnesiumcum, m.urinemagnesiumcum, m.faecesmagnesiumcum,
       m.utilisedmagcum, m.bodymg[1] - start->mg},
  };
  for (const auto& e : elements) {
    EXPECT_GT(e.retained, 0) << e.name;
    const double tolerance = 1e-6 * e.offered;
    EXPECT_NEAR(e.offered - e.wasted, e.retained + e.urine + e.faeces, tolerance) << e.name;
    EXPECT_NEAR(e.utilised, e.retained, tolerance) << e.name;
  }
  EXPECT_NEAR(m.offereddrymattercum, m.cdmiof[1], 1e-9 * m.cdmiof[1]);
  EXPECT_NEAR(m.wasteddrymattercum, m.tfdwst[1], 1e-9 * m.tfdwst[1]);
}

}  // namespace
}  // namespace sidra

namespace sidra {
namespace {

// The demo sow's pregnancies (days 1-114; on day 115 she farrows and eats a tenth): she eats her
// gestation ration in full, so that only the step's own 3 % is wasted, and offered 40 % more in her
// first pregnancy she eats about 40 % more.
class DemoSowRations : public testing::DemoRun {
protected:
  struct Pregnancy {
    double eaten = 0;   // kg dry matter
    int daysShort = 0;  // days she ate less than the ration less its spill
  };

  std::map<int, Pregnancy> Feed(double rationFactor) {
    db::Query steps("pxwdata");
    steps.SQL.Add("UPDATE bfeed SET Amount = Amount * :factor WHERE DSNUM = 2 AND Ageorwgt = 'P'");
    steps.ParamByName("factor").SetAsFloat(rationFactor);
    steps.ExecSQL();
    std::map<int, Pregnancy> pregnancies;
    auto mv = std::make_unique<TModelVar>();
    mv->Services->DayBiology = [&](TModelVar& m) {
      ModelDayBiology(m);
      if (m.pigtypeindex != 1 || m.pday[1] < 1 || m.pday[1] > 114 || m.parity > 3) return;
      Pregnancy& p = pregnancies[m.parity];
      p.eaten += m.dmip[1];
      if (m.dmip[1] < m.dmipof[1] / (1 + m.fedwst[1] / 100) - 1e-9) ++p.daysShort;
    };
    TModelDataModules modules;
    EXPECT_TRUE(RunDataSet(2, *mv, modules));
    return pregnancies;
  }
};

TEST_F(DemoSowRations, TheGestationRationIsEatenInFull) {
  const auto pregnancies = Feed(1.0);
  ASSERT_EQ(pregnancies.size(), 3u);
  for (const auto& [parity, p] : pregnancies) EXPECT_EQ(p.daysShort, 0) << "parity " << parity;
}

TEST_F(DemoSowRations, MoreFeedOfferedIsMoreEaten) {
  const double shipped = Feed(1.0).at(1).eaten;
  const double more = Feed(1.4).at(1).eaten;
  EXPECT_GT(more, 1.3 * shipped);
}

}  // namespace
}  // namespace sidra
