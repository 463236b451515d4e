// The optimiser expert over the demo piggery optimised by the optimiser program, and over run rows
// written here for the cases that catch real faults.

#include <cmath>

#include "foundation/ranges/unitconv.h"
#include "foundation/tools/tools.h"
#include "platform/db/query.h"
#include "tests/frontend/expert/rules/opt_fixture.h"

namespace experttest {
namespace {

using expert::TPress;

std::string Money(double x) { return ranges::ValueText("$", x); }

// The demo piggery keeps its herd in 40 farrowing pens, its 30 stalls full and its dry sows also in
// pens; the owners' labour is used up and casual labour is cheaper at the margin, so permanent labour
// returns less than it costs; capital, sow places and floor are left partly unused. With the shipped
// answers (an existing piggery, 80 % the least use, prices to stand 15 %) one expects the summary of
// the plan, both groups' sales within 15 % of their lowest stable price, the porker buyer's heavy
// sale that a rise under 15 % would bring in, the herd's productivity with its own gilts reared, and
// under-use reported with the marginal returns of the binding stalls and pens.
TEST_F(TvxTest, DemoObservationsReportThePlanAndItsBindingResources) {
  RunDemo();
  const expert::TTvxRun r = expert::ReadTvxRun(es->tvrTbl);
  ASSERT_TRUE(r.Found);
  Observations();
  EXPECT_EQ(display.codes,
            (std::vector<std::string>{"OBS01100A", "OBS01300A", "OBS01300A", "OBS01500A", "OBS01500A", "OBS01600",
                                      "OBS01900", "OBS12800", "OBS13300", "OBS14200", "OBS14400", "OBS14500"}))
      << ::testing::PrintToString(script.MessageTexts());
  // The summary's figures are the run's, with every sale option of the plan.
  const std::string summary = display.TextOf("OBS01100A");
  for (const std::string& part :
       {Money(r.TotNetRev), ranges::AddThousandsSeparators(expert::RoundedText(r.TotNetRevPer100Capital, 2)),
        Money(r.TotNetRevPerSow)})
    EXPECT_NE(summary.find(part), std::string::npos) << part << "\n" << summary;
  db::Query sales("pxwdata");
  sales.SQL.Add("select * from MarketStrategyES where Simnum = " + std::to_string(r.Simnum));
  sales.Open();
  int options = 0;
  for (; !sales.Eof(); sales.Next(), ++options) {
    const std::string line = "• " + sales.FieldByName("Group").AsString() + " to " +
                             sales.FieldByName("Buyer").AsString() + " (" + sales.FieldByName("Sex").AsString() +
                             "): carcass weight " +
                             ranges::ValueText("kg1", sales.FieldByName("SaleWeight").AsFloat()) + ", " +
                             tools::FloatToStr0DP(sales.FieldByName("INSold").AsFloat()) + " pigs a year at " +
                             Money(sales.FieldByName("SMSPresentNetPrice").AsFloat());
    EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;
  }
  EXPECT_EQ(options, 2);
  EXPECT_NE(display.TextOf("OBS01500A").find("N Sale to LEAN PREMIUM at 83.8: 0.57"), std::string::npos)
      << display.TextOf("OBS01500A");
  // Pigs per sow per year and the conversions are the run's.
  const std::string herd = display.TextOf("OBS01600");
  EXPECT_NE(herd.find("sells " + expert::RoundedText(r.PigsPerSowPerYear, 1) + " pigs"), std::string::npos) << herd;
  EXPECT_NE(herd.find("at " + expert::RoundedText(r.GrowerFCR, 2) + ","), std::string::npos) << herd;
  EXPECT_NE(herd.find("at " + expert::RoundedText(r.HerdFCR, 2) + " "), std::string::npos) << herd;
  // The farrowing pens' marginal return, and a day less of occupancy over all the pens.
  const std::string pens = display.TextOf("OBS13300");
  EXPECT_NE(pens.find(Money(r.MRFarrPen)), std::string::npos) << pens;
  EXPECT_NE(pens.find(Money(r.MRFarrPen * r.FarrPens / r.Occpfp)), std::string::npos) << pens;
  EXPECT_TRUE(kb->ResourceUse.Underused);
  EXPECT_TRUE(kb->LabourReturnNegative);
  // The history row of the run.
  es->lastproftvxtbl.Refresh();
  ASSERT_TRUE(es->lastproftvxtbl.Locate("SimNum", {db::Variant(r.Simnum)}));
  EXPECT_EQ(es->lastproftvxtbl.FieldByName("Dataset").AsString(), "DEMO");
  EXPECT_FALSE(kb->Stale(expert::TReportKind::Observations));
}

// Refusing the labour advice leads to the constraints, most used first: the full stalls and pens
// chosen, the grower floor (75 % used) left as it is, so it is the reference; the new levels keep
// the pens' throughput by shortening the days a sow stays.
TEST_F(TvxTest, DemoRecommendationsAskTheConstraintsByDecreasingUse) {
  RunDemo();
  const expert::TTvxRun r = expert::ReadTvxRun(es->tvrTbl);
  display.script = {TPress::No, TPress::Yes, TPress::Yes, TPress::No, TPress::Yes};
  kb->RunTvxRecommendations();
  ASSERT_GE(display.codes.size(), 7u) << ::testing::PrintToString(display.codes);
  EXPECT_EQ(std::vector<std::string>(display.codes.begin(), display.codes.begin() + 7),
            (std::vector<std::string>{"REC02300", "REC21000", "REC21000", "REC21000", "REC21100A", "REC21150A",
                                      "ROBS22200"}));
  db::Table& c = es->SignConstraint;
  c.Refresh();
  std::vector<std::string> responses;
  double previous = 2;
  for (c.First(); !c.Eof(); c.Next()) {
    EXPECT_LE(c.FieldByName("Ppn").AsFloat(), previous);
    previous = c.FieldByName("Ppn").AsFloat();
    responses.push_back(c.FieldByName("Response").AsString());
  }
  EXPECT_EQ(responses, (std::vector<std::string>{"chosen", "chosen", "unchanged", "", "", ""}));
  ASSERT_TRUE(c.Locate("Text", {db::Variant(std::string("farrowing pens"))}));
  const double ratio = 1600.0 / 1203.0;  // fully used against 1,203 of 1,600 m² of grower floor
  EXPECT_NEAR(c.FieldByName("Constraint_ratio").AsFloat(), ratio, 1e-9);
  const std::string levels = display.TextOf("REC21150A");
  EXPECT_NE(levels.find("farrowing pens: new level " + tools::FloatToStr0DP(ratio * r.FarrPens) + ", with " +
                        tools::FloatToStr0DP(r.Occpfp / ratio) + " days in place"),
            std::string::npos)
      << levels;
  EXPECT_NE(display.TextOf("REC21100A").find("dry sow stalls: ratio 1.33"), std::string::npos);
}

// The shipped answers are the demo piggery's year within their tolerances: the table, the spare
// grower floor and the closing screens. Observed net revenue above the prediction with other costs
// below it points at the cost figures.
TEST_F(TvxTest, DemoPrecisionAgainstTheShippedAnswers) {
  RunDemo();
  const expert::TTvxRun r = expert::ReadTvxRun(es->tvrTbl);
  kb->RunTvxPrecision();
  EXPECT_EQ(display.codes, (std::vector<std::string>{"OBS00100", "OBS01500", "OBS10000", "OBS12000"}));
  const std::string table = display.TextOf("OBS00100");
  EXPECT_NE(table.find(Money(r.TotNetRev)), std::string::npos) << table;
  EXPECT_NE(table.find(ranges::ValueText("$0", r.ITotal)), std::string::npos) << table;
  std::size_t correct = 0;
  for (std::size_t at = table.find("\tcorrect"); at != std::string::npos; at = table.find("\tcorrect", at + 1))
    ++correct;
  EXPECT_EQ(correct, 10u) << table;

  Answer({{"TotNetRevObs", 520000.0}, {"TotOtherCObs", 330000.0}});
  display.Clear();
  kb->RunTvxPrecision();
  EXPECT_EQ(display.codes, (std::vector<std::string>{"OBS00100", "OBS00400", "OBS12000"}));
  EXPECT_NE(calls->Display().KeptReportPlain(expert::TReportKind::Precision).find("other costs"), std::string::npos);
}

}  // namespace
}  // namespace experttest

namespace experttest {
namespace {

using expert::TPress;
using V = db::Variant;

// ---- The facts and judgements on their own.

TEST(TvxFacts, JudgementsRoundingAndFacilityWords) {
  const struct {
    double difference, tolerance;
    std::uint8_t judgement;
  } judged[] = {{2000, 1000, expert::kTvxHigh},
                {2000, 2000, expert::kTvxCorrect},
                {-2000.5, 2000, expert::kTvxLow},
                {20.4, 10, expert::kTvxHigh},
                {0.5, 0, expert::kTvxHigh}};
  for (const auto& c : judged) EXPECT_EQ(expert::JudgeTvx(c.difference, c.tolerance), c.judgement) << c.difference;
  // Males sold: the prediction rounded, a half to the even neighbour, less the observed.
  const struct {
    double sold;
    std::int64_t difference;
  } males[] = {{120.5, 2}, {121.5, 4}, {1020.4, 902}};
  for (const auto& c : males) {
    expert::TTvxRun r;
    r.ITotMSold = c.sold;
    expert::TTvxAnswers a;
    a.SoldMaleObs = 118;
    EXPECT_EQ(expert::TvxDifferences(r, a).SoldMale, c.difference) << c.sold;
  }
  const struct {
    const char* excess;
    bool yes;
  } excess[] = {{"yes", true}, {"Y", true}, {"", false}, {"No", false}};
  for (const auto& c : excess) {
    expert::TTvxRun r;
    r.ExcessDrySowsinPens = c.excess;
    EXPECT_EQ(expert::ExcessDrySowsInPensYes(r), c.yes) << c.excess;
  }
  const struct {
    double current, previous;
    const char* text;
  } changes[] = {{12, 10, "20.0"}, {10, 0, "0.0"}, {-5, 10, "0.0"}, {-12, -10, "-20.0"}};
  for (const auto& c : changes) EXPECT_EQ(expert::PercentChange(c.current, c.previous), c.text) << c.current;
}

// Capital used 75 % against a least use of 80 % is under-used; 80 % is not; a resource with no
// capacity at all, and labour without permanent staff, count as fully used.
TEST(TvxFacts, ResourceUseAgainstTheLeastProportion) {
  const struct {
    double cap, surpCap, perm, surpPerm, weaner;
    bool underused;
  } cases[] = {{75, 25, 10, 0, 100, true},
               {80, 20, 10, 0, 100, false},
               {0, 0, 0, 0, 0, false},
               {100, 0, 7, 3, 100, true}};
  for (const auto& c : cases) {
    expert::TTvxRun r;
    r.Cap = c.cap;
    r.SurpCap = c.surpCap;
    r.PermLabour = c.perm;
    r.SurpPermLabour = c.surpPerm;
    r.WeanerFloorArea = c.weaner;
    r.BrdSows = 10;
    r.DrySowStalls = r.FarrPens = r.OtherFloorArea = 100;
    const expert::TResourceUse u = expert::ComputeResourceUse(r);
    EXPECT_EQ(expert::AnyUnderused(u, 0.8), c.underused) << c.cap << " " << c.perm;
    if (c.cap == 0) {
      EXPECT_EQ(u.Capital, expert::kNoDenominator);
      EXPECT_EQ(u.Labour, 1.0);
    }
  }
}

// ---- The passes over run rows of their own.

TEST_F(TvxTest, FacilityTypeIsExactAndAnUnknownOneIsSaid) {
  AddRun({{"MRFarrPen", V(100.0)}, {"Occpfp", V(0.0)}, {"Cap", V(50.0)}, {"SurpCap", V(50.0)}});
  Answer({{"TypeOfFacility", V(std::string("e"))}});
  for (int i = 0; i < 20; ++i) script.ExpectMessage();
  Observations();
  EXPECT_FALSE(kb->HerdSizeBinding);
  EXPECT_TRUE(kb->ResourceUse.Underused);
  // Neither existing nor new: the farrowing pens' screen is the new design's, its value per day
  // not a number because the pens are never occupied.
  EXPECT_FALSE(display.Showed("OBS13300"));
  EXPECT_NE(display.TextOf("OBS13400").find("worth about $  -  a year"), std::string::npos)
      << display.TextOf("OBS13400");
  EXPECT_NE(script.MessageTexts().front().find("tarvixexpert field not TypeOfFacility recognized =e"),
            std::string::npos);
}

TEST_F(TvxTest, NegativeNetRevenueAgainstTheOverheads) {
  const struct {
    double revenue, overheads;
    const char* shown;
  } cases[] = {{-5000, 8000, "OBS11100"}, {-5000, 3000, "OBS11200"}, {0, 8000, nullptr}};
  for (const auto& c : cases) {
    AddRun({{"TotNetRev", V(c.revenue)}, {"CSTOtherOverhead", V(c.overheads)}});
    display.Clear();
    Observations();
    EXPECT_EQ(display.Showed("OBS11100"), c.shown && std::string(c.shown) == "OBS11100") << c.overheads;
    EXPECT_EQ(display.Showed("OBS11200"), c.shown && std::string(c.shown) == "OBS11200") << c.overheads;
    EXPECT_EQ(kb->NetRevenueNegative, c.revenue < 0);
  }
}

TEST_F(TvxTest, PriceStabilityLinesWithinTheRange) {
  const struct {
    int range;
    double present, min, max;
    const char* line;  // the line of the lower or upper screen, or nothing listed
  } cases[] = {{10, 100, 95, 200, "Sale to BUYER at 80.0: the plan changes once the net price falls by 5.00"},
               {10, 100, 85, 200, nullptr},
               {5, 100, 50, 104, "Y Sale to BUYER at 80.0: -4.00"}};
  for (const auto& c : cases) {
    AddRun({});
    AddGroup("G", {{c.present, c.min, c.max}});
    Answer({{"MinRange", V(int64_t{c.range})}});
    display.Clear();
    Observations();
    const std::string shown = display.TextOf("OBS01300A") + display.TextOf("OBS01500A");
    if (c.line) {
      EXPECT_NE(shown.find(c.line), std::string::npos) << shown;
    } else {
      EXPECT_EQ(shown, "");
    }
  }
}

// The herd held at its minimum with a positive return: no under-use test, no constraint
// questions, the herd recommendation first.
TEST_F(TvxTest, HerdHeldAtItsMinimumSize) {
  AddRun({{"MinHerdSize", V(100.0)}, {"MRBrdSow", V(50.0)}, {"Cap", V(10.0)}, {"SurpCap", V(90.0)}});
  Observations();
  EXPECT_TRUE(display.Showed("OBS11500"));
  EXPECT_FALSE(kb->ResourceUse.Underused);
  display.Clear();
  display.script = {TPress::No};
  kb->RunTvxRecommendations();
  ASSERT_FALSE(display.codes.empty());
  EXPECT_EQ(display.codes.front(), "REC02100");
  EXPECT_FALSE(display.Showed("REC21000"));
}

// The constraint questions as answered: each Yes is "chosen", the first other answer (a No, a
// Prev) "unchanged" and ends them; the reference is that row's proportion, else the last row's.
TEST_F(TvxTest, ConstraintAnswersAndTheReferenceProportion) {
  const struct {
    std::deque<TPress> presses;
    std::vector<std::string> responses;
    double reference;
  } cases[] = {{{TPress::Yes, TPress::Yes, TPress::No}, {"chosen", "chosen", "unchanged", "", "", ""}, 0.7},
               {{TPress::Yes, TPress::Prev}, {"chosen", "unchanged", "", "", "", ""}, 0.8},
               {{TPress::Yes, TPress::Yes, TPress::Yes, TPress::Yes, TPress::Yes, TPress::Yes, TPress::No},
                {"chosen", "chosen", "chosen", "chosen", "chosen", "chosen"},
                0.4}};
  for (const auto& c : cases) {
    // Proportions 0.9 capital, 0.8 sows, 0.7 stalls, 0.6 pens, 0.5 weaner floor, 0.4 grower floor.
    AddRun({{"Cap", V(90.0)},
            {"SurpCap", V(10.0)},
            {"BrdSows", V(int64_t{80})},
            {"SurpBrdSows", V(20.0)},
            {"SurpDrySowStalls", V(100.0 * 3 / 7)},
            {"FarrPens", V(60.0)},
            {"SurpFarrPens", V(40.0)},
            {"WeanerFloorArea", V(50.0)},
            {"SurpWeanerFloorArea", V(50.0)},
            {"OtherFloorArea", V(40.0)},
            {"SurpOtherFloorArea", V(60.0)},
            {"PermLabour", V(0.0)}});
    display.Clear();
    display.script = c.presses;
    kb->RunTvxRecommendations();
    db::Table& t = es->SignConstraint;
    t.Refresh();
    std::vector<std::string> responses;
    for (t.First(); !t.Eof(); t.Next()) {
      responses.push_back(t.FieldByName("Response").AsString());
      if (responses.back() == "chosen") {
        EXPECT_NEAR(t.FieldByName("Constraint_ratio").AsFloat(), t.FieldByName("Ppn").AsFloat() / c.reference, 1e-9);
      }
    }
    EXPECT_EQ(responses, c.responses);
  }
}

// A Skip that ended the last observations does not cut the silent pass of the next
// recommendations, and constraints an earlier analysis left are never summarised.
TEST_F(TvxTest, RecommendationsStartAfresh) {
  AddRun({});
  expert::AddSignificantConstraint(es->SignConstraint, "capital", 100, 0.5);
  es->SignConstraint.Edit();
  es->SignConstraint.FieldByName("Response").SetAsString("chosen");
  es->SignConstraint.Post();
  calls->NavRequest = 3;
  kb->RunTvxRecommendations();
  EXPECT_FALSE(display.Showed("REC21100A"));
  EXPECT_EQ(es->SignConstraint.RecordCount(), 0);
  EXPECT_TRUE(display.Showed("ROBS21300"));

  AddRun({{"Cap", V(10.0)}, {"SurpCap", V(90.0)}});
  display.Clear();
  display.script = {TPress::Skip};
  Observations();
  EXPECT_EQ(calls->NavRequest, 3);
  display.Clear();
  display.script = {TPress::No};
  kb->RunTvxRecommendations();
  EXPECT_EQ(display.codes.front(), "REC21000");
  EXPECT_NE(display.TextOf("REC21000").find("uses 100 % of the"), std::string::npos);
}

TEST_F(TvxTest, HistoryOfAnalysedRuns) {
  const double returns[] = {10, 12, 9};
  for (double r : returns) {
    AddRun({{"TotNetRevPer100Capital", V(r)}});
    Observations();
  }
  display.Clear();
  kb->TvxRecommendationsPass();
  const std::string history = display.TextOf("ROBS22100A");
  EXPECT_NE(history.find("return 10, change 0.0 %"), std::string::npos) << history;
  EXPECT_NE(history.find("return 12, change 20.0 %"), std::string::npos) << history;
  EXPECT_NE(history.find("return  9, change -25.0 %"), std::string::npos) << history;
  expert::ClearLastProfTvx(es->lastproftvxtbl);
  AddRun({});
  Observations();
  display.Clear();
  kb->TvxRecommendationsPass();
  EXPECT_FALSE(display.Showed("ROBS22100A"));
}

TEST_F(TvxTest, PrecisionJudgementsAndTheirScreens) {
  const struct {
    std::vector<std::pair<std::string, V>> run, answers;
    std::vector<std::string> shown, notShown;
    const char* line;
  } cases[] = {
      {{{"TotNetRev", V(52000.0)}},
       {{"TotNetRevObs", V(50000.0)}, {"TotNetRevTol", V(1000.0)}},
       {},
       {"OBS10000"},
       "Total net revenue\t  50000.00\t52,000.00 \t   2000.00\t   1000.00\thigh"},
      {{{"TotNetRev", V(52000.0)}},
       {{"TotNetRevObs", V(50000.0)}, {"TotNetRevTol", V(2000.0)}},
       {"OBS10000"},
       {},
       nullptr},
      {{{"ITotMSold", V(1020.4)}},
       {{"SoldMaleObs", V(int64_t{1000})}, {"SoldMaleTol", V(int64_t{10})}},
       {},
       {"OBS10000"},
       "Male growers sold\t      1000\t      1020\t        20\t        10\thigh"},
      // Sows and boars low: the boars' screen needs the sows correct.
      {{{"BrdBoars", V(3.0)}},
       {{"OnHandSowObs", V(int64_t{110})}, {"OnHandBoarObs", V(int64_t{5})}},
       {"OBS00900"},
       {"OBS01300"},
       nullptr},
      // No grower floor at all: its spare share counts as over 5 %.
      {{{"OtherFloorArea", V(0.0)}}, {}, {"OBS01500", "OBS10000"}, {"OBS01400"}, nullptr},
  };
  for (const auto& c : cases) {
    AddRun(c.run);
    ClearObservations();
    Answer({{"TotNetRevObs", V(10000.0)}, {"OnHandSowObs", V(int64_t{100})}});
    Answer(c.answers);
    display.Clear();
    kb->RunTvxPrecision();
    for (const std::string& code : c.shown) EXPECT_TRUE(display.Showed(code)) << code;
    for (const std::string& code : c.notShown) EXPECT_FALSE(display.Showed(code)) << code;
    EXPECT_EQ(display.codes.back(), "OBS12000");
    if (c.line) {
      EXPECT_NE(display.TextOf("OBS00100").find(c.line), std::string::npos) << display.TextOf("OBS00100");
    }
  }
}

// The last report of a kind belongs to the run it was built for.
TEST_F(TvxTest, LastReportsBelongToTheirRun) {
  const int64_t first = AddRun({});
  Observations();
  EXPECT_FALSE(kb->Stale(expert::TReportKind::Observations));
  EXPECT_TRUE(kb->Stale(expert::TReportKind::Precision));
  AddRun({});
  EXPECT_TRUE(kb->Stale(expert::TReportKind::Observations));
  Observations();
  EXPECT_FALSE(kb->Stale(expert::TReportKind::Observations));
  ASSERT_TRUE(es->tvrTbl.Locate("Simnum", {V(first)}));
  EXPECT_TRUE(kb->Stale(expert::TReportKind::Observations));
  // A grower report of a simulation with the same number is not this expert's.
  record.Record(expert::TReportKind::Observations, first, expert::kGrowerExpert);
  EXPECT_TRUE(kb->Stale(expert::TReportKind::Observations));
  kb->ClearRun(expert::TReportKind::Observations);
  EXPECT_TRUE(kb->Stale(expert::TReportKind::Observations));
}

}  // namespace
}  // namespace experttest
