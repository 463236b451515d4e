// Whole runs with the climate on: the demo data sets with climate run to their end, and the model's
// responses to cold and heat point the way published studies of the pig do.
//
// Directions checked, with their sources (docs/reference-data.md):
// - below its lower critical temperature a growing pig eats more and converts its feed worse
//   (NRC 2012, Nutrient Requirements of Swine, ch. 8; Bruce and Clark 1979, Anim. Prod. 28:353);
// - above its upper critical temperature (34 °C against 22 °C) it eats less and gains less (Oliveira et al. 2018, S. Afr. J.
//   Anim. Sci. 48(4), gain 40 % lower at 34 °C; Renaudeau et al. 2011, J. Anim. Sci. 89:2220);
// - a lactating sow in heat eats less and her litter grows less (Quiniou and Noblet 1999, J. Anim.
//   Sci. 77:2124: 5.7 against 3.1 kg/d and 241 against 189 g/d a piglet at 18 and 29 °C);
// - death from heat only where the body temperature reaches its limit.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/run/daily_loop.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "platform/db/table.h"
#include "platform/rtl/datetime.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

constexpr int kGrower = 1, kSow = 2, kSummer = 3, kWinter = 4, kRecordedGrower = 5, kRecordedSow = 6;

// What a run did: its days, the main animal's gain and dry matter eaten, the litter's heaviest
// weight of the first parity and the sow's dry matter eaten while she suckled it.
struct Outcome {
  TRunEnd end = TRunEnd::Failed;
  int days = 0;
  bool alive = false;
  double gain = 0, eaten = 0;
  double weaned = 0, lactationEaten = 0;
  int lactationDays = 0;
  int climateLimitDays = 0;
  double Adg() const { return gain / days; }
  double Intake() const { return eaten / days; }
  double Conversion() const { return eaten / gain; }
};

class ClimateRuns : public testing::DemoRun {
protected:
  void SetUp() override {
    DemoRun::SetUp();
    modules.Create(*mv);
  }

  database::Tporvexdmfmbase& Base() { return modules.Base(); }
  void Select(int dsnum) { ASSERT_TRUE(Base().PorvexDataSet.Locate("DSNum", {int64_t(dsnum)})) << dsnum; }
  // The grower pens of the data set in hand, and the breeder pens of the codes named, at t °C day and
  // night all year.
  void ConstantPens(double t, const std::string& breederPens = "") { HoldPens(Base(), t, t, true, breederPens); }

  Outcome Run(int dsnum) {
    Outcome o;
    mv = std::make_unique<TModelVar>();
    const auto watch = [&o](TModelVar& m) {
      if (m.pigtypeindex == 1 && m.arnday > 0 && m.limflg[1] == 4) ++o.climateLimitDays;
      if (m.parity != 1) return;
      if (m.pigtypeindex == 2 && m.exist[2] == 1) o.weaned = std::max(o.weaned, m.lwt[2]);
      if (m.pigtypeindex == 1 && m.lday[1] > 0) o.lactationEaten += m.dmip[1];
      if (m.pigtypeindex == 1 && m.lday[1] > 0) ++o.lactationDays;
    };
    o.end = RunWatchingDays(dsnum, *mv, modules, watch);
    o.days = mv->arnday;
    o.alive = mv->exist[1] == 1;
    o.gain = mv->lwt[1] - mv->ilwt[1];
    o.eaten = mv->tcdmip[1];
    return o;
  }

  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  TModelDataModules modules;
};

TEST_F(ClimateRuns, TheDemoDataSetsWithClimateRunToTheirEnd) {
  struct Case {
    int dsnum;
    const char* end;
    bool climateLimit;
  };
  const Case cases[] = {
      {kSummer, "terminating because growers have grown to the end of the last pen type", true},
      {kWinter, "terminating because growers have grown to the end of the last pen type", false},
      {kRecordedGrower, "terminating because growers have grown to the end of the last pen type", false},
      {kRecordedSow, "terminating as parity has reached upper limit", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dsnum);
    answers.texts.clear();
    const Outcome o = Run(c.dsnum);
    EXPECT_EQ(o.end, TRunEnd::Completed);
    EXPECT_EQ(mv->trmnatreason, c.end);
    EXPECT_TRUE(o.alive);
    EXPECT_EQ(mv->clmat, 'Y');
    EXPECT_EQ(mv->unsettledhours, 0);
    EXPECT_EQ(o.climateLimitDays > 0, c.climateLimit) << o.climateLimitDays;
    for (const std::string& text : answers.texts)
      EXPECT_EQ(text, "filvar readsowhouse : reading climate tape settings.");
  }
  // The recorded runs start on 1 November and pass the end of the one-year recording.
  EXPECT_GT(mv->datnow, rtl::EncodeDate(2026, 1, 1));

  // The summer grower's daily rows mark the climate as the limit of intake on the days it was.
  db::Table es("pxwreports", "es");
  es.Open();
  int marked = 0;
  for (es.First(); !es.Eof(); es.Next()) marked += es.FieldByName("lmtlmt_4").AsString() == "*";
  EXPECT_GT(marked, 10);
}

TEST_F(ClimateRuns, ColdAndHeatMoveTheGrowersIntakeGainAndConversion) {
  Select(kSummer);
  auto Grower = [&](double t) {
    Select(kSummer);
    ConstantPens(t);
    return Run(kSummer);
  };
  const Outcome mild = Grower(22), cold = Grower(8), hot = Grower(34);
  for (const Outcome* o : {&mild, &cold, &hot}) {
    EXPECT_EQ(o->end, TRunEnd::Completed);
    EXPECT_TRUE(o->alive);
  }
  EXPECT_GT(cold.Intake(), mild.Intake() * 1.02);
  EXPECT_GT(cold.Conversion(), mild.Conversion() * 1.02);
  EXPECT_LT(hot.Intake(), mild.Intake() * 0.9);
  EXPECT_LT(hot.Adg(), mild.Adg() * 0.9);
  EXPECT_GT(hot.climateLimitDays, 0);
  EXPECT_EQ(mild.climateLimitDays, 0);
}

TEST_F(ClimateRuns, ALactatingSowInHeatEatsLessAndWeansALighterLitter) {
  auto Sow = [&](double t) {
    Select(kSow);
    SetFields(Base().PorvexDataSet, {{"SIMCLIMAT", std::string("Y")}});
    Base().PigTbl.First();
    SetFields(Base().PigTbl, {{"ENDPARITY", int64_t(1)}});
    // The creep area keeps its heat lamp.
    ConstantPens(20, "P");
    ConstantPens(t, "L");
    return Run(kSow);
  };
  const Outcome mild = Sow(20), hot = Sow(29);
  ASSERT_GT(mild.lactationEaten, 0);
  ASSERT_GT(mild.weaned, 0);
  EXPECT_EQ(hot.lactationDays, mild.lactationDays);
  EXPECT_LT(hot.lactationEaten, mild.lactationEaten * 0.85);
  EXPECT_LT(hot.weaned, mild.weaned);
}

TEST_F(ClimateRuns, HeatKillsOnlyWhereTheBodyTemperatureReachesItsLimit) {
  // The tropical summer (up to 37 °C, its body above 39.5 °C on most days), and a pen at 50 °C.
  struct Case {
    double t;
    bool dies;
  };
  const Case cases[] = {{0, false}, {50, true}};
  // Unattended, the boxes of the heat's warnings and error go on with the run.
  for (const char* box : {"gaining heat", "did not stabilize", "LOOP NOT STABLE", "died from heat"})
    answers.Answer(box, dialogs::mrIgnore);
  for (const auto& c : cases) {
    Select(kSummer);
    if (c.t > 0) ConstantPens(c.t);
    const Outcome o = Run(kSummer);
    EXPECT_EQ(o.alive, !c.dies) << c.t;
    if (!c.dies) continue;
    EXPECT_EQ(mv->trmnatreason, "All animals have died");
    EXPECT_GE(mv->btempx[1][mv->CurrentHour], 43.0);
    EXPECT_GE(mv->arnday, 2);
    db::Table errors("pxwdata", "errors");
    errors.Open();
    bool told = false;
    for (errors.First(); !errors.Eof(); errors.Next())
      told |= errors.FieldByName("ErrorText").AsString().find("Pig died when") == 0;
    EXPECT_TRUE(told);
  }
}

// A recorded day that lacks its first hours: at midnight the day before's 22:00 and then its 23:00
// are nearer than the day's 03:00, and each nearer record is told in two boxes, which an unattended
// run answers and goes on; at 01:00 the day's 03:00 and the day before's 23:00 are as near, and the
// day's stays.
TEST_F(ClimateRuns, YesterdaysNearerRecordIsToldAndTheRunGoesOn) {
  {
    db::Table records("pxwdata", "climaterec");
    records.Open();
    const rtl::TDateTime day = rtl::EncodeDate(2023, 11, 10);
    int deleted = 0;
    for (records.First(); !records.Eof();) {
      if (records.FieldByName("Date").AsDateTime() == day && records.FieldByName("Hour").AsInteger() < 3) {
        records.Delete();
        ++deleted;
      } else {
        records.Next();
      }
    }
    ASSERT_EQ(deleted, 3);
  }
  const Outcome o = Run(kRecordedGrower);
  EXPECT_EQ(o.end, TRunEnd::Completed);
  const std::vector<std::string> expected{
      "using yesterdays value as it is closer", "getnearesttrec time requested =00:00:00 found index=22 time=22:00:00",
      "using yesterdays value as it is closer", "getnearesttrec time requested =00:00:00 found index=23 time=23:00:00"};
  EXPECT_EQ(answers.texts, expected);
}

}  // namespace
}  // namespace sidra
