// The breeding herd's pages driven by control name through the main window on the demo SOW data set
// (three parities of regimes B, P, P, L, A; pens P, L and B with a climate period each): a user's
// walk through the three pages read back from the tables, and the rules of each page as tables of
// cases; each page's picture saved for review.

#include <QCheckBox>
#include <QSpinBox>

#include <algorithm>
#include <map>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/breeder.h"
#include "frontend/datasets/dietsources.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/structure.h"
#include "tests/frontend/datasets/growerpages_fixture.h"

namespace mainwintest {
namespace {

using datasets::TBreederFeedFm;
using datasets::TBreederHerdInfFm;
using datasets::TBreederHousingfm;

// Fixture that puts each test on the SOW data set. Pages are opened through the window's commands
// and work on the tables of the data module dm, whose filters they change; the static readers
// below open a table object of their own and so see what is stored, whatever a page has filtered.
class BreederPagesTest : public GrowerPagesTest {
protected:
  // The data set is chosen first, so that UpdateCommands brings the page commands in line with SOW
  // before a test triggers one.
  void SetUp() override {
    GrowerPagesTest::SetUp();
    GoToDataSet(kDemoSow);
    window->UpdateCommands();
  }
  void TearDown() override {
    // The diet sources are shared by the whole program and one test here replaces a function in
    // them. They are put back so that a later test does not read that test's list.
    datasets::DietSources() = {datasets::SavedClientDiets, datasets::ExportedNCNames};
    GrowerPagesTest::TearDown();
  }
  TBreederHerdInfFm* OpenHerd() {
    auto* page = Open<TBreederHerdInfFm>("pxEditBreederHerd", "TBreederHerdInfFm");
    Settle();
    return page;
  }
  TBreederFeedFm* OpenFeed() {
    auto* page = Open<TBreederFeedFm>("pxEditBreederFeeding", "TBreederFeedFm");
    Settle();
    return page;
  }
  TBreederHousingfm* OpenHousing() {
    auto* page = Open<TBreederHousingfm>("pxEditBreederHousing", "TBreederHousingfm");
    Settle();
    return page;
  }
  // The SOW data set's rows of a table with a filter of more conditions.
  static std::unique_ptr<db::Table> SowRows(const char* table, const std::string& more = "") {
    // The extra condition is pasted straight behind the data set number, so it has to begin with "
    // and ".
    return Read(table, "DSNum = " + std::to_string(kDemoSow) + more);
  }
  // Removes the SOW data set's regimes of the parities above the given one.
  static void KeepParities(int highest) {
    // The loop needs no Next: a deleted row drops out of the filtered set and another becomes
    // current, until none is left. Keeping 2 of the demo's three parities leaves 2 x 5 = 10
    // regimes.
    auto rows = SowRows("bfeed", " and Parity > " + std::to_string(highest));
    while (!rows->IsEmpty()) rows->Delete();
  }
  // Edits the row the table stands on, so the caller must already be on the right data set.
  static void SetClimate(db::Table& dataSet, const char* option) {
    dataSet.Edit();
    dataSet.FieldByName("SimClimat").SetAsString(option);
    dataSet.Post();
  }
  // The values of a regime row that a copy of its parity keeps.
  static std::vector<std::string> RegimeValues(db::Dataset& row) {
    // Parity and FNum are not in the list, since they tell rows apart rather than describe a
    // regime; with them two parities could never compare equal.
    std::vector<std::string> out;
    for (const char* f : {"Ageorwgt", "Start", "DietNr", "DIETCODE", "FEEDWASTE", "GLIMFACTOR", "Amount", "INTOPT",
                          "ADDKG", "STOPKG", "Every"})
      out.push_back(row.FieldByName(f).AsString());
    return out;
  }
  static std::vector<std::vector<std::string>> Parity(int parity) {
    auto rows = SowRows("bfeed", " and Parity = " + std::to_string(parity));
    // Sorted by DietNr within the parity, so that the lists of two parities can be compared
    // element by element.
    rows->SetIndexFieldNames("DSNUM;Parity;DietNr");
    std::vector<std::vector<std::string>> out;
    for (rows->First(); !rows->Eof(); rows->Next()) out.push_back(RegimeValues(*rows));
    return out;
  }
  // isVisibleTo asks whether the widget would show if the page did, so the answer does not depend
  // on the page itself being on screen.
  static bool Shown(QWidget* w, QWidget* page) { return w->isVisibleTo(page); }
};

TEST_F(BreederPagesTest, EveryFieldThePagesRangeOrLabelHasItsRangesRow) {
  const std::pair<const char*, std::vector<const char*>> rows[] = {
      {"SOWREPROD.DB", {"BWEIGHT", "MPROD", "WMINTERV", "RETURNS", "LITTERSIZE", "MORTSTB", "MORTLIVE", "WAGE"}},
      {"BFEED.DB",
       {"STARTPREMT",  "STARTPIGLET", "STARTLACTS",  "STARTPREGS", "FEEDWASTE",  "GLIMFACTOR", "ADLIBAM", "MXLEANAM",
        "MXLEANEVERY", "XMAINTAM",    "XMAINTEVERY", "SPCADGAM",   "DECNSTAM",   "CONSTAM",    "INCRTAM", "INCRTADDKG",
        "INCRTEVERY",  "INCRTSTOPKG", "INCRWAM",     "INCRWADDKG", "INCRWEVERY", "INCRWSTOPKG"}},
      {"BHOUSE.DB", {"PIGSPERPEN", "PENAREA"}},
      {"BCLIMATE.DB",
       {"RADHEAT", "FLOORTMP", "TEMPSCOOL", "AMSCOOL", "WETSKINMIN", "WETSKINMAX", "MAXSUM", "MAXWIN", "MINSUM",
        "MINWIN", "ASSUM", "ASAUT", "ASWIN", "ASSPR", "AMSUM", "AMAUT", "AMWIN", "AMSPR"}},
  };
  // EXPECT instead of ASSERT lets one run name each table and field that has no ranges row.
  for (const auto& [table, fields] : rows)
    for (const char* field : fields) EXPECT_TRUE(ranges::RCDMFm->findfieldinfo(table, field)) << table << " " << field;
}

TEST_F(BreederPagesTest, AUsersWalkThroughTheSowDataSetsPagesIsStored) {
  // Read before any page is opened. It serves at the end both as the model for the copied parity 4
  // and as proof that parity 3 itself was not changed.
  const auto parity3 = Parity(3);
  ASSERT_EQ(parity3.size(), 5u);

  // Breeder herd: the sixth parity only.
  auto* herd = OpenHerd();
  ASSERT_NE(herd, nullptr);
  EXPECT_EQ(herd->windowTitle(), "Breeder Herd Information");
  EXPECT_EQ(dm->SowReprodTbl.RecordCount(), 10);
  Control<QRadioButton>(herd, "SixthParityRbt")->click();
  // The page filters the data module's own table, so the count drops from ten to one here and
  // returns to ten once the page is closed.
  EXPECT_EQ(dm->SowReprodTbl.RecordCount(), 1);
  EXPECT_EQ(dm->SowReprodTbl.FieldByName("PARITY").AsInteger(), 6);
  Picture(window.get(), "breeder_herd");
  herd->close();
  Settle();
  EXPECT_EQ(dm->SowReprodTbl.RecordCount(), 10);

  // Sow feeding: parity 3 copied to 4; parity 4's only piglet regime kept; a pregnancy regime copied.
  auto* feed = OpenFeed();
  ASSERT_NE(feed, nullptr);
  auto* parity = Control<QSpinBox>(feed, "ParitySpn");
  EXPECT_EQ(parity->value(), 1);
  parity->setValue(3);
  EXPECT_EQ(dm->bFeedTbl.RecordCount(), 5);
  Control<QPushButton>(feed, "CopyParityBtn")->click();
  // The copy goes to the first parity above the existing three, and the spin box moves there with
  // its maximum raised, so the five rows now seen are those of parity 4.
  EXPECT_EQ(parity->value(), 4);
  EXPECT_EQ(parity->maximum(), 4);
  EXPECT_EQ(dm->bFeedTbl.RecordCount(), 5);
  EXPECT_EQ(dm->bFeedTbl.FieldByName("Parity").AsInteger(), 4);
  ASSERT_TRUE(dm->bFeedTbl.Locate("Ageorwgt", {db::Variant(std::string("B"))}));
  // The answer has to be queued before the click that raises the message.
  script.ExpectMessage(dialogs::mrCancel);
  Control<QPushButton>(feed, "DeleteRegimeBtn")->click();
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0], "You cannot delete the only Piglet regime for\n\rgiven parity !");
  EXPECT_TRUE(script.Messages()[0].beepBefore);
  EXPECT_EQ(dm->bFeedTbl.RecordCount(), 5);
  ASSERT_TRUE(dm->bFeedTbl.Locate("Ageorwgt;Start", {db::Variant(std::string("P")), db::Variant(75.0)}));
  // Kept so that the copy, which must get a number of its own, can be told from the regime it came
  // from.
  const int64_t before = dm->bFeedTbl.FieldByName("FNum").AsInteger();
  Control<QPushButton>(feed, "CopyRegimeBtn")->click();
  EXPECT_EQ(dm->bFeedTbl.RecordCount(), 6);
  Picture(window.get(), "sow_feeding");

  // Breeder housing (the climate by seasonal averages): the piglet pen, then pen 1 and a climate
  // period of pen 2 copied.
  SetClimate(dm->PorvexDataSet, "Y");
  auto* housing = OpenHousing();
  ASSERT_NE(housing, nullptr);
  // The feeding page is still open and is closed further down: moving to another page is enough to
  // lift its parity filter from the shared table.
  EXPECT_FALSE(dm->bFeedTbl.Filtered());  // the feeding page was left
  ASSERT_TRUE(dm->BHouseTbl.Locate("PENTYPCODE", {db::Variant(std::string("B"))}));
  // Lets the page follow the move to the piglet row before its controls are looked at. A piglet
  // pen has radiant heat but no spray cooling.
  QApplication::processEvents();
  EXPECT_TRUE(Shown(housing->Fields->RADHEATEdt, housing));
  EXPECT_FALSE(Shown(housing->Fields->SprayCoolChk, housing));
  EXPECT_FALSE(Shown(housing->Fields->TEMPSCOOLEdt, housing));
  Picture(window.get(), "breeder_housing_piglets");
  dm->BHouseTbl.First();
  ASSERT_EQ(dm->BHouseTbl.FieldByName("PENNNUMBER").AsFloat(), 1.0);
  const int64_t pen1 = dm->BHouseTbl.FieldByName("HNum").AsInteger();
  Control<QPushButton>(housing, "CopyPenBtn")->click();
  ASSERT_TRUE(dm->BHouseTbl.Locate("PENNNUMBER", {db::Variant(2.0)}));
  const int64_t pen2 = dm->BHouseTbl.FieldByName("HNum").AsInteger();
  Control<QPushButton>(housing, "CopyClimateBtn")->click();
  // The climate table shows the periods of the pen selected above, so this counts pen 2's own
  // period and its copy.
  EXPECT_EQ(dm->BClimateTbl.RecordCount(), 2);
  Picture(window.get(), "breeder_housing");
  feed->close();
  housing->close();
  Settle();
  // Nothing is left in the queue, so each message the walk expected did appear.
  EXPECT_TRUE(script.Pending() == 0);

  // Read back.
  EXPECT_EQ(SowRows("pig")->FieldByName("SINGLEorALL").AsString(), "S");
  EXPECT_EQ(SowRows("sowreprod")->RecordCount(), 10);
  auto parity4 = Parity(4);
  // The five regimes copied from parity 3 and the one pregnancy regime copied afterwards.
  ASSERT_EQ(parity4.size(), 6u);
  // The copy of the regime starting at 75 starts one unit later, at 76, and is found by that. It
  // is then taken out of parity 4's six rows, so that the remaining five can be compared with
  // parity 3.
  auto copied = SowRows("bfeed", " and Parity = 4 and Ageorwgt = 'P' and Start = 76");
  ASSERT_EQ(copied->RecordCount(), 1);
  EXPECT_NE(copied->FieldByName("FNum").AsInteger(), before);
  parity4.erase(std::find(parity4.begin(), parity4.end(), RegimeValues(*copied)));
  EXPECT_EQ(parity4, parity3);
  EXPECT_EQ(Parity(3), parity3);
  // The copy of pen 1 is numbered between pens 1 and 2, so the existing pens keep their numbers.
  auto pen = SowRows("bhouse", " and PENNNUMBER = 1.5");
  ASSERT_EQ(pen->RecordCount(), 1);
  const int64_t newPen = pen->FieldByName("HNum").AsInteger();
  EXPECT_NE(newPen, pen1);
  EXPECT_EQ(pen->FieldByName("PENTYPCODE").AsString(), "P");
  // Copying a pen takes its climate rows along under the new HNum, so both pens must have equally
  // many.
  EXPECT_EQ(SowRows("bclimate", " and HNum = " + std::to_string(newPen))->RecordCount(),
            SowRows("bclimate", " and HNum = " + std::to_string(pen1))->RecordCount());
  EXPECT_EQ(SowRows("bclimate", " and HNum = " + std::to_string(pen2))->RecordCount(), 2);
  // The data module's regimes show every parity again.
  EXPECT_FALSE(dm->bFeedTbl.Filtered());
  // Three parities of five regimes and parity 4 with six make 21 rows, seen only when no parity
  // filter is left on the table.
  EXPECT_EQ(dm->bFeedTbl.RecordCount(), 5 * 3 + 6);
}

TEST_F(BreederPagesTest, TenParityRowsAreMadeOnceWithTheModelsNeutralFactors) {
  auto rows = SowRows("sowreprod");
  while (!rows->IsEmpty()) rows->Delete();
  // The rows were deleted through another table object, so the data module's table has to read
  // again before MakeParityRows looks at it.
  dm->SowReprodTbl.Refresh();
  // The first round makes the rows and returns true. The second finds them there and returns
  // false, and the same checks then show that nothing was doubled or changed.
  for (bool made : {true, false}) {
    EXPECT_EQ(datasets::MakeParityRows(*dm), made);
    auto now = SowRows("sowreprod");
    now->SetIndexFieldNames("DSNum;PARITY");
    ASSERT_EQ(now->RecordCount(), 10);
    int parity = 0;
    for (now->First(); !now->Eof(); now->Next()) {
      // The index sorts by parity, so the counter raised before each comparison expects exactly 1
      // to 10 without a gap.
      EXPECT_EQ(now->FieldByName("PARITY").AsInteger(), ++parity);
      for (const auto& v : datasets::kNeutralParityValues) EXPECT_EQ(now->FieldByName(v.field).AsFloat(), v.value);
      // These have no neutral factor and must stay null, which is not the same as a stored zero.
      for (const char* f : {"LITTERSIZE", "MORTSTB", "MORTLIVE", "WAGE"})
        EXPECT_TRUE(now->FieldByName(f).IsNull()) << f;
    }
  }
}

TEST_F(BreederPagesTest, TheParityControlsFollowTheParitiesThereAre) {
  // Copying is allowed only from the highest parity, and so is deleting, unless it is the only one
  // left. With a single parity there is nothing to choose, so the spin box is read-only.
  struct Case {
    int parities;
    int shown;
    bool copy, remove, readOnly;
  };
  // The order of the cases matters: they share one data set and KeepParities can only delete, so
  // the number of parities must never rise from one case to the next.
  for (const Case c : {Case{3, 1, false, false, false}, Case{2, 1, false, false, false}, Case{2, 2, true, true, false},
                       Case{1, 1, true, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.parities << " parities, showing " << c.shown);
    KeepParities(c.parities);
    auto* feed = OpenFeed();
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->ParitySpn->value(), 1);
    feed->ParitySpn->setValue(c.shown);
    EXPECT_EQ(feed->CopyParityBtn->isEnabled(), c.copy);
    EXPECT_EQ(feed->DeleteParityBtn->isEnabled(), c.remove);
    EXPECT_EQ(feed->ParitySpn->isReadOnly(), c.readOnly);
    EXPECT_EQ(dm->bFeedTbl.RecordCount(), 5);
    EXPECT_EQ(dm->bFeedTbl.FieldByName("Parity").AsInteger(), c.shown);
    // Closed in each round, so that the next case opens a page that counts the parities afresh.
    feed->close();
    Settle();
  }
}

TEST_F(BreederPagesTest, DeletingTheHighestParityAsksFirst) {
  auto* feed = OpenFeed();
  ASSERT_NE(feed, nullptr);
  // The delete button works only on the highest parity, and the page opens on parity 1.
  feed->ParitySpn->setValue(3);
  for (auto answer : {dialogs::mrCancel, dialogs::mrOk}) {
    script.ExpectMessage(answer);
    feed->DeleteParityBtn->click();
  }
  EXPECT_EQ(script.MessageTexts().back(), "Are you sure you want to delete all regimes for given parity ?");
  EXPECT_EQ(SowRows("bfeed", " and Parity = 3")->RecordCount(), 0);
  // This also proves that the cancelled round deleted nothing: had it removed parity 3, the
  // confirmed second round would have gone on to parity 2 and left 1 here.
  EXPECT_EQ(feed->ParitySpn->value(), 2);
  EXPECT_EQ(feed->MaxParity(), 2);
  EXPECT_EQ(dm->bFeedTbl.RecordCount(), 5);
}

TEST_F(BreederPagesTest, ACopiedRegimeStartsOneUnitLaterWithinItsRangesRow) {
  // findfieldinfo has to run first, because it selects the ranges row from which rtMaxValue then
  // reads.
  const double maxPreg = [] {
    EXPECT_TRUE(ranges::RCDMFm->findfieldinfo("BFEED.DB", "STARTPREGS"));
    return ranges::RCDMFm->rtMaxValue();
  }();
  struct Case {
    const char* stage;
    double start, fieldMax, copy;
  };
  // A P regime at 10 is copied to 11, while one already at the row's maximum stays there. A field
  // maximum of 0 switches that limit off, so the same start goes one above it. The unknown stage X
  // and the empty stage simply get one more.
  const Case withRow[] = {{"P", 10, 500, 11}, {"P", maxPreg, 500, maxPreg}, {"P", maxPreg, 0, maxPreg + 1},
                          {"B", 5, 500, 6},   {"X", 10, 500, 11},           {"", 10, 500, 11}};
  for (const Case& c : withRow)
    EXPECT_EQ(datasets::CopiedRegimeStart(c.stage, c.start, c.fieldMax), c.copy) << c.stage << " " << c.start;
  // Without the ranges row, always one more.
  db::Table& ranges = ranges::RCDMFm->RangesTbl;
  ASSERT_TRUE(ranges.Locate("RtTableName;RtFieldName",
                            {db::Variant(std::string("BFEED.DB")), db::Variant(std::string("STARTPREGS"))}));
  // Comes after the cases above, which still need this row for their limit.
  ranges.Delete();
  EXPECT_EQ(datasets::CopiedRegimeStart("P", maxPreg, 500), maxPreg + 1);
}

TEST_F(BreederPagesTest, ARegimeWithoutAStageIsNotCopied) {
  auto* feed = OpenFeed();
  ASSERT_NE(feed, nullptr);
  dm->bFeedTbl.Last();
  // The last regime of the parity shown loses its stage; copying it must end in the message and
  // leave the row count at five.
  Set(dm->bFeedTbl, {{"Ageorwgt", db::Variant(std::string(""))}});
  script.ExpectMessage();
  feed->CopyRegimeBtn->click();
  EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"Wrong rep stage !"}));
  EXPECT_EQ(dm->bFeedTbl.RecordCount(), 5);
}

TEST_F(BreederPagesTest, APigletRegimesStageIsLockedWhileItIsItsParitysOnlyOne) {
  auto* feed = OpenFeed();
  ASSERT_NE(feed, nullptr);
  // Works out the cell anew on each call, since the current record changes between the checks.
  // RecNo counts from 1 and the grid's rows from 0.
  const auto stageCell = [&] {
    return feed->BFeedGrid->model()->index(dm->bFeedTbl.RecNo() - 1, feed->BFeedGrid->ColumnOf("Ageorwgt"));
  };
  ASSERT_TRUE(dm->bFeedTbl.Locate("Ageorwgt", {db::Variant(std::string("B"))}));
  EXPECT_FALSE(feed->BFeedGrid->CanEdit(stageCell()));
  ASSERT_TRUE(dm->bFeedTbl.Locate("Ageorwgt", {db::Variant(std::string("L"))}));
  EXPECT_TRUE(feed->BFeedGrid->CanEdit(stageCell()));
  ASSERT_TRUE(dm->bFeedTbl.Locate("Ageorwgt", {db::Variant(std::string("B"))}));
  feed->CopyRegimeBtn->click();
  // Located again because the copy may have become the current record. With two piglet regimes in
  // the parity the lock on the stage is gone.
  ASSERT_TRUE(dm->bFeedTbl.Locate("Ageorwgt", {db::Variant(std::string("B"))}));
  EXPECT_TRUE(feed->BFeedGrid->CanEdit(stageCell()));
  // With two piglet regimes one may go.
  script.ExpectMessage(dialogs::mrYes);
  feed->DeleteRegimeBtn->click();
  // Six rows after the copy, and five again once the question was answered with yes.
  EXPECT_EQ(dm->bFeedTbl.RecordCount(), 5);
}

TEST_F(BreederPagesTest, TheStartHintFollowsTheRowsStage) {
  auto* feed = OpenFeed();
  ASSERT_NE(feed, nullptr);
  const std::map<std::string, std::string> ranges{{"A", "STARTPREMT"},
                                                  {"B", "STARTPIGLET"},
                                                  {"L", "STARTLACTS"},
                                                  {"P", "STARTPREGS"}};
  for (const auto& [stage, range] : ranges) {
    ASSERT_TRUE(dm->bFeedTbl.Locate("Ageorwgt", {db::Variant(stage)})) << stage;
    const int row = dm->bFeedTbl.RecNo() - 1;
    // Called directly with the Start cell, so the test needs no mouse; the text is then read from
    // the grid's tooltip.
    feed->ShowCellHint(feed->BFeedGrid->model()->index(row, feed->BFeedGrid->ColumnOf("Start")));
    // Selects the ranges row from which constructhint builds the expected text, so it has to come
    // right before the comparison.
    ASSERT_TRUE(ranges::RCDMFm->findfieldinfo("BFEED.DB", range));
    EXPECT_EQ(feed->BFeedGrid->toolTip().toStdString(), ranges::RCDMFm->constructhint()) << stage;
  }
}

TEST_F(BreederPagesTest, TheSowPagesDietListStopsAtAnUnreadableCost) {
  dm->pxSetupTbl.First();
  // The package setting and the list of diets have to be in place before the page opens, because
  // it fills its diet table and the choices of the grid while opening.
  Set(dm->pxSetupTbl, {{"FeedFormPkg", db::Variant(std::string("RN"))}});
  datasets::DietSources().ListClientDiets = [](const std::string&) {
    return std::vector<datasets::TClientDiet>{{"S1", "Gestation", "300", "$/t"},
                                              {"S2", "Lactation", "n/a", "$/t"},
                                              {"S3", "Creep", "900", "$/t"}};
  };
  script.ExpectMessage();
  auto* feed = OpenFeed();
  ASSERT_NE(feed, nullptr);
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_NE(script.MessageTexts()[0].find("n/a"), std::string::npos);
  EXPECT_EQ(script.MessageTexts()[0].find("WARNING"), std::string::npos);
  // Reading stops at S2, whose cost is no number. S1 was already taken, and S3 is left out
  // although its own cost could be read.
  EXPECT_EQ(feed->DietSpecTbl.RecordCount(), 1);
  const ui::TGridColumn* diet = feed->BFeedGrid->Column(feed->BFeedGrid->ColumnOf("DIETCODE"));
  ASSERT_NE(diet, nullptr);
  EXPECT_EQ(diet->choices.Values, (QStringList{"S1"}));
}

TEST_F(BreederPagesTest, TheClimatePartFollowsTheClimateOption) {
  // Y shows the climate part with the seasonal averages, T shows it with the recorded climate, and
  // N hides the whole part together with the button that copies a period.
  struct Case {
    const char* option;
    bool climate, seasonal, recorded;
  };
  for (const Case c : {Case{"Y", true, true, false}, Case{"T", true, false, true}, Case{"N", false, false, false}}) {
    SCOPED_TRACE(c.option);
    // Stored while the page is closed, so that each case checks the layout of a page opened under
    // its own option.
    SetClimate(dm->PorvexDataSet, c.option);
    auto* housing = OpenHousing();
    ASSERT_NE(housing, nullptr);
    EXPECT_EQ(Shown(housing->ClimatePanel, housing), c.climate);
    EXPECT_EQ(Shown(housing->CopyClimateBtn, housing), c.climate);
    EXPECT_EQ(Shown(housing->Fields->SeasonalPanel, housing), c.seasonal);
    EXPECT_EQ(Shown(housing->Fields->RecordedPanel, housing), c.recorded);
    // The pen list stays editable.
    ASSERT_TRUE(dm->BHouseTbl.Locate("PENTYPCODE", {db::Variant(std::string("P"))}));
    const int row = dm->BHouseTbl.RecNo() - 1;
    EXPECT_TRUE(housing->BHouseGrid->CanEdit(
        housing->BHouseGrid->model()->index(row, housing->BHouseGrid->ColumnOf("PIGSPERPEN"))));
    // The stage is shown as its word, not the stored code.
    EXPECT_EQ(housing->BHouseGrid->model()->index(row, housing->BHouseGrid->ColumnOf("PENTYPCODE")).data().toString(),
              "Pregnant Sow");
    if (c.option[0] == 'N') Picture(window.get(), "breeder_housing_no_climate");
    housing->close();
    Settle();
  }
  // Any other option: the message, and the page closes.
  SetClimate(dm->PorvexDataSet, "Q");
  script.ExpectMessage();
  Trigger("pxEditBreederHousing");
  Settle();
  Settle();
  // Looked up by class name, since the page has closed itself and no pointer to it is at hand.
  EXPECT_EQ(Screen<TBreederHousingfm>("TBreederHousingfm"), nullptr);
  EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{datasets::kChooseClimateMessage}));
}

TEST_F(BreederPagesTest, ALactatingPenWithSprayCoolingShowsItsSetPoints) {
  ASSERT_TRUE(dm->BHouseTbl.Locate("PENTYPCODE", {db::Variant(std::string("L"))}));
  // The climate table holds the rows of the pen located above, so the option goes to the lactating
  // pen. It has to be stored before the page is opened.
  Set(dm->BClimateTbl, {{"SprayCool", db::Variant(std::string("Y"))}});
  SetClimate(dm->PorvexDataSet, "Y");
  auto* housing = OpenHousing();
  ASSERT_NE(housing, nullptr);
  // The pen is located once more, as opening the page may have moved the record; the events then
  // let the controls follow it.
  ASSERT_TRUE(dm->BHouseTbl.Locate("PENTYPCODE", {db::Variant(std::string("L"))}));
  QApplication::processEvents();
  EXPECT_FALSE(Shown(housing->Fields->RADHEATEdt, housing));
  // The casts give the braced list one element type, because a check box and an edit have no
  // common type the compiler could deduce.
  for (QWidget* w :
       {static_cast<QWidget*>(housing->Fields->SprayCoolChk), static_cast<QWidget*>(housing->Fields->TEMPSCOOLEdt),
        static_cast<QWidget*>(housing->Fields->AMSCOOLEdt)})
    EXPECT_TRUE(Shown(w, housing)) << w->objectName().toStdString();
  // A piglet row hides pigs per pen and area per pig.
  ASSERT_TRUE(dm->BHouseTbl.Locate("PENTYPCODE", {db::Variant(std::string("B"))}));
  const int row = dm->BHouseTbl.RecNo() - 1;
  EXPECT_FALSE(housing->BHouseGrid->CanEdit(
      housing->BHouseGrid->model()->index(row, housing->BHouseGrid->ColumnOf("PIGSPERPEN"))));
}

}  // namespace
}  // namespace mainwintest
