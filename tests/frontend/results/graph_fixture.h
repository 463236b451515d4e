#pragma once
// The graph screens in the main window on the demo collection, with the report data dictionary a new
// collection ships, and small report tables of the test's own: runs listed for comparison without
// starting the model, each table's rows chosen by the test.

#include <QComboBox>
#include <QCoreApplication>

#include "database/dictionary/dictionary.h"
#include "frontend/results/grapheditor.h"
#include "frontend/results/graphscreens.h"
#include "frontend/results/graphselsim.h"
#include "frontend/shell/data/addreport.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/chart/document.h"
#include "platform/chart/output.h"
#include "platform/db/structure.h"
#include "tests/frontend/shell/mainwin_fixture.h"

namespace graphtest {

// A row of a small report table: run, X and the two Y fields.
struct ReportRow {
  int64_t simnum;
  double raged, lwt, gain;
};

class GraphTest : public mainwintest::MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(dictionary::GenerateCollectionDictionary());
    results::RegisterGraphScreens();
    window->UpdateCommands();
    Show();
  }
  void TearDown() override {
    for (const char* screen : {"TEditGraphfm", "TSelSimForGraphfm", "TTvxSelSimForGraphfm", "TTvxEditGraphfm"})
      if (QWidget* w = window->ScreenWindow(screen)) delete w;
    MainWindowTest::TearDown();
  }

  static void SetSetup(const std::string& field, const db::Variant& value) {
    db::Table t("pxwsystem", "pxsetup.DB");
    t.Open();
    t.Edit();
    t.FieldByName(field).SetValue(value);
    t.Post();
  }

  // A fake run in simulations.db; its number.
  static int64_t AddRun(const std::string& dataSet, double runTime = 46000.5) {
    db::Table t("pxwdata", "simulations.db");
    t.Open();
    t.Append();
    t.FieldByName("DSNum").SetAsInteger(1);
    t.FieldByName("CltNum").SetAsInteger(1);
    t.FieldByName("DataSet").SetAsString(dataSet);
    t.FieldByName("LastRunStamp").SetAsDateTime(runTime);
    t.Post();
    return t.FieldByName("Simnum").AsInteger();
  }
  // The run on the comparison list; its CompareNum.
  int64_t List(int64_t simnum) {
    shell::AddToCompareList(*graph, simnum);
    db::Table c("pxwdata", "Compare.DB");
    c.Open();
    EXPECT_TRUE(c.Locate("SimNum", {db::Variant(simnum)}));
    return c.FieldByName("CompareNum").AsInteger();
  }

  // A report table of the test's own with the enabled output-table row and dictionary rows it needs:
  // simnum, rrnday, recnum, raged, lwt_1, lwtgn_1 and three fields a graph cannot plot. Indexed by
  // simnum first unless told otherwise.
  static void MakeReportTable(const std::string& name, const std::vector<ReportRow>& rows, bool simnumIndex = true,
                              const std::string& extra = "") {
    using namespace db;
    FieldDefs fields{
        Field("simnum", FieldType::Long),    Field("rrnday", FieldType::Long),  Field("recnum", FieldType::Long),
        Field("raged", FieldType::Number),   Field("lwt_1", FieldType::Number), Field("lwtgn_1", FieldType::Number),
        Field("note", FieldType::Alpha, 10), Field("flag", FieldType::Logical), Field("memo", FieldType::Memo)};
    if (!extra.empty()) fields.push_back(Field(extra, FieldType::Number));
    CreateTable("pxwreports", name, fields,
                simnumIndex ? IndexDefs{Primary("simnum;rrnday;recnum")} : IndexDefs{Primary("recnum")}, true);
    Table t("pxwreports", name);
    t.Open();
    int64_t rec = 0;
    for (const ReportRow& r : rows) {
      t.Append();
      t.FieldByName("simnum").SetAsInteger(r.simnum);
      t.FieldByName("rrnday").SetAsInteger(int64_t(r.raged));
      t.FieldByName("recnum").SetAsInteger(++rec);
      t.FieldByName("raged").SetAsFloat(r.raged);
      t.FieldByName("lwt_1").SetAsFloat(r.lwt);
      t.FieldByName("lwtgn_1").SetAsFloat(r.gain);
      t.FieldByName("note").SetAsString("n");
      t.Post();
    }
    Table defs("pxwreportsetup", "outputtable.db");
    defs.Open();
    defs.Append();
    defs.FieldByName("OutputTableName").SetAsString(name);
    defs.FieldByName("Enabled").SetAsBoolean(true);
    defs.Post();
    Table rbTable("pxwreportsetup", "rbTable");
    rbTable.Open();
    rbTable.AppendRecord({name + ".db", "Report " + name});
    Table rbField("pxwreportsetup", "rbField");
    rbField.Open();
    std::vector<std::string> named{"raged", "lwt_1", "lwtgn_1", "note", "flag", "memo"};
    if (!extra.empty()) named.push_back(extra);
    for (const std::string& f : named) rbField.AppendRecord({name + ".db", f, f + " alias"});
  }

  template <class T>
  T* Screen(const char* className) {
    return dynamic_cast<T*>(window->ScreenWindow(className));
  }
  results::TEditGraphfm* OpenEditor() {
    window->OpenScreen("TEditGraphfm");
    return Screen<results::TEditGraphfm>("TEditGraphfm");
  }
  void CloseScreen(const char* className) {
    if (QWidget* w = window->ScreenWindow(className)) {
      w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (QWidget* still = window->ScreenWindow(className)) delete still;
    }
  }

  // Chooses the combo's entry whose stored value is value, as the user does.
  static void Pick(QComboBox* box, const std::string& value) {
    const int i = box->findData(QString::fromStdString(value));
    ASSERT_GE(i, 0) << box->objectName().toStdString() << ": " << value;
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  // A series row made with the pick lists: its run, report, X and Y.
  static void MakeSeries(results::TEditGraphfm& e, int64_t compareNum, const std::string& table, const std::string& x,
                         const std::string& y, bool insert) {
    if (insert) e.SeriesNavigator->Click(ui::TDBNavigator::nbInsert);
    Pick(e.DataSetCombo, std::to_string(compareNum));
    Pick(e.ReportCombo, table);
    if (e.SeriesTbl.RecNo() <= 1) Pick(e.XFieldCombo, x);
    Pick(e.YFieldCombo, y);
  }
  // A new graph of the name on the editor, its first series row in hand.
  static void NewGraph(results::TEditGraphfm& e, const std::string& name) {
    e.GraphNavigator->Click(ui::TDBNavigator::nbInsert);
    e.GraphTbl.FieldByName("Description").SetAsString(name);
  }
  // The graph posted: with its post button while it is being edited, else as leaving the screen does.
  static void PostGraph(results::TEditGraphfm& e) {
    if (e.GraphTbl.State() == db::dsBrowse)
      e.FormDeactivate();
    else
      e.GraphNavigator->ButtonOf(ui::TDBNavigator::nbPost)->click();
  }

  // What the row of a graph holds.
  struct Stored {
    results::TGraphSlots slotNums{};
    chart::Chart chart;
  };
  static Stored StoredGraph(const std::string& name) {
    db::Table g("pxwdata", "graph.DB");
    g.Open();
    Stored s;
    if (!g.Locate("Description", {db::Variant(name)})) {
      ADD_FAILURE() << "no graph " << name;
      return s;
    }
    s.slotNums = results::ReadSlots(g);
    s.chart = chart::LoadChartFromField(g.FieldByName("Chart"));
    return s;
  }
  // The stored document of an optimiser graph.
  static std::string StoredTvxChart(const std::string& name) {
    db::Table g("pxwdata", "tvxgraph.db");
    g.Open();
    if (!g.Locate("Description", {db::Variant(name)})) {
      ADD_FAILURE() << "no optimiser graph " << name;
      return "";
    }
    return g.FieldByName("Chart").AsString();
  }
  // A graph row written directly: its chart and slotNums.
  static void StoreGraph(const std::string& name, const chart::Chart& c, const results::TGraphSlots& slotNums) {
    db::Table g("pxwdata", "graph.DB");
    g.Open();
    g.Append();
    g.FieldByName("Description").SetAsString(name);
    chart::SaveChartToField(c, g.FieldByName("Chart"));
    results::WriteSlots(g, slotNums);
    g.Post();
  }

  static std::string OutputDir() {
    const std::string dir = std::string(PORVEX_TEST_OUTPUT_DIR) + "/frontend/results";
    std::filesystem::create_directories(dir);
    return dir;
  }
};

}  // namespace graphtest
