#pragma once
// What the two graph editors share: printing a chart (in greyscale through a copy unless colour
// printing applies), the full-window view of a chart ("View Chart"), the axis dialog ("Constraint
// Axis") and the progress window shown while new runs are put into the stored graphs.

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/chart/chart_view.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QStatusBar;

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
// bar kind), then gives the view back to its parent's layout place and clears the title.
void ViewChart(chart::ChartView& view, const std::string& title, TChartfm::Kind kind, QWidget* owner,
               bool runModal = true);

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

// The progress window: a gauge of n steps and "Please wait while applying new data for graphs".
class TWaitDataFm : public QDialog {
public:
  TWaitDataFm(int steps, QWidget* owner);
  QProgressBar* Gauge;
  QLabel* WaitLbl;
  void Step();
};

}  // namespace results
