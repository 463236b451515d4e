#include <gtest/gtest.h>

#include "platform/db/query.h"
#include "platform/report/bands.h"
#include "platform/report/data.h"
#include "platform/report/store.h"
#include "tests/platform/report/report_fixture.h"

using namespace report;
using reporttest::MakeBand;
using reporttest::Text;

namespace {

// Each band printed as "name:text|text", page numbers left out.
std::vector<std::string> Printed(const Layout& layout, const ReportRun& run) {
  std::vector<std::string> out;
  BandStream stream(layout, run);
  BandOccurrence o;
  while (stream.Next(o)) {
    std::string line = o.band->name + ":";
    for (size_t i = 0; i < o.values.size(); ++i)
      if (o.values[i].visible) line += (i ? "|" : "") + o.values[i].text;
    out.push_back(line);
  }
  return out;
}

ReportRun RunOf(int64_t simnum) {
  ReportRun run;
  run.params["simnum"] = simnum;  // parameter names are found without case
  return run;
}

class BandStreamTest : public reporttest::ReportTest {};

}  // namespace

TEST_F(BandStreamTest, TheLayoutsOwnDataIsTheNamedTableForTheParameter) {
  reporttest::MakeG1(3);
  Layout l = reporttest::DailyLayout();
  EXPECT_EQ(Printed(l, RunOf(7)),
            (std::vector<std::string>{"detail:1|20.50|A", "detail:2|21.00|B", "detail:3|21.50|B"}));
  EXPECT_EQ(Printed(l, RunOf(8)), (std::vector<std::string>{"detail:1|99.00|Z"}));
  l.data.order[0].descending = true;
  EXPECT_EQ(Printed(l, RunOf(7)).front(), "detail:3|21.50|B");
}

TEST_F(BandStreamTest, NamesUnknownToTheCatalogueAreRefusedBeforeAnythingRuns) {
  reporttest::MakeG1(3);
  struct Case {
    void (*change)(Layout&);
    const char* fault;
  };
  const Case cases[] = {
      {[](Layout& l) { l.data.table = "nosuch"; }, "names the table \"nosuch\", which is not in the catalogue"},
      {[](Layout& l) { l.FindBand("detail")->elements[1].field = "weight"; },
       "The table \"g1\" has no field \"weight\""},
      {[](Layout& l) { l.FindBand("detail")->elements[1].field = "g2.lwt"; },
       "names the table \"g2\", which the report's data does not read"},
      {[](Layout& l) {
         l.data.joins.push_back({"nosuch", false, {{"rrnday", "=", "nosuch.rrnday"}}});
       },
       "\"nosuch\", which is not in the catalogue"},
      {[](Layout& l) { l.data.order[0].field = "day"; }, "has no field \"day\""},
  };
  AliasCatalogue catalogue("pxwdata");
  for (const Case& c : cases) {
    Layout l = reporttest::DailyLayout();
    c.change(l);
    std::vector<std::string> faults = CheckLayoutData(l, catalogue);
    ASSERT_FALSE(faults.empty()) << c.fault;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    try {
      BandStream stream(l, RunOf(7));
      ADD_FAILURE() << "ran: " << c.fault;
    } catch (const ELayoutError& e) {
      EXPECT_EQ(e.Message(), faults[0]);
    }
  }
  EXPECT_TRUE(CheckLayoutData(reporttest::DailyLayout(), catalogue).empty());
  try {
    BandStream stream(reporttest::DailyLayout(), ReportRun{});
    ADD_FAILURE();
  } catch (const ELayoutError& e) {
    EXPECT_EQ(e.Message(), "The report needs a value for its parameter \"SimNum\".");
  }
}

TEST_F(BandStreamTest, AJoinedTableIsReadWithItsOwnFieldNames) {
  reporttest::MakeG1(2);
  db::CreateTable("pxwdata", "g2",
                  {db::Field("simnum", db::FieldType::Long), db::Field("rrnday", db::FieldType::Long),
                   db::Field("lwt", db::FieldType::Number)},
                  {}, true);
  db::Table g2("pxwdata", "g2");
  g2.Open();
  g2.AppendRecord({int64_t(7), int64_t(2), 55.0});
  Layout l = reporttest::DailyLayout();
  l.data.joins.push_back({"g2", true, {{"simnum", "=", "g2.simnum"}, {"rrnday", "=", "g2.rrnday"}}});
  l.FindBand("detail")->elements[2] = Text(ElementKind::DataText, 90, 20, "g2.lwt");
  EXPECT_EQ(Printed(l, RunOf(7)), (std::vector<std::string>{"detail:1|20.50|", "detail:2|21.00|55"}));
}

TEST_F(BandStreamTest, EachJoinOperandIsReadInItsOwnTable) {
  // Both g1 and simulations have the run's number: an operand found in the first table that has it
  // would join g1 to itself and repeat every day once per stored run.
  reporttest::MakeG1(3);
  reporttest::MakeReportStore();
  db::CreateTable("pxwdata", "simulations",
                  {db::Field("Simnum", db::FieldType::Long), db::Field("DataSet", db::FieldType::Alpha, 20)}, {}, true);
  db::Table sims("pxwdata", "simulations");
  sims.Open();
  for (int64_t n : {5, 6, 7, 8}) sims.AppendRecord({n, "run " + std::to_string(n)});
  Layout l = reporttest::DailyLayout();
  l.data.joins.push_back({"simulations", true, {{"simnum", "=", "Simnum"}}});
  l.FindBand("detail")->elements[2] = Text(ElementKind::DataText, 90, 20, "simulations.DataSet");
  const std::vector<std::string> once{"detail:1|20.50|run 7", "detail:2|21.00|run 7", "detail:3|21.50|run 7"};
  EXPECT_EQ(Printed(l, RunOf(7)), once);
  l.data.joins[0].on[0] = {"g1.simnum", "=", "simulations.Simnum"};
  EXPECT_EQ(Printed(l, RunOf(7)), once);

  struct Case {
    JoinOn on;
    const char* fault;
  };
  const Case cases[] = {
      {{"simnum", "=", "DataSetNum"},
       "The join of the table \"simulations\" names the field \"DataSetNum\", which \"simulations\" does not have."},
      {{"number", "=", "Simnum"}, "names the field \"number\", which \"g1\" does not have."},
      {{"simulations.Simnum", "=", "Simnum"},
       "names the field \"simulations.Simnum\" of a table that side of the join does not read."},
  };
  AliasCatalogue catalogue("pxwdata");
  for (const Case& c : cases) {
    Layout bad = l;
    bad.name = "G1 bad";
    bad.data.joins[0].on[0] = c.on;
    SaveLayout(bad, 1);
    EXPECT_NO_THROW(LoadLayout("G1 bad"));
    try {
      LoadLayout("G1 bad", std::nullopt, kReportStoreAlias, &catalogue);
      ADD_FAILURE() << c.fault;
    } catch (const ELayoutError& e) {
      EXPECT_NE(e.Message().find("The report \"G1 bad\" cannot be used. "), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find(c.fault), std::string::npos) << e.Message();
    }
    EXPECT_THROW(BandStream(bad, RunOf(7)), ELayoutError);
  }
  // A second join's left operand that two of the tables joined so far have is ambiguous.
  db::CreateTable("pxwdata", "g2", {db::Field("simnum", db::FieldType::Long)}, {}, true);
  l.data.joins.push_back({"g2", true, {{"simnum", "=", "g2.simnum"}}});
  l.data.joins[0].on[0] = {"simnum", "=", "simulations.simnum"};
  l.data.joins.back().on[0] = {"Simnum", "=", "simnum"};
  const std::vector<std::string> faults = CheckJoins(l, catalogue);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0],
            "The join of the table \"g2\" names the field \"Simnum\", which both \"g1\" and \"simulations\" have; "
            "name it with its table (\"simulations.Simnum\").");
}

TEST_F(BandStreamTest, GroupsOpenAndCloseOnTheirFieldInnermostFirst) {
  reporttest::MakeG1(4);
  Layout l = reporttest::DailyLayout();
  l.bands.clear();
  l.bands.push_back(MakeBand(BandKind::Title, "title", 5, {Text(ElementKind::SystemValue, 0, 50, "Report: ")}));
  l.bands.back().elements[0].system = SystemKind::ReportName;
  l.bands.push_back(
      MakeBand(BandKind::GroupHeader, "simHead", 5, {Text(ElementKind::DataText, 0, 10, "simnum")}, "simnum"));
  l.bands.push_back(MakeBand(BandKind::GroupHeader, "penHead", 5, {Text(ElementKind::DataText, 0, 10, "pen")}, "pen"));
  l.bands.push_back(MakeBand(BandKind::Detail, "d", 5, {Text(ElementKind::DataText, 0, 10, "rrnday")}));
  // A footer shows the last row of its group.
  l.bands.push_back(
      MakeBand(BandKind::GroupFooter, "penFoot", 5, {Text(ElementKind::DataText, 0, 10, "rrnday")}, "pen"));
  l.bands.push_back(
      MakeBand(BandKind::GroupFooter, "simFoot", 5, {Text(ElementKind::DataText, 0, 10, "rrnday")}, "simnum"));
  l.bands.push_back(MakeBand(BandKind::Summary, "summary", 5, {Text(ElementKind::Label, 0, 10, "End")}));
  EXPECT_EQ(Printed(l, RunOf(7)), (std::vector<std::string>{"title:Report: G1 Daily growth", "simHead:7", "penHead:A",
                                                            "d:1", "d:2", "penFoot:2", "penHead:B", "d:3", "d:4",
                                                            "penFoot:4", "simFoot:4", "summary:End"}));
  EXPECT_EQ(Printed(l, RunOf(99)), (std::vector<std::string>{"title:Report: G1 Daily growth", "summary:End"}));
}

TEST_F(BandStreamTest, BandsAndSectionsShowHideAndChangeAtRunTime) {
  reporttest::MakeG1(3);
  Layout l = reporttest::DailyLayout();
  l.bands.push_back(MakeBand(BandKind::Summary, "total", 5, {Text(ElementKind::Label, 0, 10, "Total")}));
  Section buyers;
  buyers.name = "buyers";
  buyers.bands.push_back(MakeBand(BandKind::Title, "buyersTitle", 5, {Text(ElementKind::Label, 0, 10, "Buyers")}));
  buyers.bands.push_back(MakeBand(BandKind::Detail, "buyer", 5, {Text(ElementKind::DataText, 0, 10, "lwt")}));
  Section closing;  // no data of its own: the main data's row as it stands
  closing.name = "closing";
  closing.bands.push_back(MakeBand(BandKind::Detail, "closingLine", 5, {Text(ElementKind::DataText, 0, 10, "pen")}));
  Section hidden = closing;
  hidden.name = "hidden";
  hidden.visible = false;
  hidden.bands[0].name = "hiddenLine";
  l.sections = {buyers, closing, hidden};

  // The caller's own bound query for a section.
  db::Query q("pxwdata");
  q.SQL.Add("select lwt from g1 where simnum = :s");
  q.ParamByName("s").SetAsInteger(8);

  ReportRun run = RunOf(7);
  run.sectionData["buyers"] = &q;
  run.beforeBand = [](BandEvent& e) {
    if (e.band.name == "detail" && e.data->FieldByName("rrnday").AsInteger() == 2) e.print = false;
  };
  run.beforeElement = [](ElementEvent& e) {
    if (e.element.name == "pen") e.text = "pen " + e.text;
  };
  l.FindBand("ppHeaderBand1")->visible = false;
  EXPECT_EQ(Printed(l, run),
            (std::vector<std::string>{"detail:1|20.50|pen A", "detail:3|21.50|pen B", "buyersTitle:Buyers", "buyer:99",
                                      "closingLine:B", "total:Total"}));
  l.SetVisible("buyers", false);
  l.SetVisible("detail", false);
  l.AttachBand(MakeBand(BandKind::Detail, "attached", 5, {Text(ElementKind::DataText, 0, 10, "rrnday")}));
  EXPECT_EQ(Printed(l, run),
            (std::vector<std::string>{"attached:1", "attached:2", "attached:3", "closingLine:B", "total:Total"}));
}

TEST_F(BandStreamTest, TheCallersDataIsUsedAsItIsAndLeftOnItsRow) {
  reporttest::MakeG1(3);
  db::Table t("pxwdata", "g1");
  t.Open();
  t.FieldByName("pen").OnGetText = [](db::Field& f, std::string& text, bool) { text = "Pen " + f.AsString(); };
  t.Last();
  Layout l = reporttest::DailyLayout();
  l.FindBand("detail")->elements.resize(1);
  l.FindBand("detail")->elements.push_back(Text(ElementKind::DataText, 90, 20, "pen"));
  // The title shows the first row, wherever the caller's cursor stood.
  l.bands.push_back(MakeBand(BandKind::Title, "title", 5, {Text(ElementKind::DataText, 0, 10, "rrnday")}));
  ReportRun run;
  run.data = &t;
  std::vector<std::string> printed = Printed(l, run);
  ASSERT_EQ(printed.size(), 5u);  // the title and every row of the table: the caller's data is not filtered
  EXPECT_EQ(printed[0], "title:1");
  EXPECT_EQ(printed[1], "detail:1|Pen A");
  EXPECT_EQ(t.FieldByName("simnum").AsInteger(), 8);

  EXPECT_FALSE(t.ControlsDisabled());

  l.FindBand("detail")->elements.push_back(Text(ElementKind::DataText, 120, 20, "weight"));
  EXPECT_THROW(Printed(l, run), ELayoutError);
  EXPECT_FALSE(t.ControlsDisabled());
  EXPECT_EQ(t.FieldByName("simnum").AsInteger(), 8);

  // Data the report had to open is closed again.
  l.FindBand("detail")->elements.pop_back();
  t.Close();
  EXPECT_EQ(Printed(l, run).size(), 5u);
  EXPECT_FALSE(t.Active());
}
