// Copying data sets through the "Copy Data Set" dialogs on the demo collection: the SOW data set from
// the data set list's Copy button with every row and its pens' climates, the refused names, the
// client choice by the multi-client setting, a failure part way, and an optimiser data set with a
// grower group that has no sales rows.

#include <QTimer>

#include <functional>

#include "frontend/datasets/copyds.h"
#include "frontend/datasets/dslist.h"
#include "platform/rtl/exceptions.h"
#include "tests/frontend/datasets/growerpages_fixture.h"

namespace mainwintest {
namespace {

// The tables whose row counts per DSNum must match between source and copy. The climate tables are
// left out because they are compared pen by pen.
const char* const kDataSetTables[] = {"alternativebuyers", "gfeed", "bfeed",    "bhouse", "ghouse",
                                      "diseasehistory",    "pig",   "sowreprod"};

// Drives the copy dialogs on the demo data sets. The modal dialog blocks the code that opens it,
// so its handling is queued first and reports back through shown and stayedOpen, which the tests
// read once the click has returned.
class CopyDataSetTest : public GrowerPagesTest {
protected:
  // The next modal "Copy Data Set" dialog, once shown, handed to act; false when none showed.
  void WhenCopyDialog(std::function<void(datasets::TCopyDataSetDlg&)> act) {
    // Cleared for each use, so that a dialog seen in an earlier call cannot count for this one.
    shown = false;
    // The timer fires inside the dialog's own event loop, so this must be called before the click
    // that opens the dialog. act is captured by value because this function has returned by then.
    QTimer::singleShot(0, [this, act] {
      auto* dialog = dynamic_cast<datasets::TCopyDataSetDlg*>(QApplication::activeModalWidget());
      if (!dialog) {
        // Some other modal window is closed so that the blocked click can return; shown stays
        // false and the caller fails.
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
        return;
      }
      shown = true;
      act(*dialog);
      // A dialog left open by act, as after a refused name, would keep the click from returning.
      if (dialog->isVisible()) dialog->reject();
    });
  }
  // Uses the list if it is already open and opens it otherwise, so a test can copy twice in a row.
  // Replaces the suggested name with the given one, presses OK and records in stayedOpen whether
  // the dialog refused it.
  void CopyFromList(const std::string& name, bool expectOpen = false) {
    auto* list = Screen<datasets::TDataSetListfm>("TDataSetListfm");
    if (!list) list = Open<datasets::TDataSetListfm>("pxEditDataSetList", "TDataSetListfm");
    ASSERT_NE(list, nullptr);
    // The captured references hold because this runs while the click on CopyBtn below is still in
    // progress.
    WhenCopyDialog([&, this](datasets::TCopyDataSetDlg& d) {
      d.DataSetEd->clear();
      QTest::keyClicks(d.DataSetEd, QString::fromStdString(name));
      d.OKBtn->click();
      stayedOpen = d.isVisible();
      if (!stayedOpen) return;
      // Reached only when the dialog stayed open, which fails a copy that was meant to succeed.
      // The opposite case is left to the caller, who checks stayedOpen.
      EXPECT_TRUE(expectOpen);
    });
    list->CopyBtn->click();
    ASSERT_TRUE(shown);
  }
  // Counts the rows of one data set. more is added to the filter as it stands, so it has to begin
  // with " and ".
  static int RowsOf(const char* table, int64_t dsnum, const std::string& more = "") {
    return Rows("pxwdata", table, "DSNum = " + std::to_string(dsnum) + more);
  }
  void SetMultiClient(bool on) { Set(dm->pxSetupTbl, {{"Client", db::Variant(on)}}); }
  bool shown = false, stayedOpen = false;
};

TEST_F(CopyDataSetTest, SowCopiedFromTheListWithEveryRowAndItsPensClimates) {
  GoToDataSet(kDemoSow);
  CopyFromList("sow copy");  // typed in lower case, cut to the field's ten characters
  EXPECT_FALSE(stayedOpen);
  // The list's current record has moved to the copy, so its number can be read from there.
  const int64_t copy = dm->PorvexDataSet.FieldByName("DSNum").AsInteger();
  ASSERT_NE(copy, kDemoSow);  // the copy is current
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("DATASET").AsString(), "SOW COPY");
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("CltNum").AsInteger(), dm->ClientTbl.FieldByName("CltNum").AsInteger());
  for (const char* t : kDataSetTables) EXPECT_EQ(RowsOf(t, copy), RowsOf(t, kDemoSow)) << t;
  // Equal counts would also hold for 0 and 0; this makes sure there are pens to compare.
  EXPECT_GT(RowsOf("bhouse", copy), 0);
  // Each pen table's climate rows point to their own new pen, as many as the source pen's.
  for (auto [pens, periods] : {std::pair{"bhouse", "bclimate"}, std::pair{"ghouse", "gclimate"}}) {
    EXPECT_EQ(RowsOf(periods, copy), RowsOf(periods, kDemoSow)) << periods;
    auto from = Read(pens, "DSNum = " + std::to_string(kDemoSow));
    auto to = Read(pens, "DSNum = " + std::to_string(copy));
    // Both sides are ordered by pen number, so the loop below meets the same pen on each side
    // although their HNum values differ.
    from->SetIndexFieldNames("DSNum;PENNNUMBER");
    to->SetIndexFieldNames("DSNum;PENNNUMBER");
    // Stopping at the shorter side hides nothing, since the pen counts were found equal above.
    for (from->First(), to->First(); !from->Eof() && !to->Eof(); from->Next(), to->Next()) {
      EXPECT_EQ(to->FieldByName("PENTYPCODE").AsString(), from->FieldByName("PENTYPCODE").AsString());
      // Climate rows that kept the source pen's HNum would not be counted under the new pen, so
      // the two counts would differ.
      EXPECT_EQ(RowsOf(periods, copy, " and HNum = " + to->FieldByName("HNum").AsString()),
                RowsOf(periods, kDemoSow, " and HNum = " + from->FieldByName("HNum").AsString()))
          << pens;
    }
  }
  EXPECT_TRUE(script.Messages().empty());

  // The same name again for the same client: refused, the dialog stays open, nothing copied.
  GoToDataSet(kDemoSow);
  const int dataSets = Rows("pxwdata", "dataset");
  script.ExpectMessage();
  CopyFromList("SOW COPY", true);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0],
            "Dataset SOW COPY already exists for client DEMO !\n\rPlease, enter another one !");
  EXPECT_TRUE(script.Messages()[0].beepBefore);
  EXPECT_EQ(Rows("pxwdata", "dataset"), dataSets);
}

// The combo is shown by the setting alone and enabled only when there is also a second client to
// choose. With the setting on and one client it is shown but disabled; with the setting off it is
// hidden even though OTHER exists.
TEST_F(CopyDataSetTest, TheClientChoiceFollowsTheMultiClientSetting) {
  struct Case {
    bool setting;
    bool secondClient;
    bool shownCombo, enabledCombo;
  };
  // In this order: the second client, once added, stays.
  for (const Case c : {Case{true, false, true, false}, Case{false, true, false, false}, Case{true, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.setting << c.secondClient);
    SetMultiClient(c.setting);
    db::Table clients("feeddata", "client");
    clients.Open();
    // The second case adds OTHER and the third finds it there, so it is not added twice.
    if (c.secondClient && !clients.Locate("ClientCode", {db::Variant(std::string("OTHER"))}))
      clients.AppendRecord({std::string("OTHER")});
    // Made anew for each case, since the checks are about the state the dialog starts with. It is
    // not shown at this point, which is why isVisibleTo is asked rather than isVisible.
    datasets::TCopyDataSetfm dialog(*dm, *memory);
    EXPECT_EQ(dialog.ClientCmb->isVisibleTo(&dialog), c.shownCombo);
    EXPECT_EQ(dialog.ClientLbl->isVisibleTo(&dialog), c.shownCombo);
    if (c.shownCombo) {
      EXPECT_EQ(dialog.ClientCmb->isEnabled(), c.enabledCombo);
    }
    EXPECT_EQ(dialog.ClientCmb->currentText(), "DEMO");
    EXPECT_EQ(dialog.DataSetEd->text().toStdString(), dm->PorvexDataSet.FieldByName("DATASET").AsString());
    EXPECT_EQ(dialog.DataSetEd->maxLength(), 10);
    if (c.setting && c.secondClient) Picture(&dialog, "copy_data_set");
  }
}

TEST_F(CopyDataSetTest, TheSameNameIsAllowedForAnotherClient) {
  SetMultiClient(true);
  db::Table clients("feeddata", "client");
  clients.Open();
  clients.AppendRecord({std::string("OTHER")});
  // Locates the new client's row explicitly, so that CltNum is read from OTHER and from no other
  // row.
  ASSERT_TRUE(clients.Locate("ClientCode", {db::Variant(std::string("OTHER"))}));
  const int64_t other = clients.FieldByName("CltNum").AsInteger();
  GoToDataSet(kDemoSow);
  datasets::TCopyDataSetfm dialog(*dm, *memory);
  dialog.ClientCmb->setCurrentIndex(dialog.ClientCmb->findText("OTHER"));
  // Called directly on a dialog that is not run modally, so no timer is needed and the result can
  // be read afterwards.
  dialog.OKBtnClick();
  ASSERT_GT(dialog.NewNumber(), 0);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Rows("pxwdata", "dataset", "CltNum = " + std::to_string(other) + " and DATASET = 'SOW'"), 1);
  EXPECT_EQ(RowsOf("bfeed", dialog.NewNumber()), RowsOf("bfeed", kDemoSow));
  // The copy is not in the current client's list: the source stays current.
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("DSNum").AsInteger(), kDemoSow);
}

// The copy's rows must carry the number its data set row really received, not one worked out from
// the highest present. If the highest was 3, FIRST gets 4 and is deleted; SECOND may then get 5,
// while highest plus one would still say 4.
TEST_F(CopyDataSetTest, TheCopysRowsFollowTheNumberItsRowWasGivenAfterTheHighestWereDeleted) {
  GoToDataSet(kDemoSow);
  datasets::TCopyDataSetfm first(*dm, *memory);
  first.DataSetEd->setText("FIRST");
  first.OKBtnClick();
  const int64_t gone = first.NewNumber();
  ASSERT_GT(gone, 0);
  // The highest data set deleted with its rows.
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(gone)}));
  dm->PorvexDataSet.Delete();
  // Deleting the data set took its pig rows along, so rows found under this number later could
  // only come from the second copy.
  ASSERT_EQ(RowsOf("pig", gone), 0);
  GoToDataSet(kDemoSow);
  datasets::TCopyDataSetfm second(*dm, *memory);
  second.DataSetEd->setText("SECOND");
  second.OKBtnClick();
  const int64_t copy = second.NewNumber();
  ASSERT_GT(copy, 0);
  EXPECT_EQ(Rows("pxwdata", "dataset", "DSNum = " + std::to_string(copy) + " and DATASET = 'SECOND'"), 1);
  for (const char* t : kDataSetTables) EXPECT_EQ(RowsOf(t, copy), RowsOf(t, kDemoSow)) << t;
  // Nothing may have landed under the deleted number.
  for (const char* t : kDataSetTables) EXPECT_EQ(RowsOf(t, gone), 0) << t;
}

TEST_F(CopyDataSetTest, AFailurePartWayIsToldAndLeavesNoDataSetNorRows) {
  GoToDataSet(kDemoSow);
  const int dataSets = Rows("pxwdata", "dataset"), pens = Rows("pxwdata", "bhouse"),
            periods = Rows("pxwdata", "bclimate");
  // Fails the copy at the first climate row posted through the data module. What was written
  // before that point has to be undone, which the row counts taken above will show.
  dm->BClimateTbl.BeforePost = [](db::Dataset&) { throw rtl::Exception("disk full"); };
  script.ExpectMessage();
  datasets::TCopyDataSetfm dialog(*dm, *memory);
  dialog.DataSetEd->setText("BROKEN");
  dialog.OKBtnClick();
  // Removed before the checks, because the table belongs to the data module and outlives the
  // dialog.
  dm->BClimateTbl.BeforePost = nullptr;
  // A NewNumber of 0 means that no copy was made.
  EXPECT_EQ(dialog.NewNumber(), 0);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_NE(script.MessageTexts()[0].find("disk full"), std::string::npos);
  EXPECT_EQ(Rows("pxwdata", "dataset"), dataSets);
  EXPECT_EQ(Rows("pxwdata", "bhouse"), pens);
  EXPECT_EQ(Rows("pxwdata", "bclimate"), periods);
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("DSNum").AsInteger(), kDemoSow);
}

TEST_F(CopyDataSetTest, AnOptimiserDataSetIsCopiedWithBothGroupsTheOneWithoutSalesAlone) {
  // A piggery of the current client with two grower groups, sales rows for the first only.
  const int64_t client = dm->ClientTbl.FieldByName("CltNum").AsInteger();
  db::Table piggery("pxwdata", "piggery");
  piggery.Open();
  piggery.Insert();
  piggery.FieldByName("CltNum").SetValue(db::Variant(client));
  piggery.FieldByName("Code").SetValue(db::Variant(std::string("TWOGROUPS")));
  piggery.Post();
  // The number is not set above, so it is read back from the posted row; the groups below need it
  // as their TVNum.
  const int64_t source = piggery.FieldByName("TVNum").AsInteger();
  db::Table groups("pxwdata", "grower");
  groups.Open();
  std::vector<int64_t> groupNums;
  for (const char* code : {"SOLD", "UNSOLD"}) {
    groups.Insert();
    groups.FieldByName("TVNum").SetValue(db::Variant(source));
    groups.FieldByName("Code").SetValue(db::Variant(std::string(code)));
    groups.Post();
    groupNums.push_back(groups.FieldByName("GRNum").AsInteger());
  }
  db::Table sales("pxwdata", "sales");
  sales.Open();
  // Both sales go to the first group, so the copy should come out as SOLD with 2 rows and UNSOLD
  // with 0.
  for (double weight : {95.0, 105.0}) {
    sales.Insert();
    sales.FieldByName("GrNum").SetValue(db::Variant(groupNums[0]));
    sales.FieldByName("Lwsale").SetValue(db::Variant(weight));
    sales.Post();
  }
  // The piggery was written through another table object, so the data module's table is read again
  // before the search.
  dm->PiggeryTbl.Refresh();
  ASSERT_TRUE(dm->PiggeryTbl.Locate("TVNum", {db::Variant(source)}));

  bool copied = false;
  // RunModal below blocks until the dialog closes, so its handling is queued beforehand. The
  // outcome is carried out in copied, as the dialog is reachable only in here.
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<datasets::TTVXCopyDataSetfm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DataSetEd->text(), "TWOGROUPS");
    dialog->DataSetEd->setText("TWOCOPY");
    dialog->OKBtn->click();
    copied = dialog->NewNumber() > 0;
    if (dialog->isVisible()) dialog->reject();
  });
  ASSERT_TRUE(window->RunModal("TTVXCopyDataSetDlg"));
  ASSERT_TRUE(copied);
  // After the copy the current piggery is the new one.
  const int64_t copy = dm->PiggeryTbl.FieldByName("TVNum").AsInteger();
  ASSERT_NE(copy, source);
  EXPECT_EQ(dm->PiggeryTbl.FieldByName("Code").AsString(), "TWOCOPY");
  auto copies = Read("grower", "TVNum = " + std::to_string(copy));
  // Ordered by group number, the groups come in the order in which they were created.
  copies->SetIndexFieldNames("GRNum");
  std::vector<std::pair<std::string, int>> got;
  for (copies->First(); !copies->Eof(); copies->Next())
    got.push_back({copies->FieldByName("Code").AsString(),
                   Rows("pxwdata", "sales", "GrNum = " + copies->FieldByName("GRNum").AsString())});
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"SOLD", 2}, {"UNSOLD", 0}}));
  // The source keeps its own.
  EXPECT_EQ(Rows("pxwdata", "grower", "TVNum = " + std::to_string(source)), 2);
  // The source's unsold group has not picked up sales rows from the copying.
  EXPECT_EQ(Rows("pxwdata", "sales", "GrNum = " + std::to_string(groupNums[1])), 0);
}

}  // namespace
}  // namespace mainwintest
