#pragma once
// What the two graph editors share: printing a chart (in greyscale through a copy unless colour
// printing applies), the full-window view of a chart ("View Chart"), the axis dialog ("Constraint
// Axis") and the progress window shown while new runs are put into the stored graphs.

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <functional>

#include "frontend/shell/qvform.h"
#include "platform/chart/chart_view.h"
#include "platform/db/table.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QStatusBar;
class QToolButton;

namespace results {

// The colour modes of the setup options (null counts as greyscale).
struct TColourModes {
  bool screen = false;
  bool printer = false;
};
TColourModes ReadColourModes();
// The status bar texts of the modes: "Screen Mode: Greyscale" / "Screen Mode: Color", "Printer Mode: ...".
QString ScreenModeText(const TColourModes& modes);
QString PrinterModeText(const TColourModes& modes);
// Whether a chart is printed in colour: with greyscale on screen the chart prints as shown; with
// colour on screen only when the printer mode is colour too.
bool PrintInColour(const TColourModes& modes);

// The base of the graph screens: taking the front activates the screen, leaving it deactivates it,
// and the screen closes only when its deactivation lets it go. The status bar shows the colour modes.
class TGraphScreen : public shell::TqvForm {
public:
  using shell::TqvForm::TqvForm;
  virtual void FormActivate() = 0;
  // False while the screen must stay (it is brought back to the front).
  virtual bool FormDeactivate() = 0;

  QLabel *ScreenModeLbl = nullptr, *PrinterModeLbl = nullptr;

protected:
  void changeEvent(QEvent* event) override;
  bool CloseQuery() override { return FormDeactivate(); }
  // The graph list: Description and Automatic, whose title button runs onAutomaticTitle.
  ui::TDBGrid* MakeGraphGrid(db::DataSource& source, const std::function<void()>& onAutomaticTitle);
  // The graph navigator, named, over the source; its copy button beside it.
  ui::TDBNavigator* MakeGraphNavigator(db::DataSource& source, QToolButton*& copyButton, const char* copyName,
                                       const char* copyHint);
  // The chart of the screen, named "Chart".
  chart::ChartView* MakeChart();
  // The two mode panels on the status bar, and their texts.
  void AddModePanels();
  void ShowModes(const TColourModes& modes);
};

// The print preview of a chart with the title given; without colour a greyscale copy is shown and the
// chart keeps its looks. The line variant gives line looks, the bar variant bar looks and one legend
// entry per series.
void PrintLineChart(const chart::Chart& chart, const std::string& title, QWidget* owner, bool colour,
                    const chart::ChartEvents& events = {});
void PrintBarChart(const chart::Chart& chart, const std::string& title, QWidget* owner, bool colour,
                   const chart::ChartEvents& events = {});

// "View Chart": the editor's chart moved into the window, titled, shown modally and given back.
class TChartfm : public QDialog {
public:
  enum class Kind { Line, Bar, Other };
  TChartfm(Kind ownerKind, QWidget* owner);

  QPushButton* CloseBtn;
  QPushButton* PrintBtn;
  QWidget* ChartPanel;
  QStatusBar* StatusBar1;

  // The chart view taken into the panel while the window is shown; the caller takes it back.
  void TakeChart(chart::ChartView* view);
  void PrintBtnClick();

private:
  Kind kind_;
};

// Shows a chart view in the view window with title (size 12, bold; legend at the top in bold for the
// bar kind), modally, then gives the view back to its parent's layout place and clears the title. With
// whileShown, that runs in place of the modal loop (tests).
using TViewVisit = std::function<void(TChartfm&)>;
void ViewChart(chart::ChartView& view, const std::string& title, TChartfm::Kind kind, QWidget* owner,
               const TViewVisit& whileShown = {});

// "Constraint Axis": the limits of the left (Y) and bottom (X) axes on a chart of its own.
class TGraphConstrfm : public QDialog {
public:
  explicit TGraphConstrfm(QWidget* parent = nullptr);

  struct AxisBox {
    QGroupBox* group;
    QCheckBox *automatic, *autoMaximum, *autoMinimum;
    QLabel *maximumLbl, *minimumLbl, *incrementLbl;
    QLineEdit *maximum, *minimum, *increment;
  };
  AxisBox YAxis, XAxis;
  QPushButton *OKBtn, *CancelBtn;

  // The held chart's axes, filled by the caller before showing and read back after OK.
  chart::Chart Held;
  void ReadAxes();
  void WriteAxes();
  void UpdateControls();
  // Leaving a limit edit: the held axis takes the value, or the refusal is told and the edit focused.
  bool ApplyLimit(chart::AxisId id, bool maximum);

protected:
  void done(int result) override;

private:
  AxisBox MakeAxis(const char* prefix, const char* caption);
  AxisBox& BoxOf(chart::AxisId id) { return id == chart::AxisId::Left ? YAxis : XAxis; }
  void AutomaticClick(chart::AxisId id);
  void AutoLimitClick();
  bool filling_ = false;
};

// The axis dialog over a copy of the chart's axes; on OK the chart takes them. True after OK.
bool ConstrainAxes(chart::Chart& chart, QWidget* owner);

// Copying the current graph row under a new name asked in "Copy Graph"; the name must differ from every
// graph's ("Such graph already exists !" otherwise). save() runs before the copy; copying is on while
// the row is inserted. True when a copy was made.
bool CopyGraphRow(db::Table& graphs, const std::function<void()>& save, bool& copying);

// The axes made automatic (increment 0) or fixed by the row's Automatic flag, the axis dialog shown,
// and Automatic set from the axes the dialog left; the row is posted. An empty table changes nothing.
void ConstrainGraphAxes(db::Table& graphs, chart::Chart& chart, QWidget* owner);

// What the two graph editors share: the graph cursor over the table of graphs (each a name, an axis
// flag and its chart), the navigator with its copy button, View, Print, the graph list and the chart
// with its size; the shown graph posted when it has changes; copying a graph, viewing and printing it
// (as lines or bars) and constraining its axes.
class TGraphEditor : public TGraphScreen {
public:
  db::Table GraphTbl;
  db::DataSource GraphDS{&GraphTbl};

  ui::TDBNavigator* GraphNavigator = nullptr;
  QToolButton* CopyGraphBtn = nullptr;
  QPushButton *PrintBtn = nullptr, *ViewBtn = nullptr;
  QLabel* ChartSizeLbl = nullptr;
  ui::TDBGrid* GraphGrid = nullptr;
  chart::ChartView* Chart = nullptr;

  void CopyGraphClick();
  void ViewClick(const TViewVisit& whileShown = {});
  void PrintClick();
  void AutomaticTitleClick();
  bool Unsaved() const { return unsaved_; }

protected:
  // The graphs of table (alias pxwdata), drawn as the kind says.
  TGraphEditor(database::Tporvexdmfmbase* dm, TChartfm::Kind kind, const char* table, QWidget* parent);
  // The navigator, its copy button, View and Print made; the caller lays them out.
  void MakeGraphControls();
  // The shown graph posted when it has changes, after what PostPending posts of its own.
  void SaveGraphIfUnsaved();
  virtual void PostPending() {}
  // After a post the stored chart is the one shown: its key and its size.
  void GraphPosted();
  // The current row's stored chart read into out (a load error told, the steps going on with what
  // was read) and its size shown; false, out untouched, when it is empty or already the one shown.
  bool ReadStoredChart(chart::Chart& out);
  std::string Description() const { return GraphTbl.FieldByName("Description").AsString(); }

  TColourModes modes_;
  bool unsaved_ = false;
  bool copying_ = false;  // a graph row is being duplicated
  bool activatedOnce_ = false;
  std::string shownKey_;  // the graph row and document on screen

private:
  TChartfm::Kind kind_;
};

// The progress window: a gauge of n steps and "Please wait while applying new data for graphs".
class TWaitDataFm : public QDialog {
public:
  TWaitDataFm(int steps, QWidget* owner);
  QProgressBar* Gauge;
  QLabel* WaitLbl;
  void Step();
};

}  // namespace results
