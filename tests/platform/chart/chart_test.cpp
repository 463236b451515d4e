#include "platform/chart/chart.h"

#include <gtest/gtest.h>

#include "platform/chart/looks.h"

using namespace chart;

namespace {

Chart ThreeLines() {
  Chart c;
  for (Color col : {colors::Red, colors::Green, colors::Aqua}) {
    Series s;
    s.color = col;
    s.dataSource = "g1";
    s.yValues = "lwt_1";
    s.points = {{1, 2, "", false}, {3, 4, "", false}};
    c.series.push_back(s);
  }
  return c;
}

TEST(ChartOps, ACloneIsAppendedWithEveryPropertyAndPoint) {
  Chart c = ThreeLines();
  c.series[1].title = "second";
  c.series[1].pointer.style = PointerStyle::Star;
  EXPECT_EQ(c.CloneSeries(1), 3);
  ASSERT_EQ(c.series.size(), 4u);
  EXPECT_EQ(c.series[3].title, "second");
  EXPECT_EQ(c.series[3].color, colors::Green);
  EXPECT_EQ(c.series[3].pointer.style, PointerStyle::Star);
  EXPECT_EQ(c.series[3].points.size(), 2u);
}

TEST(ChartOps, ChangingTheTypeKeepsThePlaceAndTakesTheChartsBarMode) {
  Chart c = ThreeLines();
  c.series[0].kind = SeriesKind::Bar;
  c.series[0].multiBar = MultiBar::Stacked;
  ChangeSeriesType(c, 2, SeriesKind::HorizBar);
  EXPECT_EQ(c.series[2].kind, SeriesKind::HorizBar);
  EXPECT_EQ(c.series[2].multiBar, MultiBar::Stacked);
  EXPECT_EQ(c.series[2].color, colors::Aqua);
  EXPECT_EQ(c.series[2].points.size(), 2u);
  SetMultiBar(c, MultiBar::Stacked100);
  EXPECT_EQ(c.series[0].multiBar, MultiBar::Stacked100);
  EXPECT_EQ(c.series[2].multiBar, MultiBar::Stacked100);
  EXPECT_EQ(c.series[1].multiBar, MultiBar::Side) << "a line keeps its own";
  EXPECT_EQ(ChartMultiBar(c), MultiBar::Stacked100);
}

TEST(ChartOps, TheNextFreeColourSkipsColoursInUse) {
  Chart c = ThreeLines();
  EXPECT_EQ(NextFreeColour(c), colors::Blue);
  EXPECT_EQ(NextFreeColour(c, 0), colors::Red) << "the series' own colour counts as free";
  c.series.clear();
  for (Color col : kPalette) {
    Series s;
    s.color = col;
    c.series.push_back(s);
  }
  EXPECT_EQ(NextFreeColour(c), kPalette[0]);
}

TEST(ChartOps, StyleTextsAndFieldLists) {
  struct Case {
    const char* style;
    std::optional<SeriesKind> kind;
  };
  const Case cases[] = {{"Line", SeriesKind::Line},
                        {"area", SeriesKind::Area},
                        {"Bar", SeriesKind::Bar},
                        {"Point", SeriesKind::Point},
                        {"HorizBar", SeriesKind::HorizBar},
                        {"Pie", SeriesKind::Point},
                        {"Gantt", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(KindFromStyle(c.style), c.kind) << c.style;
  for (SeriesKind k : {SeriesKind::Line, SeriesKind::Area, SeriesKind::Point, SeriesKind::Bar, SeriesKind::HorizBar})
    EXPECT_EQ(KindFromStyle(GalleryName(k)), k);
  EXPECT_EQ(SplitFieldList(" Profit; Sows ;;Feed;"), (std::vector<std::string>{"Profit", "Sows", "Feed"}));
  EXPECT_TRUE(SplitFieldList("").empty());
}

TEST(ChartOps, AxisFlagsFollowEachOtherAndCrossedLimitsAreRefused) {
  Axis a;
  a.SetAutoMaximum(false);
  EXPECT_FALSE(a.automatic);
  EXPECT_TRUE(a.autoMinimum);
  a.SetAutoMaximum(true);
  EXPECT_TRUE(a.automatic);
  a.SetAutomatic(false);
  EXPECT_TRUE(a.MaximumFixed() && a.MinimumFixed());
  a.SetMinMax(0, 100);
  EXPECT_THROW(a.SetMaximum(-1), EChartError);
  EXPECT_THROW(a.SetMinimum(101), EChartError);
  EXPECT_THROW(a.SetMinMax(5, 4), EChartError);
  EXPECT_THROW(a.SetIncrement(-1), EChartError);
  EXPECT_EQ(a.maximum, 100);
  EXPECT_EQ(a.minimum, 0);
  a.SetAutoMinimum(true);
  a.SetMaximum(-50);  // the minimum is automatic: nothing to cross
  EXPECT_EQ(a.maximum, -50);
}

TEST(Looks, GreyLinesCycleThroughThreeGreysAndNinePointerShapes) {
  struct Case {
    int position;
    Color colour;
    PointerStyle shape;
  };
  const Case cases[] = {{1, colors::Silver, PointerStyle::Diamond},     {2, colors::Grey, PointerStyle::Triangle},
                        {3, colors::Black, PointerStyle::DownTriangle}, {4, colors::Silver, PointerStyle::Cross},
                        {9, colors::Black, PointerStyle::Rectangle},    {10, colors::Silver, PointerStyle::SmallDot}};
  for (const Case& c : cases) {
    Series s;
    s.marksVisible = true;
    SetGreyLineStyle(s, c.position);
    EXPECT_EQ(s.color, c.colour) << c.position;
    EXPECT_EQ(s.pointer.style, c.shape) << c.position;
    EXPECT_TRUE(s.pointer.visible);
    EXPECT_EQ(s.pointer.horizSize, 2);
    EXPECT_EQ(s.pointer.vertSize, 2);
    EXPECT_EQ(s.pointer.pen, colors::Black);
    EXPECT_FALSE(s.marksVisible);
  }
  Series bar;
  bar.kind = SeriesKind::Bar;
  SetGreyLineStyle(bar, 2);
  EXPECT_EQ(bar.color, colors::Grey);
  EXPECT_FALSE(bar.pointer.visible) << "a bar only takes the colour";
}

TEST(Looks, GreyBarsTakeEightFillsAndAWhiteBackground) {
  Chart c;
  for (int i = 0; i < 9; ++i) {
    Series s;
    s.kind = SeriesKind::Bar;
    c.series.push_back(s);
  }
  const FillStyle fills[] = {
      FillStyle::BackwardDiagonal, FillStyle::ForwardDiagonal, FillStyle::Cross, FillStyle::DiagonalCross,
      FillStyle::Horizontal,       FillStyle::Vertical,        FillStyle::Clear, FillStyle::Solid,
      FillStyle::BackwardDiagonal};
  for (int i = 0; i < 9; ++i) {
    SetGreyBarStyle(c, i, i + 1);
    EXPECT_EQ(c.series[size_t(i)].fill, fills[i]) << i + 1;
    EXPECT_EQ(c.series[size_t(i)].color, colors::Black);
  }
  EXPECT_EQ(c.background, colors::White);
  SetColourBarStyle(c, 0);
  EXPECT_EQ(c.series[0].fill, FillStyle::Solid);
  EXPECT_EQ(c.series[0].color, kPalette[0]);
  EXPECT_FALSE(c.background.has_value());
}

TEST(Looks, TheColourLookTakesTheNextFreeColourAndHidesPointers) {
  Chart c = ThreeLines();
  c.series[2].color = colors::Grey;
  c.series[2].pointer.visible = true;
  SetColourLineStyle(c, 2);
  EXPECT_EQ(c.series[2].color, colors::Blue);
  EXPECT_FALSE(c.series[2].pointer.visible);
}

TEST(Looks, TheGreyscaleCopyLeavesTheChartItWasMadeFrom) {
  Chart c = ThreeLines();
  c.series[1].kind = SeriesKind::Bar;
  Chart lines = GreyscaleCopy(c, PrintLook::Line);
  Chart bars = GreyscaleCopy(c, PrintLook::Bar);
  EXPECT_EQ(c.series[0].color, colors::Red);
  EXPECT_EQ(c.series[1].fill, FillStyle::Solid);
  EXPECT_EQ(lines.series[0].color, colors::Silver);
  EXPECT_EQ(lines.series[1].color, colors::Grey);
  EXPECT_EQ(lines.series[2].pointer.style, PointerStyle::DownTriangle);
  EXPECT_EQ(bars.series[1].fill, FillStyle::ForwardDiagonal);
  EXPECT_EQ(bars.series[1].color, colors::Black);
  EXPECT_EQ(bars.background, colors::White);
}

}  // namespace
