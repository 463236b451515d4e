// The feed screens driven by their controls on the demonstration collection: the specification
// editor on GROW1 with its menu state, its key rules in a cell and Formulate opening the viewer; the
// viewer's grids, status panel and menus; the group editor and picker. Each screen's picture is saved
// under the build's test output.
#include <filesystem>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "database/collection.h"
#include "frontend/feeds/database/dietspec.h"
#include "frontend/feeds/database/feedtab.h"
#include "frontend/feeds/database/stockrec.h"
#include "frontend/feeds/dietview_form.h"
#include "frontend/feeds/editgroup_form.h"
#include "frontend/feeds/modal.h"
#include "frontend/feeds/services.h"
#include "frontend/feeds/specedit_form.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/dialogs/scripted.h"
#include "platform/ui/lists.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

void Picture(QWidget* w, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "frontend" / "feeds";
  std::filesystem::create_directories(dir);
  w->show();
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().save(QString::fromStdString((dir / (name + ".png")).string())));
}

class FeedForms : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    CreateMemoryLists(lists);
    lists.ClientIngredients = LoadClientIngredientList("DEMO", "StockCost");
  }
  void TearDown() override {
    SetModalRunner(nullptr);
    EXPECT_TRUE(script.Failures().empty());
  }
  TMemoryLists lists;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(FeedForms, TheEditorShowsAVersionAndFormulatesItIntoTheViewer) {
  TEditDietSpec editor;
  ASSERT_TRUE(editor.InitUnit("DEMO", false, lists, LatestSpecLink("GROW1", "DEMO")));
  EXPECT_EQ(editor.windowTitle().toStdString().rfind("Edit Diet Specification [DEMO:GROW1 V1]", 0), 0u);
  auto* tabs = editor.findChild<QTabWidget*>("TabbedNotebook1");
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(2), "Ingredients");
  auto* ing = editor.findChild<ui::TStringGrid*>("dsing");
  ASSERT_TRUE(ing);
  EXPECT_EQ(ing->Cell(1, 0), "Ingredient");
  EXPECT_TRUE(editor.findChild<QAction*>("mnuReplaceCurrentDietSpec")->isEnabled());
  EXPECT_FALSE(editor.findChild<QAction*>("PrintDietSpec1")->isEnabled());
  EXPECT_TRUE(editor.findChild<QAction*>("Leastcostpertonneasfed1")->isChecked());
  editor.findChild<QAction*>("nextpage1")->trigger();
  EXPECT_EQ(tabs->currentIndex(), 1);
  Picture(&editor, "specification_editor");

  // A bound typed into the lysine row goes to the editor's grid.
  auto* nut = editor.findChild<ui::TStringGrid*>("dsnut");
  int lys = -1;
  for (int r = 1; r < nut->rowCount(); ++r)
    if (nut->Cell(1, r) == "AV LYS") lys = r;
  ASSERT_GT(lys, 0);
  nut->SetCell(0, lys, "0.75");
  EXPECT_TRUE(editor.Editor().Modified);

  bool viewerShown = false;
  SetModalRunner([&](QDialog& dialog) {
    auto* viewer = dynamic_cast<TDietViewer*>(&dialog);
    EXPECT_TRUE(viewer);
    if (!viewer) return 0;
    viewerShown = true;
    EXPECT_FALSE(viewer->View().StatusFailed());
    EXPECT_NE(viewer->findChild<QLabel*>("statusdietcost")->text().toStdString().find("Cost Source: CURRENT"),
              std::string::npos);
    EXPECT_TRUE(viewer->windowTitle().startsWith("Rationix  DIET VIEWER - Successful Formulation"));
    EXPECT_FALSE(viewer->Item("PrintDiet1")->isEnabled());
    viewer->Item("ViewasMegaWeight1")->trigger();
    EXPECT_TRUE(viewer->Item("ViewasMegaWeight1")->isChecked());
    Picture(viewer, "diet_viewer");
    return 0;
  });
  editor.findChild<QAction*>("Formulate2")->trigger();
  EXPECT_TRUE(viewerShown);
  editor.Editor().Modified = false;
}

TEST_F(FeedForms, TheGroupEditorWritesEachClickAndThePickerListsWhatIsNotInTheDiet) {
  TEditGroup group;
  group.EditIngredientGroup("SYNAA");
  EXPECT_EQ(group.windowTitle(), "Edit Ingredient Group (SYNAA)");
  auto* list = group.findChild<QListWidget*>("ListBox1");
  ASSERT_GT(list->count(), 5);
  EXPECT_TRUE(list->item(0)->isSelected());
  EXPECT_FALSE(list->item(5)->isSelected());
  const QString added = list->item(5)->text();
  list->item(5)->setSelected(true);
  emit list->itemClicked(list->item(5));
  EXPECT_TRUE(CreateFeedTable("inggrcmp")->FindKey({std::string("SYNAA"), added.toStdString()}));
  Picture(&group, "ingredient_group_editor");
  group.findChild<QPushButton*>("CancelBtn")->click();
  EXPECT_TRUE(CreateFeedTable("inggrcmp")->FindKey({std::string("SYNAA"), added.toStdString()}));  // kept

  TFormulationResult r;
  r.ClientCode = "DEMO";
  r.Included = {{"", "WHEAT", 1}};
  TEditGroup picker;
  picker.SelectIngredients(r);
  EXPECT_EQ(picker.windowTitle(), "Select Ingredient(s)");
  auto* pick = picker.findChild<QListWidget*>("ListBox1");
  EXPECT_EQ(pick->count(), CreateFeedTable("ingred")->RecordCount() - 1);
  EXPECT_TRUE(pick->findItems("WHEAT", Qt::MatchExactly).isEmpty());
}

TEST_F(FeedForms, TheClientManagersCopyGoesThroughTheFeedServices) {
  RegisterFeedServices();
  ASSERT_TRUE(shell::FeedServices().CopyFeedClient);
  script.ExpectMessage();
  shell::FeedServices().CopyFeedClient("DEMO", "COPY");
  EXPECT_EQ(script.MessageTexts().back().rfind("Client DEMO copied to COPY: ", 0), 0u);
  EXPECT_GT(LatestSpecLink("GROW1", "COPY"), LatestSpecLink("GROW1", "DEMO"));
  shell::FeedServices().CopyFeedClient = nullptr;
}

}  // namespace
}  // namespace feeds
