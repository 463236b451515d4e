// Whole grower analyses on runs of the demo grower and of variants of it made in code, answered by
// a scripted user; the screens shown, the report built and the requests written are read back.

#include <cmath>

#include "foundation/ranges/unitconv.h"
#include "tests/frontend/expert/rules/grower_fixture.h"

namespace experttest {
namespace {

using expert::TFormMode;
using expert::TPress;

// The weights over which the demo grower is fed each diet.
struct Stage {
  const char* diet;
  double from, to;
};
const Stage kStages[] = {{"GROW1", 25, 51}, {"GROW2", 50, 76}, {"FINISH", 75, 111}};

bool WithinStage(const expert::TDietFact& f) {
  for (const Stage& s : kStages)
    if (f.Diet == s.diet) return f.LW1 >= s.from && f.LW2 <= s.to && f.LW1 <= f.LW2;
  return false;
}

// The most profitable buyer and live weight of the run's sale grid per m² per day (an existing
// facility), read straight from the sale table.
std::pair<std::string, double> BestOfSaleGrid(db::Table& g2es) {
  std::pair<std::string, double> best{"", 0};
  double top = -1e9;
  for (g2es.First(); !g2es.Eof(); g2es.Next())
    for (int b = 1; b <= 3; ++b) {
      const std::string name = g2es.FieldByName("buynam_" + std::to_string(b)).AsString();
      const double profit = g2es.FieldByName("profitperm2perday_" + std::to_string(b)).AsFloat();
      if (!name.empty() && profit > top) {
        top = profit;
        best = {name, g2es.FieldByName("lwt_1").AsFloat()};
      }
    }
  return best;
}

// The demo grower as its data set stands: the findings name the diets over the weights they are
// fed; no heat, cold or floor-space shortage (the run has no climate model and its pens give each
// pig more than the space it needs); the buyer screen names the best sale of the grid.
TEST_F(GrowerTest, TheDemoGrowersObservationsAgreeWithItsRun) {
  Run(kDemoGrower);
  calls->ObservationsRequested = true;
  grower->RunGrowerObservations();
  ASSERT_NE(grower->Facts, nullptr);
  for (const auto& list : grower->Facts->classed)
    for (const auto& f : list.Facts()) EXPECT_TRUE(WithinStage(f)) << f.Diet << " " << f.LW1 << ".." << f.LW2;
  for (const char* absent : {"were very hot", "were hot", "were cold", "were very cold", "critical temperatures",
                             "were at the stocking limit", "less floor space"})
    EXPECT_FALSE(ShownContaining(absent)) << absent;
  const auto [buyer, weight] = BestOfSaleGrid(es->g2estbl);
  ASSERT_FALSE(buyer.empty());
  EXPECT_TRUE(ShownContaining("Selling to " + buyer + " at " + ranges::ValueText("kg1", weight) + " kg"));
  // The report holds every screen shown after its header.
  const std::string report = display.KeptReportPlain(expert::TReportKind::Observations);
  EXPECT_EQ(report.find("Observations"), 0u);
  for (const auto& s : display.shown) EXPECT_NE(report.find(s.text.substr(0, 40)), std::string::npos);
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
}

// The observation pass steps as the user presses: "Skip remaining Observations" ends it at once, and
// so does "Prev" on its first screen.
TEST_F(GrowerTest, SkipAndPrevOnTheFirstScreenEndTheObservations) {
  Run(kDemoGrower);
  calls->ObservationsRequested = true;
  grower->RunGrowerObservations();
  const std::vector<std::string> all = Shown();
  ASSERT_GE(all.size(), 3u);
  for (TPress press : {TPress::Skip, TPress::Prev}) {
    display.shown.clear();
    display.script = {press};
    grower->RunGrowerObservations();
    EXPECT_EQ(Shown(), std::vector<std::string>{all[0]});
  }
}

// A recommendations wizard runs the observation rules without showing them; they record the same
// facts as the observations wizard that shows them.
TEST_F(GrowerTest, SuppressedObservationsStillRecordTheirFacts) {
  Run(kDemoGrower);
  calls->ObservationsRequested = true;
  grower->RunGrowerObservations();
  std::vector<std::size_t> shownFacts;
  for (const auto& list : grower->Facts->classed) shownFacts.push_back(list.Facts().size());
  calls->ObservationsRequested = false;
  display.shown.clear();
  grower->PrepareGrowerRuns();
  grower->RunGrowerObservationPass();
  EXPECT_TRUE(display.shown.empty());
  std::vector<std::size_t> silentFacts;
  for (const auto& list : grower->Facts->classed) silentFacts.push_back(list.Facts().size());
  EXPECT_EQ(silentFacts, shownFacts);
  EXPECT_GT(shownFacts[expert::Taaimbalanced], 0u);
}

// The precision rules over runs given in code: rule 11 is silent once rule 10 showed its screen;
// rule 10 and rule 23 show theirs for gain high, P2 and FCR low.
TEST_F(GrowerTest, PrecisionRuleElevenIsSilentAfterRuleTen) {
  Run(kDemoGrower);
  Answer({{"LWObserv", db::Variant(400.0)}, {"P2Observ", db::Variant(20.0)}, {"FCRObserv", db::Variant(3.0)}});
  grower->PrepareGrowerRuns();
  grower->Runs.Clear();
  expert::TRun restricted, lowEnergy;
  restricted.RunType = 4, restricted.Row1 = 10, restricted.Row2 = 40, restricted.Diet1 = "GROW1";
  lowEnergy.RunType = 1, lowEnergy.Row1 = 10, lowEnergy.Row2 = 40;
  grower->Runs[4] = {restricted};
  grower->Runs[1] = {lowEnergy};
  grower->RunGrowerPrecisionPass();
  EXPECT_EQ(grower->Comparison.JudgeGain, expert::kHigh);
  EXPECT_EQ(grower->Comparison.JudgeP2, expert::kLow);
  EXPECT_EQ(grower->Comparison.JudgeFCR, expert::kLow);
  EXPECT_EQ(CountContaining("grow faster than yours with less back fat and better feed conversion"), 2);  // 10, 23
  EXPECT_FALSE(ShownContaining("grow at least as fast as yours"));                                        // 11
  EXPECT_TRUE(ShownContaining("The screens above explain the differences"));
}

// The stocking steps: a pen below the floor space it needs with no day at the limit is passed over;
// a pen type without days shows "-" for its share of time, never a division by 0.
TEST_F(GrowerTest, StockingFindingsNeedDaysAtTheLimitAndDivideSafely) {
  Run(kDemoGrower);
  es->g13Tbl.First();
  Set(es->g13Tbl, {{"rsdfac", db::Variant(0.9)}, {"rosdays", db::Variant(int64_t{0})}});
  es->g13Tbl.Next();
  Set(es->g13Tbl,
      {{"rsdfac", db::Variant(0.9)}, {"rosdays", db::Variant(int64_t{5})}, {"rpenday", db::Variant(int64_t{0})}});
  const std::string first = [&] {
    es->g13Tbl.First();
    return es->g13Tbl.FieldByName("rpencod").AsString();
  }();
  calls->ObservationsRequested = true;
  grower->RunGrowerObservations();
  EXPECT_FALSE(ShownContaining("Pen " + first + " gave the pigs less floor space"));
  EXPECT_TRUE(ShownContaining("they spent  5 days at the stocking limit,  - % of their time"));
}

// The demo's answers are the calibrated run's own figures: the precision check judges all three
// correct and closes with the summary of a data set that describes the pigs well.
TEST_F(GrowerTest, ThePrecisionCheckOfTheDemoGrowerFindsItCorrect) {
  Run(kDemoGrower);
  grower->RunGrowerPrecision();
  EXPECT_EQ(grower->Comparison.JudgeGain, expert::kCorrect);
  EXPECT_EQ(grower->Comparison.JudgeP2, expert::kCorrect);
  EXPECT_EQ(grower->Comparison.JudgeFCR, expert::kCorrect);
  ASSERT_EQ(display.shown.size(), 2u);  // the comparison, then the closing screen (OBS02395)
  EXPECT_NE(display.shown[0].text.find("correct"), std::string::npos);
  EXPECT_NE(display.shown[1].text.find("all agree with your observations"), std::string::npos);
  EXPECT_EQ(calls->FindingsState, 2);
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
}

// Changes fields of the rows of a table of the demo grower that match a filter.
void Scale(const char* table, const std::string& filter, const std::vector<std::string>& fields, double factor) {
  db::Table t("pxwdata", table);
  t.SetFilter(filter);
  t.SetFiltered(true);
  t.Open();
  ASSERT_FALSE(t.IsEmpty()) << table << " " << filter;
  for (t.First(); !t.Eof(); t.Next()) {
    t.Edit();
    for (const auto& f : fields) t.FieldByName(f).SetAsFloat(t.FieldByName(f).AsFloat() * factor);
    t.Post();
  }
}

// The grower diet with its lysine cut to 60 %: reported short of amino acids over the weights it is
// fed; the recommendations offer to reformulate it, and Yes asks for one new specification at the
// maximum-growth level from the weight at which the shortage began; the demo's answers then find
// the simulated gain low and the feed conversion high.
TEST_F(GrowerTest, ALysinePoorGrowerDietIsFoundShortAndReformulated) {
  Scale("PXDIETS", "DietCode = 'GROW2'", {"AV_LYS", "AV_LYSDE"}, 0.6);
  Run(kDemoGrower);
  calls->ObservationsRequested = true;
  grower->RunGrowerObservations();
  calls->ObservationsRequested = false;
  std::vector<expert::TDietFact> shortOfGrow2;
  for (const auto& f : grower->Facts->Of(expert::Taalow).Facts())
    if (f.Diet == "GROW2") shortOfGrow2.push_back(f);
  ASSERT_FALSE(shortOfGrow2.empty());
  EXPECT_LT(shortOfGrow2.front().LW1, 52);  // from the change to the diet ...
  EXPECT_GT(shortOfGrow2.back().LW2, 70);   // ... to about the end of it
  EXPECT_TRUE(ShownContaining("diet GROW2 was short of total protein and amino acids"));

  UseDietSpecRequests();
  display.shown.clear();
  display.respond = [](TFormMode, const std::string& text) {
    const bool lysine = text.find("Diet GROW2 is short of amino acids") != std::string::npos;
    return lysine ? TPress::Yes : TPress::No;
  };
  script.ExpectMessage();  // control passes to the diet specifications
  grower->RunGrowerRecommendations();
  const auto proposals = CountContaining("Diet GROW2 is short of amino acids");
  EXPECT_EQ(proposals, 1);  // an adopted diet is not proposed again
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].base, "GROW2");
  EXPECT_EQ(requests[0].level, "MG");
  EXPECT_NEAR(requests[0].weight, shortOfGrow2.front().LW1, 1e-6);
  for (const auto& text : ShownIn(TFormMode::Recommend)) {  // nor any other change of the adopted diet
    if (text.find("GROW2") != std::string::npos) {
      EXPECT_NE(text.find("short of amino acids"), std::string::npos) << text;
    }
  }
  EXPECT_EQ(script.MessageTexts().back(),
            "Control will now pass to the Diet Specifications screen so that the new diets requested can be "
            "generated.");

  display.respond = nullptr;
  grower->RunGrowerPrecision();
  EXPECT_EQ(grower->Comparison.JudgeGain, expert::kLow);
  EXPECT_EQ(grower->Comparison.JudgeFCR, expert::kHigh);
}

// The grower in an uninsulated shed's summer (seasonal climate): heat findings for its pens and
// stretches; the heat remedies proposed in the order of their scores, best (lowest) first, the
// concrete floor's never; spray cooling only for the pen that has none.
TEST_F(GrowerTest, AHotPenGetsHeatFindingsAndItsRemediesInOrder) {
  // A summer hotter than the shipped one, whose heat takes more than 30 % of the pigs' appetite.
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kSummerGrower})}));
  for (dm->GHousTbl.First(); !dm->GHousTbl.Eof(); dm->GHousTbl.Next())
    Set(dm->GClimateTbl, {{"MAXSUM", db::Variant(40.0)}, {"MINSUM", db::Variant(30.0)}});
  Run(kSummerGrower);
  calls->ObservationsRequested = true;
  grower->RunGrowerObservations();
  calls->ObservationsRequested = false;
  ASSERT_FALSE(grower->VeryHotPens.empty());
  for (const auto& pen : grower->VeryHotPens) {
    EXPECT_TRUE(ShownContaining("The pigs in pen " + pen.Pen + " were very hot from " +
                                ranges::ValueText("kg1", pen.LW1) + " kg to " + ranges::ValueText("kg1", pen.LW2)))
        << pen.Pen;
    for (const auto& r : pen.Items) EXPECT_NE(r.Text, "change to concrete");
  }
  const expert::TTempPen first = grower->VeryHotPens.front();
  std::vector<std::string> wanted;
  for (const auto& r : first.Items)
    if (r.Value < 560) wanted.push_back(r.Text);
  ASSERT_FALSE(wanted.empty());

  // The spray-cooling advantage over the first very hot stretch; the other pens cooled already.
  db::Table runs("pxwdata", "runs");
  runs.Open();
  runs.Append();
  runs.FieldByName("Simnum").SetAsInteger(report->currSimulationTbl.FieldByName("SimNum").AsInteger());
  runs.FieldByName("RunType").SetAsInteger(94);
  runs.FieldByName("Row1").SetAsInteger(first.Row1);
  runs.FieldByName("Row2").SetAsInteger(first.Row2);
  runs.Post();
  for (es->g13Tbl.First(); !es->g13Tbl.Eof(); es->g13Tbl.Next())
    if (es->g13Tbl.FieldByName("rpencod").AsString() != first.Pen)
      Set(es->g13Tbl, {{"sc", db::Variant(std::string("y"))}});
  es->RunsTbl.Refresh();

  display.shown.clear();
  display.respond = [](TFormMode, const std::string&) { return TPress::No; };
  grower->RunGrowerRecommendations();
  std::vector<std::string> proposed;
  const std::string head = "The pigs in pen " + first.Pen + " are very hot. A remedy that ranks well is to ";
  for (const auto& text : ShownIn(TFormMode::Recommend))
    if (text.rfind(head, 0) == 0) proposed.push_back(text.substr(head.size(), text.find(" for pen") - head.size()));
  EXPECT_EQ(proposed, wanted);
  EXPECT_EQ(CountContaining("Install spray cooling in pen " + first.Pen), 1);
  EXPECT_EQ(CountContaining("Install spray cooling"), 1);
  EXPECT_FALSE(ShownContaining("already concrete"));
}

// Pens with about 60 % of the floor space a pig needs: the pen, its days at the stocking limit and
// the share of its time, and the proposal to give more space.
TEST_F(GrowerTest, OverstockedPensAreFoundAndGivenMoreSpace) {
  Scale("ghouse", "DSNum = 1", {"PENAREA"}, 0.6);
  Run(kDemoGrower);
  calls->ObservationsRequested = true;
  grower->RunGrowerObservations();
  calls->ObservationsRequested = false;
  int crowded = 0;
  for (es->g13Tbl.First(); !es->g13Tbl.Eof(); es->g13Tbl.Next()) {
    const std::string pen = es->g13Tbl.FieldByName("rpencod").AsString();
    const auto days = es->g13Tbl.FieldByName("rosdays").AsInteger();
    if (es->g13Tbl.FieldByName("rsdfac").AsFloat() >= 0.95 || days == 0) continue;
    ++crowded;
    EXPECT_TRUE(ShownContaining("Pen " + pen + " gave the pigs less floor space than they need: they spent " +
                                std::to_string(days) + " days at the stocking limit"))
        << pen;
  }
  EXPECT_GT(crowded, 0);
  EXPECT_TRUE(ShownContaining("were at the stocking limit"));
  display.shown.clear();
  display.respond = [](TFormMode, const std::string&) { return TPress::No; };
  grower->RunGrowerRecommendations();
  EXPECT_TRUE(ShownContaining("more floor space, or fewer pigs per pen"));
}

}  // namespace
}  // namespace experttest
