#pragma once
// The chart settings dialog: series (type, title, colour, visibility, pointer, marks, bar fill and
// multiple-bar mode), the left and bottom axes (limits, increment, titles, label fonts, labels on
// several lines) and the chart (title, legend). It edits a copy of the chart; the caller takes
// Result() after OK. Controls are named (objectName) so tests drive them:
//   EditorPages; SeriesList, SeriesKind, SeriesTitle, SeriesColour, SeriesVisible, PointerVisible,
//   PointerStyle, PointerSize, MarksVisible, BarFill, MultiBar;
//   LeftAxisGroup and BottomAxisGroup, each with <Left|Bottom>Automatic, AutoMaximum, Maximum,
//   AutoMinimum, Minimum, Increment, Title, TitleFontSize, LabelsFontSize, LabelsMultiLine, Visible;
//   ChartTitle, TitleFontSize, LegendVisible, LegendPosition, LegendFontSize, LegendBold; OKBtn, CancelBtn.
// A limit the axis refuses, or a number that does not read, is told through platform/dialogs and the
// edit shows the axis' value again.

#include <functional>
#include <optional>

#include <QDialog>

#include "platform/chart/chart.h"

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QWidget;
QT_END_NAMESPACE

namespace chart {

class ChartEditor : public QDialog {
public:
  explicit ChartEditor(const Chart& chart, QWidget* parent = nullptr);

  const Chart& Result() const { return chart_; }
  // Asks for a colour; nothing when the user cancels. Qt's colour dialog unless replaced.
  std::function<std::optional<Color>(Color current)> ChooseColour;

  // Shows the dialog modally; on OK the chart takes its settings. True after OK.
  static bool Edit(Chart& chart, QWidget* owner);

private:
  struct AxisControls {
    QCheckBox *automatic, *autoMaximum, *autoMinimum, *multiLine, *visible;
    QLineEdit *maximum, *minimum, *increment, *title;
    QSpinBox *titleSize, *labelsSize;
  };

  QWidget* BuildSeriesPage();
  QWidget* BuildAxesPage();
  QWidget* BuildChartPage();
  QWidget* BuildAxisGroup(AxisId id, const char* prefix, const char* caption);
  void ShowSeries();
  void ShowAxis(AxisId id);
  void ShowColour();
  void ApplyLimit(AxisId id, QLineEdit* edit);
  Series* Current();

  Chart chart_;
  bool loading_ = false;
  QListWidget* list_ = nullptr;
  QComboBox *kind_ = nullptr, *pointerStyle_ = nullptr, *fill_ = nullptr, *multiBar_ = nullptr;
  QLineEdit* title_ = nullptr;
  QPushButton* colour_ = nullptr;
  QCheckBox *visible_ = nullptr, *pointerVisible_ = nullptr, *marks_ = nullptr;
  QSpinBox* pointerSize_ = nullptr;
  AxisControls axes_[2]{};
};

}  // namespace chart
