#pragma once
// The sow expert system: its three wizards over the current sow simulation, the farm's answers and
// the screens of esb0 (precision check), esb1 (observations) and esb2 (recommendations). The
// observation pass records, rule by rule, whether it found something and the sow runs it concerned;
// the recommendations wizard runs it with its screens suppressed and then proposes changes, an
// adopted diet change becoming a diet-specification request. The precision check compares the run
// with the farm's records parity by parity and points at the reproduction factors to change.

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frontend/expert/rules/calls.h"
#include "frontend/expert/rules/runs.h"
#include "frontend/expert/rules/sowdata.h"
#include "frontend/expert/rules/sowfacts.h"

namespace expert {

// Weaning weights below this are low, above kHighWeaningWt high (kg).
inline constexpr double kLowWeaningWt = 148;
inline constexpr double kHighWeaningWt = 155;

class TSowExpert {
public:
  TSowExpert(TScreenCalls& calls, TSowTables tables, TReportRecord& record);

  // The wizards. The caller sets calls.ObservationsRequested around the observations wizard.
  void RunSowObservations();
  void RunSowRecommendations();
  void RunSowPrecision(int value = 0);

  // The analysis's state, kept after a wizard until the next one starts.
  TRunLists Runs;
  TCurrentSim Sim;
  TSowAsks Asks;
  TSowRun Run;
  TSowFactors Factors;
  TSowPerformance Perf;
  std::array<TSowDietFacts, 31> SowDietFacts;
  std::set<std::string> Fired;  // by the rule's code (a pair by its first code)
  bool AnyObservationMade = false;
  std::vector<double> LowWeaningWtEntries, HighWeaningWtEntries;
  std::vector<int> LowWeaningWtParities, HighWeaningWtParities;
  bool SkipRemainingRecommendations = false, ClimateAdopted = false;
  TFinishedFacts FinishedFacts;
  // The precision check's.
  TPrecisionParityList ExplainedParities, UnexplainedWeanParities;
  TFeedModes PregnancyFeedModes, LactationFeedModes, PrematingFeedModes;
  int Obs0200Parity = 0, Obs0300Parity = 0;
  std::uint8_t Obs0200Judgement = kNotSet, Obs0300Judgement = kNotSet;
  bool SuggestedPerParity = false;

  bool RuleFired(const std::string& code) const { return Fired.count(code) > 0; }
  // The parities of the run, clamped to 1..10.
  int FirstParity() const { return std::max(Run.FirstParity, 1); }
  int LastParity() const { return std::min(Run.LastParity, kMaxParity); }

  // Parts of the wizards, for the tests.
  void StartSowExpert();
  void EndSowExpert();
  bool StartSowAnalysis();
  void RunSowObservationRules();
  // The rules alone, over the state as it stands.
  void ObservationRules();
  void SowObservationPass();
  void RunSowRecommendationRules();
  bool StartSowPrecision();
  void SowPrecisionScreens(int value = 0);
  // The precision check's screens after the comparisons, over the state as it stands.
  void PrecisionRules();
  void SaveSowProfile();

private:
  using TChooser = std::function<const TRun*(const TRun&)>;
  bool SRun() const { return Sim.Allp6pIsS(); }
  std::string Scoped(const char* s, const char* a) const { return SRun() ? s : a; }
  // The run of type u that shares most days with r, when it shares more than days.
  const TRun* Link(const TRun& r, int u, int days = 4) const;
  bool Overlaps(const TRun& r, int u, int days = 4) const { return Link(r, u, days) != nullptr; }
  // The weaning weight of a run's parity; false when the parity has none.
  bool WeaningWt(const TRun& r, double& wt) const;
  bool WeaningBelow(const TRun& r) const;
  bool WeaningAtLeast(const TRun& r) const;
  // A rule over the runs of a type: A screen; per chosen run a B screen with 3, 4 or 5 (with its
  // limit) values, stored in list (-1: none, only a flag); closed with its C screen or shown as built.
  void ListRule(const char* s, const char* a, int type, int list, int values, bool closeC, const TChooser& choose);
  void TableRules(int step);
  void ParityListRule(const char* code, std::vector<double>& entries, std::vector<int>& parities, bool low);
  // Recommendation groups.
  void Adopted(bool tell);
  void GroupZero();
  void GroupOne();
  void DietChangeRules();
  void ClimateRules();
  void PigletRules();
  void GroupSix();
  void Precision1();
  void Precision2();
  void MatingAndLitterScreens();
  void FactorFamily(const char* title, ParityArray<double>& ratio, double TFactorRow::*factor, bool off,
                    const char* sUniform, const char* sSpread, const char* aCode,
                    bool (*offAt)(const TSowPerformance&, int));
  using TWalk = std::function<void(bool protein, std::uint8_t judgement, const std::function<void(const TRun&)>&)>;
  void FactorRunScreens(const char* const (&codes)[4], bool uniform, double mean, double f6, double TFactorRow::*field,
                        const ParityArray<double>& ratio, const TWalk& walk);
  void BirthWeightScreens();
  void WeaningWeightScreens();
  void MilkScreens();
  void IntervalScreens();
  void WeightCrossChecks();
  void FeedingRegimeScreens();
  // The factor of a parity (the single row of an S-run); false when the run has none for it.
  bool FactorOf(int p, double TFactorRow::*field, double& value) const;
  // One list screen: A, a B with the parities, the closing; nothing when there is none.
  void ParitiesScreen(const std::string& code, const std::vector<int>& parities, const TValues& a = {},
                      bool closeC = true, const TValues& c = {});
  double SowAt(const char* field, int row) { return sowDays_.RealAt(field, row); }
  std::string PigletFeedAt(int row) { return pigletDays_.TextAt("fdcode", row); }

  TScreenCalls& calls_;
  TSowTables t_;
  TReportRecord& record_;
  TGrowerDays growerDays_, sowDays_, pigletDays_;
};

}  // namespace expert
