// The grower feeding regimes page on the demo GROWER data set (regimes numbered 1, 2, 3 from 0, 50
// and 75 kg, all ADLIB): the cells of each intake option, the hints, the order keys and starts of
// copies, deletes, and the three diet sources with the formulation program's pick list.

#include <filesystem>
#include <fstream>

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/dietsources.h"
#include "frontend/datasets/growerfeed.h"
#include "frontend/datasets/intakecells.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/structure.h"
#include "tests/frontend/datasets/growerpages_fixture.h"

namespace mainwintest {
namespace {

// The tests share the demo's tables through dm and swap diet source functions that outlive a
// single test, so whatever a test replaces has to be put back here.
class GrowerFeedTest : public GrowerPagesTest {
protected:
  void TearDown() override {
    // DietSources() hands out a shared object. A function left in it by one test, such as the
    // fixed client list of the pick list test, would otherwise feed the tests that follow.
    datasets::DietSources() = {datasets::SavedClientDiets, datasets::ExportedNCNames};
    GrowerPagesTest::TearDown();
  }
  datasets::TGrowerFeedingRegimesFm* OpenFeeding() {
    return Open<datasets::TGrowerFeedingRegimesFm>("pxEditGrowerFeeding", "TGrowerFeedingRegimesFm");
  }
  // Changes the stored package only. A page takes it up when it is opened, or when
  // TellDietSourceChanged is called while it is open.
  static void SetPackage(db::Table& pxsetup, const char* package) {
    pxsetup.First();
    pxsetup.Edit();
    pxsetup.FieldByName("FeedFormPkg").SetAsString(package);
    pxsetup.Post();
  }
  // Walks the table itself and leaves its cursor at the end, so a test has to choose a row again
  // before it clicks a button that works on the current row. The numbers are doubles because a
  // copy may get a number such as 1.5.
  std::vector<std::pair<double, double>> Regimes() {
    std::vector<std::pair<double, double>> out;
    for (dm->GrowerFeeding.First(); !dm->GrowerFeeding.Eof(); dm->GrowerFeeding.Next())
      out.push_back(
          {dm->GrowerFeeding.FieldByName("DietNr").AsFloat(), dm->GrowerFeeding.FieldByName("Start").AsFloat()});
    return out;
  }
  // ColumnOf gives -1 for a field the grid does not show, so name a column that the page has at
  // that moment.
  QModelIndex Cell(datasets::TGrowerFeedingRegimesFm* page, int row, const char* field) {
    return page->GFeedGrid->model()->index(row, page->GFeedGrid->ColumnOf(field));
  }
};

// Letter i of both strings belongs to details[i]. For MXLEAN, "--bb---b" blanks PlusSign, ADDKG
// and STOPKG, and "e----e--" leaves Amount and Every open to editing.
TEST(IntakeCells, EachOptionShowsAndEditsItsOwnAmounts) {
  const std::vector<std::string> details{"Amount",      "Unit",  "PlusSign", "ADDKG",
                                         "EveryString", "Every", "Unit1",    "STOPKG"};
  struct Case {
    const char* option;
    std::string blank;     // one letter per detail column: b blank, - shown
    std::string editable;  // e editable, - locked
  };
  // INCRT and INCRW show every detail and open Amount, ADDKG, Every and STOPKG. INCRDE gets the
  // same cells although the option list below does not offer it, and so does "adlib", which does
  // not match ADLIB.
  const Case cases[] = {
      {"ADLIB", "-bbbbbbb", "e-------"}, {"MXLEAN", "--bb---b", "e----e--"}, {"XMAINT", "--bb---b", "e----e--"},
      {"CONST", "--bbbbbb", "e-------"}, {"DECNST", "--bbbbbb", "e-------"}, {"SPCADG", "--bbbbbb", "e-------"},
      {"INCRT", "--------", "e--e-e-e"}, {"INCRW", "--------", "e--e-e-e"},  {"INCRDE", "--------", "e--e-e-e"},
      {"adlib", "--------", "e--e-e-e"},  // compared as stored
  };
  // Building the whole pattern before comparing makes a failure print the row of letters, which
  // shows at once which columns differ.
  for (const Case& c : cases) {
    std::string blank, editable;
    for (const auto& d : details) {
      blank += datasets::IntakeCellBlank(c.option, d) ? 'b' : '-';
      editable += datasets::IntakeCellEditable(c.option, d) ? 'e' : '-';
    }
    EXPECT_EQ(blank, c.blank) << c.option;
    EXPECT_EQ(editable, c.editable) << c.option;
  }
  // The comparison includes the order, so moving an option in the list fails here.
  EXPECT_EQ(datasets::IntakeOptions(),
            (std::vector<std::string>{"ADLIB", "MXLEAN", "DECNST", "CONST", "INCRT", "INCRW", "XMAINT", "SPCADG"}));
}

TEST(IntakeCells, HintKeysFollowTheBasisAndTheOption) {
  struct Case {
    const char *basis, *option, *column, *key;
  };
  // Start turns into STARTAGE or STARTWEIGHT by the basis, in whatever case the column name is
  // written. The amounts join option and column, with Amount shortened to AM: CONST gives CONSTAM,
  // INCRT with Every gives INCRTEVERY. FEEDWASTE and GLIMFACTOR are their own keys, and an empty
  // key means that the column has no hint.
  for (const Case& c : {Case{"A", "CONST", "Start", "STARTAGE"}, Case{"W", "CONST", "start", "STARTWEIGHT"},
                        Case{"W", "CONST", "Amount", "CONSTAM"}, Case{"W", "INCRT", "Every", "INCRTEVERY"},
                        Case{"W", "INCRW", "ADDKG", "INCRWADDKG"}, Case{"W", "INCRW", "STOPKG", "INCRWSTOPKG"},
                        Case{"W", "ADLIB", "FEEDWASTE", "FEEDWASTE"}, Case{"W", "ADLIB", "GLIMFACTOR", "GLIMFACTOR"},
                        Case{"W", "ADLIB", "DIETCODE", ""}, Case{"W", "ADLIB", "Unit", ""}})
    EXPECT_EQ(datasets::IntakeHintKey(c.basis, c.option, c.column), c.key) << c.column;
}

TEST_F(GrowerFeedTest, TheGridFollowsTheRowsIntakeOption) {
  auto* page = OpenFeeding();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowTitle(), "Grower Feeding Regimes ");
  // The row is still ADLIB here, which opens Amount but locks ADDKG. These two checks give the
  // starting point that the change to INCRT is measured against.
  EXPECT_FALSE(page->GFeedGrid->CanEdit(Cell(page, 0, "ADDKG")));
  EXPECT_TRUE(page->GFeedGrid->CanEdit(Cell(page, 0, "Amount")));
  // The option changes in the table while the page stays open, so the grid has to ask for the
  // row's current option and not keep what it found on opening.
  Set(dm->GrowerFeeding, {{"INTOPT", db::Variant(std::string("INCRT"))}});
  for (const char* f : {"ADDKG", "STOPKG", "Every", "Amount"})
    EXPECT_TRUE(page->GFeedGrid->CanEdit(Cell(page, 0, f))) << f;
  EXPECT_FALSE(page->GFeedGrid->CanEdit(Cell(page, 0, "Unit")));
  // The CONST hint of the amount.
  Set(dm->GrowerFeeding, {{"INTOPT", db::Variant(std::string("CONST"))}});
  std::string format, hint;
  double amount = 0, maximum = 0, minimum = 0;
  // The expected text is looked up in the ranges data under the same key the page should build, so
  // the test does not depend on the full wording. The search for a known phrase further down keeps
  // two empty texts from passing as equal.
  ASSERT_TRUE(dm->GetDataFromRanges(dm->GrowerFeeding.FieldByName("Amount"), "CONSTAM", format, hint, amount, maximum,
                                    minimum));
  page->ShowCellHint(Cell(page, 0, "Amount"));
  EXPECT_EQ(page->GFeedGrid->toolTip().toStdString(), hint);
  EXPECT_NE(hint.find("Feed offered each day"), std::string::npos);
  // Unit has no hint key. The tool tip must be emptied here, or the hint of the amount would stay
  // on show over the wrong cell.
  page->ShowCellHint(Cell(page, 0, "Unit"));
  EXPECT_EQ(page->GFeedGrid->toolTip(), "");
  Picture(window.get(), "grower_feeding");
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(GrowerFeedTest, ACopiedRegimeGoesAfterItsOriginalStartingADayOrKgLater) {
  auto* page = OpenFeeding();
  ASSERT_NE(page, nullptr);
  // CopyBtn copies the current row, hence the cursor moves before each click. The last regime, 3
  // from 75, gives 4 from 76. The first, 1 from 0, has a follower numbered 2, so its copy takes
  // the number halfway, 1.5, and starts at 1.
  dm->GrowerFeeding.Last();
  page->CopyBtn->click();
  dm->GrowerFeeding.First();
  page->CopyBtn->click();
  EXPECT_EQ(Regimes(), (std::vector<std::pair<double, double>>{{1, 0}, {1.5, 1}, {2, 50}, {3, 75}, {4, 76}}));
  // A start that would pass the field's maximum stays as it was.
  db::Table& rangesTbl = ranges::RCDMFm->RangesTbl;
  // The lookup leaves RangesTbl on the row it found, and the Edit below changes that row. Nothing
  // may move the table in between.
  ASSERT_TRUE(ranges::RCDMFm->findfieldinfo("GFEED.DB", "STARTWEIGHT"));
  rangesTbl.Edit();
  rangesTbl.FieldByName("StdMaxValue").SetAsFloat(76);
  rangesTbl.Post();
  dm->GrowerFeeding.Last();
  // The refresh brings the new maximum to the field, and the assert after it makes sure the limit
  // is in force before the click. Otherwise a start of 77 would say nothing about the limit.
  dm->GrowerFeeding.Refresh();
  ASSERT_DOUBLE_EQ(dm->GrowerFeeding.FieldByName("Start").MaxValue, 76);
  page->CopyBtn->click();
  // 76 + 1 = 77 is over the maximum of 76, so the copy keeps 76. Its number still moves on, from 4
  // to 5.
  EXPECT_EQ(Regimes().back(), (std::pair<double, double>{5, 76}));
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(GrowerFeedTest, TheLastRegimeIsNeverDeletedAndTheGridsDeleteKeyAsks) {
  auto* page = OpenFeeding();
  ASSERT_NE(page, nullptr);
  // The answer is queued before the key press because the question is asked and answered while the
  // key is being handled.
  script.ExpectMessage(dialogs::mrYes);
  QTest::keyClick(page->GFeedGrid, Qt::Key_Delete);
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Are you sure ?"});
  EXPECT_EQ(dm->GrowerFeeding.RecordCount(), 2);
  script.ExpectMessage(dialogs::mrYes);
  // The button takes the same path as the key, question included. Three regimes have become two by
  // the key and now become one.
  page->DeleteBtn->click();
  ASSERT_EQ(dm->GrowerFeeding.RecordCount(), 1);
  // With one regime left there is no question, just a message, and the count stays at 1.
  script.ExpectMessage();
  QTest::keyClick(page->GFeedGrid, Qt::Key_Delete);
  EXPECT_EQ(script.MessageTexts().back(), "You are not allowed to delete the last record !");
  EXPECT_EQ(dm->GrowerFeeding.RecordCount(), 1);
}

TEST_F(GrowerFeedTest, TheDietColumnFollowsTheDietSource) {
  // The demo's own diets: the diet is picked by number.
  auto* page = OpenFeeding();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GFeedGrid->ColumnOf("DIETCODE"), -1);
  EXPECT_GE(page->GFeedGrid->ColumnOf("PXDietLkp"), 0);
  // Closing leads to a deferred delete that Settle carries out, so the old page pointer is dead
  // afterwards and has to be assigned again from the next opening.
  page->close();
  Settle();

  // The formulation program's diets.
  SetPackage(dm->pxSetupTbl, "RN");
  page = OpenFeeding();
  ASSERT_NE(page, nullptr);
  // The grid shows either DIETCODE or PXDietLkp, never both in this test: the first for a
  // formulation program, the second for the demo's own diets.
  int column = page->GFeedGrid->ColumnOf("DIETCODE");
  ASSERT_GE(column, 0);
  EXPECT_EQ(page->GFeedGrid->Column(column)->title, "Rationix~Diet~Code");
  EXPECT_EQ(page->GFeedGrid->ColumnOf("PXDietLkp"), -1);

  // Switched to NC while open: the refresh retitles the column and offers the names NC last
  // exported.
  std::ofstream(std::filesystem::path(folders.pxwdata) / "FMPRNAMES.LST")
      << "1,\"GRNC1\",\"NC grower\",450,410.5,39.5\n2,\"GRNC2\",\"NC finisher, pelleted\",430,395,35\n";
  // The second name holds a comma inside quotes and must stay one field. Of the three numbers at
  // the end of a line, porvexCost is the middle one: 410.5 from 450, 410.5, 39.5.
  const auto names = datasets::ExportedNCNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].description, "NC finisher, pelleted");
  EXPECT_DOUBLE_EQ(names[0].porvexCost, 410.5);
  SetPackage(dm->pxSetupTbl, "NC");
  // The page is still open, so this call makes it rebuild the diet column. The column's position
  // is looked up again afterwards because it may have changed.
  datasets::TellDietSourceChanged();
  column = page->GFeedGrid->ColumnOf("DIETCODE");
  ASSERT_GE(column, 0);
  EXPECT_EQ(page->GFeedGrid->Column(column)->title, "NC Formula~Product~Code");
  EXPECT_EQ(page->GFeedGrid->Column(column)->choices.Values, (QStringList{"GRNC1", "GRNC2"}));
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(GrowerFeedTest, ThePickListWarnsOncePerUnreadableCostAndKeepsTheOthers) {
  SetPackage(dm->pxSetupTbl, "RN");
  // The replacement has to be in place before the page opens, since the pick list is filled during
  // the opening. One cost is readable, the other two are not.
  datasets::DietSources().ListClientDiets = [](const std::string& client) {
    EXPECT_EQ(client, "DEMO");
    return std::vector<datasets::TClientDiet>{{"G1", "Grower", "512.50", "$/t"},
                                              {"G2", "Finisher", "n/a", "$/t"},
                                              {"G3", "Sow", "twelve", "$/t"}};
  };
  // This table belongs to the formulation database and has a name like the page's own DietSpecTbl.
  // Its count is taken first, to show later that filling the pick list wrote nothing into it.
  db::Table feedSpecs(database::Alias::feeddata, "dietspec.db");
  feedSpecs.Open();
  const int formulationSpecs = feedSpecs.RecordCount();
  // Two messages are queued, one for each cost that cannot be read. They appear while the page
  // opens, so they must be expected before that.
  script.ExpectMessage();
  script.ExpectMessage();
  auto* page = OpenFeeding();
  ASSERT_NE(page, nullptr);
  // The warnings come in the order of the client's list, G2 before G3, and name both the diet and
  // the text that failed.
  EXPECT_EQ(script.MessageTexts(),
            (std::vector<std::string>{
                "WARNING, the Diet \"G2 has a cost of n/a which cannot be understood. Please fix.",
                "WARNING, the Diet \"G3 has a cost of twelve which cannot be understood. Please fix."}));
  // An unreadable cost drops its diet from the list but does not stop the filling: G1 is stored
  // with "512.50" read as 512.5, and it is the sole choice in the column.
  ASSERT_EQ(page->DietSpecTbl.RecordCount(), 1);
  page->DietSpecTbl.First();
  EXPECT_EQ(page->DietSpecTbl.FieldByName("DietCode").AsString(), "G1");
  EXPECT_DOUBLE_EQ(page->DietSpecTbl.FieldByName("Cost").AsFloat(), 512.5);
  EXPECT_EQ(page->GFeedGrid->Column(page->GFeedGrid->ColumnOf("DIETCODE"))->choices.Values, QStringList{"G1"});
  // The formulation database's diet specifications are another table.
  feedSpecs.Refresh();
  EXPECT_EQ(feedSpecs.RecordCount(), formulationSpecs);
}

}  // namespace
}  // namespace mainwintest
