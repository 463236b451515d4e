#include "model/core/disease.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/modelvar.h"
#include "model/core/state.h"
#include "platform/dialogs/scripted.h"

namespace sidra {
namespace {

// An acute disease of severity s at age `at`, lag up 2, chronic severity factor 0.5, the decline of
// the shipped catalogue (lag A 0.5, lag B 1.1), acting on intake and protein deposition.
TDiseaseHistoryRow Acute(double s, double at, double chronicFactor = 0.5) {
  TDiseaseHistoryRow r;
  r.Mode = "Acute";
  r.AgeorWeightInfect = "Age";
  r.InfectAt = at;
  r.Severity = s;
  r.DiseaseFound = true;
  r.DiseaseID = "RESPIRATORY";
  r.EffectFactors[3] = 1;  // intake
  r.EffectFactors[4] = 1;  // protein deposition
  r.LagUp = 2;
  r.LagDnFacA2 = 0.5;
  r.LagDnFacB2 = 1.1;
  r.ChronicSevFacA = chronicFactor;
  return r;
}

TDiseaseHistoryRow WithTreatment(TDiseaseHistoryRow r, double at, double benefit) {
  r.TreatNum = 1;
  r.TreatmentFound = true;
  r.TreatmentID = "ANTIBIOTIC";
  r.TreatLagFacA = 0.5;
  r.TreatLagFacB = 1.5;
  r.AgeOrWeightTreat = "Age";
  r.TreatAt = at;
  r.TreatBenefit = benefit;
  return r;
}

// The list over a history, with the record's factors wired to it as the run control does.
struct DiseaseRun {
  explicit DiseaseRun(std::vector<TDiseaseHistoryRow> history) {
    InitDiseaseStates(list, std::move(history));
    mv->Services->DiseaseSeverity = [this](const TModelVar&, int kind) { return list->SumSeverity(kind); };
  }
  // The main animal's day at this age.
  double Day(int age) {
    UpdateDiseaseStates(*list, age, 50);
    return list->Count() > 0 ? list->Disease(1).currentsev : 0;
  }
  std::shared_ptr<tdiseasestatearray> list;
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
};

void ExpectNeutral(TModelVar& mv) {
  SetDiseaseFactors(mv);
  for (double f :
       {mv.disactivityfac, mv.dismaintfac, mv.disintakefac, mv.dispdepfac, mv.disdigyfac, mv.disrespirationfac})
    EXPECT_DOUBLE_EQ(f, 1);
}

TEST(Disease, NoHistoryAndThePigletsDayGiveFactorsOfOne) {
  DiseaseRun empty({});
  for (int age = 70; age < 80; ++age) empty.Day(age);
  EXPECT_EQ(empty.list->Count(), 0);
  ExpectNeutral(*empty.mv);

  DiseaseRun sick({Acute(4, 70)});
  for (int age = 70; age < 75; ++age) sick.Day(age);
  ASSERT_GT(sick.list->SumSeverity(2), 0);
  sick.list->SetDisabled(true);  // the daily loop's piglet day
  ExpectNeutral(*sick.mv);
  EXPECT_FALSE(sick.list->AnyDiseaseAcute());
  sick.list->SetDisabled(false);
  SetDiseaseFactors(*sick.mv);
  EXPECT_LT(sick.mv->disintakefac, 1);
  EXPECT_LT(sick.mv->dispdepfac, 1);
  EXPECT_TRUE(sick.list->AnyDiseaseAcute());
}

TEST(Disease, AcuteSeverityRisesToItsPeakThenDeclinesToTheChronicLevel) {
  DiseaseRun run({Acute(4, 70)});
  EXPECT_EQ(run.Day(69), 0);  // not struck yet
  EXPECT_DOUBLE_EQ(run.Day(70), 2);
  EXPECT_DOUBLE_EQ(run.Day(71), 3);
  EXPECT_DOUBLE_EQ(run.Day(72), 3.5);
  EXPECT_DOUBLE_EQ(run.Day(73), 3.75);
  EXPECT_DOUBLE_EQ(run.Day(74), 3.875);
  EXPECT_FALSE(run.list->Disease(1).afterpeak);  // 3.875 < 0.97 x 4
  EXPECT_DOUBLE_EQ(run.Day(75), 3.9375);
  const double atPeak = run.Day(76);  // 3.9375 >= 3.88: past the peak, the decline starts
  EXPECT_TRUE(run.list->Disease(1).afterpeak);
  EXPECT_LT(atPeak, 3.9375);
  double last = atPeak;
  int age = 77;
  for (; age < 200 && run.list->Disease(1).mode == "Acute"; ++age) {
    const double s = run.Day(age);
    EXPECT_LE(s, last);
    last = s;
  }
  EXPECT_EQ(run.list->Disease(1).mode, "Chronic");
  EXPECT_DOUBLE_EQ(run.list->Disease(1).chronictarget, 2);
  EXPECT_LE(last, 2 * 1.03);
  EXPECT_GT(last, 2);
  EXPECT_DOUBLE_EQ(run.Day(age), last);  // a chronic disease keeps its severity
}

TEST(Disease, TreatmentCompletesWithinThreePercentOfItsTarget) {
  // The disease is at 3 when the treatment starts: struck at age 70 (2), at 71 it reaches 3 and the
  // treatment starts at 72 from 3.
  DiseaseRun run({WithTreatment(Acute(4, 70), 72, 1)});
  run.Day(70);
  run.Day(71);
  ASSERT_DOUBLE_EQ(run.list->Disease(1).currentsev, 3);
  std::vector<double> days;
  int age = 72;
  for (; age < 120; ++age) {
    days.push_back(run.Day(age));
    if (run.list->Disease(1).donetreating) break;
  }
  const tdiseasestate& d = run.list->Disease(1);
  EXPECT_DOUBLE_EQ(d.treattarget, 2);
  ASSERT_TRUE(d.donetreating);
  EXPECT_LE(days.back(), 2.06);
  for (size_t i = 0; i + 1 < days.size(); ++i) EXPECT_GT(days[i], 2.06) << "day " << i;
  // New chronic level: old (0) + 0.5 x (severity - 0); the acute maximum follows the severity.
  EXPECT_DOUBLE_EQ(d.chronictarget, 0.5 * days.back());
  EXPECT_DOUBLE_EQ(d.acutesevmax, days.back());
  // From there it declines toward the new level, below where the untreated disease settles (2).
  for (int a = age + 1; a < age + 200 && d.mode == "Acute"; ++a) run.Day(a);
  EXPECT_EQ(d.mode, "Chronic");
  EXPECT_LT(d.currentsev, 2);
}

TEST(Disease, ATreatmentLargerThanTheSeverityCuresWithoutGoingBelowZero) {
  DiseaseRun run({WithTreatment(Acute(4, 70), 71, 5)});
  run.Day(70);
  bool done = false;
  for (int age = 71; age < 200 && !done; ++age) {
    const double s = run.Day(age);
    EXPECT_GE(s, 0);
    done = run.list->Disease(1).donetreating;
  }
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(run.list->Disease(1).treattarget, 0);
  EXPECT_LT(run.list->Disease(1).currentsev, 0.0001);
}

TEST(Disease, TwoRowsDueTheSameDayStrikeOnSuccessiveDays) {
  TDiseaseHistoryRow second = Acute(2, 70);
  second.DiseaseID = "ENTERIC";
  DiseaseRun run({Acute(4, 70), second});
  run.Day(70);
  EXPECT_EQ(run.list->Count(), 1);
  run.Day(71);
  EXPECT_EQ(run.list->Count(), 2);
  EXPECT_DOUBLE_EQ(run.list->Disease(2).currentsev, 1);
}

TEST(Disease, ASecondAttackAddsToTheSeverityAndRaisesTheChronicLevel) {
  DiseaseRun run({Acute(4, 70), Acute(2, 72)});
  run.Day(70);  // 2
  run.Day(71);  // 3
  run.Day(72);  // struck again at 3: maximum 5, chronic 2 + 1; rises 3 -> 4
  EXPECT_EQ(run.list->Count(), 1);
  const tdiseasestate& d = run.list->Disease(1);
  EXPECT_DOUBLE_EQ(d.acutesevmax, 5);
  EXPECT_DOUBLE_EQ(d.chronictarget, 3);
  EXPECT_DOUBLE_EQ(d.oldchronictarget, 2);
  EXPECT_DOUBLE_EQ(d.currentsev, 4);
}

TEST(Disease, AnAcuteRowWithoutAChronicLevelIsRefused) {
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  script.ExpectMessage();
  DiseaseRun run({Acute(4, 70, 0), Acute(3, 71)});
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_NE(script.MessageTexts()[0].find("Disease history row 1 (RESPIRATORY) is left out"), std::string::npos);
  ASSERT_EQ(run.list->History().size(), 1u);
  EXPECT_EQ(run.Day(70), 0);
  EXPECT_DOUBLE_EQ(run.Day(71), 1.5);
}

TEST(Disease, ChronicDiseaseHoldsItsLevelAndSelectOutOfRangeIsReported) {
  TDiseaseHistoryRow chronic = Acute(2.5, 70);
  chronic.Mode = "Chronic";
  DiseaseRun run({chronic});
  EXPECT_DOUBLE_EQ(run.Day(70), 2.5);
  EXPECT_DOUBLE_EQ(run.Day(90), 2.5);
  EXPECT_DOUBLE_EQ(run.list->Disease(1).acutesevmax, -1);
  EXPECT_DOUBLE_EQ(run.list->SumSeverity(2), 2.5);
  EXPECT_DOUBLE_EQ(run.list->SumSeverity(0), 0);

  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  script.ExpectMessage();
  run.list->select(2);
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"select which out of range at 2 count=1"});
  EXPECT_EQ(run.list->Selected(), 1);
}

}  // namespace
}  // namespace sidra
