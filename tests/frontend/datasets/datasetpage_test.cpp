/*
 * Checks the order in which data set pages lead to one another and what happens to a page and its
 * tables as it is left. The first test asks the free functions for next, previous and F6 targets
 * under different enabled commands. The others drive a TDataSetPage through its callbacks and its
 * list of edited tables, where a step saves first, then opens the target, then closes the page. A
 * post that throws stops the close.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "frontend/datasets/datasetpage.h"
#include "tests/frontend/shell/form_fixture.h"

namespace {

using namespace datasets;
using P = TDataSetPageKind;

TEST(PageChain, StepsOpenTheNeighbouringPagesAndSkipDisabledCommands) {
  struct Case {
    P page;
    bool disease, breeder;
    std::optional<P> next, previous, f6;
  };
  const Case cases[] = {
      {P::DataSetList, true, true, P::SimulationOptions, std::nullopt, P::SimulationOptions},
      {P::SimulationOptions, true, true, P::GrowerHousing, P::DataSetList, std::nullopt},
      {P::GrowerHousing, true, true, P::PigDescription, P::SimulationOptions, P::PigDescription},
      {P::PigDescription, true, true, P::GrowerFeeding, P::GrowerHousing, P::GrowerFeeding},
      {P::GrowerFeeding, true, true, P::Marketing, P::PigDescription, P::Marketing},
      {P::Marketing, true, true, P::DiseaseHistory, P::GrowerFeeding, P::DiseaseHistory},
      {P::Marketing, false, true, P::BreederHerd, P::GrowerFeeding, P::DiseaseHistory},
      {P::Marketing, false, false, P::SimulateCurrent, P::GrowerFeeding, P::DiseaseHistory},
      {P::SimulateCurrent, true, true, std::nullopt, P::BreederHousing, std::nullopt},
      {P::SimulateCurrent, true, false, std::nullopt, P::DiseaseHistory, std::nullopt},
      {P::SimulateCurrent, false, false, std::nullopt, P::Marketing, std::nullopt},
      {P::BreederHerd, true, true, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.page));
    // The breeder pages share one flag, so with both flags off Marketing steps straight to
    // SimulateCurrent, and SimulateCurrent steps back to Marketing.
    TCommandEnabled enabled = [&](P p) {
      if (p == P::DiseaseHistory) return c.disease;
      if (p == P::BreederHerd || p == P::BreederHousing || p == P::SowFeeding) return c.breeder;
      return true;
    };
    EXPECT_EQ(NextPage(c.page, enabled), c.next);
    EXPECT_EQ(PreviousPage(c.page, enabled), c.previous);
    // F6Page takes no enabled predicate: Marketing still gives DiseaseHistory in the rows where
    // that command is off.
    EXPECT_EQ(F6Page(c.page), c.f6);
  }
}

using formtest::FormTest;

TEST_F(FormTest, ANextStepSavesOpensTheTargetAndClosesThePage) {
  // The QPointer turns null when the page is deleted, so the test can look at it afterwards
  // without touching freed memory.
  QPointer<TDataSetPage> page = new TDataSetPage(P::Marketing, nullptr);
  std::vector<std::string> steps;
  page->SaveAllTables = [&] { steps.push_back("save"); };
  page->CommandEnabled = [](P p) { return p != P::DiseaseHistory; };
  page->OpenPage = [&](P p) { steps.push_back(p == P::BreederHerd ? "open breeder herd" : "open other"); };
  page->show();
  EXPECT_TRUE(page->isMaximized());
  EXPECT_TRUE(page->GoNext());
  // No event loop runs here, so the deferred delete has to be delivered by hand before the page
  // can be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(steps, (std::vector<std::string>{"save", "open breeder herd"}));
  EXPECT_TRUE(page.isNull());  // an MDI child: freed
}

TEST_F(FormTest, LeavingAPagePostsItsTablesAndARefusedPostKeepsItOpen) {
  TDataSetPage page(P::PigDescription, nullptr);
  page.FormStyle = shell::TFormStyle::fsNormal;  // made on the stack: hidden, not freed
  page.EditedTables = {&pig};
  page.show();
  pig.Edit();
  pig.FieldByName("Name").SetAsString("Bea");
  QTest::keyClick(&page, Qt::Key_F6);  // no OpenPage given: the step still closes the page
  EXPECT_EQ(pig.State(), db::dsBrowse);
  // A second table on the same file sees what was posted, not pig's edit buffer.
  db::Table other("pxwdata", "pig.db");
  other.Open();
  EXPECT_EQ(other.FieldByName("Name").AsString(), "Bea");

  TDataSetPage refusing(P::PigDescription, nullptr);
  refusing.FormStyle = shell::TFormStyle::fsNormal;
  refusing.EditedTables = {&pig};
  refusing.show();
  pig.BeforePost = [](db::Dataset&) { throw rtl::Exception("Start weight is required"); };
  pig.Edit();
  pig.FieldByName("Name").SetAsString("Cleo");
  // Queued before the close, because the refused post reports its exception text in a message.
  dialogs.ExpectMessage();
  EXPECT_FALSE(refusing.close());
  EXPECT_TRUE(refusing.isVisible());
  EXPECT_EQ(dialogs.MessageTexts().back(), "Start weight is required");
  // The refused post left pig in edit. The handler goes first, then the pending "Cleo" is dropped,
  // before the pages leave scope.
  pig.BeforePost = nullptr;
  pig.Cancel();
}

}  // namespace
