// The feed screens driven by their controls on the demonstration collection: the specification
// editor on GROW1 with its menu state, its key rules in a cell and Formulate opening the viewer; the
// viewer's grids, status panel and menus; the group editor and picker. Each screen's picture is saved
// under the build's test output.
#include <cmath>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "database/collection.h"
#include "database/feeds/dietspec.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/stockrec.h"
#include "frontend/feeds/analysis_form.h"
#include "frontend/feeds/analysisgrid_form.h"
#include "frontend/feeds/dietview_form.h"
#include "frontend/feeds/editgroup_form.h"
#include "frontend/feeds/modal.h"
#include "frontend/feeds/services.h"
#include "frontend/feeds/specedit_form.h"
#include "frontend/feeds/specgen/rnspecs.h"
#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/numtext.h"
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
  // GROW1 formulated through its editor, and body run on the viewer it opens.
  void InViewer(const std::function<void(TDietViewer&)>& body) {
    TEditDietSpec editor;
    ASSERT_TRUE(editor.InitUnit("DEMO", false, lists, LatestSpecLink("GROW1", "DEMO")));
    bool shown = false;
    SetModalRunner([&](QDialog& dialog) {
      if (auto* viewer = dynamic_cast<TDietViewer*>(&dialog)) {
        shown = true;
        viewer->show();
        QApplication::processEvents();
        body(*viewer);
      }
      return 0;
    });
    editor.findChild<QAction*>("Formulate2")->trigger();
    EXPECT_TRUE(shown);
  }
  // The item opens the printer set-up dialog.
  void ExpectPrinterSetupFrom(QAction* item) {
    ASSERT_TRUE(item && item->isEnabled());
    script.ExpectPrinterSetup(false);
    item->trigger();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(script.Messages().back().kind, dialogs::ScriptedDialogs::Kind::PrinterSetup);
  }
  TMemoryLists lists;
  shell::TAppContext context;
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
  ExpectPrinterSetupFrom(editor.findChild<QAction*>("PrinterSetup1"));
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
    ExpectPrinterSetupFrom(viewer->Item("PrinterSetup1"));
    viewer->Item("ViewasMegaWeight1")->trigger();
    EXPECT_TRUE(viewer->Item("ViewasMegaWeight1")->isChecked());
    Picture(viewer, "diet_viewer");
    return 0;
  });
  editor.findChild<QAction*>("Formulate2")->trigger();
  EXPECT_TRUE(viewerShown);
  editor.Editor().Modified = false;
}

// A mouse button pressed and released over two cells of a grid.
void Drag(ui::TStringGrid* grid, Qt::MouseButton button, QPoint from, QPoint to) {
  QWidget* port = grid->viewport();
  QMouseEvent press(QEvent::MouseButtonPress, from, port->mapToGlobal(from), button, button, Qt::NoModifier);
  QApplication::sendEvent(port, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, to, port->mapToGlobal(to), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(port, &release);
}

QPoint CellCentre(ui::TStringGrid* grid, int row, int col) {
  return grid->visualRect(grid->model()->index(row, col)).center();
}

TEST_F(FeedForms, TheViewersGridsMoveToSidePanelsTheirColumnsMoveAndTheirCellsArePainted) {
  InViewer([&](TDietViewer& viewer) {
    auto* inc = viewer.findChild<ui::TStringGrid*>("IngredientsIncludedGrid");
    auto* nut = viewer.findChild<ui::TStringGrid*>("NutrientGrid");
    auto* exc = viewer.findChild<ui::TStringGrid*>("IngredientsExcludedGrid");
    // Cells can be typed into.
    const int amount = viewer.View().Grids[vgIncluded].ColOf("Amount");
    inc->setCurrentCell(1, amount);
    inc->editItem(inc->item(1, amount));
    EXPECT_TRUE(inc->viewport()->findChild<QLineEdit*>());
    inc->setCurrentCell(1, 0);
    // The arrows step over read-only columns, which take no typing; F3 switches to macro weight.
    const auto& v = viewer.View().Grids[vgIncluded];
    EXPECT_FALSE(inc->item(1, v.ColOf("Low Cost"))->flags() & Qt::ItemIsEditable);
    inc->setCurrentCell(1, v.ColOf("Maximum"));
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(inc, &right);
    EXPECT_EQ(inc->currentColumn(), v.ColOf("Ratio To"));
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(inc, &f3);
    EXPECT_TRUE(viewer.Item("ViewasMacroWeight1")->isChecked());
    QApplication::sendEvent(inc, &f3);
    EXPECT_TRUE(viewer.Item("ViewasPercentage1")->isChecked());
    inc->setCurrentCell(1, 0);

    // The bulk ingredient's code inverted; the excluded and nutrient grids' tints.
    const int bulk = [&] {
      for (int r = 1; r < inc->rowCount(); ++r)
        if (inc->Cell(0, r).toStdString() == viewer.View().Result->BulkIngredientCode) return r;
      return -1;
    }();
    ASSERT_GT(bulk, 0);
    EXPECT_EQ(inc->item(bulk, 0)->background().color(), inc->palette().windowText().color());
    EXPECT_EQ(exc->item(1, 1)->background().color(), QColor(255, 255, 208));
    EXPECT_EQ(nut->item(1, 1)->background().color(), QColor(255, 232, 232));
    EXPECT_TRUE(inc->item(1, 0)->textAlignment() & Qt::AlignLeft);
    EXPECT_TRUE(inc->item(1, amount)->textAlignment() & Qt::AlignRight);

    // The nutrient grid to the right, resized by a right-button drag and kept within 10 % to 90 %.
    viewer.Item("ToRight1")->trigger();
    auto* panel = viewer.findChild<QTabWidget*>("TabbedNoteBookNutrient");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(viewer.findChild<QLabel*>("Label2")->isHidden());
    EXPECT_EQ(nut->toolTip(), "Right Click and Drag to Change Grid size");
    QApplication::processEvents();
    const int area = viewer.PanelDV->width();
    struct Case {
      int dx;
      int expected;
    };
    for (const Case& c : {Case{-5000, int(std::lround(area * 0.9))}, Case{5000, int(std::lround(area * 0.1))}}) {
      Drag(nut, Qt::RightButton, QPoint(50, 50), QPoint(50 + c.dx, 50));
      EXPECT_EQ(panel->width(), c.expected);
      EXPECT_EQ(viewer.View().NutrientPanelWidth, c.expected);
    }
    Picture(&viewer, "diet_viewer_side_panel");
    viewer.Item("ToTab1")->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(viewer.TabbedNotebook1->currentIndex(), 3);

    // A heading dragged along the header row: the column moves and the order is stored.
    viewer.TabbedNotebook1->setCurrentIndex(0);
    QApplication::processEvents();
    const int max = viewer.View().Grids[vgIncluded].ColOf("Maximum");
    Drag(inc, Qt::LeftButton, CellCentre(inc, 0, max), CellCentre(inc, 0, 1));
    EXPECT_EQ(inc->Cell(1, 0), "Maximum");
    EXPECT_EQ(ReadParamString("DIETVIEWINGINCORDER", "", "").substr(0, 3), "IXM");
    viewer.Item("ViewasMegaWeight1")->trigger();  // a redraw keeps it
    EXPECT_EQ(inc->Cell(1, 0), "Maximum");
    viewer.close();
  });
  EXPECT_EQ(ReadParamString("DVNutrientPos", "", ""), "0");
}

TEST_F(FeedForms, TheViewerOpensTheAnalysisEditorTheAnalysisGridAndTheGroupEditor) {
  InViewer([&](TDietViewer& viewer) {
    auto* inc = viewer.findChild<ui::TStringGrid*>("IngredientsIncludedGrid");
    const int row = 1;
    const std::string code = inc->Cell(0, row).toStdString();
    const double link = viewer.View().StockAnalysisLink(code);
    ASSERT_GT(link, 0);
    SetModalRunner([&](QDialog& dialog) {
      auto* editor = dynamic_cast<TIngredientAnalysisForm*>(&dialog);
      EXPECT_TRUE(editor);
      if (!editor) return 0;
      editor->show();
      EXPECT_EQ(
          editor->windowTitle().toStdString(),
          "Ingredient Analysis (" + code + " - Stock) [Internal Analysis # " + rtl::IntToStr(rtl::Round(link)) + "]");
      EXPECT_FALSE(editor->findChild<QAction*>("Print1")->isEnabled());
      ExpectPrinterSetupFrom(editor->findChild<QAction*>("PrinterSetup1"));
      auto* grid = editor->findChild<ui::TStringGrid*>("AnalysisGrid");
      int protein = -1;
      for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->Cell(1, r) == "PROTEIN") protein = r;
      EXPECT_GT(protein, 0);
      if (protein < 0) return 0;
      EXPECT_FALSE(grid->item(protein, 2)->flags() & Qt::ItemIsEditable);  // locked
      editor->findChild<QCheckBox*>("LockedCheck")->setChecked(false);
      EXPECT_TRUE(grid->item(protein, 2)->flags() & Qt::ItemIsEditable);
      grid->SetCell(2, protein, "33");
      Picture(editor, "ingredient_analysis");
      editor->close();
      return 0;
    });
    inc->setCurrentCell(row, 0);
    viewer.findChild<QAction*>("Analysis1")->trigger();
    double protein = 0;
    for (const TNutrientAmountRec& n : FindIngredient(*viewer.View().StockList, code)->Nutrients)
      if (n.NutrientCode == "PROTEIN") protein = n.Amount;
    EXPECT_DOUBLE_EQ(protein, 33);  // the viewer's stock list read again

    SetModalRunner([&](QDialog& dialog) {
      auto* grid = dynamic_cast<TfrmAnalysisGrid*>(&dialog);
      EXPECT_TRUE(grid);
      if (!grid) return 0;
      EXPECT_EQ(grid->windowTitle(), "Ingredient Analysis - INGREDIENTS with Stock Records only");
      auto* cells = grid->findChild<ui::TStringGrid*>("StringGrid1");
      EXPECT_EQ(cells->Cell(0, cells->rowCount() - 1), "TOTAL");
      EXPECT_TRUE(grid->Locked1->isChecked());
      grid->Locked1->trigger();
      EXPECT_TRUE(grid->Locked1->isChecked());
      EXPECT_FALSE(grid->PrintExport1->isEnabled());
      ExpectPrinterSetupFrom(grid->PrinterSetup1);
      Picture(grid, "analysis_grid");
      return 0;
    });
    viewer.Item("ViewDetailedNutrientContent1")->trigger();

    bool grouped = false;
    SetModalRunner([&](QDialog& dialog) {
      auto* group = dynamic_cast<TEditGroup*>(&dialog);
      EXPECT_TRUE(group);
      if (group) {
        grouped = true;
        EXPECT_EQ(group->windowTitle(), "Edit Ingredient Group (SYNAA)");
      }
      return 0;
    });
    auto* groups = viewer.findChild<ui::TStringGrid*>("IngredientGroupGrid");
    viewer.TabbedNotebook1->setCurrentIndex(2);
    QApplication::processEvents();
    emit groups->customContextMenuRequested(CellCentre(groups, 1, 0));
    EXPECT_TRUE(grouped);
    viewer.close();
  });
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
  RegisterFeedServices(context);
  ASSERT_TRUE(shell::FeedServices(context).CopyFeedClient);
  script.ExpectMessage();
  shell::FeedServices(context).CopyFeedClient("DEMO", "COPY");
  EXPECT_EQ(script.MessageTexts().back().rfind("Client DEMO copied to COPY: ", 0), 0u);
  EXPECT_GT(LatestSpecLink("GROW1", "COPY"), LatestSpecLink("GROW1", "DEMO"));
  shell::FeedServices(context).CopyFeedClient = nullptr;
}

TEST_F(FeedForms, TheFormulationProgramsStartMakesTheFeedDataReloadInFull) {
  RegisterFeedServices(context);
  ASSERT_TRUE(shell::FeedServices(context).ForceFeedDataReload);
  TFeedData data;
  const std::size_t before = data.For("DEMO").NutrientList.size();
  auto groups = CreateFeedTable("nutgroup");
  groups->Append();
  groups->FieldByName("NutGroupCode").SetAsString("NEWGROUP");
  groups->Post();
  EXPECT_EQ(data.For("DEMO").NutrientList.size(), before);  // the same client keeps its lists
  shell::FeedServices(context).ForceFeedDataReload();
  EXPECT_EQ(data.For("DEMO").NutrientList.size(), before + 1);
  shell::FeedServices(context).ForceFeedDataReload = nullptr;
}

}  // namespace
}  // namespace feeds
