/*
 * Drives a ChartView and the chart output functions with small charts read from database tables,
 * and checks what appears on screen, in pictures and in PDF files. Weights and Results read the
 * fixture's tables into Chart values, which a test hands to SetDoc and lays out with Show.
 * Positions from PointPosition are then compared with the plot area mapped into view pixels. Hooks
 * in view.Events are consulted when the chart is drawn, so tests that set them after SetDoc call
 * Repaint or Changed before checking.
 */
#include "platform/chart/chart_view.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/chart/feed.h"
#include "platform/chart/looks.h"
#include "platform/chart/output.h"
#include "platform/db/table.h"
#include "tests/platform/chart/chart_fixture.h"

using namespace chart;

namespace {

class ViewTest : public charttest::ChartTest {
protected:
  void SetUp() override {
    ChartTest::SetUp();
    MakeDailyTable();
    MakeResultTable();
  }

  // Live weight of runs 7 and 8 against age, each series fed from its run's rows.
  Chart Weights() {
    Chart c;
    c.title = "Live weight";
    c.background = colors::White;
    db::Table g1("pxwreports", "g1.db");
    g1.Open();
    int run = 7;
    for (Color col : {colors::Red, colors::Blue}) {
      Series s;
      s.title = "run " + std::to_string(run);
      s.color = col;
      s.pointer.visible = true;
      s.handCursor = true;
      s.dataSource = "g1";
      s.xValues = "raged";
      s.yValues = "lwt_1";
      // Equal bounds keep just this run's rows. The range has to be set before RefreshSeries reads
      // the table, or the series would pick up the other run's rows.
      g1.SetRange({int64_t(run)}, {int64_t(run)});
      RefreshSeries(s, g1);
      c.series.push_back(s);
      ++run;
    }
    c.leftAxis.title = "Live weight (kg)";
    c.bottomAxis.title = "Age (d)";
    return c;
  }

  // One bar series per run over three result fields.
  Chart Results(SeriesKind kind, MultiBar mode) {
    Chart c;
    db::Table runs("pxwreports", "tvruns.db");
    runs.Open();
    for (int run : {1, 2}) {
      Series s;
      s.kind = kind;
      s.multiBar = mode;
      s.color = run == 1 ? colors::Red : colors::Green;
      s.dataSource = "tvruns" + std::to_string(run);
      // Each field becomes one point, in this order: point 0 is Profit, 1 is Sows, 2 is Feed.
      s.yValues = "Profit;Sows;Feed";
      runs.SetRange({int64_t(run)}, {int64_t(run)});
      RefreshSeries(s, runs);
      c.series.push_back(s);
    }
    return c;
  }

  static void Show(ChartView& view) {
    view.resize(800, 500);
    view.show();
    // Until the queued show and resize events are handled, the plot area is not final.
    QApplication::processEvents();
  }

  // The plot area in the view's coordinates.
  static QRectF PlotArea(ChartView& view) {
    // The chart's own coordinates go through the scene to the view. mapFromScene rounds to whole
    // pixels, so position checks need a small tolerance.
    QRectF pa = view.chart()->plotArea();
    return QRectF(view.mapFromScene(view.chart()->mapToScene(pa.topLeft())),
                  view.mapFromScene(view.chart()->mapToScene(pa.bottomRight())));
  }
};

TEST_F(ViewTest, PointsAreDrawnWhereTheirValuesLieInTableOrder) {
  ChartView view;
  view.SetDoc(Weights());
  Show(view);
  QRectF pa = PlotArea(view);
  // Run 7: ages 70, 71, 69, 72 in row order; the axis spans 69 to 72 and 24 to 27 kg.
  std::optional<QPointF> p[4];
  for (int i = 0; i < 4; ++i) {
    p[i] = view.PointPosition(0, i);
    ASSERT_TRUE(p[i]) << i;
  }
  EXPECT_NEAR(p[2]->x(), pa.left(), 1.5) << "the youngest row is the third";
  EXPECT_NEAR(p[3]->x(), pa.right(), 1.5);
  // Age 70 lies (70 - 69) / (72 - 69) = 1/3 of the way along the axis.
  EXPECT_NEAR(p[0]->x(), pa.left() + pa.width() / 3, 1.5);
  EXPECT_NEAR(p[3]->y(), pa.top(), 1.5) << "27 kg, the heaviest";
  // Point numbers count rows, not drawn points: the row after the missing weight is still point 2.
  EXPECT_FALSE(view.PointPosition(1, 1)) << "a row without a weight draws no point";
  EXPECT_TRUE(view.PointPosition(1, 2));
}

TEST_F(ViewTest, ClicksReportTheSeriesAndPointOrTheBackground) {
  ChartView view;
  view.SetDoc(Weights());
  Show(view);
  QSignalSpy series(&view, &ChartView::seriesClicked);
  QSignalSpy background(&view, &ChartView::backgroundClicked);

  QPoint at = view.PointPosition(1, 2)->toPoint();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at + QPoint(1, 1));
  ASSERT_EQ(series.count(), 1);
  EXPECT_EQ(series[0][0].toInt(), 1);
  EXPECT_EQ(series[0][1].toInt(), 2);

  QRectF pa = PlotArea(view);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(int(pa.left()) + 5, int(pa.top()) + 5));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(series.count(), 1);
  // One click fell inside the plot area away from the points, one in the outer margin. A total of
  // two also shows that the click on the point did not report the background as well.
  EXPECT_EQ(background.count(), 2);

  QMouseEvent over(QEvent::MouseMove, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // sendEvent returns after the handler has run, so the cursor can be read at once. The hand comes
  // from handCursor, which Weights sets.
  QApplication::sendEvent(view.viewport(), &over);
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
}

// Pixels of the marks' box colour in the view's picture.
int MarkPixels(ChartView& view) {
  QImage shot = view.grab().toImage();
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixel(x, y) == qRgb(255, 255, 225)) ++n;
  return n;
}

TEST_F(ViewTest, HooksChooseMarksAndPointersPerPoint) {
  ChartView view;
  Chart c = Weights();
  c.series[0].marksVisible = true;
  view.SetDoc(c);
  int clicked = -1, styles = 0;
  std::vector<std::string> texts;
  // The hook receives the proposed text, and emptying it suppresses the mark. clicked is captured
  // by reference: -1 matches no point and hides every mark, and 0 brings back point 0's at the
  // next Repaint.
  view.Events.OnGetMarkText = [&](int s, int p, std::string& text) {
    if (s == 0 && p == 0) texts.push_back(text);
    if (p != clicked) text.clear();
  };
  view.Events.OnGetPointerStyle = [&](int, int p, PointerStyle& style) {
    ++styles;
    if (p % 2) style = PointerStyle::SmallDot;
  };
  Show(view);
  view.Repaint();
  // Run 8 draws two points, its row without a weight never reaching the hook. The count covers
  // Show and Repaint together.
  EXPECT_EQ(styles, 4 + 2) << "every point drawn, once";
  EXPECT_EQ(MarkPixels(view), 0);
  clicked = 0;
  view.Repaint();
  EXPECT_GT(MarkPixels(view), 50);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "25") << "the proposal is the value";
  charttest::SavePicture(view, "line-chart-with-mark");

  // This changes the view's own chart. After the Repaint, a series number past the end yields no
  // position.
  view.Doc().series.pop_back();
  view.Repaint();
  EXPECT_FALSE(view.PointPosition(1, 0)) << "a repaint after a series went draws the chart anew";
}

TEST_F(ViewTest, BarModesPlaceEachBar) {
  struct Case {
    MultiBar mode;
    double top;               // the value axis' maximum
    double centre0, centre1;  // the two runs' first bars, by value
    bool sideBySide;
  };
  // Run 1's Profit is 1200 and run 2's 900, so run 1 takes 1200 / 2100 = 57.14 % of the stack. A
  // bar's centre is its base plus half its height: stacked, run 2's is 1200 + 450 = 1650; as
  // shares, 57.14 + 42.86 / 2 = 78.57.
  const double share = 1200.0 / 2100 * 100;
  const Case cases[] = {{MultiBar::Side, 1200, 600, 450, true},
                        {MultiBar::None, 1200, 600, 450, false},
                        {MultiBar::Stacked, 2100, 600, 1650, false},
                        {MultiBar::Stacked100, 100, share / 2, share + (100 - share) / 2, false}};
  for (const Case& c : cases) {
    ChartView view;
    view.SetDoc(Results(SeriesKind::Bar, c.mode));
    Show(view);
    QRectF pa = PlotArea(view);
    // Turns a pixel back into an axis value. Screen y grows downwards, so height is measured up
    // from the bottom edge, taken as 0: halfway up a 0 to 1200 axis gives 600.
    auto value = [&](QPointF p) { return (pa.bottom() - p.y()) / pa.height() * c.top; };
    QPointF b0 = *view.PointPosition(0, 0), b1 = *view.PointPosition(1, 0);
    EXPECT_NEAR(value(b0), c.centre0, c.top * 0.01) << int(c.mode);
    EXPECT_NEAR(value(b1), c.centre1, c.top * 0.01) << int(c.mode);
    if (c.sideBySide) {
      EXPECT_LT(b0.x(), b1.x() - 10) << int(c.mode);
    } else {
      EXPECT_NEAR(b0.x(), b1.x(), 1) << int(c.mode);
    }
    // With MultiBar::None both bars share one place, and run 1's, reaching 1200, also covers run
    // 2's centre at 450; the later series must win the hit.
    EXPECT_EQ(view.HitTest(b1).series, 1) << int(c.mode);
    EXPECT_EQ(view.HitTest(b1).point, 0) << int(c.mode);
  }

  ChartView sideways;
  sideways.SetDoc(Results(SeriesKind::HorizBar, MultiBar::Side));
  Show(sideways);
  QPointF profit = *sideways.PointPosition(0, 0), feed = *sideways.PointPosition(0, 2);
  EXPECT_GT(profit.x(), feed.x()) << "values run along the bottom";
  EXPECT_GT(profit.y(), feed.y()) << "the first field at the bottom";
  charttest::SavePicture(sideways, "horizontal-bars");
}

TEST_F(ViewTest, CategoryLabelsAndLegendEntriesComeFromTheHooks) {
  ChartView view;
  Chart c = Results(SeriesKind::Bar, MultiBar::Side);
  c.bottomAxis.labelsMultiLine = true;
  c.bottomAxis.labelsFont.bold = true;
  c.legend.position = LegendPosition::Top;
  view.SetDoc(c);
  view.Events.OnGetAxisLabel = [](AxisId axis, int, int, std::string& text) {
    EXPECT_EQ(axis, AxisId::Bottom);
    if (text == "Profit") text = "Profit per sow & year";
  };
  view.Events.OnGetLegendText = [](int s, std::string& text) { text = "RUN-" + std::to_string(s + 1); };
  // SetDoc took the chart before the hooks were set, so the labels and legend have to be built
  // again.
  view.Changed();
  Show(view);
  auto* axis = qobject_cast<QCategoryAxis*>(view.chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  // Multi-line labels break at each space, so five words give five lines. The markup makes the
  // label rich text, hence the escaped ampersand; single words stay plain.
  EXPECT_EQ(axis->categoriesLabels(),
            (QStringList{"<center>Profit<br>per<br>sow<br>&amp;<br>year</center>", "Sows", "Feed"}));
  auto markers = view.chart()->legend()->markers();
  ASSERT_EQ(markers.size(), 2);
  EXPECT_EQ(markers[1]->label(), "RUN-2");
  charttest::SavePicture(view, "bar-chart");

  Chart repeated;
  Series s;
  s.kind = SeriesKind::Bar;
  // QCategoryAxis accepts a label only once, so a second "A" appended as it stands would be
  // dropped, leaving two categories for three points.
  s.points = {{0, 1, "A", false}, {1, 2, "A", false}, {2, 3, "B", false}};
  repeated.series = {s};
  view.SetDoc(repeated);
  axis = qobject_cast<QCategoryAxis*>(view.chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->count(), 3) << "a label shown twice is two categories";
}

// The largest difference between the colour channels of any pixel.
int Tint(const QImage& image) {
  // Grey has equal channels and gives 0, pure red gives 255; a small maximum means no pixel shows
  // colour.
  int most = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QRgb p = image.pixel(x, y);
      most = std::max(
          {most, std::abs(qRed(p) - qGreen(p)), std::abs(qGreen(p) - qBlue(p)), std::abs(qRed(p) - qBlue(p))});
    }
  return most;
}

QImage Picture(const Chart& c) {
  QImage image(640, 400, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, which could count as tint wherever Paint draws nothing.
  image.fill(Qt::white);
  QPainter p(&image);
  Paint(p, QRectF(0, 0, 640, 400), c);
  return image;
}

TEST_F(ViewTest, TheGreyscaleCopyPrintsWithoutColourWhileTheScreenKeepsIt) {
  ChartView view;
  view.SetDoc(Weights());
  Chart bars = Results(SeriesKind::Bar, MultiBar::Side);
  EXPECT_GT(Tint(Picture(view.Doc())), 100);
  EXPECT_LE(Tint(Picture(GreyscaleCopy(view.Doc(), PrintLook::Line))), 2);
  EXPECT_LE(Tint(Picture(GreyscaleCopy(bars, PrintLook::Bar))), 2);

  RecordingPrintPreview preview(home.folder("previews").string());
  // The scope directs ShowPrintPreview to the recorder, so it has to exist before the call.
  PrintPreviewScope scope(preview);
  ShowPrintPreview(GreyscaleCopy(view.Doc(), PrintLook::Line), view.Events, &view);
  ASSERT_EQ(preview.Previews().size(), 1u);
  EXPECT_EQ(preview.Previews()[0].chart.series[0].color, colors::Silver);
  EXPECT_EQ(preview.Previews()[0].owner, &view);
  EXPECT_EQ(view.Doc().series[0].color, colors::Red);
  EXPECT_TRUE(std::filesystem::exists(preview.Previews()[0].pdf));
}

// Reads every byte, white space included. A file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ViewTest, RendersToAPictureAndToAOnePagePdf) {
  Chart c = Weights();
  std::string png = charttest::OutputFile("weights.png"), pdf = charttest::OutputFile("weights.pdf");
  RenderToImage(c, png, QSize(640, 480));
  QImage back(QString::fromStdString(png));
  EXPECT_EQ(back.size(), QSize(640, 480));
  EXPECT_GT(Tint(back), 100) << "the lines are drawn";

  RenderToPdf(GreyscaleCopy(c, PrintLook::Line), pdf);
  std::string text = FileText(pdf);
  // Searching backwards from position 0 can match only at the very start of the file.
  EXPECT_EQ(text.rfind("%PDF", 0), 0u);
  EXPECT_NE(text.find("/Count 1"), std::string::npos);

  EXPECT_THROW(RenderToImage(c, data + "/no/such/folder/x.png"), rtl::EInOutError);
  EXPECT_THROW(RenderToPdf(c, data + "/no/such/folder/x.pdf"), rtl::EInOutError);
}

TEST_F(ViewTest, AnEmptyChartAndHiddenSeriesDrawNothingToHit) {
  ChartView view;
  Show(view);
  EXPECT_EQ(view.HitTest(QPointF(400, 250)).series, -1);
  Chart c = Weights();
  c.series[0].visible = false;
  view.SetDoc(c);
  QApplication::processEvents();
  EXPECT_FALSE(view.PointPosition(0, 0));
  // Hiding series 0 renumbers nothing: the second series is still 1.
  EXPECT_TRUE(view.PointPosition(1, 0));
}

}  // namespace
