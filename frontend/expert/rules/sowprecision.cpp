#include "frontend/expert/rules/sow.h"

#include <cmath>

#include "frontend/expert/rules/growerscreens.h"
#include "frontend/expert/rules/sowscreens.h"
#include "platform/dialogs/dialogs.h"

namespace expert {

namespace {

TValue Int(std::int64_t n) { return TValue::Whole(n); }
TValue Num(double x) { return std::isfinite(x) ? TValue::Real(x) : TValue::Text("-"); }
TValue Unit(const char* unitClass, double x) { return TValue::Text(UnitText(unitClass, x)); }

}  // namespace

bool TSowExpert::StartSowPrecision() {
  Obs0200Parity = Obs0300Parity = 0;
  Obs0200Judgement = Obs0300Judgement = kNotSet;
  SuggestedPerParity = false;
  ExplainedParities.Clear();
  UnexplainedWeanParities.Clear();
  PregnancyFeedModes.Clear();
  LactationFeedModes.Clear();
  PrematingFeedModes.Clear();
  return StartSowAnalysis();
}

void TSowExpert::SowPrecisionScreens(int) {
  calls_.NavRequest = 1;
  if (!ReadAsks(t_.answers, Asks)) {
    dialogs::ShowMessage("error reading sowexpert.db");
    return;
  }
  calls_.ScreenSet = kPrecisionSet;
  calls_.Tables().SelectESScreenTbl("esb0.db");
  StartSowPrecision();
  calls_.DefineReportHeader();
  calls_.observeAlways("OBS0050");
  calls_.FindingsState = 0;
  Perf = CalculateSowPrecisionChecks(Run, Asks.Parity);
  Precision1();
  Precision2();
}

void TSowExpert::Precision1() {
  // The comparison table, one screen per parity.
  const struct {
    ObsPredArray TSowPerformance::*member;
    double TSowParityAnswers::*tolerance;
    const char* unit;  // nullptr: a plain number
  } rows[] = {{&TSowPerformance::MatingWtCheck, &TSowParityAnswers::Wt_mating_tol, "kg1"},
              {&TSowPerformance::FarrowedWtCheck, &TSowParityAnswers::Wt_after_birth_tol, "kg1"},
              {&TSowPerformance::WeanedWtCheck, &TSowParityAnswers::Wt_after_wean_tol, "kg1"},
              {&TSowPerformance::FarrowingIntervalCheck, &TSowParityAnswers::Far_int_tol, nullptr},
              {&TSowPerformance::TotalBornCheck, &TSowParityAnswers::Ls_tot_tol, nullptr},
              {&TSowPerformance::BornAliveCheck, &TSowParityAnswers::Ls_alive_tol, nullptr},
              {&TSowPerformance::LitterWeanedCheck, &TSowParityAnswers::Ls_wean_tol, nullptr},
              {&TSowPerformance::BirthWtCheck, &TSowParityAnswers::Wt_birth_tol, "kg1"},
              {&TSowPerformance::PigletWeanWtCheck, &TSowParityAnswers::Wt_wean_tol, "kg1"},
              {&TSowPerformance::PigletIntakeCheck, &TSowParityAnswers::Cum_intake_tol, "kg2"}};
  for (int p = FirstParity(); p <= LastParity(); ++p) {
    const std::size_t i = std::size_t(p);
    TValues v{Int(p)};
    for (const auto& r : rows) {
      const TObsPred& e = (Perf.*r.member)[i];
      const double tol = Asks.Parity[i].*r.tolerance;
      for (double x : {e.Observed, e.Predicted, e.Difference, tol}) v.push_back(r.unit ? Unit(r.unit, x) : Num(x));
      v.push_back(TValue::Text(e.Judgement == kNotSet ? "-" : e.JudgementText));
    }
    calls_.observeAlways("OBS0100", v);
  }
}

void TSowExpert::Precision2() {
  // Closing.
  if (SuggestedPerParity) calls_.observeAlways("OBS19100");
  std::vector<int> right;
  bool all = true;
  const ObsPredArray TSowPerformance::*first10[] = {
      &TSowPerformance::MatingWtCheck,     &TSowPerformance::FarrowedWtCheck,  &TSowPerformance::WeanedWtCheck,
      &TSowPerformance::FarrowingIntervalCheck, &TSowPerformance::TotalBornCheck, &TSowPerformance::BornAliveCheck,
      &TSowPerformance::LitterWeanedCheck, &TSowPerformance::BirthWtCheck,     &TSowPerformance::PigletWeanWtCheck,
      &TSowPerformance::PigletIntakeCheck};
  for (int p = FirstParity(); p <= LastParity(); ++p) {
    bool ok = true;
    for (auto m : first10) ok = ok && Right(Perf.*m, p);
    if (ok) right.push_back(p);
    else all = false;
  }
  if (!right.empty()) {
    const char* const codes[] = {"OBS19300", "OBS19400"};
    for (const char* code : codes) {
      if (!all && std::string(code) == "OBS19400") break;
      calls_.LoadScreen(std::string(code) + "A");
      calls_.AppendObsScreen(std::string(code) + "B", {TValue::Text(ParityListText(right))});
      calls_.AppendAndShowObsAlways(std::string(code) + "C");
    }
  }
  if (!all) calls_.observeAlways("OBS292000");
}

}  // namespace expert
