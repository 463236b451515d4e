// "Edit Graph" on small report tables of the test's own: the slots and series of stored graphs, the
// series rules (ten at most, one X for all, another report), copying graphs, axis titles, the fields a
// series may plot, unreadable stored charts, and the screen's greyscale looks.

#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>

#include "frontend/results/graphstore.h"
#include "platform/chart/looks.h"

#include "tests/frontend/results/graph_fixture.h"

namespace graphtest {
namespace {

using results::TGraphSlots;

// A chart of n line series on the report table, X raged and Y lwt_1.
chart::Chart LineChart(int n, const std::string& table = "gfx") {
  chart::Chart c;
  for (int i = 0; i < n; ++i) {
    // The series name their table and fields but carry no points; those are read from a run's rows
    // later.
    chart::Series s;
    s.title = "series " + std::to_string(i + 1);
    s.dataSource = table;
    s.xValues = "raged";
    s.yValues = "lwt_1";
    c.series.push_back(s);
  }
  return c;
}

// runA to runC are simulation numbers, by which points are read; a to c are the entries List gives
// for those runs, and these are what the slots of a graph hold.
class GraphEditorTest : public GraphTest {
protected:
  void SetUp() override {
    GraphTest::SetUp();
    runA = AddRun("RUNA");
    runB = AddRun("RUNB");
    runC = AddRun("RUNC");
    // The runs have three, two and one rows, so the number of points in a series tells whose data
    // it shows.
    MakeReportTable(
        "gfx",
        {{runA, 1, 10, 1}, {runA, 2, 11, 1.5}, {runA, 3, 13, 2}, {runB, 1, 20, 3}, {runB, 2, 22, 2}, {runC, 1, 30, 4}},
        true, "wtage");
    MakeReportTable("gfz", {{runA, 1, 5, 0.5}, {runB, 1, 6, 0.6}});
    // The false makes a table without the simnum index, for the test of points that cannot be
    // loaded.
    MakeReportTable("gfn", {{runA, 1, 5, 0.5}}, false);
    a = List(runA);
    b = List(runB);
    c = List(runC);
  }
  int64_t runA = 0, runB = 0, runC = 0, a = 0, b = 0, c = 0;
};

TEST_F(GraphEditorTest, SlotsArePackedAfterADeletedEntryAndUnmatchedSeriesAreDropped) {
  // 999 is no listed entry. The slots a, 999, b close up to a, b, 0, and the stored row is already
  // changed by opening the editor.
  StoreGraph("Packed", LineChart(3), TGraphSlots{a, 999, b});
  auto* e = OpenEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(StoredGraph("Packed").slotNums, (TGraphSlots{a, b, 0}));
  // Matched by position: series 1 and 2 stay with a and b, series 3 has slot 0 and goes.
  ASSERT_EQ(e->Chart->Doc().series.size(), 2u);
  ASSERT_EQ(e->SeriesTbl.RecordCount(), 2);
  e->SeriesTbl.First();
  EXPECT_EQ(e->SeriesTbl.FieldByName("CompareNum").AsInteger(), a);
  EXPECT_EQ(e->Chart->Doc().series[0].points.size(), 3u);  // run A's rows of gfx
  EXPECT_EQ(e->Chart->Doc().series[1].points.size(), 2u);
  EXPECT_EQ(e->SeriesTbl.FieldByName("SerNumCalc").AsInteger(), 1);
  e->SeriesTbl.Next();
  EXPECT_EQ(e->SeriesTbl.FieldByName("SerNumCalc").AsInteger(), 2);
  // A row being inserted is numbered after the stored ones, in the grid too.
  e->SeriesNavigator->Click(ui::TDBNavigator::nbInsert);
  // Two rows are stored, so the row being inserted shows 3 before it is posted.
  EXPECT_EQ(e->SeriesTbl.FieldByName("SerNumCalc").AsInteger(), 3);
  std::vector<int> shown;
  const QAbstractItemModel* rows = e->SeriesGrid->model();
  for (int r = 0; r < rows->rowCount(); ++r)
    shown.push_back(rows->index(r, e->SeriesGrid->ColumnOf("SerNumCalc")).data().toInt());
  // Sorted because only the numbers matter, not where the grid places the row being inserted.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
  // Drops the unposted row so that the editor does not close in the middle of an insert.
  e->SeriesTbl.Cancel();
}

TEST_F(GraphEditorTest, NewRunsAreAppendedWithTheirSlots) {
  results::TReportSources sources;
  sources.Open();
  struct Case {
    int series;
    bool changed;
    size_t seriesAfter;
    TGraphSlots slotsAfter;
  };
  TGraphSlots full{};
  // Ten slots 100 to 109. After one run is appended to a full chart, 100 has gone, 101 to 109 have
  // moved down one place and c takes the last.
  for (int k = 0; k < 10; ++k) full[size_t(k)] = 100 + k;
  TGraphSlots fullAfter{};
  for (int k = 0; k < 9; ++k) fullAfter[size_t(k)] = 101 + k;
  fullAfter[9] = c;
  // A full chart loses its first series, a chart of two grows to three, and a chart without series
  // is left alone and reported as unchanged.
  const Case cases[] = {{10, true, 10, fullAfter}, {2, true, 3, {100, 101, c}}, {0, false, 0, {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.series);
    chart::Chart chart = LineChart(k.series);
    TGraphSlots slotNums{};
    for (int i = 0; i < k.series; ++i) slotNums[size_t(i)] = full[size_t(i)];
    // Kept before the call, because in the full chart the second series should then stand first.
    const std::string secondTitle = k.series > 1 ? chart.series[1].title : "";
    EXPECT_EQ(results::AppendRunsToChart(chart, slotNums, {{c, runC}}, sources, {}), k.changed);
    ASSERT_EQ(chart.series.size(), k.seriesAfter);
    EXPECT_EQ(slotNums, k.slotsAfter);
    if (k.series == 10) {
      EXPECT_EQ(chart.series[0].title, secondTitle);  // the first one went
    }
    if (k.changed) {
      EXPECT_EQ(chart.series.back().points.size(), 1u);  // run C's one row
      EXPECT_EQ(chart.series.back().points[0].y, 30);
      chart::Series grey;
      // The look is chosen by position counted from 1, so the size of the list is the position of
      // the series just added.
      chart::SetGreyLineStyle(grey, int(chart.series.size()));
      EXPECT_EQ(chart.series.back().color, grey.color) << "the grey look of its position";
    }
  }
}

TEST_F(GraphEditorTest, ATableWithoutASimnumIndexLoadsNoPoints) {
  struct Case {
    const char* table;
    bool read;
    size_t points;
  };
  for (const Case& k : {Case{"gfx", true, 3}, Case{"gfn", false, 0}}) {
    SCOPED_TRACE(k.table);
    db::Table t("pxwreports", k.table);
    t.Open();
    chart::Series s = LineChart(1, k.table).series[0];
    // Without the index the function returns false and leaves the series empty instead of reading
    // the rows of other runs.
    EXPECT_EQ(results::LoadRunPoints(s, t, runA), k.read);
    EXPECT_EQ(s.points.size(), k.points);
    // gfx has six rows over three runs and gfn has one; seeing them all means that no restriction
    // to run A is left on the table. The name is compared as a std::string, since comparing two
    // char pointers would not compare text.
    EXPECT_EQ(t.RecordCount(), k.table == std::string("gfx") ? 6 : 1) << "the table shows all its rows again";
  }
}

TEST_F(GraphEditorTest, SavingThreeSeriesRowsZeroesTheLaterSlots) {
  // Ten slots are filled for only three series, so slots four to ten hold leftovers that the next
  // post must clear.
  StoreGraph("Three", LineChart(3), TGraphSlots{a, b, c, a, b, c, a, b, c, a});
  auto* e = OpenEditor();
  ASSERT_EQ(e->SeriesTbl.RecordCount(), 3);
  // Another run chosen for the second series: the post writes every slot again.
  e->SeriesTbl.First();
  e->SeriesTbl.Next();
  Pick(e->DataSetCombo, std::to_string(a));
  PostGraph(*e);
  // The second slot changes from b to a, the first and third stay, and the rest become 0.
  EXPECT_EQ(StoredGraph("Three").slotNums, (TGraphSlots{a, a, c, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GraphEditorTest, TheEleventhSeriesIsRefused) {
  StoreGraph("Ten", LineChart(10), TGraphSlots{a, a, a, a, a, a, a, a, a, a});
  auto* e = OpenEditor();
  ASSERT_EQ(e->SeriesTbl.RecordCount(), 10);
  script.ExpectMessage();
  // The refusal shows its message and then aborts the insert with an exception, so the click
  // itself throws.
  EXPECT_THROW(e->SeriesNavigator->Click(ui::TDBNavigator::nbInsert), rtl::EAbort);
  ASSERT_FALSE(script.MessageTexts().empty());
  EXPECT_EQ(script.MessageTexts().back(), "Maximum number of series is 10 !");
  // The table must be back in browse state, with no half-made eleventh row in it or in the chart.
  EXPECT_EQ(e->SeriesTbl.State(), db::dsBrowse);
  EXPECT_EQ(e->SeriesTbl.RecordCount(), 10);
  EXPECT_EQ(e->Chart->Doc().series.size(), 10u);
}

TEST_F(GraphEditorTest, OneXForAllSeriesAndAFailingChangeRestoresEveryRow) {
  auto* e = OpenEditor();
  NewGraph(*e, "Two reports");
  // The last argument of MakeSeries is false for a graph's first series and true for each later
  // one.
  MakeSeries(*e, a, "gfx.db", "raged", "lwt_1", false);
  MakeSeries(*e, b, "gfz.db", "raged", "lwt_1", true);
  ASSERT_EQ(e->SeriesTbl.RecordCount(), 2);
  // X is chosen on the first row only; a new series takes the first series' X.
  EXPECT_EQ(e->SeriesTbl.FieldByName("XField").AsString(), "raged");
  // The cursor is on the second series here, where X can be seen but not changed.
  EXPECT_FALSE(e->XFieldCombo->isEnabled());
  e->SeriesTbl.First();
  EXPECT_TRUE(e->XFieldCombo->isEnabled());
  // wtage is a field of gfx only.
  script.ExpectMessage();
  // The new X suits the first series but not the one on gfz, so the change has to fail as a whole.
  Pick(e->XFieldCombo, "wtage");
  ASSERT_FALSE(script.MessageTexts().empty());
  EXPECT_EQ(script.MessageTexts().back(), "Variable wtage is not applicable for all reports\n\rOperation cancelled !");
  // Every row is checked, not just the current one, because a change that stopped halfway would
  // leave the rows with different X fields.
  for (e->SeriesTbl.First(); !e->SeriesTbl.Eof(); e->SeriesTbl.Next())
    EXPECT_EQ(e->SeriesTbl.FieldByName("XField").AsString(), "raged");
  for (const auto& s : e->Chart->Doc().series) EXPECT_EQ(s.xValues, "raged");
}

TEST_F(GraphEditorTest, ACopiedSeriesTakesTheRowsReportAndFields) {
  auto* e = OpenEditor();
  NewGraph(*e, "Copied");
  // Y is lwtgn_1 here, unlike in the other series tests, so a copy that fell back to lwt_1 would
  // show.
  MakeSeries(*e, a, "gfx.db", "raged", "lwtgn_1", false);
  e->CopySeriesClick();
  ASSERT_EQ(e->SeriesTbl.RecordCount(), 2);
  ASSERT_EQ(e->Chart->Doc().series.size(), 2u);
  const chart::Series& copy = e->Chart->Doc().series[1];
  // The chart names the table without its extension, while the series row holds "gfx.db".
  EXPECT_EQ(copy.dataSource, "gfx");
  EXPECT_EQ(copy.xValues, "raged");
  EXPECT_EQ(copy.yValues, "lwtgn_1");
  // The copy is loaded with run A's three rows, not just described.
  EXPECT_EQ(copy.points.size(), 3u);
  e->SeriesTbl.Last();
  EXPECT_EQ(e->SeriesTbl.FieldByName("YField").AsString(), "lwtgn_1");
}

TEST_F(GraphEditorTest, ChoosingTheReportTheSeriesShowsIsRefused) {
  auto* e = OpenEditor();
  NewGraph(*e, "Same report");
  MakeSeries(*e, a, "gfx.db", "raged", "lwt_1", false);
  script.ExpectMessage();
  // Picks the report the series already has; the row must keep it.
  Pick(e->ReportCombo, "gfx.db");
  EXPECT_EQ(script.MessageTexts().back(), "Error ! Try to choose another report !");
  EXPECT_EQ(e->SeriesTbl.FieldByName("TableName").AsString(), "gfx.db");
}

TEST_F(GraphEditorTest, CopyNamesMustBeNew) {
  StoreGraph("First", LineChart(1), TGraphSlots{a});
  StoreGraph("Second", LineChart(1), TGraphSlots{b});
  auto* e = OpenEditor();
  // First is the graph being copied, so the cases try its own name, another graph's name, a
  // cancelled input and a new name.
  ASSERT_TRUE(e->GraphTbl.Locate("Description", {db::Variant(std::string("First"))}));
  struct Case {
    std::optional<std::string> typed;
    bool refused;
    int graphs;
  };
  const Case cases[] = {{"First", true, 2}, {"Second", true, 2}, {std::nullopt, false, 2}, {"Third", false, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed.value_or("(cancelled)"));
    // The typed name, or nullopt for a cancelled input, is queued before the click that asks for
    // it. Cancelling gives no message and no new graph.
    script.ExpectInput(k.typed);
    if (k.refused) script.ExpectMessage();
    // Messages add up over the cases, so the count shows that this case brought a new one and the
    // last text is not left from the case before.
    const size_t before = script.MessageTexts().size();
    e->CopyGraphClick();
    if (k.refused) {
      ASSERT_GT(script.MessageTexts().size(), before);
      EXPECT_EQ(script.MessageTexts().back(), "Such graph already exists !\n\rEntry other name !");
    }
    // Opened afresh in each case to count the rows that are really stored.
    db::Table g("pxwdata", "graph.DB");
    g.Open();
    EXPECT_EQ(g.RecordCount(), k.graphs);
  }
  EXPECT_EQ(StoredGraph("Third").slotNums[0], a);
}

TEST_F(GraphEditorTest, TheLeftAxisIsTitledOnlyWhenEverySeriesHasTheSameY) {
  struct Case {
    std::vector<const char*> ys;
    const char* title;
  };
  // One differing Y among three is enough to leave the axis without a title; when all agree, the
  // title is the field's alias and not its name.
  const Case cases[] = {{{"lwt_1", "lwt_1", "lwtgn_1"}, ""}, {{"lwt_1", "lwt_1", "lwt_1"}, "lwt_1 alias"}};
  int n = 0;
  for (const Case& k : cases) {
    auto* e = OpenEditor();
    NewGraph(*e, "Axis " + std::to_string(++n));
    for (size_t i = 0; i < k.ys.size(); ++i) MakeSeries(*e, a, "gfx.db", "raged", k.ys[i], i > 0);
    EXPECT_EQ(e->Chart->Doc().leftAxis.title, k.title);
    // X is the same for all series of a graph, so the bottom axis is titled in both cases.
    EXPECT_EQ(e->Chart->Doc().bottomAxis.title, "raged alias");
    PostGraph(*e);
    // The loop opens the editor again for the next case, so this one is closed after its graph is
    // posted.
    CloseScreen("TEditGraphfm");
  }
}

TEST_F(GraphEditorTest, TheGraphListShowsItsColumnsWhole) {
  auto* e = OpenEditor();
  NewGraph(*e, "Live weight of both runs");  // wider than the grid would be of itself
  PostGraph(*e);
  e->resize(1280, 800);
  e->show();
  // The layout is settled only after the window is shown and its events are handled; before that
  // the widths would mean nothing.
  QApplication::processEvents();
  int columns = 0;
  for (int c = 0; c < e->GraphGrid->model()->columnCount(); ++c) columns += e->GraphGrid->columnWidth(c);
  // A visible area at least as wide as all columns together means that none is cut off.
  EXPECT_GE(e->GraphGrid->viewport()->width(), columns);
  CloseScreen("TEditGraphfm");
}

TEST_F(GraphEditorTest, OnlyFieldsOfNumbersDatesAndTimesCanBePlotted) {
  auto* e = OpenEditor();
  std::vector<std::string> names;
  for (const auto& [field, alias] : e->FieldList("gfx.db")) names.push_back(field);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"lwt_1", "lwtgn_1", "raged", "wtage"}));
  EXPECT_FALSE(e->IsPlottableField("gfx.db", "note"));
  // An unknown table gives false, not an exception.
  EXPECT_FALSE(e->IsPlottableField("nosuch.db", "raged"));
  // Only output tables the report folder holds are offered as reports.
  std::vector<std::string> reports;
  for (const auto& [table, alias] : e->ReportList()) reports.push_back(table);
  EXPECT_NE(std::find(reports.begin(), reports.end(), "gfx.db"), reports.end());
}

TEST_F(GraphEditorTest, AStoredChartThatCannotBeReadShowsItsMessageAndKeepsItsRow) {
  struct Case {
    const char* what;
    std::string document;
  };
  const std::string good = chart::SaveChart(LineChart(1));
  std::string unknownKind = good;
  // The quoted word is 6 characters long, so exactly that is replaced and the rest of the document
  // remains as it was saved.
  unknownKind.replace(unknownKind.find("\"line\""), 6, "\"pie\"");
  // The length is passed because the text contains a zero byte, at which a plain C string would
  // end. The other cases are half a document, one ten bytes over the limit, and one whose only
  // fault is the series kind.
  const Case cases[] = {{"an old binary stream", std::string("TPF0\x0bTChartSeries\0\x01", 18)},
                        {"a truncated document", good.substr(0, good.size() / 2)},
                        {"an oversized document", std::string(chart::kMaxChartBytes + 10, ' ')},
                        {"an unknown series kind", unknownKind}};
  // The runs are new to the graphs: the first opening also appends them and tells of the chart then.
  SetSetup("AutoGraph", db::Variant(true));
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string name = "Broken " + std::to_string(++n);
    db::Table g("pxwdata", "graph.DB");
    g.Open();
    g.Append();
    g.FieldByName("Description").SetAsString(name);
    g.FieldByName("Chart").SetAsString(k.document);
    results::WriteSlots(g, TGraphSlots{a});
    g.Post();
    script.ExpectMessage();
    // Every case expects one message; the first expects a second one from the appending of runs.
    if (n == 1) script.ExpectMessage();
    auto* e = OpenEditor();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->GraphTbl.Locate("Description", {db::Variant(name)}));
    const auto& texts = script.MessageTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.back().find("The stored chart cannot be read"), std::string::npos) << texts.back();
    EXPECT_TRUE(e->Chart->Doc().series.empty());
    CloseScreen("TEditGraphfm");
    // Read through a new table object, to check what is stored: the unreadable document must be
    // unchanged and its slot kept, so opening the editor destroys nothing.
    db::Table after("pxwdata", "graph.DB");
    after.Open();
    ASSERT_TRUE(after.Locate("Description", {db::Variant(name)}));
    EXPECT_EQ(after.FieldByName("Chart").AsString(), k.document);
    EXPECT_EQ(results::ReadSlots(after)[0], a);
    g.Close();
    // Removes the broken graph, so that the next case meets only its own and the number of
    // messages stays as expected.
    db::Table del("pxwdata", "graph.DB");
    del.Open();
    ASSERT_TRUE(del.Locate("Description", {db::Variant(name)}));
    del.Delete();
  }
}

TEST_F(GraphEditorTest, GreyscaleSeriesTakeTheirPositionsLook) {
  SetSetup("ColorGraphOnScreen", db::Variant(false));
  StoreGraph("Grey", LineChart(4), TGraphSlots{a, a, a, a});
  auto* e = OpenEditor();
  ASSERT_EQ(e->Chart->Doc().series.size(), 4u);
  struct Case {
    chart::Color colour;
    chart::PointerStyle pointer;
  };
  // The colours repeat after three series while the pointers go on changing, so the fourth is
  // silver like the first but has a cross.
  const Case cases[] = {{chart::colors::Silver, chart::PointerStyle::Diamond},
                        {chart::colors::Grey, chart::PointerStyle::Triangle},
                        {chart::colors::Black, chart::PointerStyle::DownTriangle},
                        {chart::colors::Silver, chart::PointerStyle::Cross}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(e->Chart->Doc().series[i].color, cases[i].colour);
    EXPECT_EQ(e->Chart->Doc().series[i].pointer.style, cases[i].pointer);
  }
  EXPECT_EQ(e->ScreenModeLbl->text(), "Screen Mode: Greyscale");
  EXPECT_TRUE(e->TrackBar1->isEnabled());
  // The density bar: at its rightmost every point has its shape, one step left every second point.
  e->TrackBar1->setValue(e->TrackBar1->maximum() - 1);
  chart::PointerStyle style = chart::PointerStyle::Diamond;
  // The handler takes the style by reference. Point 1 is thinned out to a small dot, while point 2
  // keeps its shape; the variable is reset between the calls so that the second result is not the
  // first one's.
  e->Chart->Events.OnGetPointerStyle(0, 1, style);
  EXPECT_EQ(style, chart::PointerStyle::SmallDot);
  style = chart::PointerStyle::Diamond;
  e->Chart->Events.OnGetPointerStyle(0, 2, style);
  EXPECT_EQ(style, chart::PointerStyle::Diamond);
  QCoreApplication::processEvents();
  Picture(e, "edit_graph_greyscale");
}

TEST_F(GraphEditorTest, TheAxisDialogsAutomaticDisablesTheLimitsButNotTheIncrement) {
  results::TGraphConstrfm dialog;
  dialog.Held.leftAxis.SetAutomatic(false);
  // Brings the held axes into the controls; the axis was set to manual just before.
  dialog.ReadAxes();
  // The field is open exactly when the maximum's own automatic box is unchecked, whichever state
  // that box is in.
  EXPECT_TRUE(dialog.YAxis.maximum->isEnabled() == !dialog.YAxis.autoMaximum->isChecked());
  // click is used rather than setChecked because it also emits clicked, as a user's press would.
  dialog.YAxis.automatic->click();
  ASSERT_TRUE(dialog.YAxis.automatic->isChecked());
  EXPECT_FALSE(dialog.YAxis.maximum->isEnabled());
  EXPECT_FALSE(dialog.YAxis.minimum->isEnabled());
  EXPECT_FALSE(dialog.YAxis.autoMaximum->isEnabled());
  EXPECT_TRUE(dialog.YAxis.increment->isEnabled());
  // The held axis follows the box at once, without a separate apply.
  EXPECT_TRUE(dialog.Held.leftAxis.automatic);
  // Unchecked, the limits open; a maximum below the minimum is refused with the axis' message.
  dialog.YAxis.automatic->click();
  EXPECT_TRUE(dialog.YAxis.maximum->isEnabled());
  dialog.Held.leftAxis.SetMinMax(10, 20);
  // The limits are 10 and 20, so a maximum of 5 falls below the minimum: ApplyLimit returns false
  // and the held maximum stays 20.
  dialog.YAxis.maximum->setText("5");
  script.ExpectMessage();
  EXPECT_FALSE(dialog.ApplyLimit(chart::AxisId::Left, true));
  EXPECT_EQ(dialog.Held.leftAxis.maximum, 20);
  Picture(&dialog, "constraint_axis");
}

TEST_F(GraphEditorTest, TheViewWindowShowsTheGraphTitledAndPrintsItAndGivesItBack) {
  StoreGraph("Viewed", LineChart(2), TGraphSlots{a, b});
  auto* e = OpenEditor();
  ASSERT_EQ(e->Chart->Doc().series.size(), 2u);
  chart::RecordingPrintPreview preview(OutputDir() + "/viewed");
  // While the scope lives, previews go to the recorder and can be inspected afterwards.
  chart::PrintPreviewScope scope(preview);
  bool shown = false;
  // The callback runs while the view window is open, which is the only time its state can be
  // checked.
  e->ViewClick([&](results::TChartfm& w) {
    shown = true;
    EXPECT_EQ(w.windowTitle(), "View Chart");
    // The editor's own chart widget is moved into the window, not copied, so it has to be given
    // back on closing.
    EXPECT_EQ(e->Chart->parentWidget(), w.ChartPanel);
    EXPECT_EQ(e->Chart->Doc().title, "Viewed");
    EXPECT_EQ(e->Chart->Doc().titleFont.size, 12);
    QCoreApplication::processEvents();
    Picture(&w, "view_chart");
    w.PrintBtn->click();
  });
  // Without this a callback that was not run would skip all the checks inside it and the test
  // could still pass.
  ASSERT_TRUE(shown);
  ASSERT_EQ(preview.Previews().size(), 1u);
  EXPECT_EQ(preview.Previews()[0].chart.title, "Viewed");
  // The title was there for viewing and printing only. The editor's chart loses it again and
  // returns to its place in the editor.
  EXPECT_TRUE(e->Chart->Doc().title.empty());
  EXPECT_TRUE(e->isAncestorOf(e->Chart));
  // A view window of another owner prints nothing.
  results::TChartfm other(results::TChartfm::Kind::Other, nullptr);
  script.ExpectMessage();
  other.PrintBtn->click();
  EXPECT_EQ(script.MessageTexts().back(), "Error ! Chart can not be printed !");
}

TEST_F(GraphEditorTest, TheProgressWindowCountsItsSteps) {
  // The first argument is the number of steps and becomes the gauge's maximum, so two steps show 2
  // of 3.
  results::TWaitDataFm wait(3, nullptr);
  EXPECT_EQ(wait.WaitLbl->text(), "Please wait while applying new data for graphs");
  wait.Step();
  wait.Step();
  EXPECT_EQ(wait.Gauge->value(), 2);
  EXPECT_EQ(wait.Gauge->maximum(), 3);
  Picture(&wait, "wait_data");
}

TEST_F(GraphEditorTest, PrintingInGreyLeavesTheScreensColours) {
  // The two settings are set against each other, so that a printout following the screen's setting
  // would come out in colour.
  SetSetup("ColorGraphOnScreen", db::Variant(true));
  SetSetup("ColorGraphPrintOut", db::Variant(false));
  chart::RecordingPrintPreview preview(OutputDir() + "/bars");
  chart::PrintPreviewScope scope(preview);
  chart::Chart bars;
  // Eight bars are needed to reach the last two looks checked below: a clear fill at index 6 and
  // solid black at index 7.
  for (int i = 0; i < 8; ++i) {
    bars.series.push_back(chart::Series{});
    bars.series.back().kind = chart::SeriesKind::Bar;
    chart::SetColourBarStyle(bars, i);
  }
  // A copy taken before printing, against which the chart is compared afterwards.
  const chart::Chart before = bars;
  results::PrintBarChart(bars, "Bars", nullptr, results::PrintInColour(results::ReadColourModes()));
  ASSERT_EQ(preview.Previews().size(), 1u);
  const chart::Chart& printed = preview.Previews()[0].chart;
  EXPECT_EQ(printed.series[6].fill, chart::FillStyle::Clear);
  EXPECT_EQ(printed.series[7].fill, chart::FillStyle::Solid);
  EXPECT_EQ(printed.series[7].color, chart::colors::Black);
  // The grey look goes to the chart handed to the preview; the caller's chart, which the screen
  // still shows, keeps its colour.
  EXPECT_EQ(bars.series[7].color, before.series[7].color);
  EXPECT_EQ(preview.Previews()[0].owner, nullptr);
}

}  // namespace
}  // namespace graphtest
