// The screen calls and the small services of the grower expert, as tables of cases: blanks filled in
// order, screens found by code, suppressed screens, the last reports' record, judgements, overlaps,
// sale-table sums, remedy scores, facts, stocking factors and profit changes.

#include <cmath>

#include "foundation/ranges/rcdm.h"
#include "frontend/expert/rules/calls.h"
#include "frontend/expert/rules/grower.h"
#include "frontend/expert/rules/growerdata.h"
#include "frontend/expert/rules/runs.h"
#include "platform/db/structure.h"
#include "tests/frontend/shell/data/fixture.h"

namespace experttest {
namespace {

using expert::TValue;

// Puts a screen-call object over a plain text display and a set of screen tables, so the tests can
// load a screen, fill it and read the result back as plain text. The display and the tables are
// declared before calls because members are built in declaration order and calls takes both in its
// initialiser. GoogleTest builds a new fixture for each test, so the fill position, the selected
// table and the recorded screens do not carry over from one test to another.
class CallsTest : public shelltest::CollectionTest {
protected:
  void SetUp() override {
    CollectionTest::SetUp();
    ranges::initunit();
  }
  void TearDown() override { ranges::doneunit(); }
  expert::TPlainDisplay display;
  expert::TScreenTables tables;
  expert::TScreenCalls calls{display, tables};
};

TEST_F(CallsTest, ValuesFillTheBlanksInOrderAlignedByKind) {
  // A blank is a run of underscores whose length is the field width. Words are padded on the right
  // and numbers on the left, even a number passed as text: "12" in six places gets four leading
  // spaces. A value longer than its blank goes in whole. A real number gets two decimals whatever
  // the pattern shows, so 2.678 in "___._" becomes " 2.68". A Label loses the final digit of "kg1"
  // where a Text keeps it, and NaN prints as "-".
  const struct {
    const char* screen;
    std::vector<TValue> values;
    const char* filled;
  } cases[] = {
      {"<p>a ____ b</p>", {TValue::Text("12.5")}, "a 12.5 b"},
      {"<p>a ____ b</p>", {TValue::Text("kg")}, "a kg   b"},
      {"<p>a ____ b</p>", {TValue::Text("123456")}, "a 123456 b"},
      {"<p>a ______ b</p>", {TValue::Text("12")}, "a     12 b"},
      {"<p>a ___._ b</p>", {TValue::Real(3.14159)}, "a  3.14 b"},
      {"<p>a ___._ b</p>", {TValue::Real(2.678)}, "a  2.68 b"},  // rounded, not cut
      {"<p>a ____ b</p>", {TValue::Whole(7)}, "a    7 b"},
      {"<p>pen ____ on ____</p>", {TValue::Text("MESH_"), TValue::Text("X")}, "pen MESH_ on X   "},
      {"<p>in ____ only</p>", {TValue::Label("kg1")}, "in kg   only"},
      {"<p>code ____ kept</p>", {TValue::Text("kg1")}, "code kg1  kept"},
      {"<p>a ____ b ____</p>", {TValue::Real(NAN)}, "a    - b ____"},
  };
  for (const auto& c : cases) {
    display.SetScreen(c.screen);
    // The fill position is kept in calls, not in the display, and one calls object serves all the
    // cases, so it goes back to the start with each new text. The "MESH_" case depends on filling
    // moving forward: the underscore inside the inserted value must not be taken for the next
    // blank.
    calls.FillPos = 0;
    calls.PutValues(c.values);
    EXPECT_EQ(display.PlainText(), c.filled) << c.screen;
  }
  // Neither an overlong value, nor NaN, nor a blank left without a value raises a message.
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(CallsTest, ASurplusValueIsReportedAndDropped) {
  display.SetScreen("<p>only __ here</p>");
  script.ExpectMessage();
  // "a" takes the only blank and is padded to its two places. "b" finds none left, so the text
  // stays as it was and the message quotes it as already filled.
  calls.PutValues({TValue::Text("a"), TValue::Text("b")});
  EXPECT_EQ(display.PlainText(), "only a  here");
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Error in findandreplace no more underscores : screen is only a  here");
}

TEST_F(CallsTest, ScreensAreFoundByTrimmedCodeWithoutCaseAndAppendedAfterTheFirst) {
  tables.SelectESScreenTbl("esg0.db");
  EXPECT_TRUE(calls.GetScreen(" obs00200\t"));
  // The code is kept trimmed but in the caller's own case, so comparing it with a stored code
  // needs the same case-blind match.
  EXPECT_EQ(calls.CurrentScreenID, "obs00200");
  EXPECT_NE(display.PlainText().find("Observed"), std::string::npos);
  tables.SelectESScreenTbl("esg2.db");
  ASSERT_TRUE(calls.GetScreen("OBS100011A"));
  calls.PutValues({TValue::Label("$")});
  // The first screen's blank is filled before the append, so the values that follow go to the
  // appended text. The current code stays that of the first screen.
  ASSERT_TRUE(calls.AppendScreen("OBS100011B"));
  EXPECT_EQ(calls.CurrentScreenID, "OBS100011A");
  calls.PutValues({TValue::Text("GROWER"), TValue::Text("1.93"), TValue::Text("-")});
  EXPECT_NE(display.PlainText().find("Data set GROWER: profit 1.93"), std::string::npos) << display.PlainText();
  // A missing code: the nearest code named, the display kept.
  const std::string before = display.PlainText();
  // One failed lookup raises three messages, and each is announced to the script beforehand.
  for (int i = 0; i < 3; ++i) script.ExpectMessage();
  // The nearest code is only named, not shown in its place. The earlier screen stays up, so a
  // caller has to test the result before filling in values, or they would land in the wrong text.
  EXPECT_FALSE(calls.GetScreen("OBS0"));
  EXPECT_EQ(display.PlainText(), before);
  EXPECT_EQ(script.MessageTexts().at(0),
            "Expert System : ObserveScreens.GetScreen Could not find specified screen OBS0 found nearest screen to be "
            "OBS100010A");
  EXPECT_EQ(script.MessageTexts().at(2), "not the same");
}

TEST_F(CallsTest, ObservationScreensAreSuppressedOnlyWhileObservationsAreNotAsked) {
  tables.SelectESScreenTbl("esg1.db");
  calls.ScreenSet = expert::kObservationSet;
  for (bool asked : {false, true}) {
    // Both records are emptied on each pass, so the counts below belong to this pass alone. A
    // suppressed screen must be missing from the report as well as from the display.
    display.shown.clear();
    display.ClearReport();
    calls.ObservationsRequested = asked;
    calls.observe("OBS06000");
    EXPECT_EQ(display.shown.size(), asked ? 1u : 0u);
    EXPECT_EQ(display.Report().empty(), !asked);
  }
  // Never suppressed: the findings of the precision check.
  calls.ObservationsRequested = false;
  calls.FindingsState = 0;
  calls.observeAlways("OBS06000");
  // The state moving from 0 to 1 shows that the finding was registered although observations are
  // not requested.
  EXPECT_EQ(calls.FindingsState, 1);
}

TEST_F(CallsTest, PrevOnARecommendationIsNoAdoptionAndStepsBack) {
  tables.SelectESScreenTbl("esg2.db");
  calls.ScreenType = 2;
  const struct {
    expert::TPress press;
    int answer, nav;
  } cases[] = {{expert::TPress::Yes, expert::kAdopt, 1},
               {expert::TPress::No, expert::kReject, 1},
               {expert::TPress::Cancel, expert::kCancel, 1},
               {expert::TPress::Prev, expert::kBack, 2}};
  for (const auto& c : cases) {
    // A single scripted press answers the whole call. Going back has its own answer and its own
    // navigation request, 2 instead of 1, so a caller can tell it from a rejection.
    display.script = {c.press};
    EXPECT_EQ(calls.recommends("RECTIA1", {TValue::Text("GROW1")}), c.answer);
    EXPECT_EQ(calls.NavRequest, c.nav);
    EXPECT_EQ(display.shown.back().mode, expert::TFormMode::Recommend);
  }
}

TEST_F(CallsTest, ALastReportIsStaleForAnotherSimulationOrAnotherExpert) {
  expert::TReportRecord r;
  using K = expert::TReportKind;
  EXPECT_TRUE(r.Stale(K::Observations, 12, expert::kGrowerExpert));  // nothing recorded since the start
  r.Record(K::Observations, 12, expert::kGrowerExpert);
  r.Record(K::Precision, 12, expert::kGrowerExpert);
  EXPECT_FALSE(r.Stale(K::Observations, 12, expert::kGrowerExpert));
  EXPECT_TRUE(r.Stale(K::Observations, 13, expert::kGrowerExpert));
  EXPECT_TRUE(r.Stale(K::Observations, 12, expert::kSowExpert));
  r.Record(K::Observations, 12, expert::kSowExpert);  // a sow analysis replaces the observations only
  EXPECT_FALSE(r.Stale(K::Precision, 12, expert::kGrowerExpert));
  // Another expert's report of a run with the same number is never taken for this one's.
  r.Record(K::Precision, 12, expert::kTvxExpert);
  // Simulation 12 and the grower expert are recorded here under a different kind. The precision
  // report must still count as the other expert's, which holds only if the expert is remembered
  // per kind and not once for the whole record.
  r.Record(K::Recommendations, 12, expert::kGrowerExpert);
  EXPECT_TRUE(r.Stale(K::Precision, 12, expert::kGrowerExpert));
  r.Clear(K::Observations);
  // This pair was the last one recorded for observations, so only the clearing can make it stale.
  EXPECT_TRUE(r.Stale(K::Observations, 12, expert::kSowExpert));
}

TEST(Judgements, ObservedMinusSimulatedAgainstTheTolerance) {
  // The limits are inclusive: a difference of 5 within a tolerance of 5 is correct. High and low
  // describe the simulation, so observed minus simulated of -5.1 is high. A negative tolerance
  // means none was set, even when the difference is zero.
  const struct {
    double tolerance, difference;
    std::uint8_t judgement;
  } cases[] = {{5, 5, expert::kCorrect}, {5, -5.1, expert::kHigh}, {5, 5.1, expert::kLow}, {-1, 0, expert::kNotSet}};
  for (const auto& c : cases) EXPECT_EQ(expert::Judge(c.tolerance, c.difference), c.judgement) << c.difference;
}

TEST(Runs, OverlapsAndRunClasses) {
  // The bounds are the later start and the earlier end, and the length is never negative. For 10
  // to 20 against 25 to 30 they come out as 25 and 20, crossed, with length 0. Runs that only
  // touch also give 0, so the length decides whether there is an overlap.
  const struct {
    int a1, a2, b1, b2, length, lo, hi;
  } cases[] = {{10, 20, 20, 30, 0, 20, 20}, {10, 20, 15, 30, 5, 15, 20}, {10, 20, 25, 30, 0, 25, 20}};
  for (const auto& c : cases) {
    int lo = 0, hi = 0;
    EXPECT_EQ(expert::Overlap(c.a1, c.a2, c.b1, c.b2, lo, hi), c.length);
    EXPECT_EQ(lo, c.lo);
    EXPECT_EQ(hi, c.hi);
  }
  expert::TRun run;
  run.Row1 = 10;
  run.Row2 = 20;
  expert::TRunList equal(3);
  for (auto& r : equal) r.Row1 = 12, r.Row2 = 18;
  // The index starts at 9 so that a result of 0 must have been written by the call. All three runs
  // overlap by 18 - 12 = 6, and the first of equals wins.
  int index = 9, lo = 0, hi = 0;
  EXPECT_EQ(expert::BestOverlap(run, equal, index, lo, hi), 6);
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(expert::NoOverlap(run, {}));
  EXPECT_EQ(expert::RunClassOf(6), expert::TRunClass::Pen);
  EXPECT_EQ(expert::RunClassOf(170), expert::TRunClass::Diet);
  EXPECT_EQ(expert::RunClassOf(96), expert::TRunClass::SowDiet);
  EXPECT_EQ(expert::RunTypeName(31), "phosphoros_limit");
}

TEST_F(CallsTest, TopGradesAddTheFirstClassesOfABuyer) {
  db::CreateTable("pxwreports", "g2sums",
                  {{"lwt_1", db::FieldType::Number, 0, false},
                   {"pcntsalesinfatclass_1_1", db::FieldType::Number, 0, false},
                   {"pcntsalesinfatclass_1_2", db::FieldType::Number, 0, false},
                   {"pcntsalesinfatclass_1_3", db::FieldType::Number, 0, false}},
                  {}, true);
  db::Table t("pxwreports", "g2sums");
  t.Open();
  t.AppendRecord({db::Variant(100.0), db::Variant(40.0), db::Variant(30.0), db::Variant(20.0)});
  t.First();
  // The second argument picks the buyer, the first number in the column names, and the third says
  // how many classes to add: 40, then 40 + 30 = 70. A buyer without columns here gives -1, which
  // cannot be mistaken for a sum of zero.
  EXPECT_EQ(expert::getsum_cg(t, 1, 1), 40);
  EXPECT_EQ(expert::getsum_cg(t, 1, 2), 70);
  EXPECT_EQ(expert::getsum_cg(t, 0, 1), -1);
  EXPECT_EQ(expert::getsum_cg(t, 4, 1), -1);
  script.ExpectMessage();
  // Asking for four classes still returns a sum, 40 + 30 + 20 = 90, along with the message.
  EXPECT_EQ(expert::getsum_cg(t, 1, 4), 90);
  EXPECT_EQ(script.MessageTexts().back(),
            "g2es.getsum_cg : number of top carcase grades exceeds currently supported limit of 3, using first 3");
}

TEST(Remedies, ColdRemediesBestFirstAndHeatRemediesScoredByFloorAndHeat) {
  expert::TItemList cold;
  expert::AddColdRemedies(cold, "STRAW", 1, 20, 50);
  const std::vector<std::pair<std::string, double>> wanted{{"increase dietary DE", 1.85},
                                                           {"reduce wind", 1.65},
                                                           {"change floor type", 1.0},
                                                           {"increase pigs/pen", 0.2}};
  ASSERT_EQ(cold.size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    EXPECT_EQ(cold[i].Text, wanted[i].first);
    EXPECT_NEAR(cold[i].Value, wanted[i].second, 1e-9);
  }
  EXPECT_EQ(expert::CI(" mesh_ "), 1.5);
  // The score of 10000 comes at exactly 39 for straw and timber, while 38.9 and 39.5 give ordinary
  // scores. Floor names match without regard to case, and the advice comes back through the last
  // argument.
  const struct {
    const char* floor;
    double tmax, score;
    const char* text;
  } floors[] = {{"STRAW", 39, 10000, "change to concrete"}, {"STRAW", 38.9, 523, "change to concrete"},
                {"TIMB_", 39, 10000, "change to wire"},     {"TIMB_", 39.5, 545, "change to wire"},
                {"MESH_", 30, 560, "change to concrete"},   {"crete", 45, 705, "already concrete"}};
  for (const auto& f : floors) {
    std::string text;
    EXPECT_EQ(expert::HI(f.floor, f.tmax, text), f.score) << f.floor << " " << f.tmax;
    EXPECT_EQ(text, f.text);
  }
  expert::TItemList hot;
  expert::AddHeatRemedies(hot, "CRETE", 0.5, 35, 0.2, 0.18, 2.0, 0.5, 70, 0.04);
  // Heat remedies run from the lowest score up, the reverse of the cold ones, so a score of 10000
  // sinks to the end. An empty list would pass this loop, but the lookups below would then fail.
  for (std::size_t i = 1; i < hot.size(); ++i) EXPECT_LE(hot[i - 1].Value, hot[i].Value);
  auto score = [&](const std::string& text) {
    for (const auto& r : hot)
      if (r.Text == text) return r.Value;
    // A remedy that is not in the list scores -1, so its check fails instead of passing unnoticed.
    return -1.0;
  };
  EXPECT_EQ(score("reduce dietary fibre"), 10000);             // NDF of exactly 0.2
  EXPECT_EQ(score("formulate diet to current specs"), 10000);  // 0.5 x 6.25 >= 0.18 x 2.0
}

TEST(Facts, CoversAndStartOrEndWithin) {
  expert::TDietFacts none, a, b, c;
  EXPECT_FALSE(none.StartOrEndWithin(30, 50));
  a.Add("G", 0, 1, 2, 20, 30);
  b.Add("G", 0, 1, 2, 10, 29.9);
  // The range includes its lower edge: a fact ending at exactly 30 counts, one ending at 29.9 does
  // not. An empty set of facts has nothing within any range.
  EXPECT_TRUE(a.StartOrEndWithin(30, 50));
  EXPECT_FALSE(b.StartOrEndWithin(30, 50));
  c.Add("G", 0, 1, 2, 40, 60);
  // A fact from 40 to 60 does not cover that same range, because its end has to lie beyond 60,
  // while its start may equal 40. One fact that reaches far enough is sufficient.
  EXPECT_FALSE(c.Covers(40, 60));
  c.Add("G", 0, 1, 2, 40, 60.1);
  EXPECT_TRUE(c.Covers(40, 60));
}

TEST(Pens, StockingFactorsAndProfitChanges) {
  // Both limits belong to the acceptable band, so 0.95 and 1.1 are neither below nor above.
  EXPECT_FALSE(expert::StockingFactorAbove(1.1));
  EXPECT_FALSE(expert::StockingFactorBelow(1.1));
  EXPECT_FALSE(expert::StockingFactorBelow(0.95));
  EXPECT_TRUE(expert::StockingFactorBelow(0.9499));
  // The change is a percentage of the reference's size, not its signed value: from -2 to -3 is -1
  // / 2, or -50.0, so a growing loss reads as a fall. A zero reference, or a loss turned into a
  // profit, has no meaningful percentage and gives "-". Short results are padded on the left to
  // four places.
  const struct {
    double reference, value;
    const char* text;
  } cases[] = {{0, 3, "-"}, {-2, 3, "-"}, {2, 3, "50.0"}, {2, 2.1, " 5.0"}, {-2, -3, "-50.0"}};
  for (const auto& c : cases) EXPECT_EQ(expert::ProfitChangeText(c.reference, c.value), c.text) << c.reference;
  EXPECT_EQ(expert::PercentText(4.6), "  5");
  EXPECT_EQ(expert::CapitaliseWord("POTASSIUM"), "Potassium");
}

}  // namespace
}  // namespace experttest
