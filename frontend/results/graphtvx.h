#pragma once
// The optimiser's "Edit Graph" (TTvxEditGraphfm): bar charts of the runs on the optimiser comparison
// list, one series per run over its whole-piggery row (tvruns) or one per grower group of those runs
// (rgrower). Every series shows the same chosen result variables, one bar group per variable labelled
// with its alias from the field dictionary (tvfield), optionally narrowed to a sub-report. A graph is
// one row of tvxgraph.db holding its name, an axis flag and the chart; each series names its run or
// group by its data-source name ("tvruns" + run, "rgrower" + group).

#include <map>
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "frontend/results/graphviews.h"
#include "frontend/shell/qvform.h"
#include "platform/chart/chart_view.h"
#include "platform/db/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/lists.h"

namespace shell {
class TPORVEXDMFM;
class TPorvexGraphDM;
}  // namespace shell

namespace results {

// The bottom margin a category label of n blanks needs (it is drawn on n + 1 lines).
int LabelMarginFor(const std::string& alias);

class TTvxEditGraphfm : public TGraphEditor {
public:
  TTvxEditGraphfm(shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& graph, QWidget* parent = nullptr);
  ~TTvxEditGraphfm() override;

  db::Table SubReportTbl;
  db::Query VariableQry;
  db::Query SubReportQry;

  QPushButton* EditVariablesBtn;
  QComboBox *ReportTypeCombo, *BarStyleCombo, *MultiBarCombo, *SubReportCombo;
  QListWidget* ChosenList;

  // The two-list choice of the variables; a test puts its own choice here (true: OK).
  std::function<bool(ui::TDualListDlg&)> RunChoiceDialog;

  void FormActivate() override;
  bool FormDeactivate() override;

  // The screen's commands (with those of every graph editor).
  void ReportTypeChange();
  void SubReportChosen(int entry);
  void BarStyleChange();
  void MultiBarChange();
  void EditVariablesClick();

  // The aliases the variable query offers that no chosen alias contains.
  std::vector<std::string> AvailableAliases();
  // The run data sources by name ("tvruns12", "rgrower3").
  db::Table* Source(const std::string& name) const;
  int LargestLabelMargin() const { return largestMargin_; }

private:
  void BuildControls();
  void OpenRunDataSources();
  db::Table& AddSource(const std::string& name, const char* table, const char* key, int64_t number);
  void ReopenVariableQuery();
  std::string ReportTableName() const;  // "tvruns", "rgrower" or empty
  void ShowGraph();
  void LinkSeriesToDataSources();
  void SyncSeriesWithComparisons();
  void RebuildSeries();
  void AddRunSeries(const std::string& source, const std::string& yValues);
  void LookSeries(int index);
  void UpdateSubReportChoice();
  void StoreSubReport();
  int StoredSubReport();
  void ShowChosen(const std::vector<std::string>& aliases);
  std::vector<std::string> ChosenAliases() const;
  std::string JoinFieldNames(const std::vector<std::string>& aliases);
  void PutIntoEdit();
  void AxisLabel(chart::AxisId axis, int series, int point, std::string& text);
  void LegendText(int series, std::string& text);
  std::vector<int64_t> ComparedRuns();

  shell::TPORVEXDMFM& dm_;
  shell::TPorvexGraphDM& graph_;
  std::map<std::string, std::unique_ptr<db::Table>> sources_;
  bool creating_ = true;
  bool scrolling_ = false;
  bool filling_ = false;
  int clickedSeries_ = -1;
  int clickedPoint_ = -1;
  int largestMargin_ = 0;
};

}  // namespace results
