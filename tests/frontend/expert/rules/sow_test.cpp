// The sow expert system: whole analyses of the demo sow's model run (and of the demo sow on a
// restricted lactation ration) with a scripted user, and the rules' edge cases over a state set up
// in the test.

#include <cmath>

#include "foundation/tools/tools.h"
#include "frontend/expert/rules/sow.h"
#include "tests/frontend/expert/rules/grower_fixture.h"

namespace experttest {
namespace {

class SowTest : public GrowerTest {
protected:
  void SetUp() override {
    GrowerTest::SetUp();
    es->OpenSowESTables();
    sow = std::make_unique<expert::TSowExpert>(
        *calls,
        expert::TSowTables{report->currSimulationTbl, es->RunsTbl, es->custTbl, es->essowtbl, es->b1estbl, es->b2esTbl,
                           es->b3estbl, es->espiglettbl, es->FactorTbl, es->pgldedtbl, es->AsksSowTbl,
                           es->lastprofsowtbl},
        record);
  }
  void TearDown() override {
    sow.reset();
    GrowerTest::TearDown();
  }
  int64_t RunSow(int dsnum) {
    const int64_t n = Run(dsnum);
    for (db::Table* t : {&es->b1estbl, &es->b2esTbl, &es->b3estbl, &es->essowtbl, &es->espiglettbl, &es->FactorTbl,
                         &es->pgldedtbl, &es->AsksSowTbl, &es->lastprofsowtbl})
      if (t->Active()) t->Refresh();
    return n;
  }
  // The demo sow fed a fixed ration in lactation (kg a day) instead of to appetite.
  void LactationRation(double kg) {
    db::Table bfeed("pxwdata", "bfeed");
    bfeed.Open();
    for (bfeed.First(); !bfeed.Eof(); bfeed.Next())
      if (bfeed.FieldByName("DSNUM").AsInteger() == shelltest::kDemoSow &&
          bfeed.FieldByName("Ageorwgt").AsString() == "L")
        Set(bfeed, {{"INTOPT", db::Variant(std::string("CONST"))}, {"Amount", db::Variant(kg)}});
  }
  static std::string Line(const expert::TRun& r, bool limit = false) {
    // Whole numbers fill their two-character blanks from the right.
    auto n = [](int x) { return (x < 10 ? " " : "") + std::to_string(x); };
    std::string s = "Parity " + n(r.Parity) + ", from day " + n(r.Day1) + " to day " + n(r.Day2) +
                    " of the stage, on diet " + r.Diet1;
    return limit ? s + "; intake limited by " + expert::LimitingFactorText(r) : s;
  }
  // Screens of an analysis whose observations are not asked for.
  void Silent() {
    calls->ScreenSet = expert::kObservationSet;
    calls->ObservationsRequested = false;
    sow->Asks.Criterion = "PWSY";
  }
  // A sow diet run of a type and parity over rows, its days the rows.
  static expert::TRun SowRun(int type, int parity, int row1, int row2, const char* diet = "LACTAT") {
    expert::TRun r;
    r.RunType = std::uint8_t(type), r.Class = expert::RunClassOf(type), r.Parity = parity;
    r.Row1 = r.Day1 = row1, r.Row2 = r.Day2 = row2, r.Diet1 = diet, r.LW1 = 180, r.LW2 = 190;
    return r;
  }
  // The sow's weaning weights by parity 1..n, the rest of the run empty.
  void WeaningWeights(std::vector<double> weights) {
    sow->Run = {};
    sow->Run.FirstParity = 1;
    sow->Run.LastParity = int(weights.size());
    for (std::size_t p = 1; p <= weights.size(); ++p) {
      sow->Run.parity[p].InB1 = sow->Run.parity[p].InB3 = true;
      sow->Run.parity[p].WtAfterWeaning = weights[p - 1];
    }
  }
  std::unique_ptr<expert::TSowExpert> sow;
};

TEST_F(SowTest, TheDemoSowsObservations) {
  RunSow(shelltest::kDemoSow);
  calls->ObservationsRequested = true;
  sow->RunSowObservations();
  calls->ObservationsRequested = false;

  // Productivity by the shipped criterion (piglets weaned per sow per year): from b1es.
  double weaned = 0, days = 0;
  int parities = 0;
  for (es->b1estbl.First(); !es->b1estbl.Eof(); es->b1estbl.Next(), ++parities) {
    weaned += es->b1estbl.FieldByName("rlsize").AsFloat();
    days += es->b1estbl.FieldByName("farint").AsFloat();
  }
  const double productivity = weaned / (days / 365);
  EXPECT_NEAR(productivity, 27, 1.5);  // a good commercial herd weans 25 to 30 a sow a year
  EXPECT_TRUE(ShownContaining("The sow weaned " + expert::RoundedText(weaned, 2) + " piglets in  3 parities, that is " +
                              expert::RoundedText(productivity, 2) + " piglets weaned per sow per year"))
      << ::testing::PrintToString(Shown());
  const auto history = expert::ReadLastProfSow(es->lastprofsowtbl);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].Parity, parities);
  EXPECT_NEAR(history[0].Productivity, productivity, 1e-9);

  sow->StartSowExpert();  // the runs again, for the lines expected

  // The sow's critical temperatures: restricted early in pregnancy she needs more than the 16 °C
  // of the dry sow pens in winter (OBS01200).
  EXPECT_TRUE(sow->RuleFired("OBS01200"));
  EXPECT_TRUE(ShownContaining("Climate"));
  // Heavy after every weaning (OBS13400: above 155 kg).
  EXPECT_TRUE(ShownContaining("Heavy sows after weaning"));
  EXPECT_TRUE(ShownContaining("Parities 1, 2, 3"));
  // Fed to appetite in lactation she cannot eat the energy her litter's milk asks for: milk yield
  // limited by energy through her intake (OBS12000), each finding naming parity, days and diet.
  ASSERT_FALSE(sow->Runs[131].empty());
  EXPECT_TRUE(sow->RuleFired("OBS12000"));
  EXPECT_TRUE(ShownContaining(Line(sow->Runs[131][0], true))) << ::testing::PrintToString(Shown());
  EXPECT_FALSE(sow->RuleFired("OBS11900"));  // never restricted in lactation
  // Late pregnancy on a fixed allowance: the litter in the womb is short of energy (OBS01600).
  ASSERT_FALSE(sow->Runs[96].empty());
  EXPECT_TRUE(ShownContaining(Line(sow->Runs[96][0])));
  // An A-run: the scope pairs show their all-parity codes.
  EXPECT_TRUE(ShownContaining("Before mating: protein in excess (each parity)"));
  EXPECT_FALSE(ShownContaining("(all parities as the sixth)"));
  EXPECT_FALSE(sow->RuleFired("OBS01500"));

  // A second analysis of the same run updates its record.
  sow->RunSowObservations();
  EXPECT_EQ(expert::ReadLastProfSow(es->lastprofsowtbl).size(), 1u);
  EXPECT_FALSE(display.KeptReportPlain(expert::TReportKind::Observations).empty());
  EXPECT_FALSE(record.Stale(expert::TReportKind::Observations, sow->Sim.SimNum, expert::kSowExpert));
}

TEST_F(SowTest, ARestrictedLactationRation) {
  RunSow(shelltest::kDemoSow);
  sow->RunSowObservations();  // silent: the reference facts
  const expert::TSowRun adlib = sow->Run;

  LactationRation(3.5);
  RunSow(shelltest::kDemoSow);
  UseDietSpecRequests();
  // Yes to the climate (group 0) would skip the feeding advice: No to it, Yes to the first feeding
  // recommendation.
  display.respond = [&, asked = 0](expert::TFormMode mode, const std::string&) mutable {
    if (mode != expert::TFormMode::Recommend) return expert::TPress::Next;
    return ++asked == 1 ? expert::TPress::No : expert::TPress::Yes;
  };
  sow->RunSowRecommendations();

  // Her milk is limited by the energy of the ration (OBS11900): she loses more weight in lactation
  // and weans lighter piglets than the sow fed to appetite.
  EXPECT_TRUE(sow->RuleFired("OBS11900"));
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_LT(sow->Run.parity[std::size_t(p)].LactationWtChange, adlib.parity[std::size_t(p)].LactationWtChange);
    EXPECT_LT(sow->Run.parity[std::size_t(p)].WeaningWeight, adlib.parity[std::size_t(p)].WeaningWeight);
  }
  // Feed more in lactation, with the intake she needed at both ends of each stretch (above 3.5).
  const auto recs = ShownIn(expert::TFormMode::Recommend);
  const auto lactation = std::find_if(recs.begin(), recs.end(), [](const std::string& s) {
    return s.find("Feed more in lactation") != std::string::npos;
  });
  ASSERT_NE(lactation, recs.end()) << ::testing::PrintToString(recs);
  EXPECT_NE(lactation->find("Parity  1, day  1 to day 24 on diet LACTAT: she needed"), std::string::npos) << *lactation;
  const auto& fact = sow->SowDietFacts[10];
  EXPECT_TRUE(fact.IsEmpty());  // emptied at the end of the pass
  EXPECT_TRUE(sow->SkipRemainingRecommendations);
  // Yes in group 1 skips groups 2 to 5 (no diet requested); group 6 still runs.
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(ShownContaining("setting skip"));
  EXPECT_TRUE(ShownContaining("These recommendations follow from the observations"));
}

TEST_F(SowTest, WeaningWeightLimits) {
  struct Case {
    double weight;
    bool low, high;
  } cases[] = {{147.9, true, false}, {148, false, false}, {155, false, false}, {155.1, false, true}};
  sow->Sim.Allp6p = "A";
  Silent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    WeaningWeights({c.weight});
    sow->Runs.Clear();
    sow->Runs[155].push_back(SowRun(155, 1, 10, 20));  // very hot before mating
    sow->Runs[160].push_back(SowRun(160, 1, 10, 20));  // and eating less for it
    sow->Fired.clear();
    sow->SowDietFacts = {};
    sow->ObservationRules();
    EXPECT_EQ(sow->RuleFired("OBS01350"), c.low);
    EXPECT_EQ(sow->RuleFired("OBS13400"), c.high);
    EXPECT_EQ(sow->RuleFired("OBS14500"), c.low);   // a light sow
    EXPECT_EQ(sow->RuleFired("OBS14700"), !c.low);  // 148 kg or more
    EXPECT_EQ(sow->RuleFired("OBS15100"), c.low);   // shares list 27 with OBS14500
  }
  // A run of parity 0 meets no weaning-weight condition.
  WeaningWeights({140});
  sow->Runs.Clear();
  sow->Runs[155].push_back(SowRun(155, 0, 10, 20));
  sow->Runs[160].push_back(SowRun(160, 0, 10, 20));
  sow->Fired.clear();
  sow->SowDietFacts = {};
  sow->ObservationRules();
  EXPECT_FALSE(sow->RuleFired("OBS14500"));
  EXPECT_FALSE(sow->RuleFired("OBS14700"));
}

TEST_F(SowTest, SharedListsFireTheSecondRule) {
  struct Case {
    int first, second;  // run types
    const char* firedToo;
  } cases[] = {{165, 166, "OBS15700"}, {167, 168, "OBS16000"}};
  sow->Sim.Allp6p = "A";
  Silent();
  WeaningWeights({150});
  for (const Case& c : cases) {
    sow->Runs.Clear();
    sow->Runs[c.first].push_back(SowRun(c.first, 1, 10, 20));
    sow->Runs[169].push_back(SowRun(169, 1, 10, 20));
    sow->Fired.clear();
    sow->SowDietFacts = {};
    sow->ObservationRules();
    EXPECT_TRUE(sow->RuleFired(c.firedToo)) << c.firedToo;
  }
  // A pen run of the hot pregnant sow fires on its own list without a very hot one.
  sow->Runs.Clear();
  sow->Runs[115].push_back(SowRun(115, 1, 10, 20));
  sow->Runs[160].push_back(SowRun(160, 1, 10, 20));
  sow->Fired.clear();
  sow->SowDietFacts = {};
  sow->ObservationRules();
  EXPECT_TRUE(sow->RuleFired("OBS11600"));
  EXPECT_FALSE(sow->RuleFired("OBS11400"));
}

TEST_F(SowTest, RecommendationAnswers) {
  UseDietSpecRequests();
  sow->Asks.Criterion = "PWSY";
  calls->ScreenType = 2;
  // Conceptus protein short in two stretches of one parity and diet, and one of another diet.
  auto setUp = [&] {
    sow->Fired = {"OBS01800"};
    sow->SowDietFacts = {};
    for (const auto& r :
         {SowRun(99, 2, 10, 20, "GESTAT"), SowRun(99, 2, 30, 40, "GESTAT"), SowRun(99, 2, 50, 60, "GEST2")})
      sow->SowDietFacts[2].Add(r, r.Parity, r.Day1, r.Day2);
    WeaningWeights({150, 150});
    sow->LowWeaningWtEntries.clear();
    sow->HighWeaningWtParities.clear();
  };
  struct Case {
    std::vector<expert::TPress> presses;
    std::size_t asked, requests;
    bool skip;
  } cases[] = {
      {{expert::TPress::No, expert::TPress::No}, 2, 0, false},        // a (parity, diet) pair is asked once
      {{expert::TPress::Yes, expert::TPress::No}, 2, 1, true},        // adopted: a diet requested, later groups skipped
      {{expert::TPress::Prev, expert::TPress::Cancel}, 2, 0, false},  // back and cancel adopt nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    setUp();
    display.shown.clear();
    display.script.assign(c.presses.begin(), c.presses.end());
    // The skip, no history, and the diet to specify.
    for (int i = c.skip ? 3 : 1; i > 0; --i) script.ExpectMessage();
    sow->RunSowRecommendationRules();
    EXPECT_EQ(script.MessageTexts().back().find(c.skip ? "Please proceed" : "Please note"), 0u);
    EXPECT_EQ(ShownIn(expert::TFormMode::Recommend).size(), c.asked);
    EXPECT_EQ(Requests().size(), c.requests);
    EXPECT_EQ(sow->SkipRemainingRecommendations, c.skip);
  }
  // The request names the diet, the level of weights in range and the weight of the stretch's end
  // where the diet fell shorter (no day rows here: LW1).
  setUp();
  display.script = {expert::TPress::Yes, expert::TPress::No};
  for (int i = 0; i < 3; ++i) script.ExpectMessage();
  sow->RunSowRecommendationRules();
  EXPECT_NE(std::find(script.MessageTexts().begin(), script.MessageTexts().end(), "setting skip to task 6 = true"),
            script.MessageTexts().end());
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].base, "GESTAT");
  EXPECT_EQ(Requests()[0].level, "RB");
}

TEST_F(SowTest, PigletDeathCausesAndTheHistory) {
  db::Table deaths("pxwreports", "pglded.DB");
  deaths.Open();
  for (const char* reason : {"LOW BODY WEIGHT", "Low body fat", "starved"}) {
    deaths.Append();
    deaths.FieldByName("simnum").SetAsInteger(0);
    deaths.FieldByName("parity").SetAsInteger(1);
    deaths.FieldByName("Raged").SetAsInteger(3);
    deaths.FieldByName("Reason").SetAsString(reason);
    deaths.Post();
  }
  es->pgldedtbl.Refresh();
  sow->Asks.Criterion = "PWSY";
  sow->Fired = {"OBS17620"};
  sow->SowDietFacts = {};
  script.ExpectMessage();
  sow->RunSowRecommendationRules();
  EXPECT_EQ(
      script.MessageTexts().back(),
      "Please note : Not showing evaluation of improvement in reproductive performance as only one record on file");
  EXPECT_TRUE(ShownContaining("Piglets that died of starvation\nParity  1, aged  3 days."));
  EXPECT_TRUE(ShownContaining("Piglets that died with too little body fat\nParity  1, aged  3 days."));
  EXPECT_FALSE(ShownContaining("Piglets that died of a low body weight\nParity"));  // capitals do not match
}

TEST_F(SowTest, CheckValidSowRun) {
  db::Table b1("pxwreports", "b1es.DB");
  EXPECT_FALSE(expert::CheckValidSowRun(b1));  // no sow run has made it
  RunSow(shelltest::kDemoSow);
  EXPECT_TRUE(expert::CheckValidSowRun(b1));
  EXPECT_FALSE(b1.Active());  // left closed as it was
  struct Case {
    std::vector<int> parities;
    bool valid;
  } cases[] = {{{3, 2, 1}, false}, {{}, false}, {{1, 2, 3, 4}, true}};
  for (const Case& c : cases) {
    b1.Open();
    while (!b1.IsEmpty()) b1.Delete();
    for (int p : c.parities) {
      b1.Append();
      b1.FieldByName("simnum").SetAsInteger(1);
      b1.FieldByName("parity").SetAsInteger(p);
      b1.Post();
    }
    EXPECT_EQ(expert::CheckValidSowRun(b1), c.valid) << c.parities.size();
    EXPECT_TRUE(b1.Active());
    b1.Close();
  }
}

TEST_F(SowTest, TheDemoSowsPrecisionCheck) {
  RunSow(shelltest::kDemoSow);
  sow->RunSowPrecision();
  // One comparison table a parity; the shipped answers are the demo sow's own records, so every
  // judgement is correct, the run is correct throughout and nothing asks for a change.
  const auto shown = Shown();
  EXPECT_EQ(CountContaining("Your record"), 3) << ::testing::PrintToString(shown);
  EXPECT_TRUE(ShownContaining("Parity  1\n"));
  for (const std::string& t : shown)
    if (t.find("Your record") != std::string::npos) {
      EXPECT_EQ(t.find("low"), std::string::npos) << t;
      EXPECT_EQ(t.find("high"), std::string::npos) << t;
      EXPECT_NE(t.find("correct"), std::string::npos) << t;
    }
  EXPECT_TRUE(ShownContaining("Parities simulated correctly"));
  EXPECT_TRUE(ShownContaining("The whole run is correct"));
  EXPECT_FALSE(ShownContaining("differ from the simulation by more than your tolerance"));
  // A farm sow 20 kg heavier at her first mating: the gilt's mating weight (OBS0200), the run no
  // longer correct throughout.
  es->AsksSowTbl.First();
  Set(es->AsksSowTbl, {{"Wt_mating", db::Variant(171.0)}});
  display.shown.clear();
  sow->RunSowPrecision();
  EXPECT_EQ(sow->Obs0200Parity, 1);
  EXPECT_EQ(sow->Obs0200Judgement, expert::kLow);
  EXPECT_TRUE(ShownContaining("Mating weight of the gilt"));
  EXPECT_TRUE(ShownContaining("differ from the simulation by more than your tolerance"));
  EXPECT_FALSE(ShownContaining("The whole run is correct"));
  EXPECT_FALSE(record.Stale(expert::TReportKind::Precision, sow->Sim.SimNum, expert::kSowExpert));
}

TEST_F(SowTest, StillbirthFactorOfAnSRun) {
  // An S-run of three parities whose farm loses more at birth than the model's 5 %: uniform ratios
  // suggest one factor, one ratio 6 % off the mean a factor for each parity 1 to 10.
  struct Case {
    double alive3;
    bool uniform;
  } cases[] = {{11.0, true}, {10.9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alive3);
    sow->Sim.Allp6p = "S";
    WeaningWeights({160, 160, 160});
    sow->Factors.Assign({{0, 1, 1, 1, 0, 5, 10, 24, "N"}}, true);
    for (int p = 1; p <= expert::kMaxParity; ++p) {
      sow->Asks.Parity[std::size_t(p)].Ls_tot = 12;
      sow->Asks.Parity[std::size_t(p)].Ls_alive = p == 3 ? c.alive3 : 11;
      sow->Asks.Parity[std::size_t(p)].Ls_wean = 10;
    }
    sow->Perf = {};
    for (int p = 1; p <= 3; ++p) {
      expert::SetObsPred(sow->Perf.TotalBornCheck[std::size_t(p)], 12, 12, 0.5);
      expert::SetObsPred(sow->Perf.BornAliveCheck[std::size_t(p)], sow->Asks.Parity[std::size_t(p)].Ls_alive, 11.4,
                         0.2);
    }
    calls->Tables().SelectESScreenTbl("esb0.db");
    calls->ScreenSet = expert::kPrecisionSet;
    display.shown.clear();
    sow->SuggestedPerParity = false;
    sow->PrecisionRules();
    // 1/12 of the litter against 5 %: a factor of 8.33.
    EXPECT_EQ(ShownContaining("Set the stillbirth mortality of the data set to 8.33 %"), c.uniform)
        << ::testing::PrintToString(Shown());
    EXPECT_EQ(ShownContaining("set the stillbirth mortality of each parity"), !c.uniform);
    EXPECT_EQ(sow->SuggestedPerParity, !c.uniform);
    if (!c.uniform) {
      EXPECT_TRUE(ShownContaining("8.33 % in parity 10"));
    }
  }
}

TEST_F(SowTest, PrematingFeedingIsJudgedAtTheNextMating) {
  // Restricted before her second and third matings; light at the second mating, right after the
  // first weaning. The last premating run has no next mating in the run and adds nothing.
  sow->Sim.Allp6p = "A";
  WeaningWeights({160, 160, 160});
  sow->Runs.Clear();
  sow->Runs[142].push_back(SowRun(142, 1, 100, 110, "PREMATE"));
  sow->Runs[142].push_back(SowRun(142, 2, 200, 210, "PREMATE"));
  sow->Perf = {};
  for (int p = 1; p <= 3; ++p) expert::SetObsPred(sow->Perf.WeanedWtCheck[std::size_t(p)], 160, 160, 5);
  expert::SetObsPred(sow->Perf.MatingWtCheck[2], 190, 180, 5);  // the model's sow is light: low
  expert::SetObsPred(sow->Perf.MatingWtCheck[3], 190, 180, 5);
  sow->PrematingFeedModes.Clear();
  calls->Tables().SelectESScreenTbl("esb0.db");
  calls->ScreenSet = expert::kPrecisionSet;
  sow->PrecisionRules();
  ASSERT_EQ(sow->PrematingFeedModes.High(), 0);
  EXPECT_EQ(sow->PrematingFeedModes[0].Parity, 1);
  EXPECT_EQ(sow->PrematingFeedModes[0].Judgement, expert::kLow);
  EXPECT_TRUE(ShownContaining("light at the next mating while restricted:\nParity  1 on diet PREMATE"))
      << ::testing::PrintToString(Shown());
}

TEST_F(SowTest, NoProductivityFromNoFarrowingInterval) {
  // Without a sow run the farrowing intervals add up to 0 days: said, and no record or screen.
  sow->Asks.Criterion = "PWSY";
  calls->ScreenSet = expert::kObservationSet;
  calls->ObservationsRequested = true;
  calls->Tables().SelectESScreenTbl("esb1.db");
  script.ExpectMessage();
  sow->SaveSowProfile();
  EXPECT_EQ(script.MessageTexts().back(),
            "The sow's productivity is not worked out: the run's farrowing intervals add up to 0 days");
  EXPECT_TRUE(expert::ReadLastProfSow(es->lastprofsowtbl).empty());
  EXPECT_TRUE(display.shown.empty());
}

}  // namespace
}  // namespace experttest
