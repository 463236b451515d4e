// The grower housing page, the copy-pen dialog's copy and the pen climate page on the demo GROWER
// data set (pens GRO1, GRO2, FIN numbered 1, 2, 3, one climate period each, GRO1 the last weaner
// pen): order keys of copies, a duplicate pen code, a copy that fails part way, the pen's exit
// criterion, the Edit Climate button and the climate options of the climate page.

#include <sstream>

#include "frontend/datasets/housing.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/rtl/exceptions.h"
#include "tests/frontend/datasets/growerpages_fixture.h"

namespace mainwintest {
namespace {

// ToPen moves the cursor of the shared data module, whose current pen is the one that the copy
// functions and the pages work on. Pens reads ghouse.db through a table of its own and leaves that
// cursor alone, while PeriodKeys walks GClimateTbl and so sees just the periods of the current
// pen.
class HousingTest : public GrowerPagesTest {
protected:
  datasets::TGrowerHousingfm* OpenHousing() {
    return Open<datasets::TGrowerHousingfm>("pxEditHousingandClimate", "TGrowerHousingfm");
  }
  // An ASSERT in a helper returns from the helper alone: after a failed Locate the test goes on,
  // with the pen code in the failure text.
  void ToPen(const std::string& code) { ASSERT_TRUE(dm->GHousTbl.Locate("PENTYPCODE", {db::Variant(code)})) << code; }
  // The data set's pens in their order, as "code@number".
  std::vector<std::string> Pens() {
    // ghouse.db also holds pens of other data sets, so the filter comes first; sorting on
    // PENNNUMBER then gives the order in which copies are to appear.
    auto pens = Read("ghouse.db", "DSNum = " + std::to_string(kDemoGrower));
    pens->SetIndexFieldNames("DSNum;PENNNUMBER");
    std::vector<std::string> out;
    for (pens->First(); !pens->Eof(); pens->Next()) {
      std::ostringstream s;
      s << pens->FieldByName("PENTYPCODE").AsString() << "@" << pens->FieldByName("PENNNUMBER").AsFloat();
      out.push_back(s.str());
    }
    return out;
  }
  std::vector<double> PeriodKeys() {
    std::vector<double> keys;
    // The walk leaves GClimateTbl at its end, so a caller that needs a certain period must
    // position the table again afterwards.
    for (dm->GClimateTbl.First(); !dm->GClimateTbl.Eof(); dm->GClimateTbl.Next())
      keys.push_back(dm->GClimateTbl.FieldByName("CLIMATEREC").AsFloat());
    return keys;
  }
};

TEST_F(HousingTest, ACopiedPenGoesRightAfterItsOriginalWithItsOwnPeriods) {
  struct Case {
    const char* from;
    const char* code;
    std::vector<std::string> pens;
  };
  // The cases share one data set and build on each other, so their order matters: NEW1 from the
  // first is still there in the second. NEW1 lies between keys 1 and 2, (1 + 2) / 2 = 1.5; FIN has
  // no pen after it, so NEW2 gets 3 + 1 = 4.
  const Case cases[] = {
      {"GRO1", "NEW1", {"GRO1@1", "NEW1@1.5", "GRO2@2", "FIN@3"}},
      {"FIN", "NEW2", {"GRO1@1", "NEW1@1.5", "GRO2@2", "FIN@3", "NEW2@4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ToPen(c.from);
    ASSERT_TRUE(datasets::CopyPenType(*dm, *memory, c.code));
    EXPECT_EQ(Pens(), c.pens);
    // The copy must be the current pen after the call; the HNum read next is then the new pen's
    // and not the original's.
    EXPECT_EQ(dm->GHousTbl.FieldByName("PENTYPCODE").AsString(), c.code);
    const int64_t hnum = dm->GHousTbl.FieldByName("HNum").AsInteger();
    auto periods = Read("gclimate.db", "HNum = " + std::to_string(hnum));
    // Each demo pen has one period, so the copy must own exactly one under its new HNum.
    EXPECT_EQ(periods->RecordCount(), 1);
  }
  // The copy of the last weaner pen is not marked; the copied pen keeps its mark.
  auto marked = Read("ghouse.db", "LastWeanerPen = 'Y' AND DSNum = 1");
  // Checked after both copies, as GRO1, the marked pen, was the source of the first one.
  ASSERT_EQ(marked->RecordCount(), 1);
  EXPECT_EQ(marked->FieldByName("PENTYPCODE").AsString(), "GRO1");
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(HousingTest, TheAreaPerPigIsShownWithTwoDecimals) {
  ASSERT_NE(OpenHousing(), nullptr);
  for (dm->GHousTbl.First(); !dm->GHousTbl.Eof(); dm->GHousTbl.Next()) {
    const std::string shown = dm->GHousTbl.FieldByName("CalcAreaPerPig").DisplayText();
    const size_t dot = shown.find('.');
    // Stops here when there is no dot: npos in the sum below wraps round to the text's full
    // length, so "12" would pass as having two decimals.
    ASSERT_NE(dot, std::string::npos) << shown;
    // Counts the characters after the dot: "0.75" has size 4 and its dot at 1, which gives 4 - 1 -
    // 1 = 2.
    EXPECT_EQ(shown.size() - dot - 1, 2u) << shown;
  }
}

TEST_F(HousingTest, APenCodeMustBeUniqueInItsDataSetOnly) {
  ToPen("GRO1");
  // The answer is queued before the call because the message box comes up inside CopyPenType.
  script.ExpectMessage();
  // The lower-case code clashes with the stored GRO2, so the uniqueness check must ignore case.
  EXPECT_FALSE(datasets::CopyPenType(*dm, *memory, "gro2"));
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"The Pen Code must be unique !"});
  EXPECT_EQ(script.Beeps(), 1);
  EXPECT_EQ(Pens().size(), 3u);
  // The sow data set's pen code is free here.
  EXPECT_TRUE(datasets::CopyPenType(*dm, *memory, "GILT"));
  EXPECT_EQ(Pens().size(), 4u);
}

TEST_F(HousingTest, ACopyThatFailsPartWayLeavesNothing) {
  ToPen("GRO1");
  // An empty filter counts the periods of all pens, so a stray period under an unexpected HNum
  // would show up too.
  const int periodsBefore = Read("gclimate.db", "")->RecordCount();
  // The fault is raised as a climate period is posted, so the copy is already under way;
  // CopyPenType must catch it, show its text and return false.
  dm->GClimateTbl.BeforePost = [](db::Dataset&) { throw rtl::EDatabaseError("Disk full.", 10256); };
  script.ExpectMessage();
  EXPECT_FALSE(datasets::CopyPenType(*dm, *memory, "NEW1"));
  // The hook captures nothing but sits on the shared table, so it is removed before the checks and
  // would otherwise refuse later posts.
  dm->GClimateTbl.BeforePost = nullptr;
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Disk full."});
  EXPECT_EQ(Pens(), (std::vector<std::string>{"GRO1@1", "GRO2@2", "FIN@3"}));
  EXPECT_EQ(Read("gclimate.db", "")->RecordCount(), periodsBefore);
  // The data module's own table must agree with the separate read above: no half-made pen may
  // linger in either view.
  EXPECT_EQ(dm->GHousTbl.RecordCount(), 3);
}

TEST_F(HousingTest, ACopiedPeriodGoesMidwayToTheNextOrAfterTheLast) {
  ToPen("GRO1");
  // The pen starts with one period of key 1. With no period after it the copy gets 1 + 1 = 2, and
  // a copy of the last one then gets 3.
  ASSERT_TRUE(datasets::CopyClimatePeriod(*dm, *memory));
  dm->GClimateTbl.Last();
  ASSERT_TRUE(datasets::CopyClimatePeriod(*dm, *memory));
  EXPECT_EQ(PeriodKeys(), (std::vector<double>{1, 2, 3}));
  struct Case {
    int recNo;
    std::vector<double> keys;
  };
  // The second case continues from the first. Row 2 has key 2 and is followed by 3, so its copy
  // gets 2.5; that makes four rows, and row 4, key 3, is the last, so its copy gets 4.
  for (const Case& c : {Case{2, {1, 2, 2.5, 3}}, Case{4, {1, 2, 2.5, 3, 4}}}) {
    SCOPED_TRACE(c.recNo);
    // Needed in each turn, since PeriodKeys has run the table to its end and the copy starts from
    // the current period.
    dm->GClimateTbl.SetRecNo(c.recNo);
    ASSERT_TRUE(datasets::CopyClimatePeriod(*dm, *memory));
    EXPECT_EQ(PeriodKeys(), c.keys);
  }
  // Every copy belongs to the pen.
  auto periods = Read("gclimate.db", "HNum = " + std::to_string(dm->GHousTbl.FieldByName("HNum").AsInteger()));
  // One original period, two copies before the loop and two within it.
  EXPECT_EQ(periods->RecordCount(), 5);
}

TEST_F(HousingTest, TheExitCriterionIsThePensForEveryPeriod) {
  auto* page = OpenHousing();
  ASSERT_NE(page, nullptr);
  ToPen("GRO1");
  // A second period is needed to show that the choice reaches more than the current row.
  ASSERT_TRUE(datasets::CopyClimatePeriod(*dm, *memory));
  EXPECT_EQ(page->ExitEnvWhenCmb->currentText(), "weight of");
  Choose(page->ExitEnvWhenCmb, 0);
  auto periods = Read("gclimate.db", "HNum = " + std::to_string(dm->GHousTbl.FieldByName("HNum").AsInteger()));
  // Read by HNum from the file itself, so the loop checks stored values and not what the page
  // holds.
  ASSERT_EQ(periods->RecordCount(), 2);
  for (periods->First(); !periods->Eof(); periods->Next())
    EXPECT_EQ(periods->FieldByName("ExitEnvWhen").AsString(), "A");
  // Writing to all periods must end on the first one, the period whose ChangeEnvAt can be edited
  // on this page.
  EXPECT_EQ(dm->GClimateTbl.RecNo(), 1);
  EXPECT_DOUBLE_EQ(dm->GClimateTbl.FieldByName("ChangeEnvAt").MaxValue, 2000);  // the exit age's range
  Choose(page->ExitEnvWhenCmb, 1);
  // The field's upper limit is swapped together with the criterion: 2000 after item 0, 400 after
  // item 1.
  EXPECT_DOUBLE_EQ(dm->GClimateTbl.FieldByName("ChangeEnvAt").MaxValue, 400);
  // Only the first period's exit value is edited here.
  EXPECT_TRUE(page->ChangeEnvAtEdt->isEnabled());
  // Moving the table is enough to disable the edit; the page has to follow the cursor without
  // being told.
  dm->GClimateTbl.Last();
  EXPECT_FALSE(page->ChangeEnvAtEdt->isEnabled());
  // The other pens keep theirs.
  EXPECT_EQ(Read("gclimate.db", "ExitEnvWhen = 'A' AND DSNum = 1")->RecordCount(), 0);
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(HousingTest, TheEditClimateButtonFollowsTheHousingAndClimateOptions) {
  struct Case {
    const char* housing;
    const char* climate;
    bool visible, enabled;
  };
  // Hidden and disabled are separate rules: housing "D" hides the button though climate "Y" leaves
  // it enabled, and climate "N" disables it while it stays in view.
  for (const Case& c : {Case{"D", "Y", false, true}, Case{"T", "N", true, false}, Case{"T", "Y", true, true}}) {
    SCOPED_TRACE(std::string(c.housing) + c.climate);
    // The options are set before the page opens, and the page is closed at the end of each turn,
    // so every case tests the state at opening.
    Set(dm->PorvexDataSet,
        {{"GHOUSOPT", db::Variant(std::string(c.housing))}, {"SIMCLIMAT", db::Variant(std::string(c.climate))}});
    auto* page = OpenHousing();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EditClimateBtn->isVisible(), c.visible);
    EXPECT_EQ(page->EditClimateBtn->isEnabled(), c.enabled);
    // A design facility shows the stocking density instead of the pens and areas.
    const bool design = std::string(c.housing) == "D";
    EXPECT_EQ(page->GHouseGrid->isColumnHidden(page->GHouseGrid->ColumnOf("STOCKDENS")), !design);
    EXPECT_EQ(page->GHouseGrid->isColumnHidden(page->GHouseGrid->ColumnOf("PENAREA")), design);
    page->close();
    Settle();
  }
}

TEST_F(HousingTest, TheClimatePageShowsTheClimateOptionsPanels) {
  struct Case {
    const char* climate;
    bool period, seasonal, recorded;
  };
  for (const Case& c : {Case{"Y", true, true, false}, Case{"T", true, false, true}, Case{"N", false, false, false}}) {
    SCOPED_TRACE(c.climate);
    Set(dm->PorvexDataSet, {{"SIMCLIMAT", db::Variant(std::string(c.climate))}});
    auto* housing = OpenHousing();
    ASSERT_NE(housing, nullptr);
    // Qt ignores click() on a disabled button, so without this line the "N" case would never reach
    // the climate page.
    housing->EditClimateBtn->setEnabled(true);  // the "N" case is tested for the page's own rule
    housing->EditClimateBtn->click();
    auto* page = Screen<datasets::TEditClimatefm>("TEditClimatefm");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PeriodPanel->isVisible(), c.period);
    EXPECT_EQ(page->Fields->SeasonalPanel->isVisible(), c.seasonal);
    EXPECT_EQ(page->Fields->RecordedPanel->isVisible(), c.recorded);
    if (c.recorded) {
      EXPECT_FALSE(page->Fields->LookupClimTextLbl->text().isEmpty());
    }
    if (std::string(c.climate) == "Y") Picture(window.get(), "pen_climate");
    page->close();
    housing->close();
    Settle();
  }
  // An unknown option closes the page with its message.
  Set(dm->PorvexDataSet, {{"SIMCLIMAT", db::Variant(std::string("X"))}});
  script.ExpectMessage();
  // Opened by name, past the housing page and its button, so the climate page itself has to reject
  // the option.
  window->OpenScreen("TEditClimatefm");
  Settle();
  // The window must be gone, not just hidden, once the message has been answered.
  EXPECT_EQ(window->ScreenWindow("TEditClimatefm"), nullptr);
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{datasets::kChooseClimateMessage});
}

TEST_F(HousingTest, TheClimatePageWalksThePeriodsAndShowsItsCoolingAndHeating) {
  Set(dm->PorvexDataSet, {{"SIMCLIMAT", db::Variant(std::string("Y"))}});
  ToPen("GRO1");
  ASSERT_TRUE(datasets::CopyClimatePeriod(*dm, *memory));
  // Back to the first period, so that the heading starts at 1 of 2 and Previous has nowhere to go.
  dm->GClimateTbl.First();
  window->OpenScreen("TEditClimatefm");
  auto* page = Screen<datasets::TEditClimatefm>("TEditClimatefm");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->HeadingLbl->text(), "Climatic environment 1 of 2 for pen type GRO1");
  EXPECT_FALSE(page->PreviousBtn->isEnabled());
  // Two periods are enough to test both ends: one click reaches the last, where Next must be
  // disabled.
  page->NextBtn->click();
  EXPECT_EQ(page->HeadingLbl->text(), "Climatic environment 2 of 2 for pen type GRO1");
  EXPECT_FALSE(page->NextBtn->isEnabled());
  EXPECT_EQ(page->ChangeEnvAtUnitLbl->text(), "kg");
  EXPECT_FALSE(page->Fields->TEMPSCOOLEdt->isVisible());
  // One click must both store the option and show the temperature edit that depends on it.
  page->Fields->SprayCoolChk->click();
  EXPECT_EQ(dm->GClimateTbl.FieldByName("SprayCool").AsString(), "Y");
  EXPECT_TRUE(page->Fields->TEMPSCOOLEdt->isVisible());
  EXPECT_FALSE(page->Fields->FLOORTMPEdt->isVisible());
  page->Fields->FloorTempOptionChk->click();
  // This check box stores "C" when ticked, unlike SprayCool above, which stores "Y".
  EXPECT_EQ(dm->GClimateTbl.FieldByName("FloorTempOption").AsString(), "C");
  EXPECT_TRUE(page->Fields->FLOORTMPEdt->isVisible());
  EXPECT_TRUE(script.Failures().empty());
}

}  // namespace
}  // namespace mainwintest
