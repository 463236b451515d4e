#include "platform/chart/editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/dialogs/scripted.h"
#include "tests/platform/chart/chart_fixture.h"

using namespace chart;

namespace {

Chart TwoSeries() {
  Chart c;
  c.title = "Weights";
  for (const char* title : {"run 7 Live weight", "run 8 Live weight"}) {
    Series s;
    s.title = title;
    s.points = {{70, 25, "", false}, {71, 26, "", false}};
    c.series.push_back(s);
  }
  return c;
}

template <class T>
T* Control(QWidget& dialog, const char* name) {
  T* w = dialog.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST(ChartEditor, TheControlsEditTheSeriesAxesAndLegend) {
  dialogs::ScriptedDialogs answers;
  dialogs::DialogServiceScope scope(answers);
  ChartEditor editor(TwoSeries());
  editor.ChooseColour = [](Color) { return std::optional<Color>(colors::Teal); };
  editor.show();

  Control<QListWidget>(editor, "SeriesList")->setCurrentRow(1);
  Control<QComboBox>(editor, "SeriesKind")->setCurrentText("Area");
  Type(Control<QLineEdit>(editor, "SeriesTitle"), "heavier run");
  Control<QPushButton>(editor, "SeriesColour")->click();
  Control<QCheckBox>(editor, "PointerVisible")->setChecked(true);
  Control<QComboBox>(editor, "PointerStyle")->setCurrentText("Star");
  Control<QSpinBox>(editor, "PointerSize")->setValue(3);
  Control<QCheckBox>(editor, "MarksVisible")->setChecked(true);
  EXPECT_EQ(Control<QListWidget>(editor, "SeriesList")->item(1)->text(), "2: heavier run");
  EXPECT_FALSE(Control<QComboBox>(editor, "BarFill")->isEnabled()) << "an area has no bar fill";
  charttest::SavePicture(editor, "chart-editor-series");

  Control<QTabWidget>(editor, "EditorPages")->setCurrentIndex(1);
  auto* maximum = Control<QLineEdit>(editor, "LeftMaximum");
  EXPECT_FALSE(maximum->isEnabled());
  Control<QCheckBox>(editor, "LeftAutomatic")->setChecked(false);
  EXPECT_TRUE(maximum->isEnabled());
  Type(maximum, "150");
  answers.ExpectMessage();
  Type(Control<QLineEdit>(editor, "LeftMinimum"), "200");
  answers.ExpectMessage();
  Type(Control<QLineEdit>(editor, "LeftIncrement"), "ten");
  Type(Control<QLineEdit>(editor, "LeftIncrement"), "25");
  Control<QCheckBox>(editor, "BottomAutoMinimum")->setChecked(false);
  Type(Control<QLineEdit>(editor, "BottomTitle"), "Age (d)");
  Control<QCheckBox>(editor, "BottomLabelsMultiLine")->setChecked(true);
  charttest::SavePicture(editor, "chart-editor-axes");

  Control<QTabWidget>(editor, "EditorPages")->setCurrentIndex(2);
  Control<QComboBox>(editor, "LegendPosition")->setCurrentText("Top");
  Control<QCheckBox>(editor, "LegendBold")->setChecked(true);
  Type(Control<QLineEdit>(editor, "ChartTitle"), "Weights of two runs");
  charttest::SavePicture(editor, "chart-editor-chart");
  Control<QPushButton>(editor, "OKBtn")->click();

  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_EQ(answers.MessageTexts(), (std::vector<std::string>{"The axis minimum must not be greater than its maximum.",
                                                              "'ten' is not a number."}));
  EXPECT_TRUE(answers.Failures().empty());
  const Chart& r = editor.Result();
  const Series& s = r.series[1];
  EXPECT_EQ(s.kind, SeriesKind::Area);
  EXPECT_EQ(s.title, "heavier run");
  EXPECT_EQ(s.color, colors::Teal);
  EXPECT_TRUE(s.pointer.visible);
  EXPECT_EQ(s.pointer.style, PointerStyle::Star);
  EXPECT_EQ(s.pointer.horizSize, 3);
  EXPECT_TRUE(s.marksVisible);
  EXPECT_EQ(s.points.size(), 2u);
  EXPECT_EQ(r.series[0].title, "run 7 Live weight");
  EXPECT_FALSE(r.leftAxis.automatic);
  EXPECT_EQ(r.leftAxis.maximum, 150);
  EXPECT_EQ(r.leftAxis.minimum, 0);
  EXPECT_EQ(r.leftAxis.increment, 25);
  EXPECT_TRUE(r.bottomAxis.MinimumFixed());
  EXPECT_FALSE(r.bottomAxis.MaximumFixed());
  EXPECT_EQ(r.bottomAxis.title, "Age (d)");
  EXPECT_TRUE(r.bottomAxis.labelsMultiLine);
  EXPECT_EQ(r.legend.position, LegendPosition::Top);
  EXPECT_TRUE(r.legend.font.bold);
  EXPECT_EQ(r.title, "Weights of two runs");
}

TEST(ChartEditor, BarSeriesShareOneModeAndCancelKeepsTheChart) {
  Chart c = TwoSeries();
  for (Series& s : c.series) s.kind = SeriesKind::Bar;
  {
    ChartEditor editor(c);
    Control<QComboBox>(editor, "MultiBar")->setCurrentText("Stacked");
    Control<QComboBox>(editor, "BarFill")->setCurrentText("Cross");
    EXPECT_EQ(editor.Result().series[1].multiBar, MultiBar::Stacked);
    EXPECT_EQ(editor.Result().series[0].fill, FillStyle::Cross);
    EXPECT_EQ(editor.Result().series[1].fill, FillStyle::Solid);
  }
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    Control<QComboBox>(*dialog, "SeriesKind")->setCurrentText("Line");
    Control<QPushButton>(*dialog, "CancelBtn")->click();
  });
  EXPECT_FALSE(ChartEditor::Edit(c, nullptr));
  EXPECT_EQ(c.series[0].kind, SeriesKind::Bar);
}

}  // namespace
