#pragma once
// The grower expert system: its three wizards over the current grower simulation, the user's
// answers and the screens of esg0 (precision check), esg1 (observations) and esg2
// (recommendations). The observation pass records diet facts and cold and hot pens as it goes;
// the recommendations wizard runs it with its screens suppressed and then proposes changes, an
// adopted diet change becoming a diet-specification request.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/expert/rules/calls.h"
#include "frontend/expert/rules/growerdata.h"
#include "frontend/expert/rules/growerscreens.h"
#include "frontend/expert/rules/runs.h"

namespace expert {

// The diet specification service of the feed formulation (set by it; unset, an adopted diet is
// only remembered in the pass): a request for a new specification from a base diet, a performance
// level ("MG", "LG") and a live weight in kg; emptying the requests; whether any was made since.
struct TDietSpecService {
  std::function<void(const std::string& baseDiet, const std::string& level, double weight)> changediet;
  std::function<void()> ClearDietSpecs;
  std::function<bool()> DietsRequested;
};
TDietSpecService& DietSpecs();

class TGrowerExpert {
public:
  TGrowerExpert(TScreenCalls& calls, TGrowerTables tables, TReportRecord& record);

  // The wizards. The caller sets calls.ObservationsRequested around the observations wizard.
  void RunGrowerPrecision();
  void RunGrowerObservations();
  void RunGrowerRecommendations();

  // The analysis's state, kept after a wizard until the next one starts.
  TRunLists Runs;
  TGrowerAnswers Answers;
  TGrowerComparison Comparison;
  TBuyerProfit CurrentBuyer;
  TBestProfit Best;
  std::string CurrentBuyerCode;
  int CurrentBuyerIndex = 0;
  double SaleWeightTolerance = 2.5;
  bool TopGradeTargetReachable = true;
  std::unique_ptr<TGrowerFacts> Facts;
  TTempPens TempPens, VeryHotPens, HotPens;
  std::vector<std::string> AdoptedDiets, HandledColdPens, HandledHotPens;

  // Parts of the wizards, for the tests.
  void PrepareGrowerRuns();
  bool PrepareGrowerAnalysis();
  void EndGrowerAnalysis();
  void RunGrowerObservationPass();
  void GrowerObservationStep(int n);
  void RunGrowerRecommendationPass();
  void GrowerRecommendationStep(int n);
  void RunGrowerPrecisionPass();

private:
  using TRunAction = std::function<void(const TRun&)>;
  // Visits the runs of a type; with stops, the walk ends after a run when "Prev" or "Skip" was
  // pressed.
  void Walk(int type, bool stops, const TRunAction& action);
  bool Stopped() const { return calls_.NavRequest == 2 || calls_.NavRequest == 3; }
  std::string Housing() const;
  bool AverageClimate() const;
  std::int64_t SimNum() const;
  void Observe(const std::string& code, const std::vector<TArg>& args = {});
  int Recommend(const std::string& code, const std::vector<TArg>& args);
  bool Adopted(const std::string& diet) const;
  void Adopt(const std::string& diet, const std::string& level, double lw);
  void ProposeDiets(const TDietFacts& facts, const std::string& code, const std::string& level,
                    const std::function<std::vector<TArg>(const TDietFact&)>& args);
  void MineralSteps(int n);
  void PhosphorusStep(int group);
  void ColdPenSteps(int n);
  void HotPenSteps(int n, TTempPens& pens, const char* spray, const char* remedy, const char* critical);
  void StockingSteps(int n);
  void ProfitHistoryStep();
  std::string PenAt(int row);

  TScreenCalls& calls_;
  TGrowerTables t_;
  TReportRecord& record_;
  TGrowerDays days_;
  std::vector<std::string> shownAdlib_, shownRestricted_;
};

// "POTASSIUM" gives "Potassium".
std::string CapitaliseWord(const std::string& s);

}  // namespace expert
