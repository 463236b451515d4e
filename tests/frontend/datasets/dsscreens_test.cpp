// The data-set screens in the main window on the demo collection: the list with its search, summary
// and guarded delete; the simulation options page's rules; the simulate-current dialog running the
// real sidra1; the multiple-run screen; each screen's picture saved for review.

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextBrowser>

#include "frontend/datasets/dslist.h"
#include "frontend/datasets/dslistrpt.h"
#include "frontend/datasets/screens.h"
#include "frontend/datasets/simmult.h"
#include "frontend/datasets/simopt.h"
#include "frontend/shell/data/errreport.h"
#include "platform/db/structure.h"
#include "tests/frontend/shell/mainwin_fixture.h"

namespace mainwintest {
namespace {

// Opens the data set screens in a real main window with the simulation behind them. Tests trigger
// a command, fetch the window by its class name, and then check both the widgets and the tables of
// the data module that the widgets share. The report screen is replaced by an empty widget, so
// reportScreens tells how often a run opened it.
class DataSetScreensTest : public MainWindowTest {
protected:
  void SetUp() override {
    // The base fixture goes first, since the context and window used below come from it. The
    // screens are registered before the commands are updated and the window is shown.
    MainWindowTest::SetUp();
    datasets::RegisterDataSetScreens(context);
    shell::RegisterScreen("TSelectReportFM", [this](shell::TpxwMainForm&) {
      ++reportScreens;
      return new QWidget;
    });
    window->UpdateCommands();
    Show();
  }
  template <class T>
  T* Screen(const char* className) {
    // Null when the window is not open and also when it is of another class, so tests check the
    // result before using it.
    return dynamic_cast<T*>(window->ScreenWindow(className));
  }
  datasets::TDataSetListfm* OpenList() {
    Trigger("pxEditDataSetList");
    return Screen<datasets::TDataSetListfm>("TDataSetListfm");
  }
  // The list's row with this data-set code made current by a click on its grid cell.
  void Select(datasets::TDataSetListfm* list, const std::string& code) {
    auto& model = list->DataSetGrid->Model();
    for (int r = 0; r < model.rowCount(); ++r)
      if (model.data(model.index(r, 0)).toString().toStdString() == code) {
        // Changing the grid's current index also moves the data module's PorvexDataSet, which is
        // what the tests read afterwards.
        list->DataSetGrid->setCurrentIndex(model.index(r, 0));
        return;
      }
    ADD_FAILURE() << "no row " << code;
  }
  // Writes through a table of its own to the row it stands on after opening. Callers refresh the
  // data module's pxSetupTbl so that the screens see the change.
  static void SetSetup(const std::string& field, const db::Variant& value) {
    db::Table t("pxwsystem", "pxsetup.DB");
    t.Open();
    t.Edit();
    t.FieldByName(field).SetValue(value);
    t.Post();
  }
  // Adds a bare row for client 1 with nothing but a code. Without a pig it also serves as a data
  // set that cannot be run.
  static void AddDataSet(const char* code) {
    db::Table t("pxwdata", "dataset.db");
    t.Open();
    t.Append();
    t.FieldByName("CltNum").SetAsInteger(1);
    t.FieldByName("DATASET").SetAsString(code);
    t.Post();
  }
  int reportScreens = 0;
};

TEST_F(DataSetScreensTest, TheListShowsTheClientsDataSetsAndChoosesTheCurrentOne) {
  auto* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), "Porvex Model Data Set Database");
  EXPECT_GE(list->DataSetGrid->Model().rowCount(), 2);
  Select(list, "SOW");
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("DSNum").AsInteger(), kDemoSow);
  EXPECT_EQ(list->SexTxt->text(), "female");  // the pig table's word for its stored sex
  Select(list, "GROWER");
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("DATASET").AsString(), "GROWER");
  EXPECT_EQ(list->StartWeightTxt->text().toDouble(), 25);
  EXPECT_FALSE(list->TarvixChk->isChecked());
  Picture(window.get(), "data_set_list");
  // Next goes on to the options page and closes the list.
  list->NextBtn->click();
  // The closed list is freed by a deferred delete, which is delivered by hand here. The list
  // pointer must not be used after this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->ScreenWindow("TDataSetListfm"), nullptr);
  EXPECT_NE(Screen<datasets::TSimOptfm>("TSimOptfm"), nullptr);
}

TEST_F(DataSetScreensTest, ThePrintedListHasOneRuledLinePerDataSet) {
  auto* list = OpenList();
  list->PrintBtn->click();
  ASSERT_NE(list->LastPreview, nullptr);
  // The pages are built directly from the current data sets, so their items can be counted without
  // reading the preview window.
  const report::Pages pages = datasets::DataSetsRptPages(dm->PorvexDataSet, "DEMO");
  ASSERT_EQ(pages.pages.size(), 1u);
  std::vector<std::string> texts;
  int lines = 0;
  for (const auto& item : pages.pages[0].items) {
    if (item.kind == report::ItemKind::Text) texts.push_back(item.text);
    if (item.kind == report::ItemKind::Line) ++lines;
  }
  for (const char* t : {"PORVEX MODEL DATA SET REPORT", "Code", "Description", "GROWER", "SOW", "Client: DEMO"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  // There is one line more than there are data sets: three data sets give four lines.
  EXPECT_EQ(lines, dm->PorvexDataSet.RecordCount() + 1);
  Picture(list->LastPreview, "data_set_list_printed");
}

TEST_F(DataSetScreensTest, SearchJumpsToTheFirstCodeAtOrAfterTheText) {
  // Added before the list opens, so that it shows them from the start.
  for (const char* code : {"A1", "B2", "C3"}) AddDataSet(code);
  auto* list = OpenList();
  struct Case {
    const char* typed;
    const char* current;
  };
  // The demo's GROWER and SOW sort among them; Z is after every code: the last one.
  for (const Case& c : {Case{"B", "B2"}, Case{"g", "GROWER"}, Case{"Z", "TVXGILT"}, Case{"A", "A1"}}) {
    SCOPED_TRACE(c.typed);
    // Emptied so that each case is a search of its own and not a continuation of the last text.
    list->SearchEdt->clear();
    QTest::keyClicks(list->SearchEdt, c.typed);
    // With A1, B2, C3 and the demo codes, B passes A1 and stops at B2. The lower-case g finds
    // GROWER, so case does not matter.
    EXPECT_EQ(dm->PorvexDataSet.FieldByName("DATASET").AsString(), c.current);
  }
  // The edit keeps what was typed; it is not completed to the code found, A1.
  EXPECT_EQ(list->SearchEdt->text(), "A");
}

TEST_F(DataSetScreensTest, TheLastDataSetOfAClientIsNotDeleted) {
  db::Table others("pxwdata", "dataset.db");
  // With this filter the loop below sees the other data sets only, and it ends when GROWER is the
  // one left.
  others.SetFilter("DATASET <> 'GROWER'");
  others.SetFiltered(true);
  others.Open();
  while (!others.IsEmpty()) others.Delete();
  auto* list = OpenList();
  ASSERT_EQ(dm->PorvexDataSet.RecordCount(), 1);
  script.ExpectMessage();
  list->DeleteBtn->click();
  // The grid's own delete key goes the same way.
  script.ExpectMessage();
  // Control+Delete is the grid's own way to delete, and it must meet the same guard as the button.
  QTest::keyClick(list->DataSetGrid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(dm->PorvexDataSet.RecordCount(), 1);
  // Two messages in all, one for each attempt, and no question before either.
  EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"You are not allowed to delete the last record !",
                                                             "You are not allowed to delete the last record !"}));
}

TEST_F(DataSetScreensTest, TheOptionsPageFollowsItsChoices) {
  // The options page shows the current data set, so GROWER is chosen before the page opens.
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  Trigger("pxEditSimulationOptions");
  auto* page = Screen<datasets::TSimOptfm>("TSimOptfm");
  ASSERT_NE(page, nullptr);
  // The state taken from the stored record, before any choice is made. The fields hidden here are
  // the ones that the choices below bring out.
  EXPECT_EQ(page->SellByCmb->currentText(), "dressed weight");
  EXPECT_EQ(page->GHousOptCmb->currentText(), "simulate performance and throughput in existing facility");
  EXPECT_EQ(page->SimClimatCmb->currentText(), "no");
  EXPECT_EQ(page->SalesHeadingLbl->text(), "Enter sale weight (in kg deadwgt) below:");
  EXPECT_FALSE(page->EndParityCmb->isVisible());
  EXPECT_TRUE(page->TarvixChk->isVisible());
  EXPECT_FALSE(page->BatchSizeEdt->isVisible());
  EXPECT_FALSE(page->StartDateEdt->isVisible());
  Picture(window.get(), "simulation_options");

  // Setting a combo box from code does not send activated, which Qt keeps for the user's own
  // choice, so the signal is emitted by hand to make the page react.
  page->SellByCmb->Choose(0);
  emit page->SellByCmb->activated(0);
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("SELLBY").AsString(), "A");
  EXPECT_EQ(page->SalesHeadingLbl->text(), "Enter sale ages (in days) below:");
  // Posted at once, and back in edit.
  db::Table raw("pxwdata", "dataset.db");
  // A separate table reads the stored record, so an A found here was really posted and is not just
  // in the edit buffer.
  raw.Open();
  ASSERT_TRUE(raw.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  EXPECT_EQ(raw.FieldByName("SELLBY").AsString(), "A");

  // The second housing option trades the Tarvix tick box for the batch size.
  page->GHousOptCmb->Choose(1);
  emit page->GHousOptCmb->activated(1);
  EXPECT_FALSE(page->TarvixChk->isVisible());
  EXPECT_TRUE(page->BatchSizeEdt->isVisible());

  // Choice 1 asks for a start date but no hemisphere; choice 2 asks for the hemisphere as well.
  page->SimClimatCmb->Choose(1);
  emit page->SimClimatCmb->activated(1);
  EXPECT_TRUE(page->StartDateEdt->isVisible());
  EXPECT_FALSE(page->HemisphereCmb->isVisible());
  page->SimClimatCmb->Choose(2);
  emit page->SimClimatCmb->activated(2);
  EXPECT_TRUE(page->HemisphereCmb->isVisible());

  // Blanked first, so that a Y found afterwards can only come from the choice made below.
  for (const char* f : {"SimAntiNutSatUnsat", "SimAntiNutTannin", "SimAntiNutTIA"}) {
    dm->PorvexDataSet.Edit();
    dm->PorvexDataSet.FieldByName(f).SetAsString("");
  }
  page->SimAntiNutCmb->Choose(0);
  emit page->SimAntiNutCmb->activated(0);
  for (const char* f : {"SimAntiNutSatUnsat", "SimAntiNutTannin", "SimAntiNutTIA"})
    EXPECT_EQ(dm->PorvexDataSet.FieldByName(f).AsString(), "Y") << f;
  EXPECT_TRUE(page->TanninChk->isEnabled());
  // The page goes back into edit after each choice, so the record is posted to leave no edit
  // pending.
  dm->PorvexDataSet.Post();
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(DataSetScreensTest, AllowZeroEntriesLowersTheSaleMinimumUntilUnticked) {
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  Trigger("pxEditSimulationOptions");
  auto* page = Screen<datasets::TSimOptfm>("TSimOptfm");
  // A reference to the field itself, so the limit changed by the page can be seen here directly.
  db::Field& sale = dm->PorvexDataSet.FieldByName("SALE4");
  // Kept from the field and not written as a number, so the last check proves that the former
  // limit came back.
  const double minimum = sale.MinValue;
  ASSERT_GT(minimum, 0);
  page->AllowZeroChk->click();
  EXPECT_EQ(sale.MinValue, 0);
  dm->PorvexDataSet.Edit();
  // Zero lies below the normal minimum and is accepted only because the box is ticked.
  sale.SetAsFloat(0);
  EXPECT_EQ(sale.AsFloat(), 0);
  // Drops the zero before the limit is raised again, so the demo record stays as it was.
  dm->PorvexDataSet.Cancel();
  page->AllowZeroChk->click();
  EXPECT_EQ(sale.MinValue, minimum);
}

TEST_F(DataSetScreensTest, TheSimulateDialogRunsTheDemoGrower) {
  SetSetup("AutoGraph", db::Variant(true));
  // The setting was written through another table, so the data module has to read it again before
  // the run.
  dm->pxSetupTbl.Refresh();
  auto* list = OpenList();
  Select(list, "GROWER");
  // A double click on the grid leads to the simulate dialog; the handler is called directly.
  list->DataSetGrid->OnDblClick();
  auto* dialog = Screen<datasets::TSimulateCurrentDSfm>("TSimulateCurrentDSfm");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->DataSetTxt->text(), "GROWER");
  EXPECT_EQ(dialog->OutFrqUnitLbl->text(), "days");
  Picture(window.get(), "simulate_data_set");
  EXPECT_LE(dialog->SellByTxt->height(), dialog->SellByTxt->sizeHint().height());  // not stretched by the room
  // The last number given out is noted so that exactly one new run can be proved: with 7 before,
  // the run must be 8.
  const int64_t before = db::LastAutoIncValue("pxwdata", "simulations.db");
  dialog->RunBtn->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->ScreenWindow("TSimulateCurrentDSfm"), nullptr);
  const int64_t run = db::LastAutoIncValue("pxwdata", "simulations.db");
  ASSERT_EQ(run, before + 1) << ::testing::PrintToString(script.MessageTexts());
  // The run's row was not added through this table, so it is read again before its current record
  // is checked.
  report->currSimulationTbl.Refresh();
  EXPECT_EQ(report->currSimulationTbl.FieldByName("SimNum").AsInteger(), run);
  graph->CompareTbl.Refresh();
  // With AutoGraph on, the finished run is put among those to compare.
  EXPECT_TRUE(graph->CompareTbl.Locate("SimNum", {db::Variant(run)}));
  EXPECT_EQ(reportScreens, 1);
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
}

TEST_F(DataSetScreensTest, ADataSetWithAnErrorShowsTheReportAndStartsNothing) {
  db::Table pig("pxwdata", "pig.db");
  pig.Open();
  ASSERT_TRUE(pig.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  pig.Edit();
  // A number that no genotype has, which makes the check before the run fail with the text
  // expected below.
  pig.FieldByName("GenotypeNum").SetAsInteger(999);
  pig.Post();
  auto* list = OpenList();
  Select(list, "GROWER");
  Trigger("pxEditSimulateCurrent");
  const int64_t before = db::LastAutoIncValue("pxwdata", "simulations.db");
  // The reply has to be ready before the click, as the error is told while the click is being
  // handled.
  script.ExpectMessage(dialogs::mrCancel);
  Screen<datasets::TSimulateCurrentDSfm>("TSimulateCurrentDSfm")->RunBtn->click();
  // Not even a simulation number was used up, so the run was stopped before its row was created.
  EXPECT_EQ(db::LastAutoIncValue("pxwdata", "simulations.db"), before);
  ASSERT_NE(window->LastErrorReport(), nullptr);
  EXPECT_TRUE(window->LastErrorReport()->LinesView->toPlainText().contains("Genotype does not exist!"));
  EXPECT_EQ(reportScreens, 0);
}

TEST_F(DataSetScreensTest, MultipleRunsRunEachTickedDataSetAndSkipOneWithErrors) {
  SetSetup("AutoGraph", db::Variant(true));
  dm->pxSetupTbl.Refresh();
  // A third data set with an error: a copy of nothing, no pig.
  AddDataSet("BROKEN");
  Trigger("pxEditSimulateMultiple");
  auto* screen = Screen<datasets::TSimMultfm>("TSimMultfm");
  ASSERT_NE(screen, nullptr);
  // With nothing ticked, RunSelected gives a message and an empty result.
  script.ExpectMessage();
  EXPECT_TRUE(screen->RunSelected().empty());
  EXPECT_EQ(script.MessageTexts().back(), "Nothing to do !");

  db::Table& ds = dm->PorvexDataSet;
  // A click on a row ticks it, in the order clicked.
  for (const char* code : {"GROWER", "BROKEN", "SOW"}) {
    // Toggling whole rows adds each one to those already selected, as clicks do. The codes are
    // ticked in an order that differs from the alphabetical one, so the results below can show
    // which order the runs follow.
    auto& model = screen->DataSetGrid->Model();
    for (int r = 0; r < model.rowCount(); ++r)
      if (model.data(model.index(r, 0)).toString() == code)
        screen->DataSetGrid->selectionModel()->select(screen->DataSetGrid->model()->index(r, 0),
                                                      QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
  }
  ASSERT_EQ(screen->DataSetGrid->SelectedList().size(), 3u);
  // The current record is placed on a known data set, to be checked again once the runs have moved
  // through the others.
  ASSERT_TRUE(ds.Locate("DATASET", {db::Variant(std::string("SOW"))}));
  const int64_t before = db::LastAutoIncValue("pxwdata", "simulations.db");
  // One message is expected, for BROKEN. Its mrCancel reply does not end the series, since SOW
  // still runs.
  script.ExpectMessage(dialogs::mrCancel);
  const std::vector<int64_t> runs = screen->RunSelected();
  // The result has one entry for each ticked data set in ticking order, with 0 for a skipped one.
  // If the last number was 7, it is 8, 0, 9: BROKEN uses up no number.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], before + 1);
  EXPECT_EQ(runs[1], 0);
  EXPECT_EQ(runs[2], before + 2);
  EXPECT_EQ(script.MessageTexts().back(),
            "Execution for client: DEMO Dataset: BROKEN aborted as fatal errors found !\n\rAll errors need to be "
            "corrected before you do a run");
  graph->CompareTbl.Refresh();
  for (int64_t r : {runs[0], runs[2]}) EXPECT_TRUE(graph->CompareTbl.Locate("SimNum", {db::Variant(r)})) << r;
  // The data set that was current before the runs is current again.
  EXPECT_EQ(ds.FieldByName("DATASET").AsString(), "SOW");
  // The report screen opens once for the whole series, not once per run.
  EXPECT_EQ(reportScreens, 1);
  Picture(window.get(), "simulate_multiple");
}

}  // namespace
}  // namespace mainwintest
