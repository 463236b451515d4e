#include "platform/chart/feed.h"

#include <gtest/gtest.h>

#include "platform/db/table.h"
#include "tests/platform/chart/chart_fixture.h"

using namespace chart;

namespace {

class FeedTest : public charttest::ChartTest {
protected:
  void SetUp() override {
    ChartTest::SetUp();
    MakeDailyTable();
    MakeResultTable();
  }
};

Series DailySeries(const char* y) {
  Series s;
  s.dataSource = "g1";
  s.xValues = "raged";
  s.yValues = y;
  return s;
}

TEST_F(FeedTest, OnePointPerRowOfTheRestrictedTableInTableOrder) {
  db::Table g1("pxwreports", "g1.db");
  g1.Open();
  for (int run : {7, 8}) {
    g1.SetRange({int64_t(run)}, {int64_t(run)});
    Series s = DailySeries("lwt_1");
    RefreshSeries(s, g1);
    std::vector<charttest::DayRow> rows;
    for (const auto& r : charttest::kDays)
      if (r.simnum == run) rows.push_back(r);
    ASSERT_EQ(s.points.size(), rows.size()) << run;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(s.points[i].x, rows[i].age) << run << " row " << i;
      EXPECT_EQ(s.points[i].null, !rows[i].hasLwt) << run << " row " << i;
      if (rows[i].hasLwt) {
        EXPECT_EQ(s.points[i].y, rows[i].lwt) << run << " row " << i;
      }
    }
    g1.CancelRange();
  }
}

TEST_F(FeedTest, TheDatasetKeepsItsRowAndAFilteredViewFeedsTheSame) {
  db::Table g1("pxwreports", "g1.db");
  g1.Open();
  g1.SetFilter("[SimNum] = 7");
  g1.SetFiltered(true);
  g1.Next();
  g1.Next();
  int events = 0;
  g1.AfterScroll = [&](db::Dataset&) { ++events; };
  Series s = DailySeries("lwtgn_1");
  s.xLabels = "RRNDAY";
  RefreshSeries(s, g1);
  EXPECT_EQ(g1.RecNo(), 3);
  EXPECT_EQ(events, 0);
  ASSERT_EQ(s.points.size(), 4u);
  EXPECT_EQ(s.points[2].x, 69);
  EXPECT_EQ(s.points[2].y, 0.70);
  EXPECT_EQ(s.points[2].label, "3");
}

TEST_F(FeedTest, ABarSeriesWithoutXReadsOneBarPerListedField) {
  db::Table runs("pxwreports", "tvruns.db");
  runs.Open();
  runs.SetRange({int64_t(2)}, {int64_t(2)});
  Series s;
  s.kind = SeriesKind::Bar;
  s.dataSource = "tvruns2";
  s.yValues = "Profit; Feed";
  RefreshSeries(s, runs);
  ASSERT_EQ(s.points.size(), 2u);
  EXPECT_EQ(s.points[0].label, "Profit");
  EXPECT_EQ(s.points[0].y, 900);
  EXPECT_EQ(s.points[1].label, "Feed");
  EXPECT_EQ(s.points[1].y, 250);
  EXPECT_EQ(s.points[1].x, 1);

  s.yValues = "Sows";
  RefreshSeries(s, runs);
  ASSERT_EQ(s.points.size(), 1u);
  EXPECT_EQ(s.points[0].label, "Sows");
}

TEST_F(FeedTest, AMissingFieldIsRefusedAndTheSeriesKeepsItsPoints) {
  db::Table g1("pxwreports", "g1.db");
  g1.Open();
  Series s = DailySeries("lwt_1");
  RefreshSeries(s, g1);
  ASSERT_EQ(s.points.size(), 7u);
  const char* sources[][3] = {{"raged", "backfat", ""}, {"age", "lwt_1", ""}, {"raged", "lwt_1", "Label"}};
  for (const auto& src : sources) {
    Series t = s;
    t.xValues = src[0];
    t.yValues = src[1];
    t.xLabels = src[2];
    EXPECT_THROW(RefreshSeries(t, g1), EChartError) << src[0] << " " << src[1];
    EXPECT_EQ(t.points.size(), 7u);
  }
  db::Table closed("pxwreports", "g1.db");
  RefreshSeries(s, closed);
  EXPECT_TRUE(s.points.empty());
}

}  // namespace
