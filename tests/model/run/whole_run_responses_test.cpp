// Whole runs of the demo data sets against the published responses of the pig to heat, cold, sex and
// dietary energy and, for the sow, to her ration, lactation and litter size: each case runs a
// changed demo data set against the unchanged one (or a mild climate) and checks the direction and
// range of the change. Sources: docs/reference-data.md, "Responses of whole runs".

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"
#include "model/run/daily_loop.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

constexpr int kGrower = 1, kSow = 2, kSummer = 3;

// What a run did: the main animal in three weight bands (a grower of about 30 kg, the finisher,
// the whole run), its first lactation's intake, each lactation's losses, its pregnant days from the
// third parity on, and its first litter's birth weight.
struct Band {
  double from, to;  // kg live
  int days = 0;
  double first = 0, last = 0, eaten = 0;  // kg live, kg dry matter
  void Add(double lwt, double dm) {
    if (lwt < from || lwt >= to) return;
    if (days++ == 0) first = lwt;
    last = lwt;
    eaten += dm;
  }
  double Gain() const { return days > 0 ? (last - first) / days : 0; }
  double Intake() const { return days > 0 ? eaten / days : 0; }
  double Conversion() const { return last > first ? eaten / (last - first) : 0; }
};

struct Outcome {
  bool completed = false;
  Band young{25, 50}, finisher{60, 100}, whole{0, 1e9};
  double endP2 = 0;
  int lactationDays = 0;
  double lactationEaten = 0;
  double LactationIntake() const { return lactationDays > 0 ? lactationEaten / lactationDays : 0; }
  struct Lactation {
    double p2Start, p2End;
  };
  std::vector<Lactation> lactations;
  int latePregnantDays = 0, latePregnantShort = 0;
  double birthWeight = 0;
};

struct Range {
  const char* response;
  double value, low, high;
  const char* source;
};

class WholeRunResponses : public testing::DemoRun {
protected:
  database::Tporvexdmfmbase& Base() { return modules.Base(); }
  static void Exec(const std::string& sql) {
    db::Query q("pxwdata");
    q.SQL.Add(sql);
    q.ExecSQL();
  }
  void Select(int dsnum) {
    mv = std::make_unique<TModelVar>();
    modules.Create(*mv);
    ASSERT_TRUE(Base().PorvexDataSet.Locate("DSNum", {int64_t(dsnum)})) << dsnum;
  }
  // The seasonal climate on, and the pens of the data set in hand at max by day and min by night all
  // year: the grower pens, or the breeder pens of the codes named.
  void Pens(double max, double min, const std::string& breederPens = "") {
    SetFields(Base().PorvexDataSet, {{"SIMCLIMAT", std::string("Y")}});
    HoldPens(Base(), max, min, breederPens.empty(), breederPens);
  }

  Outcome Run(int dsnum) {
    Outcome o;
    mv = std::make_unique<TModelVar>();
    const auto watch = [&o](TModelVar& m) {
      if (m.pigtypeindex == 2 && m.lday[1] == 1 && m.parity == 1) o.birthWeight = m.lwt[2];
      if (m.pigtypeindex != 1 || m.arnday < 1) return;
      for (Band* b : {&o.young, &o.finisher, &o.whole}) b->Add(m.lwt[1], m.dmip[1]);
      if (IsLactating(m)) {
        if (m.parity == 1) {
          o.lactationEaten += m.dmip[1];
          ++o.lactationDays;
        }
        if (m.lday[1] == 1) o.lactations.push_back({m.p2[1], m.p2[1]});
        if (!o.lactations.empty()) o.lactations.back().p2End = m.p2[1];
      }
      // From the day after mating (fed by the step before) to the day before farrowing (a tenth).
      if (m.pday[1] > 1 && !IsFarrowingDay(m) && m.parity >= 3) {
        ++o.latePregnantDays;
        if (m.dmip[1] < 0.99 * m.dmipof[1] / (1 + m.fedwst[1] / 100)) ++o.latePregnantShort;
      }
    };
    o.completed = RunWatchingDays(dsnum, *mv, modules, watch) == TRunEnd::Completed;
    o.endP2 = mv->p2[1];
    return o;
  }

  Outcome Grower(double max, double min) {
    Select(kSummer);
    Pens(max, min);
    return Run(kSummer);
  }
  // The demo sow through her first parity, suckling in pens at t °C.
  Outcome LactatingSow(double t) {
    Select(kSow);
    Base().PigTbl.First();
    SetFields(Base().PigTbl, {{"ENDPARITY", int64_t(1)}});
    Pens(20, 20, "P");
    Pens(t, t, "L");
    return Run(kSow);
  }
  Outcome DemoRun(int dsnum) {
    Select(dsnum);
    return Run(dsnum);
  }
  // A run of the demo data set with a change made, undone afterwards when undo is given.
  Outcome Changed(int dsnum, const std::string& change, const std::string& undo = "") {
    Exec(change);
    Outcome o = DemoRun(dsnum);
    if (!undo.empty()) Exec(undo);
    return o;
  }

  std::unique_ptr<TModelVar> mv;
  TModelDataModules modules;
};

double Change(double changed, double base) { return changed / base - 1; }

void ExpectInside(const Range& r) {
  EXPECT_GE(r.value, r.low) << r.response << " (" << r.source << ")";
  EXPECT_LE(r.value, r.high) << r.response << " (" << r.source << ")";
}

TEST_F(WholeRunResponses, HeatAndCold) {
  const Outcome mild = Grower(22, 22), hot = Grower(32, 32), hotter = Grower(34, 34), afternoon = Grower(32, 22),
                cold = Grower(10, 10);
  const Outcome sow = LactatingSow(20), warmSow = LactatingSow(27), hotSow = LactatingSow(29);
  for (const Outcome* o : {&mild, &hot, &hotter, &afternoon, &cold, &sow, &warmSow, &hotSow}) ASSERT_TRUE(o->completed);
  const double allDay = Change(hot.finisher.Intake(), mild.finisher.Intake());
  const Range ranges[] = {
      {"finisher's gain at 32 against 22 °C", Change(hot.finisher.Gain(), mild.finisher.Gain()), -0.35, -0.15,
       "66-98 kg pigs, gain -25 % (PMC7772945)"},
      {"finisher's intake at 32 against 22 °C", allDay, -0.25, -0.10, "the same pigs, intake -19 %"},
      {"finisher's gain at 34 against 22 °C", Change(hotter.finisher.Gain(), mild.finisher.Gain()), -0.50, -0.25,
       "gain -40.5 % (Oliveira et al. 2018)"},
      {"afternoon heat (32 by day, 22 by night) as a share of all-day heat's intake loss",
       Change(afternoon.finisher.Intake(), mild.finisher.Intake()) / allDay, 0.1, 0.9,
       "a smaller but real effect (Quiniou and Noblet 1999; Renaudeau et al. 2001)"},
      {"30 kg grower's intake at 10 against 22 °C", Change(cold.young.Intake(), mild.young.Intake()), 0.02, 0.30,
       "intake up below the lower critical temperature (NRC 2012)"},
      {"30 kg grower's feed conversion at 10 against 22 °C", Change(cold.young.Conversion(), mild.young.Conversion()),
       0.02, 0.30, "feed conversion worse (NRC 2012)"},
      {"lactating sow's intake at 27 against 20 °C", Change(warmSow.LactationIntake(), sow.LactationIntake()), -0.30,
       -0.10, "about -22 % (Quiniou and Noblet 1999)"},
      {"lactating sow's intake at 29 against 20 °C", Change(hotSow.LactationIntake(), sow.LactationIntake()), -0.55,
       -0.30, "about -46 % (Quiniou and Noblet 1999; Renaudeau et al. 2001)"},
  };
  for (const auto& r : ranges) ExpectInside(r);
}

TEST_F(WholeRunResponses, SexGenotypeFeedingLevelAndDietEnergy) {
  const Outcome gilt = DemoRun(kGrower);
  const Outcome male = Changed(kGrower, "UPDATE pig SET PigSex = 'E' WHERE DSNum = 1",
                               "UPDATE pig SET PigSex = 'F' WHERE DSNum = 1");
  const Outcome restricted = Changed(kGrower, "UPDATE gfeed SET Amount = 0.8 WHERE DSNUM = 1",
                                     "UPDATE gfeed SET Amount = 1.0 WHERE DSNUM = 1");
  const Outcome lean = Changed(kGrower, "UPDATE genotypefactors SET PBPD = PBPD * 1.25",
                               "UPDATE genotypefactors SET PBPD = PBPD / 1.25");
  const Outcome dilute = Changed(kGrower, "UPDATE PXDIETS SET DE = DE * 0.9 WHERE GroupCode = 'GROWER'");
  for (const Outcome* o : {&gilt, &male, &restricted, &lean, &dilute}) ASSERT_TRUE(o->completed);
  const Range ranges[] = {
      {"entire males' gain against gilts'", Change(male.whole.Gain(), gilt.whole.Gain()), 0.06, 0.25,
       "about 14 % faster (Bahelka 2015)"},
      {"entire males' feed conversion against gilts'", Change(male.whole.Conversion(), gilt.whole.Conversion()), -0.15,
       -0.005, "about 7.5 % better (Bahelka 2015)"},
      {"entire males' P2 at the end less gilts', mm", male.endP2 - gilt.endP2, -5, -0.05, "leaner (Bahelka 2015)"},
      {"gain at 80 % of ad lib", Change(restricted.whole.Gain(), gilt.whole.Gain()), -0.20, -0.10,
       "about 0.78 % less gain for each 1 % less feed (Vanschoubroek 1967)"},
      {"feed conversion at 80 % of ad lib", Change(restricted.whole.Conversion(), gilt.whole.Conversion()), -0.15, 0.03,
       "slightly better (Vanschoubroek 1967)"},
      {"gain of a genotype of 25 % more protein potential", Change(lean.whole.Gain(), gilt.whole.Gain()), 0.05, 0.30,
       "faster: lean tissue holds more water than fat"},
      {"P2 at the end of that genotype less the gilt's, mm", lean.endP2 - gilt.endP2, -6, -1, "much leaner"},
      {"feed intake on diets of 10 % less energy", Change(dilute.whole.Intake(), gilt.whole.Intake()), 0.02, 0.145,
       "intake rises below the gut limit, energy intake falls less than 10 % (NRC 2012)"},
  };
  for (const auto& r : ranges) ExpectInside(r);
}

TEST_F(WholeRunResponses, SowRationLactationAndLitterSize) {
  const Outcome demo = DemoRun(kSow);
  const Outcome fed = Changed(kSow, "UPDATE bfeed SET Amount = Amount * 1.2 WHERE DSNUM = 2 AND DIETCODE = 'GESTAT'");
  Exec("UPDATE pig SET ENDPARITY = 1 WHERE DSNum = 2");
  const Outcome small = Changed(kSow, "UPDATE sowreprod SET LITTERSIZE = 10 WHERE DSNum = 2");
  const Outcome large = Changed(kSow, "UPDATE sowreprod SET LITTERSIZE = 16 WHERE DSNum = 2");
  for (const Outcome* o : {&demo, &fed, &small, &large}) ASSERT_TRUE(o->completed);

  ASSERT_GT(fed.latePregnantDays, 100);
  EXPECT_EQ(fed.latePregnantShort, 0)
      << "of " << fed.latePregnantDays
      << " days of the third pregnancy, given 20 % more than the demo's ration (NRC 2012)";
  ASSERT_EQ(demo.lactations.size(), 3u);
  for (const auto& l : demo.lactations)
    ExpectInside({"P2 lost in a lactation, mm", l.p2Start - l.p2End, 1.5, 4.0,
                  "about 2.3 mm with 21 kg lost in 21 days (Quiniou et al. 1998)"});
  ExpectInside({"birth weight of a litter of 16 less that of a litter of 10, g a piglet for each piglet more",
                (large.birthWeight - small.birthWeight) * 1000 / 6, -60, -20,
                "birth weight falls about 30-50 g for each piglet more born"});
}
}  // namespace
}  // namespace sidra
