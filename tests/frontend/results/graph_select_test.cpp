// "Select Simulations" of both lists: an entry left without run, a run listed twice, and a run pruned
// from under its entry.

#include <QComboBox>
#include <QCoreApplication>

#include "tests/frontend/results/graph_fixture.h"

namespace graphtest {
namespace {

class GraphSelectTest : public GraphTest {
protected:
  results::TSelSimForGraphfm* Open(const char* screen) {
    window->OpenScreen(screen);
    return Screen<results::TSelSimForGraphfm>(screen);
  }
  // A new entry, and the drop-down of its run cell opened.
  static QComboBox* InsertAndDropDown(results::TSelSimForGraphfm* sel) {
    sel->DBNavigator1->Click(ui::TDBNavigator::nbInsert);
    const QModelIndex cell = sel->CompareGrid->model()->index(sel->CompareGrid->currentIndex().row(), 1);
    sel->CompareGrid->setCurrentIndex(cell);
    sel->CompareGrid->edit(cell);
    return sel->CompareGrid->viewport()->findChild<QComboBox*>();
  }
  // The optimiser list's run: a tvruns row of the test's own.
  static int64_t AddOptimiserRun(const std::string& code) {
    db::Table t("pxwdata", "tvruns.db");
    t.Open();
    t.Append();
    t.FieldByName("Code").SetAsString(code);
    t.FieldByName("DateLast").SetAsDateTime(46000.25);
    t.Post();
    return t.FieldByName("Simnum").AsInteger();
  }
};

TEST_F(GraphSelectTest, AnEntryWithoutRunKeepsTheScreenUntilItHasOne) {
  struct Case {
    const char* screen;
    bool optimiser;
  };
  for (const Case& k : {Case{"TSelSimForGraphfm", false}, Case{"TTvxSelSimForGraphfm", true}}) {
    SCOPED_TRACE(k.screen);
    const int64_t run = k.optimiser ? AddOptimiserRun("PIGGERY") : AddRun("GROWER");
    auto* sel = Open(k.screen);
    ASSERT_NE(sel, nullptr);
    sel->DBNavigator1->Click(ui::TDBNavigator::nbInsert);
    script.ExpectMessage();
    EXPECT_FALSE(sel->FormDeactivate());
    ASSERT_FALSE(script.MessageTexts().empty());
    EXPECT_EQ(script.MessageTexts().back(), "Please assign all empty fields !");
    script.ExpectMessage();
    sel->close();
    EXPECT_NE(window->ScreenWindow(k.screen), nullptr) << "the screen stays open";
    // Once the entry has its run the screen may go; an entry added by mistake is cancelled.
    sel->List().FieldByName("SimNum").SetAsInteger(run);
    EXPECT_TRUE(sel->FormDeactivate());
    sel->DBNavigator1->Click(ui::TDBNavigator::nbInsert);
    ASSERT_TRUE(sel->DBNavigator1->ButtonOf(ui::TDBNavigator::nbCancel)->isVisibleTo(sel));
    sel->DBNavigator1->Click(ui::TDBNavigator::nbCancel);
    EXPECT_TRUE(sel->FormDeactivate());
    Picture(window.get(), std::string("select_") + (k.optimiser ? "optimiser" : "simulations"));
    CloseScreen(k.screen);
    EXPECT_EQ(window->ScreenWindow(k.screen), nullptr);
  }
}

TEST_F(GraphSelectTest, ARunMadeWhileTheScreenIsOpenIsOfferedOnItsNextActivation) {
  AddRun("EARLIER");
  auto* sel = Open("TSelSimForGraphfm");
  ASSERT_NE(sel, nullptr);
  // A run of the model program, which writes the runs table from a process of its own.
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{mainwintest::kDemoGrower})}));
  const shell::TRunResult run = window->RunPig();
  ASSERT_EQ(run.outcome, shell::TRunOutcome::NewRun) << ::testing::PrintToString(script.MessageTexts());
  const int64_t later = run.run;
  sel = Open("TSelSimForGraphfm");
  sel->FormActivate();
  // The drop-down of the run column offers it.
  QComboBox* box = InsertAndDropDown(sel);
  ASSERT_NE(box, nullptr);
  EXPECT_GE(box->findText("GROWER"), 0);
  sel->List().FieldByName("SimNum").SetAsInteger(later);
  EXPECT_EQ(sel->List().FieldByName("Dataset").AsString(), "GROWER");
  EXPECT_TRUE(sel->FormDeactivate());
}

TEST_F(GraphSelectTest, TheDropDownOffersEveryRunAtOnceNewestFirstEachStoringItsOwn) {
  const int64_t first = AddRun("GROWER", 46000.25);
  auto* sel = Open("TSelSimForGraphfm");
  ASSERT_NE(sel, nullptr);
  // Made while the screen is open, by a cursor of its own as a model program's process would.
  const int64_t second = AddRun("GROWER", 46000.5);
  QComboBox* box = InsertAndDropDown(sel);
  ASSERT_NE(box, nullptr);
  const QModelIndex cell = sel->CompareGrid->currentIndex();
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(0), "GROWER");
  EXPECT_FALSE(box->model()->index(0, 1).data().toString().isEmpty()) << "its run time beside it";
  EXPECT_EQ(box->itemData(0).toString(), QString::number(second)) << "the newest run first";
  EXPECT_EQ(box->itemData(1).toString(), QString::number(first));
  // The older run of the same data set, chosen by its line.
  box->setCurrentIndex(1);
  sel->CompareGrid->itemDelegate()->setModelData(box, sel->CompareGrid->model(), cell);
  QCoreApplication::processEvents();  // the choice is written once the editor has gone
  EXPECT_EQ(sel->List().FieldByName("SimNum").AsInteger(), first);
  EXPECT_EQ(sel->List().FieldByName("Dataset").AsString(), "GROWER");
  EXPECT_TRUE(sel->FormDeactivate());
}

TEST_F(GraphSelectTest, ARunListedTwiceIsRefused) {
  const int64_t run = AddRun("GROWER");
  auto* sel = Open("TSelSimForGraphfm");
  ASSERT_NE(sel, nullptr);
  for (int i = 0; i < 2; ++i) {
    sel->DBNavigator1->Click(ui::TDBNavigator::nbInsert);
    sel->List().FieldByName("SimNum").SetAsInteger(run);
    if (i == 1) script.ExpectMessage();
    try {
      sel->List().Post();
    } catch (const rtl::EAbort&) {
    }
  }
  EXPECT_EQ(script.MessageTexts().back(), "You've already had this simulation in your list !\nAction cancelled !");
  sel->List().Cancel();
  db::Table c("pxwdata", "Compare.DB");
  c.Open();
  EXPECT_EQ(c.RecordCount(), 1);
}

TEST_F(GraphSelectTest, APrunedRunWarnsUntilItsEntryIsReassignedOrDeleted) {
  const int64_t kept = AddRun("KEPT");
  const int64_t pruned = AddRun("PRUNED");
  List(kept);
  List(pruned);
  {
    db::Table sims("pxwdata", "simulations.db");
    sims.Open();
    ASSERT_TRUE(sims.Locate("Simnum", {db::Variant(pruned)}));
    sims.Delete();
  }
  auto* sel = Open("TSelSimForGraphfm");
  ASSERT_NE(sel, nullptr);
  script.ExpectMessage();
  EXPECT_FALSE(sel->CheckComparisonLinks());
  EXPECT_EQ(script.MessageTexts().back(), "Please assign all empty fields !");
  // Deleting the entry (asked first) clears the warning.
  ASSERT_TRUE(sel->List().Locate("SimNum", {db::Variant(pruned)}));
  script.ExpectMessage(dialogs::mrYes);
  sel->DBNavigator1->Click(ui::TDBNavigator::nbDelete);
  EXPECT_TRUE(sel->CheckComparisonLinks());
}

}  // namespace
}  // namespace graphtest
