// Graphs of real runs: two demo grower runs that differ (the demo grower, and the grower fed its first
// diet throughout) chosen on "Select Simulations", their live weight and daily gain drawn on "Edit
// Graph" point for point as g1 holds them, the graph kept, reopened, pictured and printed; with
// AutoGraph on, a third run joins every stored graph.

#include <QTest>

#include "platform/chart/looks.h"
#include "tests/frontend/results/graph_fixture.h"

namespace graphtest {
namespace {

// Starts the model on the demo grower and compares what the graph screens draw, store and print
// with the rows g1 holds for the same runs. RunGrower yields run numbers, ChooseRuns turns them
// into comparison entries, and the inherited MakeSeries picks a series by such an entry, not by
// run number. Rows then reads g1 by run number, so each test keeps both numbers in step.
// FeedOneDiet has to come between two runs for their data to differ.
class GraphRunsTest : public GraphTest {
protected:
  // The new run is recognised by the autoincrement counter of simulations.db: if it stood at 7
  // before the model ran, it must stand at 8 afterwards. A failed run is reported but a number is
  // still returned, since a fatal assertion cannot be used in a function that returns a value.
  int64_t RunGrower() {
    const int64_t before = db::LastAutoIncValue("pxwdata", "simulations.db");
    const process::Result r = shell::RunGrowthModel(*dm);
    EXPECT_EQ(r.exitCode, 0);
    const int64_t run = db::LastAutoIncValue("pxwdata", "simulations.db");
    EXPECT_EQ(run, before + 1);
    return run;
  }
  // Every feeding period of the demo grower given its first diet.
  static void FeedOneDiet() {
    db::Table feed("pxwdata", "gfeed.db");
    feed.Open();
    ASSERT_TRUE(feed.Locate("DSNUM", {db::Variant(int64_t{mainwintest::kDemoGrower})}));
    const std::string diet = feed.FieldByName("DIETCODE").AsString();
    const db::Variant pxdiet = feed.FieldByName("PXDietNum").Value();
    // Counted before each row is overwritten; zero would mean the feeding was uniform already and
    // the second run would repeat the first.
    int changed = 0;
    for (feed.First(); !feed.Eof(); feed.Next()) {
      if (feed.FieldByName("DSNUM").AsInteger() != mainwintest::kDemoGrower) continue;
      if (feed.FieldByName("DIETCODE").AsString() != diet) ++changed;
      feed.Edit();
      // Code and number are written together, both from the row Locate found, so that they keep
      // naming the same diet.
      feed.FieldByName("DIETCODE").SetAsString(diet);
      feed.FieldByName("PXDietNum").SetValue(pxdiet);
      feed.Post();
    }
    ASSERT_GT(changed, 0);  // the demo grower is fed more than one diet
  }
  // The g1 rows of a run in table order: (raged, field).
  static std::vector<std::pair<double, double>> Rows(int64_t simnum, const char* field) {
    db::Table g1("pxwreports", "g1");
    g1.Open();
    // The same run as lower and upper bound leaves just its rows; this relies on simnum leading
    // the index in use.
    g1.SetRange({db::Variant(simnum)}, {db::Variant(simnum)});
    std::vector<std::pair<double, double>> out;
    for (g1.First(); !g1.Eof(); g1.Next())
      out.emplace_back(g1.FieldByName("raged").AsFloat(), g1.FieldByName(field).AsFloat());
    return out;
  }
  static void ExpectPoints(const chart::Series& s, const std::vector<std::pair<double, double>>& rows) {
    // The sizes are compared first and fatally, so the loop cannot index past the shorter list.
    ASSERT_EQ(s.points.size(), rows.size()) << s.title;
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_DOUBLE_EQ(s.points[i].x, rows[i].first) << s.title << " point " << i;
      ASSERT_DOUBLE_EQ(s.points[i].y, rows[i].second) << s.title << " point " << i;
    }
  }
  // Both runs chosen on the selection screen; their comparison entries.
  std::vector<int64_t> ChooseRuns(const std::vector<int64_t>& runs) {
    window->OpenScreen("TSelSimForGraphfm");
    auto* sel = Screen<results::TSelSimForGraphfm>("TSelSimForGraphfm");
    EXPECT_NE(sel, nullptr);
    if (!sel) return {};
    std::vector<int64_t> entries;
    for (int64_t run : runs) {
      sel->DBNavigator1->Click(ui::TDBNavigator::nbInsert);
      sel->List().FieldByName("SimNum").SetAsInteger(run);
      sel->List().Post();
      // Read after Post, when the entry is stored. The result runs parallel to the argument:
      // entries[i] belongs to runs[i].
      entries.push_back(sel->List().FieldByName("CompareNum").AsInteger());
    }
    // Holds only if the comparison list was empty when the screen opened.
    EXPECT_EQ(sel->CompareGrid->Model().rowCount(), int(runs.size()));
    Picture(window.get(), "select_simulations");
    EXPECT_TRUE(sel->CheckComparisonLinks());
    CloseScreen("TSelSimForGraphfm");
    return entries;
  }
};

TEST_F(GraphRunsTest, TwoRunsAreDrawnAsG1HoldsThemKeptReopenedPicturedAndPrinted) {
  const int64_t run1 = RunGrower();
  FeedOneDiet();
  const int64_t run2 = RunGrower();
  ASSERT_NE(Rows(run1, "lwt_1"), Rows(run2, "lwt_1"));  // the runs differ
  const std::vector<int64_t> entries = ChooseRuns({run1, run2});
  ASSERT_EQ(entries.size(), 2u);

  window->UpdateCommands();
  ASSERT_TRUE(Item("pxGraphsEdit")->isEnabled());
  Trigger("pxGraphsEdit");
  auto* e = Screen<results::TEditGraphfm>("TEditGraphfm");
  ASSERT_NE(e, nullptr);
  NewGraph(*e, "Growth");
  struct Wanted {
    int entry;
    const char* y;
    int64_t run;
  };
  // Here entry is an index into entries, not a CompareNum: {1, "lwt_1", run2} is picked as
  // entries[1] and checked against the g1 rows of run2.
  const Wanted wanted[] = {{0, "lwt_1", run1}, {0, "lwtgn_1", run1}, {1, "lwt_1", run2}, {1, "lwtgn_1", run2}};
  // The new graph brings its first series row, so only i = 1 to 3 insert one. MakeSeries picks X
  // on the first row alone, yet check expects raged on all four.
  for (size_t i = 0; i < std::size(wanted); ++i)
    MakeSeries(*e, entries[size_t(wanted[i].entry)], "g1.db", "raged", wanted[i].y, i > 0);
  PostGraph(*e);
  ASSERT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());

  const auto check = [&](const chart::Chart& c) {
    ASSERT_EQ(c.series.size(), std::size(wanted));
    for (size_t i = 0; i < std::size(wanted); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(c.series[i].dataSource, "g1");
      EXPECT_EQ(c.series[i].xValues, "raged");
      EXPECT_EQ(c.series[i].yValues, wanted[i].y);
      ExpectPoints(c.series[i], Rows(wanted[i].run, wanted[i].y));
    }
  };
  check(e->Chart->Doc());
  const Stored stored = StoredGraph("Growth");
  // Slots follow the series order and hold comparison numbers: series 0 and 1 use entries[0],
  // series 2 and 3 use entries[1], and slot 4, past the last series, stays 0.
  EXPECT_EQ(stored.slotNums[0], entries[0]);
  EXPECT_EQ(stored.slotNums[2], entries[1]);
  EXPECT_EQ(stored.slotNums[4], 0);
  QCoreApplication::processEvents();
  Picture(e, "edit_graph");

  CloseScreen("TEditGraphfm");
  // Closing deleted the old screen, so e must be fetched anew before it is used again.
  e = OpenEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GraphTbl.FieldByName("Description").AsString(), "Growth");
  check(e->Chart->Doc());
  EXPECT_EQ(e->SeriesTbl.RecordCount(), 4);
  // A series' title names its run and its Y.
  EXPECT_NE(e->Chart->Doc().series[1].title.find("GROWER on "), std::string::npos);
  EXPECT_NE(e->Chart->Doc().series[1].title.find("lwtgn_1"), std::string::npos);

  const std::string dir = OutputDir();
  chart::RenderToImage(e->Chart->Doc(), dir + "/growth_chart.png", QSize(800, 600), e->Chart->Events);
  EXPECT_TRUE(std::filesystem::file_size(dir + "/growth_chart.png") > 0);
  chart::RecordingPrintPreview preview(dir + "/growth");
  // Has to be in place before the print button is clicked, so that the printouts land in preview,
  // which is declared first and therefore outlives the scope.
  chart::PrintPreviewScope scope(preview);
  // Colour on screen and printer, then the printer in greyscale.
  SetSetup("ColorGraphOnScreen", db::Variant(true));
  SetSetup("ColorGraphPrintOut", db::Variant(true));
  e->PrintBtn->click();
  SetSetup("ColorGraphPrintOut", db::Variant(false));
  e->PrintBtn->click();
  ASSERT_EQ(preview.Previews().size(), 2u);
  for (const auto& p : preview.Previews()) {
    EXPECT_EQ(p.chart.title, "Growth");
    EXPECT_GT(std::filesystem::file_size(p.pdf), 0u);
  }
  // Preview 0 was made with colour printing on and keeps the screen's colour; preview 1 must match
  // the greyscale copy series by series.
  EXPECT_EQ(preview.Previews()[0].chart.series[0].color, e->Chart->Doc().series[0].color);
  const chart::Chart grey = chart::GreyscaleCopy(e->Chart->Doc(), chart::PrintLook::Line);
  for (size_t i = 0; i < grey.series.size(); ++i)
    EXPECT_EQ(preview.Previews()[1].chart.series[i].color, grey.series[i].color);
  // The printouts carry the graph's name as title, but printing must not leave it on the chart on
  // screen.
  EXPECT_TRUE(e->Chart->Doc().title.empty());
}

TEST_F(GraphRunsTest, WithAutoGraphANewRunJoinsEveryStoredGraphAndLeavesTheNewList) {
  const int64_t run1 = RunGrower();
  const int64_t run2 = RunGrower();
  const std::vector<int64_t> entries = ChooseRuns({run1, run2});
  auto* e = OpenEditor();
  ASSERT_NE(e, nullptr);
  NewGraph(*e, "Weights");
  MakeSeries(*e, entries[0], "g1.db", "raged", "lwt_1", false);
  MakeSeries(*e, entries[1], "g1.db", "raged", "lwt_1", true);
  PostGraph(*e);

  SetSetup("AutoGraph", db::Variant(true));
  // SetSetup writes through a table object of its own, so the data module's open table is
  // refreshed to pick up the new value.
  dm->pxSetupTbl.Refresh();
  const int64_t run3 = RunGrower();
  const int64_t entry3 = List(run3);
  ASSERT_TRUE(graph->HasNewSimulations());
  e->FormActivate();  // a later activation
  // The second call must add nothing: two series plus run3 make three, and a repeated join would
  // make four.
  e->FormActivate();

  const Stored stored = StoredGraph("Weights");
  ASSERT_EQ(stored.chart.series.size(), 3u);
  // The grower's feed is unchanged between these runs, so the slot, not the curve, tells that the
  // third series belongs to run3.
  EXPECT_EQ(stored.slotNums[2], entry3);
  EXPECT_EQ(stored.chart.series[2].yValues, "lwt_1");
  EXPECT_EQ(e->Chart->Doc().series.size(), 3u);
  EXPECT_EQ(e->Chart->Doc().series[2].points.size(), Rows(run3, "lwt_1").size());
  EXPECT_FALSE(graph->HasNewSimulations());
}

}  // namespace
}  // namespace graphtest
