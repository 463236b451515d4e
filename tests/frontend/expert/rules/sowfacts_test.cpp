// The sow's facts by parity: comparisons judged against tolerances, the changes between stages, the
// parity range of a run, sums and uniformity over it, and the lists the sow analysis collects; and
// the facts of the demo sow's model run.

#include <cmath>

#include "frontend/expert/rules/sowfacts.h"
#include "tests/frontend/expert/rules/grower_fixture.h"

namespace experttest {
namespace {

using expert::kCorrect;
using expert::kHigh;
using expert::kLow;
using expert::kNotSet;

TEST(SowFacts, ComparisonsAreJudgedAgainstTheTolerance) {
  struct Case {
    double observed, predicted, tolerance, difference;
    std::uint8_t judgement;
    const char* text;
  } cases[] = {
      {160, 150, 5, 10, kLow, "low"},  // the farm's sow is heavier than the model's
      {160, 170, 5, -10, kHigh, "high"},     {160, 157, 5, 3, kCorrect, "correct"},
      {160, 155, 5, 5, kCorrect, "correct"},  // the tolerance itself is still correct
      {12, 12, 0, 0, kCorrect, "correct"},
  };
  for (const Case& c : cases) {
    expert::TObsPred e;
    expert::SetObsPred(e, c.observed, c.predicted, c.tolerance);
    EXPECT_DOUBLE_EQ(e.Difference, c.difference) << c.predicted;
    EXPECT_EQ(e.Judgement, c.judgement) << c.predicted;
    EXPECT_EQ(e.JudgementText, c.text) << c.predicted;
  }
}

// A run of parities 2 to 4 whose stage values are round numbers, and answers that differ from it
// where the case says.
expert::TSowRun SmallRun() {
  expert::TSowRun run;
  run.FirstParity = 2;
  run.LastParity = 4;
  for (int p = 2; p <= 4; ++p) {
    auto& r = run.parity[std::size_t(p)];
    r.InB1 = r.InB2 = r.InB3 = r.InPiglet = true;
    r.MatingWeight = 140 + 20 * p;
    r.FarrowingInterval = 150;
    r.BornTotal = 12, r.BornAlive = 11, r.Weaned = 10, r.BirthWeight = 1.4, r.WeaningWeight = 7;
    r.PregnancyWtChange = 40;
    r.LactationWtChange = -15;
    r.PigletCreepIntake = 0.5;
  }
  return run;
}

expert::TSowAnswers AnswersOf(const expert::TSowRun& run, double tolerance) {
  expert::TSowAnswers a{};
  for (int p = run.FirstParity; p <= run.LastParity; ++p) {
    const auto& r = run.parity[std::size_t(p)];
    auto& x = a[std::size_t(p)];
    x.Wt_mating = r.MatingWeight, x.Wt_after_birth = r.MatingWeight + r.PregnancyWtChange;
    x.Wt_after_wean = x.Wt_after_birth + r.LactationWtChange, x.Far_int = r.FarrowingInterval;
    x.Ls_tot = r.BornTotal, x.Ls_alive = r.BornAlive, x.Ls_wean = r.Weaned, x.Wt_birth = r.BirthWeight;
    x.Wt_wean = r.WeaningWeight, x.Cum_intake = r.PigletCreepIntake;
    x.Wt_mating_tol = x.Wt_after_birth_tol = x.Wt_after_wean_tol = x.Far_int_tol = x.Ls_tot_tol = x.Ls_alive_tol =
        x.Ls_wean_tol = x.Wt_birth_tol = x.Wt_wean_tol = x.Cum_intake_tol = tolerance;
  }
  return a;
}

TEST(SowFacts, TheStageWeightsAndTheirChangesFollowTheRun) {
  const expert::TSowRun run = SmallRun();
  expert::TSowAnswers a = AnswersOf(run, 2);
  a[3].Wt_after_wean += 6;  // the farm's sow lost 6 kg less in her third lactation
  const expert::TSowPerformance s = expert::CalculateSowPrecisionChecks(run, a);

  EXPECT_DOUBLE_EQ(s.FarrowedWtCheck[3].Predicted, 200 + 40);
  EXPECT_DOUBLE_EQ(s.WeanedWtCheck[3].Predicted, 240 - 15);
  EXPECT_EQ(s.WeanedWtCheck[3].Judgement, kLow);
  EXPECT_DOUBLE_EQ(s.LactationChangeCheck[3].Observed, -9);
  EXPECT_DOUBLE_EQ(s.LactationChangeCheck[3].Predicted, -15);
  EXPECT_EQ(s.LactationChangeCheck[3].Judgement, kLow);
  EXPECT_DOUBLE_EQ(s.PregnancyChangeCheck[3].Difference, 0);
  // Weaned in parity 3 at 231 kg against the model's 225, both mated in parity 4 at 220 kg: the
  // farm's sow lost 11 kg between weaning and mating, the model's 5.
  EXPECT_DOUBLE_EQ(s.WeanToMatingCheck[4].Observed, 220 - 231);
  EXPECT_DOUBLE_EQ(s.WeanToMatingCheck[4].Predicted, 220 - 225);
  EXPECT_EQ(s.WeanToMatingCheck[4].Judgement, kHigh);

  // The wean-to-mating change belongs to the later parity: only 3 and 4 of a run of 2 to 4.
  for (int p = 1; p <= expert::kMaxParity; ++p) {
    const bool inRun = p >= 2 && p <= 4;
    EXPECT_EQ(s.MatingWtCheck[std::size_t(p)].Judgement != kNotSet, inRun) << p;
    EXPECT_EQ(s.WeanToMatingCheck[std::size_t(p)].Judgement != kNotSet, p == 3 || p == 4) << p;
  }
}

TEST(SowFacts, AParityTheRunLacksOrOutsideOneToTenIsNotSet) {
  expert::TSowRun run = SmallRun();
  run.parity[3].InB1 = false;  // no b1es row for parity 3
  run.parity[4].InB3 = false;  // no lactation days for parity 4
  run.LastParity = 14;         // beyond the kept parities
  const expert::TSowPerformance s = expert::CalculateSowPrecisionChecks(run, AnswersOf(SmallRun(), 2));
  EXPECT_EQ(s.MatingWtCheck[2].Judgement, kCorrect);
  EXPECT_EQ(s.MatingWtCheck[3].Judgement, kNotSet);
  EXPECT_EQ(s.FarrowedWtCheck[3].Judgement, kNotSet);
  EXPECT_EQ(s.WeanToMatingCheck[3].Judgement, kNotSet);  // parity 2's weaning is there, 3's mating is not
  EXPECT_EQ(s.FarrowedWtCheck[4].Judgement, kCorrect);
  EXPECT_EQ(s.WeanedWtCheck[4].Judgement, kNotSet);
  EXPECT_EQ(s.LactationChangeCheck[4].Judgement, kNotSet);
  EXPECT_FALSE(expert::Wrong(s.MatingWtCheck, 11));
  EXPECT_FALSE(expert::Right(s.MatingWtCheck, 0));
}

TEST(SowFacts, WrongOneRightTheOtherTests) {
  const expert::TSowRun run = SmallRun();
  expert::TSowAnswers a = AnswersOf(run, 0.5);
  a[2].Ls_alive -= 1;  // parity 2: born alive wrong, born in total right
  a[4].Ls_wean += 1;   // parity 4: weaned wrong, born alive right
  a[4].Far_int += 5;   // parity 4: farrowing interval wrong, weight after weaning right
  const expert::TSowPerformance s = expert::CalculateSowPrecisionChecks(run, a);
  EXPECT_TRUE(expert::BornAliveWrongTotalRight(s, 2));
  EXPECT_FALSE(expert::WeanedWrongBornAliveRight(s, 2));  // born alive is wrong there
  EXPECT_TRUE(expert::WeanedWrongBornAliveRight(s, 4));
  EXPECT_TRUE(expert::FarrowingIntervalWrongAfterWeaningRight(s, 4));
  EXPECT_FALSE(expert::FarrowingIntervalWrongAfterWeaningRight(s, 3));
  EXPECT_TRUE(expert::AnyBornAliveWrongTotalRight(s, run));
  const expert::TSowPerformance same = expert::CalculateSowPrecisionChecks(run, AnswersOf(run, 0.5));
  EXPECT_FALSE(expert::AnyBornAliveWrongTotalRight(same, run));
  EXPECT_FALSE(expert::AnyWeanedWrongBornAliveRight(same, run));
  EXPECT_FALSE(expert::AnyFarrowingIntervalWrongAfterWeaningRight(same, run));
}

TEST(SowFacts, SumsMeansAndUniformityOverTheRunsParities) {
  expert::TSowRun run;
  run.FirstParity = 1;
  run.LastParity = 3;
  struct Case {
    expert::ParityArray<double> values;
    double fraction, sum, mean;
    bool uniform;
  } cases[] = {
      {{0, 100, 104, 96}, 0.05, 300, 100, true}, {{0, 100, 110, 90}, 0.05, 300, 100, false},
      {{0, 0, 0, 0}, 0.05, 0, 0, true},      // nothing to differ from
      {{0, 5, -5, 0}, 0.05, 0, 0, false},    // a mean of 0 with values that differ
      {{0, 1, 1, 1, 50}, 0.05, 3, 1, true},  // parity 4 is not in the run
  };
  for (const Case& c : cases) {
    double mean = -1;
    EXPECT_EQ(expert::UniformAcrossParities(c.values, run, c.fraction, mean), c.uniform) << c.values[2];
    EXPECT_DOUBLE_EQ(mean, c.mean);
    EXPECT_DOUBLE_EQ(expert::SumOverParities(c.values, run), c.sum);
  }
  const expert::TSowRun empty;
  EXPECT_EQ(empty.ParityCount(), 0);
  EXPECT_DOUBLE_EQ(expert::MeanOverParities({0, 7}, empty), 0);
  EXPECT_TRUE(expert::UniformAcrossParities({0, 7}, empty, 0.05));
}

TEST(SowFacts, DaysSharedWithRuns) {
  auto runs = [](std::initializer_list<std::pair<int, int>> spans) {
    expert::TRunList list;
    for (auto [a, b] : spans) {
      expert::TRun r;
      r.Row1 = a, r.Row2 = b;
      list.push_back(r);
    }
    return list;
  };
  struct Case {
    expert::TRunList list;
    int best, index, lo, hi;
  } cases[] = {
      {runs({{5, 12}, {15, 30}}), 5, 1, 15, 20},
      {runs({{5, 12}, {18, 25}}), 2, 0, 10, 12},  // equal overlaps keep the first run
      {runs({}), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int index = -1, lo = -1, hi = -1;
    EXPECT_EQ(expert::BestOverlap(10, 20, c.list, index, lo, hi), c.best);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(lo, c.lo);
    EXPECT_EQ(hi, c.hi);
    EXPECT_EQ(expert::MaxOverlap(10, 20, c.list), c.best);
  }
}

TEST(SowFacts, TheListsOfAnAnalysis) {
  expert::TPrecisionParityList parities;
  EXPECT_EQ(parities.High(), -1);
  parities.Add(kLow, 3);
  parities.Add(kCorrect, 3);
  EXPECT_EQ(parities.IndexOf(kCorrect, 3), 1);
  EXPECT_EQ(parities.IndexOf(kHigh, 3), -1);
  EXPECT_TRUE(parities.ContainsParity(3));
  EXPECT_FALSE(parities.ContainsParity(4));
  parities.Clear();
  EXPECT_EQ(parities.High(), -1);

  expert::TFeedModes modes;
  modes.Add(kLow, 1, "LACT", "ADLIB", 10, 30);
  modes.Add(kLow, 2, "LACT", "Restricted", 40, 60);
  EXPECT_TRUE(modes.IsAdlib(0));
  EXPECT_FALSE(modes.IsRestricted(0));
  EXPECT_TRUE(modes.IsRestricted(1));
  EXPECT_EQ(modes[1].Row2, 60);

  expert::TFinishedFacts done;
  done.Add(2, "LACT");
  EXPECT_TRUE(done.Contains(2, "LACT"));
  EXPECT_FALSE(done.Contains(2, "lact"));  // diets compare exactly
  EXPECT_FALSE(done.Contains(3, "LACT"));

  expert::TSowDietFacts facts;
  EXPECT_TRUE(facts.IsEmpty());
  EXPECT_EQ(facts.LastIndex(), -1);
  expert::TRun run;
  run.Row1 = 4, run.Row2 = 9, run.LW1 = 150, run.LW2 = 160, run.Diet1 = "GEST";
  for (int p = 1; p <= 3; ++p) facts.Add(run, p, 100 + p, 200 + p);
  EXPECT_EQ(facts.Count(), 3);
  EXPECT_EQ(facts.LastIndex(), 2);
  EXPECT_TRUE(facts.NotEmpty());
  EXPECT_EQ(facts[2].Parity, 3);
  EXPECT_EQ(facts[2].Day2, 203);
  EXPECT_EQ(facts[2].Diet, "GEST");
  EXPECT_EQ(facts[2].Row1, 4);
  EXPECT_DOUBLE_EQ(facts[2].LW2, 160);
}

TEST(SowFacts, PercentChanges) {
  EXPECT_EQ(expert::PercentChangeOrDash(110, 100), "10.0");
  EXPECT_EQ(expert::PercentChangeOrDash(-90, -100), "10.0");
  EXPECT_EQ(expert::PercentChangeOrDash(5, 0), "-");
  EXPECT_EQ(expert::PercentChangeOrDash(5, -5), "-");
}

using SowRunTest = GrowerTest;

TEST_F(SowRunTest, TheDemoSowsFactsByParity) {
  Run(shelltest::kDemoSow);
  es->openestables();
  for (db::Table* t : {&es->b1estbl, &es->b2esTbl, &es->b3estbl, &es->espiglettbl}) {
    t->Refresh();
    ASSERT_TRUE(t->Active()) << t->Name;
  }
  const expert::TSowRun run = expert::ReadSowRun(es->b1estbl, es->b2esTbl, es->b3estbl, es->espiglettbl);
  // The demo sow is simulated over three parities.
  EXPECT_EQ(run.FirstParity, 1);
  EXPECT_EQ(run.LastParity, 3);
  ASSERT_TRUE(es->b1estbl.Locate("parity", {db::Variant(int64_t{2})}));
  EXPECT_DOUBLE_EQ(run.parity[2].MatingWeight, es->b1estbl.FieldByName("mlwt").AsFloat());
  for (int p = 1; p <= 3; ++p) {
    const auto& r = run.parity[std::size_t(p)];
    SCOPED_TRACE(p);
    EXPECT_TRUE(r.InB1 && r.InB2 && r.InB3 && r.InPiglet);
    EXPECT_LE(r.BornAlive, r.BornTotal);
    EXPECT_LE(r.Weaned, r.BornAlive);
    EXPECT_GT(r.WeaningWeight, r.BirthWeight);
    EXPECT_GT(r.PregnancyWtChange, 0);  // she gains in pregnancy
    EXPECT_LT(r.LactationWtChange, 0);  // and loses in lactation
    EXPECT_GT(r.PigletCreepIntake, 0);
    if (p < 3) {
      EXPECT_LT(r.WtAfterWeaning, run.parity[std::size_t(p + 1)].MatingWeight);  // regains before mating
    }
  }
  // Answered with the model's own values, every comparison is correct even without tolerance. A farm
  // sow 10 kg heavier at her second mating is judged low there (5 kg tolerance); she gained 10 kg
  // less in that pregnancy (the model's is high) and 10 kg more since her first weaning (low).
  expert::TSowAnswers answers = AnswersOf(run, 0);
  const expert::TSowPerformance same = expert::CalculateSowPrecisionChecks(run, answers);
  for (int p = 1; p <= 3; ++p)
    for (const expert::ObsPredArray* a :
         {&same.MatingWtCheck, &same.FarrowedWtCheck, &same.WeanedWtCheck, &same.FarrowingIntervalCheck,
          &same.TotalBornCheck, &same.BornAliveCheck, &same.LitterWeanedCheck, &same.BirthWtCheck,
          &same.PigletWeanWtCheck, &same.PigletIntakeCheck, &same.LactationChangeCheck, &same.PregnancyChangeCheck})
      EXPECT_EQ((*a)[std::size_t(p)].Judgement, kCorrect) << p;
  answers[2].Wt_mating += 10;
  answers[2].Wt_mating_tol = 5;
  const expert::TSowPerformance heavier = expert::CalculateSowPrecisionChecks(run, answers);
  EXPECT_EQ(heavier.MatingWtCheck[2].Judgement, kLow);
  EXPECT_NEAR(heavier.MatingWtCheck[2].Difference, 10, 1e-9);
  EXPECT_EQ(heavier.PregnancyChangeCheck[2].Judgement, kHigh);  // observed gain 10 kg smaller
  EXPECT_EQ(heavier.WeanToMatingCheck[2].Judgement, kLow);
  EXPECT_EQ(heavier.WeanToMatingCheck[3].Judgement, kCorrect);
}

}  // namespace
}  // namespace experttest
