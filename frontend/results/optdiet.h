#pragma once
// The optimal-diet screen (TfrmOptimal, "Optimal Porvex"): the user marks, per grower feeding regime
// of the current data set, the diets it may be fed; every combination of them (at most 200) is
// simulated and scored by the chosen profit for the chosen buyer, the best kept in the data set; on
// request the regimes' starts are then moved one unit at a time towards more profit.
//
// Combinations run side by side, one model program per core (optdietrun.h), or one at a time on the
// user's data set as each run of the feeding-period search does; both give the same grid, profits,
// best row and data set.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

#include "frontend/results/optdietrun.h"
#include "frontend/shell/data/runprotocol.h"
#include "frontend/shell/qvform.h"
#include "platform/ui/lists.h"

namespace results {

inline constexpr int kMaxDietCombinations = 200;

class TfrmOptimal : public shell::TqvForm {
public:
  explicit TfrmOptimal(const shell::TRunModules& modules, QWidget* parent = nullptr);
  ~TfrmOptimal() override;

  QTabWidget* PageControl1;
  ui::TStringGrid* grdSelector;
  QComboBox *cbTarget, *cbBuyer;
  QRadioButton *rbSubstitutionOnly, *rbSubstitutionAndRegime;
  QLabel* lblDataSet;
  QPushButton* BitBtn1;  // "Run Optimal Simulation"
  ui::TStringGrid* grdResult;
  QLabel* lblProgress;
  QPushButton *btnSearchForBestFeeding, *btnCancel;
  ui::TStringGrid* grdFeedingResult;

  // Runs at once in the diet substitution; 1 runs each combination on the user's data set in turn.
  int RunsAtOnce;
  // The user's data set run as it now holds, old runs pruned; true when a run was made (its number
  // in run). The main window's run by default; tests give a scripted one.
  std::function<bool(int64_t& run)> RunModel;
  // The report selection screen shown after a row run again by a double click.
  std::function<void()> ShowReports;

  void FormActivate();
  void grdSelectorMouseDown(int col, int row);
  void BitBtn1Click();
  void RunCurrentDSSimulation();
  bool SimulateDietsInThisRow(int row, int64_t& run);
  void btnSearchForBestFeedingClick();
  bool SimulateRegimes(const std::vector<double>& starts, int64_t& run);
  bool SimulateRegimeRow(int row, int64_t& run);
  void grdResultDblClick(int row);
  void grdFeedingResultDblClick(int row);
  void btnCancelClick() { cancel_ = true; }

  int BestRow() const { return bestRow_; }
  int BestFeedingRow() const { return bestFeedingRow_; }
  const std::vector<TDietChoice>& DietList() const { return diets_; }
  // The regime titles in table order.
  std::vector<std::string> RegimeTitles() const;

private:
  int Regimes() const;
  int Buyer() const;
  int Kind() const { return cbTarget->currentIndex() < 0 ? 0 : cbTarget->currentIndex(); }
  bool SetStarts(const std::vector<double>& starts, std::string& failed);
  void ShowProgress(int c, int n, int inFlight);
  bool Step(int j, int d, std::vector<double>& B, double& best, int& nextRow);
  void PaintBest(ui::TStringGrid& grid, int best, QPainter& painter, int col, int row, const QRect& rect);

  shell::TRunModules modules_;
  std::vector<TDietChoice> diets_;
  std::vector<TCombination> combinations_;
  std::vector<std::vector<bool>> marked_;  // [diet][regime]
  int bestRow_ = -1, bestFeedingRow_ = -1;
  bool cancel_ = false, running_ = false;
  std::function<void()> whileNextRun_;  // done by the next model run while it goes on
};

}  // namespace results
