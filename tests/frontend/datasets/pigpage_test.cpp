// The pig description page on the demo collection: the fat limit following the start weight, the
// reproduction panel by sex and reproduction, the pST ranges by age or weight, and a refused post on
// leaving the page.

#include "frontend/datasets/pigpage.h"
#include "platform/rtl/exceptions.h"
#include "tests/frontend/datasets/growerpages_fixture.h"

namespace mainwintest {
namespace {

using PigPageTest = GrowerPagesTest;

TEST_F(PigPageTest, TheFatLimitInKgFollowsTheStartWeight) {
  Trigger("pxEditPigDescription");
  auto* page = Screen<datasets::TPigFM>("TPigFM");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowTitle(), "Individual Pig Description");
  EXPECT_EQ(page->KGorP2Cmb->currentText(), "kg body fat");
  db::Field& fat = dm->PigTbl.FieldByName("StartFat");
  EXPECT_DOUBLE_EQ(fat.MaxValue, 12.5);  // the demo grower starts at 25 kg
  struct Case {
    const char* weight;
    double fatLimit;
  };
  for (const Case& c : {Case{"30", 15}, Case{"40", 20}}) {
    SCOPED_TRACE(c.weight);
    Type(Control<QLineEdit>(page, "STRTWEIGHTEdt"), c.weight);
    EXPECT_DOUBLE_EQ(dm->PigTbl.FieldByName("STRTWEIGHT").AsFloat(), std::stod(c.weight));
    EXPECT_DOUBLE_EQ(fat.MaxValue, c.fatLimit);
  }
  // The fat by P2 takes the P2 range instead.
  Choose(page->KGorP2Cmb, 1);
  EXPECT_EQ(dm->PigTbl.FieldByName("KGorP2").AsString(), "m");
  EXPECT_DOUBLE_EQ(fat.MaxValue, 50);
  Picture(window.get(), "pig_description");
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(PigPageTest, TheReproductionPanelShowsForAReproducingFemaleOnly) {
  GoToDataSet(kDemoSow);
  Trigger("pxEditPigDescription");
  auto* page = Screen<datasets::TPigFM>("TPigFM");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->ReprodPanel->isVisible());  // the demo sow
  Picture(window.get(), "pig_description_sow");
  struct Case {
    const char* sex;
    const char* reproduce;
    bool panel;
  };
  for (const Case& c : {Case{"F", "Y", true}, Case{"E", "Y", false}, Case{"C", "Y", false}, Case{"F", "N", false},
                        Case{"F", "Yes", false}}) {
    SCOPED_TRACE(std::string(c.sex) + " " + c.reproduce);
    Set(dm->PigTbl,
        {{"PigSex", db::Variant(std::string(c.sex))}, {"Reproduce", db::Variant(std::string(c.reproduce))}});
    page->reprodvisibility();
    EXPECT_EQ(page->ReprodPanel->isVisible(), c.panel);
  }
  // Choosing the sex in its drop-down shows the panel at once.
  Set(dm->PigTbl, {{"PigSex", db::Variant(std::string("E"))}, {"Reproduce", db::Variant(std::string("Y"))}});
  Choose(page->PigSexCmb, 1);
  EXPECT_EQ(dm->PigTbl.FieldByName("PigSex").AsString(), "F");
  EXPECT_TRUE(page->ReprodPanel->isVisible());
}

TEST_F(PigPageTest, PstStartsAndEndsTakeTheRangesOfTheirBasis) {
  Trigger("pxEditPigDescription");
  auto* page = Screen<datasets::TPigFM>("TPigFM");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->GHStartEdt->isVisible());  // no pST in the demo
  Choose(page->GrowthHormoneCmb, 0);
  EXPECT_TRUE(page->GHStartEdt->isVisible());
  struct Case {
    int basis;  // the drop-down's item: 0 age, 1 weight
    const char* stored;
    double startMax, finishMax;
    const char* unit;
  };
  for (const Case& c : {Case{1, "W", 200, 200, "kg"}, Case{0, "A", 400, 400, "days"}}) {
    SCOPED_TRACE(c.stored);
    Choose(page->GHAgeorWeightCmb, c.basis);
    EXPECT_EQ(dm->PigTbl.FieldByName("GHAgeorWeight").AsString(), c.stored);
    EXPECT_EQ(dm->PigTbl.State(), db::dsEdit);  // posted and back in edit
    EXPECT_DOUBLE_EQ(dm->PigTbl.FieldByName("GHStart").MaxValue, c.startMax);
    EXPECT_DOUBLE_EQ(dm->PigTbl.FieldByName("GHFinish").MaxValue, c.finishMax);
    EXPECT_EQ(page->GHStartUnitLbl->text(), c.unit);
    EXPECT_EQ(page->GHFinishUnitLbl->text(), c.unit);
  }
  db::Table stored("pxwdata", "pig.DB");
  stored.Open();
  ASSERT_TRUE(stored.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  EXPECT_EQ(stored.FieldByName("GrowthHormone").AsString(), "Y");
  Choose(page->GrowthHormoneCmb, 1);
  EXPECT_FALSE(page->GHStartEdt->isVisible());
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(PigPageTest, ARefusedPostOnLeavingIsShownAndTheRowStaysInEdit) {
  Trigger("pxEditPigDescription");
  auto* page = Screen<datasets::TPigFM>("TPigFM");
  ASSERT_NE(page, nullptr);
  dm->PigTbl.Edit();
  dm->PigTbl.FieldByName("VarCost").SetAsFloat(5);
  const auto kept = dm->PigTbl.BeforePost;
  dm->PigTbl.BeforePost = [](db::Dataset&) { throw rtl::EDatabaseError("Key violation.", 9729); };
  script.ExpectMessage();
  EXPECT_FALSE(page->PostEditedTables());
  dm->PigTbl.BeforePost = kept;
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Key violation."});
  EXPECT_EQ(dm->PigTbl.State(), db::dsEdit);
  EXPECT_DOUBLE_EQ(dm->PigTbl.FieldByName("VarCost").AsFloat(), 5);
}

}  // namespace
}  // namespace mainwintest

namespace mainwintest {
namespace {

TEST_F(PigPageTest, ARefusedValueIsSaidOnceNamingTheFieldAsTheScreenDoes) {
  Trigger("pxEditPigDescription");
  auto* page = Screen<datasets::TPigFM>("TPigFM");
  ASSERT_NE(page, nullptr);
  window->activateWindow();
  QLineEdit* edit = Control<QLineEdit>(page, "STRTWEIGHTEdt");
  edit->setFocus();
  QApplication::processEvents();
  edit->selectAll();
  QTest::keyClicks(edit, "999");
  script.ExpectMessage();
  script.ExpectMessage();  // a second box would take this answer
  QTest::keyClick(edit, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(
      script.MessageTexts(),
      std::vector<std::string>{"999 is not a valid value for field 'Weight of pig'. The allowed range is 0.1 to 110"});
  EXPECT_EQ(QApplication::focusWidget(), edit);                                     // back to be corrected
  EXPECT_EQ(dm->PigTbl.FieldByName("STRTWEIGHT").GetDisplayLabel(), "STRTWEIGHT");  // the field keeps its label
}

}  // namespace
}  // namespace mainwintest

namespace mainwintest {
namespace {

TEST_F(PigPageTest, TheStatusLineShowsTheHintOfTheControlTabReaches) {
  Trigger("pxEditPigDescription");
  auto* page = Screen<datasets::TPigFM>("TPigFM");
  ASSERT_NE(page, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QLineEdit* weight = Control<QLineEdit>(page, "STRTWEIGHTEdt");
  weight->setFocus();
  QApplication::processEvents();
  // The start weight's bounds as the page sets them, in the status line and the tooltip alike.
  EXPECT_EQ(page->StatusBar1->currentMessage(), "Live weight of the pig at the start (0.1 to 110)");
  EXPECT_EQ(weight->toolTip(), page->StatusBar1->currentMessage());
  QTest::keyClick(weight, Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), page->StartFatEdt);
  EXPECT_TRUE(page->StatusBar1->currentMessage().startsWith("Body fat at the start"))
      << page->StatusBar1->currentMessage().toStdString();
  Picture(window.get(), "pig_description_tab");
}

}  // namespace
}  // namespace mainwintest
