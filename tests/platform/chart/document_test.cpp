#include "platform/chart/document.h"

#include <gtest/gtest.h>

#include "database/schema.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "tests/platform/chart/chart_fixture.h"

using namespace chart;

namespace {

Chart RichChart() {
  Chart c;
  c.title = "Live weight & gain";
  c.titleFont = {"DejaVu Sans", 12, true, true, colors::Navy};
  c.tag = 3;
  c.background = colors::White;
  c.margins = {1, 2, 3, 9};
  c.legend = {true, LegendPosition::Top, {"", 9, true, false, colors::Maroon}};
  c.leftAxis.SetAutomatic(false);
  c.leftAxis.SetMinMax(10, 120);
  c.leftAxis.SetIncrement(10);
  c.leftAxis.title = "Live weight (kg)";
  c.leftAxis.titleFont.color = colors::Blue;
  c.bottomAxis.SetAutoMaximum(false);
  c.bottomAxis.SetMaximum(180);
  c.bottomAxis.labelsMultiLine = true;
  c.bottomAxis.labelsFont.size = 11;
  c.bottomAxis.visible = false;

  Series line;
  line.title = "GROWER on 01/02/2026 Live weight";
  line.color = colors::Silver;
  line.pointer = {true, PointerStyle::DownTriangle, 2, 3, colors::Black};
  line.marksVisible = true;
  line.handCursor = true;
  line.dataSource = "g1";
  line.xValues = "raged";
  line.yValues = "lwt_1";
  line.points = {{1, 2, "", false}};
  Series bars;
  bars.kind = SeriesKind::HorizBar;
  bars.fill = FillStyle::DiagonalCross;
  bars.multiBar = MultiBar::Stacked100;
  bars.visible = false;
  bars.dataSource = "tvruns12";
  bars.yValues = "Profit;Sows;Feed";
  bars.xLabels = "Code";
  c.series = {line, bars};
  return c;
}

class DocumentTest : public charttest::ChartTest {};

TEST_F(DocumentTest, AChartRoundTripsThroughTheGraphTablesBlobField) {
  const database::TableDef* graph = database::FindTable("pxwdata", "graph");
  ASSERT_NE(graph, nullptr);
  db::CreateTable("pxwdata", "graph.db", graph->fields, graph->indexes, false);
  Chart original = RichChart();
  {
    db::Table t("pxwdata", "graph.db");
    t.Open();
    t.Append();
    t.FieldByName("Description").SetAsString("Weights");
    SaveChartToField(original, t.FieldByName("Chart"));
    t.Post();
  }
  db::Table t("pxwdata", "graph.db");
  t.Open();
  ASSERT_EQ(t.RecordCount(), 1);
  Chart back = LoadChartFromField(t.FieldByName("Chart"));

  EXPECT_EQ(SaveChart(back), SaveChart(original));
  ASSERT_EQ(back.series.size(), 2u);
  EXPECT_EQ(back.title, "Live weight & gain");
  EXPECT_EQ(back.tag, 3);
  EXPECT_FALSE(back.leftAxis.automatic);
  EXPECT_EQ(back.leftAxis.maximum, 120);
  EXPECT_TRUE(back.bottomAxis.MaximumFixed());
  EXPECT_FALSE(back.bottomAxis.MinimumFixed());
  EXPECT_EQ(back.series[0].pointer.style, PointerStyle::DownTriangle);
  EXPECT_EQ(back.series[0].pointer.pen, colors::Black);
  EXPECT_EQ(back.series[0].color, colors::Silver);
  EXPECT_EQ(back.series[0].yValues, "lwt_1");
  EXPECT_TRUE(back.series[0].points.empty()) << "points are read again from the data, never stored";
  EXPECT_EQ(back.series[1].kind, SeriesKind::HorizBar);
  EXPECT_EQ(back.series[1].multiBar, MultiBar::Stacked100);
  EXPECT_EQ(back.series[1].yValues, "Profit;Sows;Feed");
  EXPECT_FALSE(back.series[1].pointer.pen.has_value());
}

TEST_F(DocumentTest, AnEmptyFieldIsAChartNeverSaved) {
  const database::TableDef* graph = database::FindTable("pxwdata", "graph");
  db::CreateTable("pxwdata", "graph.db", graph->fields, graph->indexes, false);
  db::Table t("pxwdata", "graph.db");
  t.Open();
  t.Append();
  t.FieldByName("Description").SetAsString("Never saved");
  t.Post();
  Chart c = LoadChartFromField(t.FieldByName("Chart"));
  EXPECT_TRUE(c.series.empty());
  EXPECT_TRUE(c.leftAxis.automatic);
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(Document, DocumentsThatAreNotOursOrAreDamagedAreRefusedWithAMessage) {
  const std::string good = SaveChart(RichChart());
  std::string many = R"({"format":"porvex-chart","version":1,"series":[)";
  for (int i = 0; i < 257; ++i) many += std::string(i ? "," : "") + R"({"kind":"line"})";
  many += "]}";
  struct Case {
    const char* what;
    std::string document;
    const char* message;
  };
  const Case cases[] = {
      {"an old binary chart stream",
       std::string("\x00\x0b"
                   "CHARTSTREAM\x01\x02\xff",
                   16),
       "not a Porvex chart document"},
      {"another program's JSON", R"({"format":"other","version":1})", "not a Porvex chart document"},
      {"a truncated document", good.substr(0, good.size() / 2), "damaged or cut short"},
      {"an oversized document", "{" + std::string(kMaxChartBytes, ' ') + "}", "more than the 1048576"},
      {"an unknown series kind", Replace(good, R"("kind":"line")", R"("kind":"pie")"), R"(series[0].kind is "pie")"},
      {"a series without kind", R"({"format":"porvex-chart","version":1,"series":[{"title":"x"}]})",
       "series[0].kind is missing"},
      {"a newer version", Replace(good, R"("version":1)", R"("version":2)"), "newer than the version 1"},
      {"no version", R"({"format":"porvex-chart"})", "version is missing"},
      {"an unknown key", R"({"format":"porvex-chart","version":1,"onLoad":"start"})", "onLoad is not a known key"},
      {"a value of the wrong type", Replace(good, R"("tag":3)", R"("tag":"3")"), "tag must be a number"},
      {"a colour that is not one", Replace(good, R"("color":"#c0c0c0")", R"("color":"silver")"),
       R"(series[0].color is "silver")"},
      {"an unknown pointer style", Replace(good, R"("style":"downTriangle")", R"("style":"heart")"),
       "series[0].pointer.style"},
      {"a pointer out of range", Replace(good, R"("horizSize":2)", R"("horizSize":5000)"),
       "series[0].pointer.horizSize must lie between 0 and 50"},
      {"fixed limits crossed", Replace(good, R"("maximum":120)", R"("maximum":5)"),
       "axes.left has its maximum below its minimum"},
      {"too many series", many, "257 series"},
  };
  for (const Case& c : cases) {
    try {
      LoadChart(c.document);
      ADD_FAILURE() << c.what << " was read";
    } catch (const EChartLoadError& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.what << ": " << e.Message();
      EXPECT_EQ(e.Message().rfind("The stored chart cannot be read: ", 0), 0u) << c.what;
    }
  }
}

}  // namespace
