// The multiple-simulation comparison report: its grid over runs of known rows (tables of cases), its
// report formats, export, preview and print; and the demo grower against a second grower run.

#include "tests/frontend/results/results_fixture.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <map>

#include "frontend/results/multisim.h"
#include "frontend/results/pxr.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/report/qt/preview.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"

namespace resultstest {
namespace {

using results::TfrmMultiSimReport;

// One es day of a made-up run: its report rows carry the values given by field.
struct Day {
  // Together with the run's number, rrnday and recnum form the primary key of the made tables, so
  // no two days of one run may share both.
  int rrnday;
  int recnum;
  // The age in days and the liveweight in kg, stored as raged and lwt_1 of the es row.
  double raged, lwt;
  // A key has to be one of the value fields MakeReportTables gives g1, lwtgn_1 or uctm. A field
  // left out is not set in the row.
  std::map<std::string, double> values;  // g1 fields
};

// Holds a report screen without the main window. A case usually calls MakeReportTables, then
// MakeRun for each run, then sets the screen through Choose, Item and Options, computes with
// btnViewResults1Click and reads the grid through Cell or Column. Boxes and items are numbered
// from 1, combo box positions from 0.
class MultiSimTest : public ResultsTest {
protected:
  void SetUp() override {
    ResultsTest::SetUp();
    screen = std::make_unique<TfrmMultiSimReport>(dm.get());
  }
  void TearDown() override {
    // The screen was given a plain pointer to the data module, so it goes before the base fixture
    // is taken down.
    screen.reset();
    ResultsTest::TearDown();
  }
  // The report tables made anew with the fields the cases read.
  void MakeReportTables() {
    // SIMULATIONS and dataset are left alone: they carry the demo data, and MakeRun appends its
    // runs to the first. The other tables are replaced, so runs already reported lose their rows
    // there.
    for (const std::string& t : results::MultiSimTables()) {
      if (t == "SIMULATIONS" || t == "dataset") continue;
      db::FieldDefs fields{{"simnum", db::FieldType::Long},
                           {"rrnday", db::FieldType::Long},
                           {"recnum", db::FieldType::Long}};
      // Just es and g1 get value fields; the other tables have their three key fields and nothing
      // else. A case that picks an item from another field has to add that field here first.
      if (t == "es")
        for (const char* f : {"raged", "lwt_1", "p2_1"}) fields.push_back({f, db::FieldType::Number});
      if (t == "g1")
        for (const char* f : {"lwtgn_1", "uctm"}) fields.push_back({f, db::FieldType::Number});
      db::CreateTable("pxwreports", t, fields, {{"", "simnum;rrnday;recnum", db::ixPrimary}}, true);
    }
  }
  // A simulations row of the demo grower's data set with es and g1 rows; its number.
  int64_t MakeRun(const std::string& description, const std::vector<Day>& days, double stamp) {
    // The run is written straight into the tables, without running the model, so a case knows each
    // value it should find in the grid.
    db::Table sims("pxwdata", "SIMULATIONS.db");
    sims.Open();
    sims.Append();
    sims.FieldByName("DSNum").SetAsInteger(1);
    sims.FieldByName("CltNum").SetAsInteger(dm->ClientTbl.FieldByName("CltNum").AsInteger());
    sims.FieldByName("ClientCode").SetAsString("DEMO");
    sims.FieldByName("DataSet").SetAsString(dm->PorvexDataSet.FieldByName("DATASET").AsString());
    sims.FieldByName("Description").SetAsString(description);
    sims.FieldByName("Sex").SetAsString("M");
    // The stamp is what the simulation boxes show after the data set's name, so runs with
    // different stamps can be told apart there.
    sims.FieldByName("LastRunStamp").SetAsDateTime(stamp);
    sims.Post();
    // The number is never set above. It is read once the row is posted and then ties the es and g1
    // rows to the run.
    const int64_t simnum = sims.FieldByName("Simnum").AsInteger();
    db::Table es("pxwreports", "es");
    es.Open();
    db::Table g1("pxwreports", "g1");
    g1.Open();
    for (const Day& d : days) {
      // The values go in by position, in the order MakeReportTables defines the fields: simnum,
      // rrnday, recnum, raged, lwt_1, p2_1. A field added or moved there has to be added or moved
      // here as well. P2 is 1 on each day.
      es.AppendRecord({db::Variant(simnum), db::Variant(int64_t(d.rrnday)), db::Variant(int64_t(d.recnum)),
                       db::Variant(d.raged), db::Variant(d.lwt), db::Variant(1.0)});
      g1.Append();
      g1.FieldByName("simnum").SetAsInteger(simnum);
      g1.FieldByName("rrnday").SetAsInteger(d.rrnday);
      g1.FieldByName("recnum").SetAsInteger(d.recnum);
      for (const auto& [field, value] : d.values) g1.FieldByName(field).SetAsFloat(value);
      g1.Post();
    }
    // Activating the screen after the rows are written brings the new run into its simulation
    // boxes; without it PositionOf could not find the run.
    screen->FormActivate();
    return simnum;
  }
  // The list position of a run in the simulation boxes.
  int PositionOf(int64_t simnum) const {
    // The boxes list their runs in the order of SimNumbers, so a place in one is a place in the
    // other. A run that is not listed gives the size of the list, one past the last position.
    const auto& nums = screen->SimNumbers();
    return int(std::find(nums.begin(), nums.end(), simnum) - nums.begin());
  }
  // Box 1 is the reference and has no comparison box. For the others, comparison 0 shows the
  // actual value, 1 the difference from the reference and 2 the difference in per cent.
  void Choose(int box, int64_t simnum, int comparison = 0) {
    screen->ReturnSimBox(box)->setCurrentIndex(PositionOf(simnum));
    if (box > 1) screen->ReturnCompBox(box)->setCurrentIndex(comparison);
  }
  // With an empty heading the grid shows the item's description. The assertion ends this helper
  // and not the calling test, so after an unknown description the test goes on with a failure
  // recorded.
  void Item(int n, const std::string& description, const std::string& heading = "") {
    QComboBox* box = screen->ReturnFieldBox(n);
    box->setCurrentIndex(box->findText(QString::fromStdString(description)));
    ASSERT_GE(box->currentIndex(), 0) << description;
    screen->ReturnHeadingBox(n)->setText(QString::fromStdString(heading));
  }
  // The limits are passed as the texts a user would type. Grouping 0 puts the runs next to each
  // other at each target; grouping 1 lists one run's targets in full before the next run's.
  void Options(const char* rangeBy, const char* min, const char* max, const char* step, int groupBy = 0) {
    screen->cbRangeBy->setCurrentIndex(screen->cbRangeBy->findText(rangeBy));
    screen->edtMinimum->setText(min);
    screen->edtMaximum->setText(max);
    screen->edtStep->setText(step);
    screen->cbGroupBy->setCurrentIndex(groupBy);
  }
  std::string Cell(int col, int row) const { return screen->grdResult->Cell(col, row).toStdString(); }
  // The grid's column as texts from row 1.
  std::vector<std::string> Column(int col) const {
    // Row 0 holds the headings and is left out, so the size of the result is the number of lines
    // the report made.
    std::vector<std::string> out;
    for (int r = 1; r < screen->grdResult->RowCount(); ++r) out.push_back(Cell(col, r));
    return out;
  }
  // Days at ages 20.. with a daily gain of 0.5 kg from 6 kg.
  static std::vector<Day> Growing(int days, double gain1 = 500) {
    // Day d, counted from 0, has age 20 + d, weight 6 + 0.5 d and gain gain1 + d. Ten days
    // therefore end at age 29 with 10.5 kg, forty days at age 59 with 25.5 kg. The expected cells
    // of the cases below rest on these numbers.
    std::vector<Day> out;
    for (int d = 0; d < days; ++d) out.push_back({d + 1, d + 1, 20.0 + d, 6 + 0.5 * d, {{"lwtgn_1", gain1 + d}}});
    return out;
  }

  std::unique_ptr<TfrmMultiSimReport> screen;
};

// Positions and texts both matter. ReturnItemIndex gives a position in this list, and the Item
// rows of a format file carry description, table and field, so an item put in the middle or
// reworded affects more than the display. The table names g1 and gl differ: one ends in a digit,
// the other in a letter.
TEST_F(MultiSimTest, TheCatalogueKeepsItsOrderAndDescriptionsAsWritten) {
  const auto& items = results::MultiSimCatalogue();
  ASSERT_EQ(items.size(), 165u);
  struct Case {
    size_t index;
    const char* description;
    const char* table;
    const char* field;
  };
  const Case cases[] = {{0, "Client Code", "Simulations", "ClientCode"},
                        {27, "Diet 20", "Simulations", "Diet20"},
                        {28, "Dataset Description", "DataSet", "Description"},
                        {31, "Current gain g/d", "g1", "lwtgn_1"},
                        {69, "1st lmiting Amino acid CDE", "g5", "aaordc_code_1"},
                        {92, "AA Sup/Req Current, 12th AA%", "g5", "aaadqc_ol_percent_12"},
                        {106, "Min. Avl. N:DE   g/MJ DE Current Performance", "g6", "aadec_21"},
                        {112, "Min. Phe+Tyr:DE Current Performance", "g6", "aadec_19"},
                        {119, "Min Avl. N:DE   g/MJ DE Maximum Performance", "g7", "aadeg_21"},
                        {132, "Min Avl. N:DE   g/MJ DE Maximum Lean Growth", "gl", "aadel_21"},
                        {143, "Min. Phe:DE Maximum Lean Growth", "gl", "aadel_17"},
                        {164, "Cum. Diet 20 consumed (kg)", "gf", "cdmipo_1_20"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(items[c.index].description, c.description) << c.index;
    EXPECT_STREQ(items[c.index].table, c.table) << c.index;
    EXPECT_STREQ(items[c.index].field, c.field) << c.index;
  }
  EXPECT_EQ(screen->cbOrientation->itemText(0), "Portait");
  EXPECT_EQ(screen->edtReportTitle->text(), "MyReport");
  EXPECT_EQ(screen->Fonts[1].family, "Lucida Console");
  EXPECT_EQ(screen->Fonts[2].family, "Arial");
}

TEST_F(MultiSimTest, OneCloseButtonIsShown) {
  const QList<QPushButton*> buttons = screen->findChildren<QPushButton*>();
  // The screen is never shown in this test, so isVisible would be false for each button.
  // isVisibleTo asks whether the button would appear if the screen did.
  EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(),
                          [&](QPushButton* b) { return b->text() == "Close" && b->isVisibleTo(screen.get()); }),
            1);
}

TEST_F(MultiSimTest, RunsOfOneDataSetAreToldApartByTimeThenNumber) {
  MakeReportTables();
  const double stamp = 46000.5;
  // The second and third runs share a stamp six hours after the first one's, so the time alone
  // cannot separate them.
  const int64_t early = MakeRun("a", Growing(2), stamp), late = MakeRun("a", Growing(2), stamp + 0.25),
                twin = MakeRun("a", Growing(2), stamp + 0.25);
  QComboBox* box = screen->ReturnSimBox(2);
  auto text = [&](int64_t simnum) { return box->itemText(PositionOf(simnum)).toStdString(); };
  const std::string dataSet = dm->PorvexDataSet.FieldByName("DATASET").AsString() + " ";
  EXPECT_EQ(text(early), dataSet + rtl::DateTimeToStr(stamp));
  // A stamp shared by two runs adds the run number to both texts, not just to the later one. The
  // first run's stamp is its own, so its text stays short.
  EXPECT_EQ(text(late), dataSet + rtl::DateTimeToStr(stamp + 0.25) + " run " + std::to_string(late));
  EXPECT_EQ(text(twin), dataSet + rtl::DateTimeToStr(stamp + 0.25) + " run " + std::to_string(twin));
}

TEST_F(MultiSimTest, WithoutAReferenceNothingIsComputed) {
  // Announced before the click because the message comes up while the click is being handled.
  script.ExpectMessage();
  screen->btnViewResults1Click();
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Please select a Reference Simulation first"});
}

TEST_F(MultiSimTest, TheGridFollowsItsRangeGroupingAndComparisons) {
  MakeReportTables();
  // The reference gains 100 g/d at every age, the second run 110 and at age 22 nothing (0).
  std::vector<Day> ref, second;
  // The index d == 2 is age 22. The zero there is a stored value and not a missing one, so the
  // actual and diff cases must show a figure for it.
  for (int d = 0; d < 5; ++d) {
    ref.push_back({d + 1, d + 1, 20.0 + d, 10.0 + d, {{"lwtgn_1", 100}}});
    second.push_back({d + 1, d + 1, 20.0 + d, 10.0 + d, {{"lwtgn_1", d == 2 ? 0.0 : 110}}});
  }
  const int64_t a = MakeRun("ref", ref, 46023.1);
  const int64_t b = MakeRun("second", second, 46023.2);
  Choose(1, a);
  Item(1, "Age days");
  Item(2, "Current gain g/d", "Gain");
  struct Case {
    int comparison;
    const char* label;
    std::vector<std::string> gains;  // the second run's cells at ages 20..24
  };
  // The per cent is taken of the second run's own value: (110 - 100) / 110 gives 9.09, where a
  // share of the reference would give 10. At age 22 that divisor is 0, so the cell stays blank,
  // while the plain difference is 0 - 100 = -100.
  const Case cases[] = {{0, "Sim. 2 (actual)", {"110", "110", "0", "110", "110"}},
                        {1, "Sim. 2 (diff)", {"10", "10", "-100", "10", "10"}},
                        {2, "Sim. 2 (% diff)", {"9.09", "9.09", "", "9.09", "9.09"}}};
  for (const Case& c : cases) {
    Choose(2, b, c.comparison);
    Options("Age", "20", "24", "1");
    screen->btnViewResults1Click();
    // Five ages with a line for each of two runs, and the heading row: 11.
    ASSERT_EQ(screen->grdResult->RowCount(), 11) << c.label;
    EXPECT_EQ(Cell(1, 0), "Age days");
    EXPECT_EQ(Cell(2, 0), "Gain");
    // With grouping 0 the two runs alternate, the reference on the odd rows and the second run on
    // the even ones. Age 22 is k = 2, rows 5 and 6.
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(Cell(0, 1 + 2 * k), "Ref.Sim.");
      EXPECT_EQ(Cell(0, 2 + 2 * k), c.label);
      EXPECT_EQ(Cell(2, 1 + 2 * k), "100");
      EXPECT_EQ(Cell(2, 2 + 2 * k), c.gains[size_t(k)]) << c.label << " age " << 20 + k;
    }
  }
  EXPECT_EQ(screen->PageControl1->currentIndex(), 3);
}

TEST_F(MultiSimTest, LinesComeFromTheEsRowsTheTargetsFind) {
  MakeReportTables();
  // The lengths differ on purpose of the cases: the reference covers ages 20 to 59 and 6 to 25.5
  // kg, the second run stops at age 29 and 10.5 kg.
  const int64_t a = MakeRun("ref", Growing(40), 46023.1);
  const int64_t b = MakeRun("short", Growing(10), 46023.2);
  Choose(1, a);
  Choose(2, b);
  struct Case {
    const char* name;
    const char* rangeBy;
    const char *min, *max, *step;
    int groupBy;
    std::vector<std::string> items;
    std::vector<std::string> labels;  // column 0 from row 1
    std::vector<std::string> first;   // column 1 from row 1
  };
  // In the "same recnum" case the targets 6.125, 6.375, 6.625, 6.875 and 7.125 find the rows at 6,
  // 6.5, 6.5, 7 and 7 kg, which leaves three lines. Its grouping by run writes the run's label on
  // the first line alone. In "beyond half a step" half the step is 10: at 30 kg the reference's
  // 25.5 is 4.5 away and counts, the short run's 10.5 is 19.5 away and does not.
  const Case cases[] = {
      // The second run ends at age 29: no line for it at 30 and after.
      {"by age",
       "Age",
       "20",
       "35",
       "5",
       0,
       {"Age days"},
       {"Ref.Sim.", "Sim. 2 (actual)", "Ref.Sim.", "Sim. 2 (actual)", "Ref.Sim.", "Ref.Sim."},
       {"20", "20", "25", "25", "30", "35"}},
      // Targets 0.25 kg apart, each at most Step / 2 from a day row 0.5 kg from the next: two fall on
      // the same row, which gives one line.
      {"same recnum",
       "Weight",
       "6.125",
       "7.125",
       "0.25",
       1,
       {"Liveweight kg"},
       {"Ref.Sim.", "", "", "Sim. 2 (actual)", "", ""},
       {"6", "6.5", "7", "6", "6.5", "7"}},
      // No age or weight item: one line per run whatever the grouping.
      {"no age item",
       "Age",
       "20",
       "180",
       "5",
       0,
       {"Simulation Description", "Sex"},
       {"Ref.Sim.", "Sim. 2 (actual)"},
       {"ref", "short"}},
      // 30 kg is more than Step / 2 from every row of the short run (largest 10.5 kg).
      {"beyond half a step",
       "Weight",
       "10",
       "30",
       "20",
       0,
       {"Liveweight kg"},
       {"Ref.Sim.", "Sim. 2 (actual)", "Ref.Sim."},
       {"10", "10", "25.5"}},
      // Step 0: one pass, at the minimum.
      {"step 0", "Age", "25", "180", "0", 0, {"Age days"}, {"Ref.Sim.", "Sim. 2 (actual)"}, {"25", "25"}},
  };
  for (const Case& c : cases) {
    // The screen is shared by all the cases, so items left from the case before would add columns.
    // Index -1 leaves a box without a choice.
    for (int n = 1; n <= results::kMultiSimItems; ++n) screen->ReturnFieldBox(n)->setCurrentIndex(-1);
    for (size_t i = 0; i < c.items.size(); ++i) Item(int(i) + 1, c.items[i]);
    Options(c.rangeBy, c.min, c.max, c.step, c.groupBy);
    screen->btnViewResults1Click();
    EXPECT_EQ(Column(0), c.labels) << c.name;
    EXPECT_EQ(Column(1), c.first) << c.name;
    // One column for each item, and column 0 for the labels of the runs.
    EXPECT_EQ(screen->grdResult->ColCount(), int(c.items.size()) + 1) << c.name;
  }
  // Items by rows: headings down column 0, each line a column.
  for (int n = 1; n <= results::kMultiSimItems; ++n) screen->ReturnFieldBox(n)->setCurrentIndex(-1);
  // Ages 20 and 25 for two runs give four lines, so the turned grid has five columns with the
  // headings, and three rows with the labels. Column 3 is the reference at 25, column 4 the second
  // run at 25, whose weight is 6 + 0.5 x 5 = 8.5.
  Item(1, "Age days");
  Item(2, "Liveweight kg", "LW");
  Options("Age", "20", "25", "5");
  screen->cbDisplayBy->setCurrentIndex(1);
  screen->btnViewResults1Click();
  ASSERT_EQ(screen->grdResult->RowCount(), 3);
  ASSERT_EQ(screen->grdResult->ColCount(), 5);
  EXPECT_EQ(Cell(0, 1), "Age days");
  EXPECT_EQ(Cell(0, 2), "LW");
  EXPECT_EQ(Cell(1, 0), "Ref.Sim.");
  EXPECT_EQ(Cell(2, 0), "Sim. 2 (actual)");
  EXPECT_EQ(Cell(3, 1), "25");
  EXPECT_EQ(Cell(4, 2), "8.5");
}

TEST_F(MultiSimTest, ReportFormatsSaveAndLoadTheChoices) {
  MakeReportTables();
  const int64_t a = MakeRun("ref", Growing(5), 46023.1);
  // Not chosen when the format is saved. It serves below as the run a fresh screen already has, so
  // a loaded reference can be told from a kept one.
  const int64_t b = MakeRun("second", Growing(5), 46023.2);
  Choose(1, a);
  // The comma in one heading and the quotes in the other force the writer to quote the fields.
  Item(1, "Current gain g/d", "Gain, g/d");
  Item(2, "Sex", "The \"sex\"");
  const std::string file = File("MyReport.pxr");
  screen->SaveReportFormat(file);
  const auto rows = results::ReadPxrRows(file);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 35u);
  // Rows are filled up with empty fields to one common length, whatever their kind needs.
  for (const auto& row : *rows) EXPECT_EQ(row.size(), 16u);
  EXPECT_EQ((*rows)[0][0], "Porvex Report");
  // Only the reference chosen: nine empty simulations, compared as "Actual".
  const std::string dataSet = dm->PorvexDataSet.FieldByName("DATASET").AsString();
  // The seventh field is the comparison. The reference has no comparison box and stores -1, an
  // unused simulation stores 0 for the first entry of its box.
  EXPECT_EQ((*rows)[5], (std::vector<std::string>{"Simulation", "1", std::to_string(a), "DEMO", dataSet, "ref", "-1",
                                                  "", "", "", "", "", "", "", "", ""}));
  // Simulation 1 is at row 5, so simulation n is at row 4 + n.
  for (int n = 2; n <= 10; ++n)
    EXPECT_EQ((*rows)[size_t(4 + n)], (std::vector<std::string>{"Simulation", std::to_string(n), "-1", "", "", "", "0",
                                                                "", "", "", "", "", "", "", "", ""}));
  const std::string text = FileText(file);
  // A field with a comma is put in quotes; quotes inside a field are doubled as well.
  EXPECT_NE(text.find("\"Gain, g/d\""), std::string::npos);
  EXPECT_NE(text.find("\"The \"\"sex\"\"\""), std::string::npos);

  // A fresh screen takes everything back; without "Retrieve Simulations" its runs stay as they are.
  struct Case {
    bool retrieve;
    int64_t reference;
  };
  for (const Case c : {Case{true, a}, Case{false, b}}) {
    TfrmMultiSimReport fresh(dm.get());
    // The second run is chosen before loading. With the simulations retrieved the file must
    // replace it by the first run, without them it must still be there afterwards.
    fresh.ReturnSimBox(1)->setCurrentIndex(
        int(std::find(fresh.SimNumbers().begin(), fresh.SimNumbers().end(), b) - fresh.SimNumbers().begin()));
    fresh.cbRetrieveSimulations->setChecked(c.retrieve);
    fresh.Fonts[0].bold = true;
    ASSERT_TRUE(fresh.LoadReportFormat(file));
    EXPECT_EQ(fresh.ReturnSimNumber(1), c.reference);
    // The position of "Current gain g/d" in the catalogue, counted from 0.
    EXPECT_EQ(fresh.ReturnItemIndex(1), 31);
    EXPECT_EQ(fresh.ReturnHeadingBox(1)->text(), "Gain, g/d");
    EXPECT_EQ(fresh.ReturnHeadingBox(2)->text(), "The \"sex\"");
    EXPECT_TRUE(fresh.Fonts[0].bold);  // a bold "F" leaves a bold font bold
    EXPECT_EQ(fresh.Fonts[1].family, "Lucida Console");
  }
}

TEST_F(MultiSimTest, FormatFilesAreReadWithinBoundsAndOlderQuotingIsKept) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  // Quotes in the middle of an unquoted field are ordinary characters. A field that starts with a
  // quote loses its outer quotes and has the doubled ones made single, but one that is never
  // closed keeps its opening quote as text. An empty field between commas counts, while a comma at
  // the end of the line adds none: "a,,b," has three fields.
  const Case cases[] = {
      {"Item,1,Sex,Simulations,Sex,He said \"hi\"", {"Item", "1", "Sex", "Simulations", "Sex", "He said \"hi\""}},
      {"Item,2,,,,\"a, \"\"b\"\"\"", {"Item", "2", "", "", "", "a, \"b\""}},
      {"Item,3,,,,\"open", {"Item", "3", "", "", "", "\"open"}},
      {"a,,b,", {"a", "", "b", ""}}};
  for (const Case& c : cases) {
    const auto fields = results::SplitPxrLine(c.line);
    ASSERT_TRUE(fields) << c.line;
    EXPECT_EQ(*fields, c.fields) << c.line;
  }
  // Two separate bounds, one on the number of fields and one on the length. A line past either
  // gives no fields at all, not a shortened list.
  EXPECT_FALSE(results::SplitPxrLine(std::string(40, ',')));
  EXPECT_FALSE(results::SplitPxrLine("Item,1," + std::string(2000, 'x')));
  // A file past a bound changes nothing.
  const std::string file = File("bad.pxr");
  {
    // The block closes the stream, so the text is on disk before the format is loaded.
    std::ofstream out(file);
    // The title comes before the rows that exceed the bound. The old title still standing
    // afterwards shows that nothing is applied until the whole file has been accepted.
    out << "Porvex Report,Changed title\r\n";
    for (int i = 0; i < 300; ++i) out << "Item,1,Sex\r\n";
  }
  EXPECT_FALSE(screen->LoadReportFormat(file));
  EXPECT_EQ(screen->edtReportTitle->text(), "MyReport");
  EXPECT_FALSE(screen->LoadReportFormat(File("missing.pxr")));
  // Another user's format naming fonts this machine lacks: shown in a face it has, kept by name.
  {
    std::ofstream out(file);
    // Font 7, item 99 and the unknown kind "Other" name nothing the screen has. They are passed
    // over and the file still loads, so one foreign row does not cost the user the rest of the
    // format.
    out << "Font,2,No Such Mono Face,9,255,F,F,F,F\r\nFont,7,x,9\r\nItem,99,Sex\r\nOther,1\r\n";
  }
  ASSERT_TRUE(screen->LoadReportFormat(file));
  // Font rows in the file count from 1 and Fonts from 0, so "Font,2" lands in Fonts[1].
  EXPECT_EQ(screen->Fonts[1].family, "No Such Mono Face");
  EXPECT_EQ(screen->Fonts[1].size, 9);
  // The replacement face is chosen for printing alone. Fonts keeps the name from the file, so
  // saving the format again does not lose it for the machine that has the font.
  const results::TreportPreferences prefs = screen->Preferences();
  EXPECT_NE(prefs.detailFont.family, "No Such Mono Face");
  // The file's 255 has its low byte set, which is red in blue-green-red order, and becomes
  // 0xFF0000 in red-green-blue.
  EXPECT_EQ(prefs.detailFont.color, 0xFF0000u);  // the format's colour is blue-green-red
  screen->SaveReportFormat(File("again.pxr"));
  EXPECT_NE(FileText(File("again.pxr")).find("Font,2,No Such Mono Face,9,255"), std::string::npos);
}

TEST_F(MultiSimTest, TheDemoGrowerAgainstASecondGrowerRun) {
  const int64_t first = Run(shelltest::kDemoGrower);
  // A second grower run from a heavier start.
  ASSERT_TRUE(dm->PigTbl.Active());
  // One kilogram more at the start makes the second run differ from the first. The change has to
  // be posted between the two runs.
  dm->PigTbl.Edit();
  dm->PigTbl.FieldByName("STRTWEIGHT").SetAsFloat(dm->PigTbl.FieldByName("STRTWEIGHT").AsFloat() + 1);
  dm->PigTbl.Post();
  const int64_t second = Run(shelltest::kDemoGrower);
  auto* shown = dynamic_cast<TfrmMultiSimReport*>(window->OpenScreen("TfrmMultiSimReport"));
  ASSERT_NE(shown, nullptr);
  // From here the screen opened by the main window is the one tested, so the fixture's own is
  // dropped.
  screen.reset();
  TfrmMultiSimReport& s = *shown;
  auto position = [&](int64_t simnum) {
    return int(std::find(s.SimNumbers().begin(), s.SimNumbers().end(), simnum) - s.SimNumbers().begin());
  };
  // The controls are looked up by their object names, so renaming one breaks this test even when
  // the screen behaves the same.
  auto* ref = s.findChild<QComboBox*>("cbSim1");
  ASSERT_NE(ref, nullptr);
  ref->setCurrentIndex(position(first));
  s.findChild<QComboBox*>("cbSim2")->setCurrentIndex(position(second));
  const char* items[] = {"Liveweight kg", "Current gain g/d", "Diet", "Sex"};
  for (int n = 1; n <= 4; ++n) {
    auto* box = s.findChild<QComboBox*>(QString("cbItem%1").arg(n));
    box->setCurrentIndex(box->findText(items[n - 1]));
  }
  // The range, step and grouping are left as the screen sets them. The ages 20 to 180 in steps of
  // 5 expected below therefore check those defaults too.
  s.findChild<QPushButton*>("btnViewResults1")->click();
  const ui::TStringGrid& grid = *s.findChild<ui::TStringGrid*>("grdResult");
  ASSERT_GT(grid.RowCount(), 40);

  // Each line against the tables, read here on their own: per age, per run, the first es row whose
  // rounded age is the age, its g1 and g3 rows by day, the run's simulations row.
  auto rows = [](const std::string& sql, int64_t simnum) {
    // Reads a query into texts, one list for each row in the order of the selected fields. The SQL
    // has to contain :simnum, the parameter set here.
    db::Query q("pxwdata");
    q.SQL.Add(sql);
    q.ParamByName("simnum").SetAsInteger(simnum);
    q.Open();
    std::vector<std::vector<std::string>> out;
    for (q.First(); !q.Eof(); q.Next()) {
      std::vector<std::string> r;
      for (const db::FieldDef& f : q.GetFieldDefs()) r.push_back(q.FieldByName(f.name).AsString());
      out.push_back(r);
    }
    return out;
  };
  auto byDay = [&](const std::string& table, const std::string& field, int64_t simnum) {
    std::map<std::string, std::string> out;
    // emplace leaves an existing entry alone, so of several rows for one day the first one read
    // counts.
    for (const auto& r : rows("select rrnday, " + field + " from " + table + " where simnum = :simnum", simnum))
      out.emplace(r[0], r[1]);
    return out;
  };
  std::vector<std::vector<std::string>> expected;
  // Age outside and run inside, the same order as the grid's default grouping, because the lines
  // are compared by position.
  for (int age = 20; age <= 180; age += 5)
    for (int64_t simnum : {first, second}) {
      const auto es = rows("select rrnday, raged, lwt_1 from es where simnum = :simnum order by rrnday, recnum",
                           simnum);
      for (const auto& r : es) {
        // The age is rounded before it is compared: 24.6 counts as 25. A run without a row for an
        // age adds no line.
        if (rtl::Round(std::stod(r[1])) != age) continue;
        // A day missing from g1 or g3 gives an empty text here, which then has to match a blank
        // cell in the grid.
        expected.push_back({simnum == first ? "Ref.Sim." : "Sim. 2 (actual)", r[2],
                            byDay("g1", "lwtgn_1", simnum)[r[0]], byDay("g3", "fdcode", simnum)[r[0]],
                            rows("select Sex from simulations where Simnum = :simnum", simnum).at(0).at(0)});
        // The query is ordered by day and record, so stopping here keeps the earliest row of that
        // age and gives one line for each run and age.
        break;
      }
    }
  // Stops the test when the counts differ, since the loops below index the expected lines by grid
  // row.
  ASSERT_EQ(grid.RowCount(), int(expected.size()) + 1);
  for (int r = 1; r < grid.RowCount(); ++r)
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(grid.Cell(c, r).toStdString(), expected[size_t(r - 1)][size_t(c)]) << r << "," << c;
  EXPECT_NE(expected[1][3], "");  // the diets are there

  // Saved, and loaded into a fresh screen with and without the simulations.
  const std::string format = File("grower.pxr");
  s.SaveReportFormat(format);
  for (bool retrieve : {true, false}) {
    TfrmMultiSimReport fresh(dm.get());
    fresh.cbRetrieveSimulations->setChecked(retrieve);
    ASSERT_TRUE(fresh.LoadReportFormat(format));
    // A fresh screen has no simulation chosen, so without retrieving them both boxes stay at -1.
    EXPECT_EQ(fresh.ReturnSimNumber(1), retrieve ? first : -1);
    EXPECT_EQ(fresh.ReturnSimNumber(2), retrieve ? second : -1);
    // The third item, "Diet", as a position in the catalogue. Items come back whether or not the
    // simulations do.
    EXPECT_EQ(fresh.ReturnItemIndex(3), 40);
  }

  // The export with the dialog's name; the title line first.
  const std::string csv = File("MultiSimReport.CSV");
  // The answer for the file dialog has to be ready before the click that opens it.
  script.ExpectFile(csv);
  s.findChild<QPushButton*>("ExportGenBtn")->click();
  const std::string text = FileText(csv);
  // The line starts with a comma because column 0, which holds the run labels, has no heading.
  EXPECT_EQ(text.substr(0, text.find("\r\n")), ",Liveweight kg,Current gain g/d,Diet,Sex");

  // Preview, print to PDF, and from the preview the spreadsheet.
  PrintToPdf pdf(File("multisim.pdf"));
  // Set before the print button is used, so the pages go to a PDF file that the test can read
  // back.
  s.Printer = &pdf;
  s.findChild<QPushButton*>("ViewDSbtn")->click();
  ASSERT_NE(s.LastPreview(), nullptr);
  EXPECT_TRUE(s.LastPreview()->isVisible()) << "the preview is the window shown";
  EXPECT_EQ(s.PreviewExportBtn()->window(), s.LastPreview());
  EXPECT_EQ(s.GridReport().Layout().bands.back().elements.front().text, "PORVEX 2010.6  Multiple Simulation Report");
  s.findChild<QPushButton*>("Printbtn")->click();
  const std::string printed = PdfText(File("multisim.pdf"));
  EXPECT_NE(printed.find("Ref.Sim."), std::string::npos) << printed.substr(0, 400);
  EXPECT_NE(printed.find("Multiple Simulation Report"), std::string::npos);
  const std::string xlsx = File("multisim.xlsx");
  script.ExpectFile(xlsx);
  s.PreviewExportBtn()->click();
  const auto cells = ReadXlsx(xlsx);
  ASSERT_GT(cells.size(), 10u);
  bool sawRef = false;
  for (const auto& row : cells)
    for (const auto& cell : row) sawRef = sawRef || cell.find("Ref.Sim.") != std::string::npos;
  EXPECT_TRUE(sawRef);
  Picture(&s, "multisim_report");
  Picture(s.LastPreview(), "multisim_preview");
}

TEST_F(MultiSimTest, TenRunsOfTwentyItemsOverTheDefaultRange) {
  MakeReportTables();
  std::vector<int64_t> runs;
  // Whole days apart, so each run has a stamp of its own.
  for (int i = 0; i < 10; ++i) runs.push_back(MakeRun("run " + std::to_string(i), Growing(170), 46023.0 + i));
  // The comparisons rotate through actual, diff and % diff; the one for box 1 is ignored.
  for (int i = 0; i < 10; ++i) Choose(i + 1, runs[size_t(i)], i % 3);
  const char* items[] = {"Age days", "Liveweight kg", "Current gain g/d", "UCT deg.C", "Live P2 mm"};
  // Five items repeated four times fill all twenty boxes, so the same item may stand in several
  // columns.
  for (int n = 1; n <= 20; ++n) Item(n, items[(n - 1) % 5]);
  Options("Age", "20", "180", "5");
  screen->btnViewResults1Click();
  // 10 runs x 33 ages, each reaching age 180 (170 days from 20 end at 189).
  EXPECT_EQ(screen->grdResult->RowCount(), 1 + 10 * 33);
  EXPECT_EQ(screen->grdResult->ColCount(), 21);
}

}  // namespace
}  // namespace resultstest
