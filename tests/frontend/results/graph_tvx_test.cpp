// The optimiser's "Edit Graph" over three optimiser runs of the test's own (tvruns rows with two grower
// groups each, all on the optimiser comparison list): one bar series per run over the chosen
// variables with their legend and label texts, the series following the list, the grower groups'
// legend, the sub-reports and the variables offered.

#include "frontend/results/graphtvx.h"
#include "tests/frontend/results/graph_fixture.h"

namespace graphtest {
namespace {

struct OptimiserRun {
  const char* code;
  double netRevenuePerSow, pigsPerSow;
};
const OptimiserRun kRuns[] = {{"PIGGERY A", 410.5, 21.2}, {"PIGGERY B", 388, 20.4}, {"PIGGERY C", 452.25, 22.9}};

class TvxGraphTest : public GraphTest {
protected:
  void SetUp() override {
    GraphTest::SetUp();
    db::Table runs("pxwdata", "tvruns.db");
    runs.Open();
    db::Table groups("pxwdata", "rgrower.db");
    groups.Open();
    int day = 0;
    for (const OptimiserRun& r : kRuns) {
      runs.Append();
      runs.FieldByName("Code").SetAsString(r.code);
      runs.FieldByName("DateLast").SetAsDateTime(46000 + ++day);
      runs.FieldByName("TotNetRevPerSow").SetAsFloat(r.netRevenuePerSow);
      runs.FieldByName("PigsPerSowPerYear").SetAsFloat(r.pigsPerSow);
      runs.Post();
      const int64_t run = runs.FieldByName("Simnum").AsInteger();
      simnums.push_back(run);
      for (const char* code : {"MALES", "FEMALES"}) {
        groups.Append();
        groups.FieldByName("Simnum").SetAsInteger(run);
        groups.FieldByName("Code").SetAsString(code);
        groups.FieldByName("AgeGrowers").SetAsFloat(day * 10.0);
        groups.Post();
      }
      shell::AddToTvxCompareList(*graph, run);
    }
    window->UpdateCommands();
  }
  results::TTvxEditGraphfm* OpenTvxEditor() {
    Trigger("tvGraphsEdit");
    return Screen<results::TTvxEditGraphfm>("TTvxEditGraphfm");
  }
  // The variables chosen in the two-list dialog by their aliases, as the user moves them over.
  static void Choose(results::TTvxEditGraphfm& e, std::vector<std::string> aliases) {
    e.RunChoiceDialog = [aliases](ui::TDualListDlg& d) {
      for (const std::string& a : aliases) {
        const auto found = d.SrcList->findItems(QString::fromStdString(a), Qt::MatchExactly);
        if (found.isEmpty()) return false;
        d.DstList->addItem(found.front()->text());
        delete found.front();
      }
      return true;
    };
    e.EditVariablesBtn->click();
  }
  // A new graph on the editor with the runs' net revenue per sow and pigs sold per sow.
  static void NewGraph(results::TTvxEditGraphfm& e, const std::string& name) {
    e.GraphNavigator->Click(ui::TDBNavigator::nbInsert);
    e.GraphTbl.FieldByName("Description").SetAsString(name);
    Choose(e, {"Net revenue per sow", "Pigs sold per sow per year"});
    e.GraphNavigator->ButtonOf(ui::TDBNavigator::nbPost)->click();
  }
  static std::string Legend(results::TTvxEditGraphfm& e, int series) {
    std::string text = e.Chart->Doc().series[size_t(series)].title;
    e.Chart->Events.OnGetLegendText(series, text);
    return text;
  }
  static std::string DateText(int day) {
    db::Table runs("pxwdata", "tvruns.db");
    runs.Open();
    runs.MoveBy(day - 1);
    return runs.FieldByName("DateLast").AsString();
  }
  std::vector<int64_t> simnums;
};

TEST_F(TvxGraphTest, ThreeRunsGiveOneBarSeriesEachOverTheChosenVariables) {
  auto* e = OpenTvxEditor();
  ASSERT_NE(e, nullptr);
  NewGraph(*e, "Returns");
  ASSERT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
  const chart::Chart& doc = e->Chart->Doc();
  ASSERT_EQ(doc.series.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const chart::Series& s = doc.series[i];
    EXPECT_EQ(s.kind, chart::SeriesKind::Bar);
    EXPECT_EQ(s.dataSource, "tvruns" + std::to_string(simnums[i]));
    EXPECT_EQ(s.yValues, "TotNetRevPerSow;PigsPerSowPerYear");
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_EQ(s.points[0].label, "TotNetRevPerSow");
    EXPECT_DOUBLE_EQ(s.points[0].y, kRuns[i].netRevenuePerSow);
    EXPECT_DOUBLE_EQ(s.points[1].y, kRuns[i].pigsPerSow);
    EXPECT_EQ(Legend(*e, int(i)), std::string(kRuns[i].code) + " on " + DateText(int(i) + 1));
  }
  EXPECT_EQ(e->ChosenList->count(), 2);
  EXPECT_EQ(e->ReportTypeCombo->currentText(), "Whole Piggery ");
  EXPECT_EQ(doc.series[1].multiBar, chart::MultiBar::Side);
  // The category labels are the aliases, a line for each word; the bottom margin is the longest's.
  std::string label = "TotNetRevPerSow";
  e->Chart->Events.OnGetAxisLabel(chart::AxisId::Bottom, 0, 0, label);
  EXPECT_EQ(label, "Net\nrevenue\nper\nsow");
  EXPECT_EQ(e->LargestLabelMargin(), results::LabelMarginFor("Pigs sold per sow per year"));
  EXPECT_EQ(doc.margins.bottom, 13);
  const std::string stored = StoredTvxChart("Returns");
  EXPECT_NE(stored.find("\"yValues\":\"TotNetRevPerSow;PigsPerSowPerYear\""), std::string::npos);
  QCoreApplication::processEvents();
  Picture(e, "edit_optimiser_graph");
}

TEST_F(TvxGraphTest, AThreeBlankAliasTakesFourLinesAndAMarginOfNine) {
  auto* e = OpenTvxEditor();
  e->GraphNavigator->Click(ui::TDBNavigator::nbInsert);
  e->GraphTbl.FieldByName("Description").SetAsString("Margin");
  Choose(*e, {"Net revenue per sow"});
  e->Chart->grab();  // drawn once
  EXPECT_EQ(e->LargestLabelMargin(), 9);
  EXPECT_EQ(e->Chart->Doc().margins.bottom, 9);
}

TEST_F(TvxGraphTest, SeriesFollowTheComparisonList) {
  auto* e = OpenTvxEditor();
  NewGraph(*e, "Following");
  e->FormActivate();  // the first activation
  // One run leaves the list: two series; it comes back: three, with the graph's variables.
  {
    db::Table c("pxwdata", "tvxcompare.DB");
    c.Open();
    ASSERT_TRUE(c.Locate("SimNum", {db::Variant(simnums[1])}));
    c.Delete();
  }
  e->FormActivate();
  ASSERT_EQ(e->Chart->Doc().series.size(), 2u);
  EXPECT_EQ(e->Chart->Doc().series[1].dataSource, "tvruns" + std::to_string(simnums[2]));
  // Saved with two series, it takes the run back as a new series with the graph's variables.
  e->FormDeactivate();
  e->GraphTbl.Edit();
  e->GraphTbl.Post();
  shell::AddToTvxCompareList(*graph, simnums[1]);
  e->FormActivate();
  ASSERT_EQ(e->Chart->Doc().series.size(), 3u);
  EXPECT_EQ(e->Chart->Doc().series[2].dataSource, "tvruns" + std::to_string(simnums[1]));
  for (const auto& s : e->Chart->Doc().series) {
    EXPECT_EQ(s.yValues, "TotNetRevPerSow;PigsPerSowPerYear");
    EXPECT_EQ(s.points.size(), 2u);
  }
}

TEST_F(TvxGraphTest, GrowerGroupsAreNamedByTheirCodeAndTheirRunsDate) {
  auto* e = OpenTvxEditor();
  e->GraphNavigator->Click(ui::TDBNavigator::nbInsert);
  e->GraphTbl.FieldByName("Description").SetAsString("Groups");
  e->ReportTypeCombo->setCurrentIndex(1);
  emit e->ReportTypeCombo->activated(1);
  Choose(*e, {"Age of growers"});
  ASSERT_EQ(e->Chart->Doc().series.size(), 6u);
  EXPECT_EQ(Legend(*e, 0), "MALES on " + DateText(1));
  EXPECT_EQ(Legend(*e, 3), "FEMALES on " + DateText(2));
  EXPECT_DOUBLE_EQ(e->Chart->Doc().series[5].points[0].y, 30);
}

TEST_F(TvxGraphTest, SubReportsNarrowTheVariablesAndAContainedAliasIsNotOffered) {
  auto* e = OpenTvxEditor();
  e->GraphNavigator->Click(ui::TDBNavigator::nbInsert);
  e->GraphTbl.FieldByName("Description").SetAsString("Subs");
  ASSERT_GE(e->SubReportCombo->count(), 5);
  EXPECT_EQ(e->SubReportCombo->itemText(0), "All results");
  // The first sub-report offers every field, as none does.
  e->SubReportCombo->setCurrentIndex(-1);
  const std::vector<std::string> none = e->AvailableAliases();
  e->SubReportCombo->setCurrentIndex(0);
  emit e->SubReportCombo->activated(0);
  EXPECT_EQ(e->AvailableAliases(), none);
  EXPECT_EQ(e->Chart->Doc().tag, 1);
  e->SubReportCombo->setCurrentIndex(3);
  emit e->SubReportCombo->activated(3);
  EXPECT_EQ(e->Chart->Doc().tag, 4);
  const std::vector<std::string> feed = e->AvailableAliases();
  EXPECT_LT(feed.size(), none.size());
  EXPECT_NE(std::find(feed.begin(), feed.end(), "Feed cost per sow"), feed.end());
  EXPECT_EQ(std::find(feed.begin(), feed.end(), "Net revenue"), feed.end());
  // An alias inside a chosen one's text is not offered.
  e->SubReportCombo->setCurrentIndex(0);
  emit e->SubReportCombo->activated(0);
  Choose(*e, {"Net revenue per sow"});
  const std::vector<std::string> left = e->AvailableAliases();
  EXPECT_EQ(std::find(left.begin(), left.end(), "Net revenue"), left.end());
  EXPECT_NE(std::find(left.begin(), left.end(), "Sales income"), left.end());
}

TEST_F(TvxGraphTest, AStoredChartThatCannotBeReadShowsItsMessageAndKeepsItsRow) {
  {
    db::Table g("pxwdata", "tvxgraph.db");
    g.Open();
    g.Append();
    g.FieldByName("Description").SetAsString("Old");
    g.FieldByName("Chart").SetAsString(std::string("TPF0\x0bTChart", 11));
    g.Post();
  }
  script.ExpectMessage();
  auto* e = OpenTvxEditor();
  ASSERT_NE(e, nullptr);
  ASSERT_FALSE(script.MessageTexts().empty());
  EXPECT_NE(script.MessageTexts().back().find("The stored chart cannot be read"), std::string::npos);
  CloseScreen("TTvxEditGraphfm");
  EXPECT_EQ(StoredTvxChart("Old"), std::string("TPF0\x0bTChart", 11));
}

}  // namespace
}  // namespace graphtest
