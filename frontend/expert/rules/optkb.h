#pragma once
// The optimiser expert system: its three wizards over the current optimiser run (the current row of
// tvrunses.DB with its groups, buyers, sale options and stability rows), the user's answers about
// the real piggery and the screens of esp0 (precision check), esp1 (observations) and esp2
// (recommendations). The observations pass keeps the facts the recommendations pass proposes
// from; the recommendations wizard runs it with its screens suppressed first.

#include <cstdint>
#include <string>

#include "frontend/expert/rules/calls.h"
#include "frontend/expert/rules/optfacts.h"
#include "frontend/expert/rules/optscreens.h"

namespace expert {

class TTvxExpert {
public:
  TTvxExpert(TScreenCalls& calls, TTvxTables tables, TReportRecord& record);

  // The wizards: each sets the report form's caption and screen type, runs its pass over the
  // current run, keeps the report and records the run it belongs to. The caller sets
  // calls.ObservationsRequested around the observations wizard.
  void RunTvxObservations();
  void RunTvxRecommendations();
  void RunTvxPrecision();

  // The passes.
  void TvxObservationsPass();
  void TvxRecommendationsPass();
  void TvxPrecisionCheck();

  // Whether the last report of a kind belongs to another run than the current one; forgetting it.
  bool Stale(TReportKind kind) const;
  void ClearRun(TReportKind kind) { record_.Clear(kind); }
  std::int64_t SimNum() const;

  // The facts of the last observations pass.
  bool HerdSizeBinding = false, NetRevenueNegative = false, LabourReturnNegative = false, CapitalReturnLow = false,
       StallsInPensPossible = false, Concluded = false;
  double AverageCapitalReturn = 0, WeanerDays = 0;
  TResourceUse ResourceUse;
  // The run and the answers read at the start of the last pass.
  TTvxRun Run;
  TTvxAnswers Answers;

  // Parts of the passes, for the tests.
  void TvxPerformanceObservations();
  void TvxMarginalReturnObservations();
  void TvxResourceNotes();
  bool TvxKeyRecommendations();
  bool TvxConstraintRecommendations();
  void TvxGeneralConclusions();
  void TvxHistory();

private:
  bool AnalysisSkipped() const { return calls_.NavRequest == 3; }
  // Starts a pass: the run and the answers read, no earlier Skip or Prev carried over.
  bool StartPass(std::uint8_t set, const char* table);
  void Keep(TReportKind kind);
  int Show(const std::string& code, const std::vector<TArg>& args = {}, int variant = 0);
  bool Accepted(const std::string& code, const std::vector<TArg>& args = {});
  bool Existing() const { return IsExistingPiggery(Answers); }
  bool NewDesign() const { return IsNewDesign(Answers); }
  void ListSales(const TTvxGroup& group);
  bool ListLowerStability();
  bool ListUpperStability(const TTvxGroup& group);
  bool NoGroups();

  TScreenCalls& calls_;
  TTvxTables t_;
  TReportRecord& record_;
};

}  // namespace expert
