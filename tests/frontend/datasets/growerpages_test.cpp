// The grower data set's pages driven by control name through the main window on the demo
// collection: the marketing page's buyers, and a user's walk through the GROWER data set's pages
// read back from the tables; each page's picture saved for review.

#include <QCheckBox>
#include <QTimer>

#include <set>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/altbuyers.h"
#include "frontend/datasets/growerfeed.h"
#include "frontend/datasets/housing.h"
#include "frontend/datasets/pigpage.h"
#include "frontend/datasets/simopt.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/rtl/exceptions.h"
#include "tests/frontend/datasets/growerpages_fixture.h"

namespace mainwintest {
namespace {

using MarketingTest = GrowerPagesTest;

TEST_F(GrowerPagesTest, EveryFieldThePagesRangeOrLabelHasItsRangesRow) {
  // The GFEED.DB names are partly not table fields but keys joined from an intake option and a
  // column, as IntakeHintKey builds them: CONST with Amount is CONSTAM, INCRW with STOPKG is
  // INCRWSTOPKG. A new option or ranged column needs its row in the ranges table and its name
  // here.
  const std::pair<const char*, std::vector<const char*>> rows[] = {
      {"PIG.DB",
       {"AGEWEAN", "STRTAGE", "STRTWEIGHT", "StartFatkg", "StartFatmmP2", "VarCost", "STRTVAL", "CHGENDAYS",
        "GHStrtAge", "GHStrtWeight", "GHFinishAge", "GHFinishWeight", "GHEFFEC", "PayleanEffec", "AGEFIRSTM",
        "STRTPARITY", "STRTSTAGE"}},
      {"GHOUSE.DB", {"NUMPENSTYP", "STOCKDENS", "PIGSPERPEN", "PENAREA"}},
      {"GCLIMATE.DB", {"ChangeEnvAtAge",  "ChangeEnvAtWeight",
                       "RADHEAT",         "FLOORTMP",
                       "TEMPSCOOL",       "AMSCOOL",
                       "WETSKINMIN",      "WETSKINMAX",
                       "MAXSUM",          "MAXWIN",
                       "MINSUM",          "MINWIN",
                       "ASSUM",           "ASAUT",
                       "ASWIN",           "ASSPR",
                       "AMSUM",           "AMAUT",
                       "AMWIN",           "AMSPR",
                       "VentTempOn",      "VentWindSpeed",
                       "MinVentWindSpeed"}},
      {"GFEED.DB", {"STARTAGE",   "STARTWEIGHT", "FEEDWASTE", "GLIMFACTOR", "ADLIBAM",    "MXLEANAM",   "MXLEANEVERY",
                    "XMAINTAM",   "XMAINTEVERY", "SPCADGAM",  "DECNSTAM",   "CONSTAM",    "INCRTAM",    "INCRTADDKG",
                    "INCRTEVERY", "INCRTSTOPKG", "INCRWAM",   "INCRWADDKG", "INCRWEVERY", "INCRWSTOPKG"}},
      {"ALTERNATIVEBUYERS.DB", {"CARCYIELD", "MARKCOST", "UP2SLA", "UP2SLB"}},
  };
  // The check inside does not stop at a failure, so one run names every missing row.
  for (const auto& [table, fields] : rows)
    for (const char* field : fields) EXPECT_TRUE(ranges::RCDMFm->findfieldinfo(table, field)) << table << " " << field;
}

TEST_F(MarketingTest, AFourthBuyerIsRefused) {
  auto* page = Open<datasets::TAltBuyersfm>("pxEditMarketing", "TAltBuyersfm");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowTitle(), "Marketing Details");
  ASSERT_EQ(dm->AltBuyersTbl.RecordCount(), 2);  // the demo processor and the lean-premium buyer
  dm->AltBuyersTbl.First();
  page->CopyBtn->click();
  ASSERT_EQ(dm->AltBuyersTbl.RecordCount(), 3);
  // Two collections tell the two numbers apart. AltBuyerNum is the row's key and must differ in
  // all three rows, while BuyerNum names the buyer and may repeat, which is why it goes into a
  // multiset.
  std::multiset<int64_t> buyers;
  std::set<int64_t> keys;
  for (dm->AltBuyersTbl.First(); !dm->AltBuyersTbl.Eof(); dm->AltBuyersTbl.Next()) {
    keys.insert(dm->AltBuyersTbl.FieldByName("AltBuyerNum").AsInteger());
    buyers.insert(dm->AltBuyersTbl.FieldByName("BuyerNum").AsInteger());
  }
  EXPECT_EQ(keys.size(), 3u);
  // The copy of the first row keeps its BuyerNum 1 and gets a new AltBuyerNum, so buyer 1 is there
  // twice.
  EXPECT_EQ(buyers, (std::multiset<int64_t>{1, 1, 2}));
  Picture(window.get(), "marketing");
  // At three rows the button shows a message and adds nothing. The last check reads the table
  // through an object of its own, so it counts what is stored and not what the page holds.
  script.ExpectMessage();
  page->CopyBtn->click();
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"A maximum of only 3 buyers are allowed."});
  EXPECT_EQ(Read("alternativebuyers.db", "DSNum = 1")->RecordCount(), 3);
}

TEST_F(MarketingTest, LeavingThePagePostsTheDataSetRow) {
  auto* page = Open<datasets::TAltBuyersfm>("pxEditMarketing", "TAltBuyersfm");
  ASSERT_NE(page, nullptr);
  // A refused post: leaving by deactivation cancels the edit, closing keeps it (and the page).
  const auto kept = dm->PorvexDataSet.BeforePost;
  struct Case {
    bool cancelOnError;
    db::DataSetState after;
  };
  // The order of the passes matters. The first cancels and ends in browse state, so the second can
  // start a new edit. The second keeps its edit, and that pending "changed" is what the Close
  // button posts at the end.
  for (const Case& c : {Case{true, db::dsBrowse}, Case{false, db::dsEdit}}) {
    SCOPED_TRACE(c.cancelOnError);
    dm->PorvexDataSet.Edit();
    dm->PorvexDataSet.FieldByName("Description").SetAsString("changed");
    // BeforePost runs ahead of the write, so an exception here acts like a lock held by another
    // user without needing a second session.
    dm->PorvexDataSet.BeforePost = [](db::Dataset&) {
      throw rtl::EDatabaseError("Record locked by another user.", 10241);
    };
    script.ExpectMessage();
    // The exception must not come out of RepostDataSet: it is shown as a message and turned into a
    // false result, by which a caller knows that the row was not posted.
    EXPECT_FALSE(page->RepostDataSet(c.cancelOnError));
    dm->PorvexDataSet.BeforePost = kept;
    EXPECT_EQ(dm->PorvexDataSet.State(), c.after);
  }
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>(2, "Record locked by another user."));
  // With the original handler back, the same edit posts without trouble. The page then goes, and
  // the stored description shows that the text typed before the refusal was not lost.
  page->CloseFormBtn->click();
  Settle();
  EXPECT_EQ(window->ScreenWindow("TAltBuyersfm"), nullptr);
  EXPECT_EQ(Read("dataset.DB", "DSNum = 1")->FieldByName("Description").AsString(), "changed");
}

TEST_F(MarketingTest, HeadingsCarryTheirUnitsWhenTheRangesTableHasThem) {
  auto* page = Open<datasets::TAltBuyersfm>("pxEditMarketing", "TAltBuyersfm");
  ASSERT_NE(page, nullptr);
  // The page pointer is captured by reference, so after the page is opened a second time the same
  // lambda reads the new grid. Captured by value it would hold the page that Settle deleted.
  auto title = [&page](const char* field) {
    return page->AltBuyersGrid->Column(page->AltBuyersGrid->ColumnOf(field))->title;
  };
  // The unit from the ranges row is put in brackets after the designed heading, so "Add" turns
  // into "Add (mm)".
  EXPECT_EQ(title("MARKCOST"), "Marketing cost~per pig sold ($/pig)");
  EXPECT_EQ(title("UP2SLB"), "Add (mm)");
  page->close();
  Settle();
  // Without the rows the headings stay as designed, and the fields go unbounded.
  db::Table& rangesTbl = ranges::RCDMFm->RangesTbl;
  for (const char* field : {"MARKCOST", "UP2SLB"}) {
    // A successful lookup leaves the table on the row found, and that is the row the Delete takes.
    // The assert guards against deleting whichever row happened to be current.
    ASSERT_TRUE(ranges::RCDMFm->findfieldinfo("ALTERNATIVEBUYERS.DB", field));
    rangesTbl.Delete();
  }
  page = Open<datasets::TAltBuyersfm>("pxEditMarketing", "TAltBuyersfm");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(title("MARKCOST"), "Marketing cost~per pig sold");
  EXPECT_EQ(title("UP2SLB"), "Add");
  Set(dm->AltBuyersTbl, {{"MARKCOST", db::Variant(100000.0)}});
  EXPECT_DOUBLE_EQ(Read("alternativebuyers.db", "DSNum = 1")->FieldByName("MARKCOST").AsFloat(), 100000.0);
  EXPECT_TRUE(script.Failures().empty());
}

// A user's walk through the GROWER data set's pages.
TEST_F(GrowerPagesTest, AWalkThroughTheGrowerPagesIsStoredAsTyped) {
  // Just this first page is opened by its command. The following ones come up through the buttons
  // and F6, so a step that fails to lead on shows as a missing screen at the next assert.
  auto* options = Open<datasets::TSimOptfm>("pxEditSimulationOptions", "TSimOptfm");
  ASSERT_NE(options, nullptr);
  Choose(Control<QComboBox>(options, "SimClimatCmb"), 2);
  Control<QCheckBox>(options, "TarvixChk")->click();  // the last weaner pen counts for the optimiser
  Control<QPushButton>(options, "NextBtn")->click();
  Settle();

  // Housing: copy GRO1 as NEW1 through the dialog, copy GRO1's period on the climate page, switch
  // GRO1 to leave by age, mark GRO2.
  auto* housing = Screen<datasets::TGrowerHousingfm>("TGrowerHousingfm");
  ASSERT_NE(housing, nullptr);
  ASSERT_TRUE(dm->GHousTbl.Locate("PENTYPCODE", {db::Variant(std::string("GRO1"))}));
  // GRO1's HNum is noted before the copy, because later checks must tell the climate rows of the
  // original from those of the new pen.
  const int64_t gro1 = dm->GHousTbl.FieldByName("HNum").AsInteger();
  bool answered = false;
  // The copy dialog is modal, so the click on CopyBtn does not return until it is closed. The
  // timer is set before that click and fires inside the dialog's own event loop, where it can fill
  // in the code and press OK.
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<datasets::TCopyPenTypefm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Picture(dialog, "copy_pen_type");
    auto* code = Control<QLineEdit>(dialog, "NewCodeEdt");
    EXPECT_EQ(code->text(), "GRO1");
    code->clear();
    QTest::keyClicks(code, "new1");
    Control<QPushButton>(dialog, "OKBtn")->click();
    answered = true;
  });
  Control<QPushButton>(housing, "CopyBtn")->click();
  // An assert that fails inside the lambda leaves just the lambda, not the test. The flag is set
  // as its last step, so this check catches a dialog that never came or was not filled in.
  ASSERT_TRUE(answered);
  Picture(window.get(), "grower_housing");
  // The climate page works on the current pen, so GRO1 is chosen again after the copy. Without
  // this the second period could land on another pen, and the count of two at the end would fail.
  ASSERT_TRUE(dm->GHousTbl.Locate("PENTYPCODE", {db::Variant(std::string("GRO1"))}));
  Control<QPushButton>(housing, "EditClimateBtn")->click();
  auto* climate = Screen<datasets::TEditClimatefm>("TEditClimatefm");
  ASSERT_NE(climate, nullptr);
  // The copied period gives GRO1 two climate rows. NEW1 was copied earlier and keeps the one row
  // that GRO1 had then.
  Control<QPushButton>(climate, "CopyBtn")->click();
  Picture(window.get(), "pen_climate_copied");
  climate->close();
  Settle();
  dm->GClimateTbl.First();
  // The choice is made once, on the first period, yet both periods of GRO1 are expected to read A
  // at the end: it applies to the pen and not to a single climate row.
  Choose(Control<QComboBox>(housing, "ExitEnvWhenCmb"), 0);
  ASSERT_TRUE(dm->GHousTbl.Locate("PENTYPCODE", {db::Variant(std::string("GRO2"))}));
  Control<QPushButton>(housing, "LastWeanerBtn")->click();
  Control<QPushButton>(housing, "NextBtn")->click();
  Settle();

  // Pig: start weight and fat; F6 on to feeding, Previous back and Next again.
  auto* pig = Screen<datasets::TPigFM>("TPigFM");
  ASSERT_NE(pig, nullptr);
  // Type ends with a focus-out event, as when the user leaves the edit. The values 30 and 4.5 are
  // later read back from pig.DB.
  Type(Control<QLineEdit>(pig, "STRTWEIGHTEdt"), "30");
  Type(Control<QLineEdit>(pig, "StartFatEdt"), "4.5");
  // The page reacts to F6 when the key is released, so a release alone is sent.
  QTest::keyRelease(pig, Qt::Key_F6);
  Settle();
  auto* feeding = Screen<datasets::TGrowerFeedingRegimesFm>("TGrowerFeedingRegimesFm");
  ASSERT_NE(feeding, nullptr);
  Control<QPushButton>(feeding, "PreviousBtn")->click();
  Settle();
  ASSERT_NE(Screen<datasets::TPigFM>("TPigFM"), nullptr);
  Control<QPushButton>(Screen<datasets::TPigFM>("TPigFM"), "NextBtn")->click();
  Settle();
  // Pages closed by Previous and Next are deleted in Settle. The feeding page is therefore fetched
  // anew, since the earlier pointer no longer points to a live page.
  feeding = Screen<datasets::TGrowerFeedingRegimesFm>("TGrowerFeedingRegimesFm");
  ASSERT_NE(feeding, nullptr);
  // The first regime is the one to copy. Its follower has number 2, so the copy is stored as 1.5
  // with a start of 0 + 1 = 1, which the last checks look for.
  dm->GrowerFeeding.First();
  Control<QPushButton>(feeding, "CopyBtn")->click();
  Control<QPushButton>(feeding, "NextBtn")->click();
  Settle();

  // Marketing: a third buyer row; the page closed with its Close button.
  auto* marketing = Screen<datasets::TAltBuyersfm>("TAltBuyersfm");
  ASSERT_NE(marketing, nullptr);
  Control<QPushButton>(marketing, "CopyBtn")->click();
  marketing->CloseFormBtn->click();
  Settle();
  EXPECT_EQ(window->ScreenWindow("TAltBuyersfm"), nullptr);
  EXPECT_TRUE(script.Failures().empty());

  const std::string grower = "DSNum = " + std::to_string(kDemoGrower);
  // Read opens a new table object with its own filter, so the checks from here on see stored rows
  // and not edits still held by dm or a page.
  auto pigRow = Read("pig.DB", grower);
  EXPECT_DOUBLE_EQ(pigRow->FieldByName("STRTWEIGHT").AsFloat(), 30);
  EXPECT_DOUBLE_EQ(pigRow->FieldByName("StartFat").AsFloat(), 4.5);
  EXPECT_EQ(Read("dataset.DB", grower)->FieldByName("SIMCLIMAT").AsString(), "Y");

  // The code was typed as "new1" and is looked for as NEW1. The pen number 1.5 puts the copy
  // between pens 1 and 2, in the way a copied regime is numbered.
  auto copy = Read("ghouse.db", grower + " AND PENTYPCODE = 'NEW1'");
  ASSERT_EQ(copy->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(copy->FieldByName("PENNNUMBER").AsFloat(), 1.5);
  EXPECT_NE(copy->FieldByName("LastWeanerPen").AsString(), "Y");
  const int64_t newPen = copy->FieldByName("HNum").AsInteger();
  EXPECT_NE(newPen, gro1);
  // The copy has climate data of its own under its new HNum. Were the rows shared with GRO1,
  // changes to one pen would show up in the other.
  EXPECT_EQ(Read("gclimate.db", grower + " AND HNum = " + std::to_string(newPen))->RecordCount(), 1);
  auto gro1Periods = Read("gclimate.db", grower + " AND HNum = " + std::to_string(gro1));
  ASSERT_EQ(gro1Periods->RecordCount(), 2);
  for (gro1Periods->First(); !gro1Periods->Eof(); gro1Periods->Next())
    EXPECT_EQ(gro1Periods->FieldByName("ExitEnvWhen").AsString(), "A");
  // The mark belongs to one pen of the data set, so a single row is expected, and it must be GRO2,
  // the row that was current when the button was clicked.
  auto marked = Read("ghouse.db", grower + " AND LastWeanerPen = 'Y'");
  ASSERT_EQ(marked->RecordCount(), 1);
  EXPECT_EQ(marked->FieldByName("PENTYPCODE").AsString(), "GRO2");

  auto regime = Read("gfeed.db", "DSNUM = 1 AND DietNr = 1.5");
  ASSERT_EQ(regime->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(regime->FieldByName("Start").AsFloat(), 1);
  EXPECT_EQ(Read("alternativebuyers.db", grower)->RecordCount(), 3);
}

}  // namespace
}  // namespace mainwintest
