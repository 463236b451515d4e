#pragma once
// "Edit Graph" (TEditGraphfm): the named graphs of the growth model's report tables. A graph is one
// row of graph.DB: its name, its chart document and ten comparison slots, slot k naming the comparison
// entry (a run of Compare.DB) of the chart's k-th series. While a graph is shown its series are the
// rows of Series.db, one per chart series in the same order, which the user edits: the run, the
// report, the X and Y fields, the style and the title. Every series of a graph has the same X.
//
// With the AutoGraph option on, runs newly listed for comparison are appended to every stored graph
// when the editor opens and at each later activation, and their NewSimFlag is cleared.

#include <map>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "frontend/results/graphstore.h"
#include "frontend/results/graphviews.h"
#include "frontend/shell/qvform.h"
#include "platform/chart/chart_view.h"
#include "platform/db/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"

namespace shell {
class TPORVEXDMFM;
class TPorvexGraphDM;
}  // namespace shell

namespace results {

class TEditGraphfm : public TGraphEditor {
public:
  TEditGraphfm(shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& graph, QWidget* parent = nullptr);
  ~TEditGraphfm() override;

  // The series rows.
  db::Table SeriesTbl;
  db::DataSource SeriesDS{&SeriesTbl};
  db::Query ReportQry;  // the reports a series may show: TableName, TableAlias
  db::Query FieldQry;   // the fields of the current series' report: TableName, FieldName, FieldAlias

  QPushButton* EditBtn;
  QLabel* PointersDensityLbl;
  QSlider* TrackBar1;
  ui::TDBNavigator* SeriesNavigator;
  QToolButton* CopySeriesBtn;
  ui::TDBGrid* SeriesGrid;
  // The pick lists of the current series row: its run, report, X and Y, and its style.
  QComboBox *DataSetCombo, *ReportCombo, *XFieldCombo, *YFieldCombo, *StyleCombo;

  // The X field the first series had before its last change (one per program run, kept between
  // graphs); a refused change of every series' X puts it back.
  static std::string& PreviousXField();

  // The window taking and leaving the front (called by its activation changes; tests call them).
  void FormActivate() override;
  bool FormDeactivate() override;

  // The screen's commands (with those of every graph editor).
  void CopySeriesClick();
  void EditClick();
  void ChartClickSeries(int series, int point);
  void ChartClickBackground();

  // The reports offered (TableName, TableAlias) and the plottable fields of a report (FieldName,
  // FieldAlias), as the pick lists show them.
  std::vector<std::pair<std::string, std::string>> ReportList();
  std::vector<std::pair<std::string, std::string>> FieldList(const std::string& tableName);
  // Whether a field of a report may be plotted: the report is one of the editor's report tables, which
  // has the field, and the field holds numbers, dates or times.
  bool IsPlottableField(const std::string& tableName, const std::string& fieldName) const;

  // The chart series of the current series row (its position - 1).
  int RowIndex() const;
  // Whether a series row is current (stored, or being inserted).
  bool HasSeriesRow() const;
  const TReportSources& Sources() const { return sources_; }
  bool Loaded() const { return loaded_; }

private:
  struct CompareEntry {
    int64_t simNum = 0;
    std::string label;  // data set " on " run time
  };

  void BuildControls();
  void Open();    // the store's steps at opening, in their order
  void Detach();  // no handler of the data sources runs any more
  void SetUpSeriesTable();
  void SetUpGraphTable();
  void ReadComparisons();
  void ReadAliases();
  void FillPickLists();

  // The store.
  void RemoveMissingComparisons();
  void AddNewSimulationsToGraphs();
  bool HasStoredChart() const;
  void ShowGraph();
  void NewChart();
  void LoadSeriesFromChart();
  bool LoadSeriesData();
  void StoreSeriesCompareNums();
  void PostPending() override;  // a series row in hand
  void EmptySeries();
  void DressSeries(chart::Chart& chart, int index) const;
  void StyleNewSeries(int index);

  // The series rules.
  void AddSeries();
  void RebindReport(const std::string& tableName);
  void ChangeX(const std::string& field, bool undoing = false);
  void ChangeY(const std::string& field);
  void CalcTitle();
  void ApplyXFieldToAllSeries();
  void SetAxisTitles();
  void SeriesTitleFromRow();
  chart::Series* RowSeries();
  void UpdateCopyButtons();
  void ShowStatus();
  void PointerStyle(int series, int point, chart::PointerStyle& style) const;
  int MinSeriesPointCount() const;
  // The 1-based position of a series row (the count of rows + 1 while one is inserted).
  int64_t SeriesPosition(const db::Dataset& row);

  shell::TPORVEXDMFM& dm_;
  shell::TPorvexGraphDM& graph_;
  TReportSources sources_;
  std::map<int64_t, CompareEntry> compare_;
  std::map<std::string, std::string> tableAliases_;  // lower table name -> alias
  std::map<std::string, std::string> fieldAliases_;  // lower "table|field" -> alias

  bool creating_ = true;
  bool loaded_ = false;
  bool copyingSeries_ = false;
  int suppress_ = 0;
  int copySource_ = -1;
  int clickedSeries_ = -1;
  int clickedPoint_ = -1;
  bool undoing_ = false;
  std::vector<int64_t> seriesNums_;
  bool seriesNumsStale_ = true;  // the graph row and document on screen
};

}  // namespace results
