// Whole demo runs read back for their sales, rule runs and disease: the weight x P2 rows of every day
// and buyer, the sale-day rows, the runs rows, and the growth of the disease data set against the
// healthy grower's.

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/outputs/run_summary.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "platform/db/table.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

constexpr int kDemoGrower = 1, kDemoDisease = 7;

// One day of a grower run's daily table g1.
struct Day {
  int rrnday;
  double lwt, gain;  // kg, g/d
};

class DemoSales : public testing::DemoRun {
protected:
  // Runs a data set in a record and modules of its own; its simulation number.
  int Run(int dsnum) {
    auto mv = std::make_unique<TModelVar>();
    TModelDataModules modules;
    modules.Create(*mv);
    EXPECT_TRUE(modules.Base().PorvexDataSet.Locate("DSNum", {int64_t(dsnum)}));
    EXPECT_EQ(RunPorvexModel(*mv, modules.Environment()), TRunEnd::Completed);
    return mv->simnum;
  }

  static std::unique_ptr<db::Table> Rows(const char* table, int simnum) {
    auto t = std::make_unique<db::Table>("pxwreports", table);
    t->SetFilter((std::string(table) == "runs" ? "Simnum = " : "simnum = ") + std::to_string(simnum));
    t->SetFiltered(true);
    t->Open();
    return t;
  }

  static std::vector<Day> Days(int simnum) {
    std::vector<Day> days;
    auto g1 = Rows("g1", simnum);
    for (g1->First(); !g1->Eof(); g1->Next())
      days.push_back({int(g1->FieldByName("rrnday").AsInteger()), g1->FieldByName("lwt_1").AsFloat(),
                      g1->FieldByName("lwtgn_1").AsFloat()});
    return days;
  }

  // The healthy pig's daily gain at a live weight, between its days.
  static double GainAt(const std::vector<Day>& healthy, double lwt) {
    for (size_t i = 1; i < healthy.size(); ++i)
      if (healthy[i].lwt >= lwt) {
        const Day& a = healthy[i - 1];
        const Day& b = healthy[i];
        return a.gain + (b.gain - a.gain) * (lwt - a.lwt) / (b.lwt - a.lwt);
      }
    return healthy.back().gain;
  }

  // Days from the first at or above `from` kg on which the pig gained less than 97 % of what the
  // healthy pig gained at its weight.
  static int DaysBelowHealthy(const std::vector<Day>& sick, const std::vector<Day>& healthy, double from) {
    int n = 0;
    for (const Day& d : sick)
      if (d.lwt >= from && d.gain < 0.97 * GainAt(healthy, d.lwt)) ++n;
    return n;
  }

  static void SetHistory(const std::vector<std::pair<std::string, db::Variant>>& values) {
    db::Table h("pxwdata", "diseasehistory");
    h.Open();
    ASSERT_EQ(h.RecordCount(), 1);
    h.Edit();
    for (const auto& [field, value] : values) h.FieldByName(field).SetValue(value);
    h.Post();
  }
};

TEST_F(DemoSales, EveryDayHasTheGridRowsOfEachBuyerAndTheSaleDaysTheirRows) {
  const int simnum = Run(kDemoGrower);
  const std::vector<Day> days = Days(simnum);
  ASSERT_GT(days.size(), 90u);
  EXPECT_EQ(Rows("errors", simnum)->RecordCount(), 0);

  // Six weight classes of the demo processor and five of the lean-premium buyer, every simulated day.
  std::map<int, std::map<std::string, int>> perDay;
  auto grid = Rows("g2wtp2matrix", simnum);
  for (grid->First(); !grid->Eof(); grid->Next())
    ++perDay[int(grid->FieldByName("Rrnday").AsInteger())][grid->FieldByName("Buynam").AsString()];
  ASSERT_EQ(perDay.size(), days.size());
  for (const Day& d : days) {
    EXPECT_EQ(perDay[d.rrnday]["DEMO PROCESSOR"], 6) << d.rrnday;
    EXPECT_EQ(perDay[d.rrnday]["LEAN PREMIUM"], 5) << d.rrnday;
  }

  // Sold by carcass weight at 70, 76 and 82 kg, and on the last day, when the pens are filled.
  auto sales = Rows("g2buyer1", simnum);
  ASSERT_EQ(sales->RecordCount(), 4);
  const double points[] = {70, 76, 82};
  int i = 0;
  for (sales->First(); !sales->Eof(); sales->Next(), ++i) {
    const double carcass = sales->FieldByName("dreswt_1").AsFloat();
    if (i < 3) {
      EXPECT_GE(carcass, points[i] - 0.33);
      EXPECT_LT(carcass, points[i] + 1.5);
    } else {
      EXPECT_EQ(sales->FieldByName("rrnday").AsInteger(), days.back().rrnday);
    }
    EXPECT_EQ(sales->FieldByName("buynam_1").AsString(), "DEMO PROCESSOR");
    EXPECT_GT(sales->FieldByName("valcas_1").AsFloat(), 3.5);
  }
  EXPECT_EQ(Rows("g2buyer2", simnum)->RecordCount(), 4);
  EXPECT_EQ(Rows("g2es", simnum)->RecordCount(), 4);

  // What the demo prints: each sale day's price from both buyers, the better one marked; the lean
  // premium buyer pays more for the two lighter sales only.
  const auto summary = SummariseGrowerRun(simnum);
  ASSERT_TRUE(summary);
  ASSERT_EQ(summary->sales.size(), 8u);
  for (size_t k = 0; k < 8; k += 2) {
    const SaleSummary& a = summary->sales[k];
    const SaleSummary& b = summary->sales[k + 1];
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.buyer, "DEMO PROCESSOR");
    EXPECT_EQ(b.buyer, "LEAN PREMIUM");
    EXPECT_NE(a.best, b.best);
    EXPECT_EQ(b.best, k <= 2) << a.day;
    EXPECT_GT(a.marginOverFeed, 150);
    EXPECT_LT(a.marginOverFeed, a.valuePerPig);
  }
  EXPECT_NE(FormatGrowerSummary(*summary).find("LEAN PREMIUM *"), std::string::npos);

  // The rule runs: the grower's runs of each diet, the last closed on the last day.
  auto runs = Rows("runs", simnum);
  ASSERT_GT(runs->RecordCount(), 3);
  bool lastDay = false;
  for (runs->First(); !runs->Eof(); runs->Next()) {
    EXPECT_LT(runs->FieldByName("RunType").AsInteger(), 95);
    EXPECT_LE(runs->FieldByName("Row1").AsInteger(), runs->FieldByName("Row2").AsInteger());
    lastDay |= runs->FieldByName("Row2").AsInteger() == days.back().rrnday;
  }
  EXPECT_TRUE(lastDay);
}

TEST_F(DemoSales, TheDiseaseDataSetGrowsLessDuringTheDisease) {
  const std::vector<Day> healthy = Days(Run(kDemoGrower));
  const int simnum = Run(kDemoDisease);
  const std::vector<Day> sick = Days(simnum);
  // The same pig up to the day the disease strikes at 50 kg.
  size_t struck = 0;
  while (struck < sick.size() && sick[struck].lwt < 50) ++struck;
  ASSERT_LT(struck, sick.size());
  for (size_t i = 0; i < struck; ++i) EXPECT_NEAR(sick[i].gain, healthy[i].gain, 1e-3) << "day " << i + 1;
  // Slower for days from then on, then back to the healthy pig's growth at the same weight.
  double lost = 0;
  for (size_t i = struck + 1; i < struck + 15; ++i) lost += GainAt(healthy, sick[i].lwt) - sick[i].gain;
  EXPECT_GT(lost / 14, 30);  // g/d
  EXPECT_GT(DaysBelowHealthy(sick, healthy, 50), 5);
  EXPECT_GT(sick.size(), healthy.size());
  EXPECT_EQ(Rows("errors", simnum)->RecordCount(), 0);
}

// A chronic disease holds its severity from the day it strikes; a treatment that takes all of it
// away ends its effect.
TEST_F(DemoSales, AChronicDiseaseLowersGainForItsDurationAndTheTreatmentShortensIt) {
  const std::vector<Day> healthy = Days(Run(kDemoGrower));
  SetHistory({{"Mode", std::string("Chronic")}, {"Severity", 3.0}, {"TreatNum", int64_t(0)}});
  const std::vector<Day> untreated = Days(Run(kDemoDisease));
  SetHistory({{"TreatNum", int64_t(1)}, {"TreatAt", 60.0}, {"TreatBenefit", 3.0}});
  const std::vector<Day> treated = Days(Run(kDemoDisease));

  int afterInfection = 0;
  for (const Day& d : untreated) afterInfection += d.lwt >= 50;
  const int untreatedDays = DaysBelowHealthy(untreated, healthy, 50);
  const int treatedDays = DaysBelowHealthy(treated, healthy, 50);
  EXPECT_GE(untreatedDays, afterInfection - 2);  // all the way to the end
  EXPECT_LT(treatedDays, untreatedDays / 2);
  EXPECT_GT(treatedDays, 5);
  EXPECT_EQ(DaysBelowHealthy(treated, healthy, 70), 0);
  EXPECT_LT(treated.size(), untreated.size());
}

}  // namespace
}  // namespace sidra
