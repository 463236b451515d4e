// The formulation program's stand-in tried as a nutritionist would, by control names on the
// demonstration collection: client DEMO's GROW1 opened, a lysine bound raised, formulated, the diet
// read in the viewer, switched to mega weight on dry matter, an amount typed that the bulk absorbs,
// rounded off, saved under a new code and written as text and CSV reports; and the program itself
// started unattended as the Feeds command starts it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "database/collection.h"
#include "database/feeds/dietspec.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/result.h"
#include "database/feeds/stockrec.h"
#include "database/position.h"
#include "frontend/datasets/dslist.h"
#include "frontend/datasets/growerfeed.h"
#include "frontend/datasets/screens.h"
#include "frontend/feeds/dietview_form.h"
#include "frontend/feeds/modal.h"
#include "frontend/feeds/screens/roundoff_form.h"
#include "frontend/feeds/specedit_form.h"
#include "platform/db/structure.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/lists.h"
#include "standins/rationix/rationix.h"
#include "tests/frontend/datasets/growerpages_fixture.h"
#include "tests/support/temp_home.h"

namespace rationix {
namespace {

void Picture(QWidget* w, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "standins";
  std::filesystem::create_directories(dir);
  w->show();
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().save(QString::fromStdString((dir / (name + ".png")).string())));
}

double Number(const QString& s) {
  double v = 0;
  return rtl::TryStrToFloat(s.toStdString(), v) ? v : 0;
}

// The row of a code in its column (the viewer's grids hold it in column 0, the editor's in 1).
int RowOf(ui::TStringGrid* grid, const QString& code, int col = 0) {
  for (int r = 1; r < grid->rowCount(); ++r)
    if (grid->Cell(col, r) == code) return r;
  return -1;
}

int ColOf(ui::TStringGrid* grid, const QString& header) {
  for (int c = 0; c < grid->columnCount(); ++c)
    if (grid->Cell(c, 0) == header) return c;
  return -1;
}

// The nutritionist's session in the stand-in's window on client DEMO: GROW1 opened, a lysine bound
// raised, formulated, read in the viewer, switched to mega weight on dry matter, an amount typed that
// the bulk absorbs, rounded off, saved as GROW1X and written as text and CSV reports into folder.
void FormulateGrow1AsGrow1X(dialogs::ScriptedDialogs& script, const std::filesystem::path& folder) {
  TRationixMain main;
  EXPECT_EQ(main.ClientCode(), "DEMO");
  EXPECT_EQ(main.findChild<QComboBox*>("ClientCombo")->currentText(), "DEMO");
  auto* specs = main.findChild<QTableWidget*>("SpecList");
  int grow1 = -1;
  for (int r = 0; r < specs->rowCount(); ++r)
    if (specs->item(r, 0)->text() == "GROW1") grow1 = r;
  ASSERT_GE(grow1, 0);
  EXPECT_EQ(specs->item(grow1, 2)->text(), "1");
  specs->selectRow(grow1);
  Picture(&main, "rationix");

  const std::string text = (folder / "grow1x.txt").string(), csv = (folder / "grow1x.csv").string();
  bool formulated = false;
  feeds::SetModalRunner([&](QDialog& dialog) -> int {
    if (auto* editor = dynamic_cast<feeds::TEditDietSpec*>(&dialog)) {
      auto* nut = editor->findChild<ui::TStringGrid*>("dsnut");
      const int lys = RowOf(nut, "AV LYS", feeds::colCode);
      EXPECT_GT(lys, 0);
      if (lys < 0) return 0;
      const double was = Number(nut->Cell(feeds::colMinimum, lys));
      EXPECT_GT(was, 0);
      nut->SetCell(feeds::colMinimum, lys, QString::number(was * 1.05, 'g', 6));  // lysine raised 5 %
      editor->findChild<QAction*>("Formulate2")->trigger();
      editor->Editor().Modified = false;
      return 0;
    }
    if (auto* viewer = dynamic_cast<feeds::TDietViewer*>(&dialog)) {
      formulated = true;
      viewer->show();  // as its modal showing does
      feeds::TDietView& v = viewer->View();
      EXPECT_FALSE(v.StatusFailed());
      EXPECT_TRUE(viewer->windowTitle().startsWith(
          "Rationix  DIET VIEWER - Successful Formulation (Least-cost As-Fed) [DEMO:GROW1]"))
          << viewer->windowTitle().toStdString();
      EXPECT_TRUE(
          viewer->findChild<QLabel*>("statusdietcost")->text().contains("Formulation Method: Least-cost As-Fed"));
      auto* inc = viewer->findChild<ui::TStringGrid*>("IngredientsIncludedGrid");
      double sum = 0;
      for (int r = 1; r < inc->rowCount(); ++r) sum += Number(inc->Cell(ColOf(inc, "Amount"), r));
      EXPECT_NEAR(sum, 100, 0.05);
      // Every nutrient bound is met as shown.
      auto* nut = viewer->findChild<ui::TStringGrid*>("NutrientGrid");
      for (int r = 1; r < nut->rowCount(); ++r) {
        const QString min = nut->Cell(ColOf(nut, "Minimum"), r), max = nut->Cell(ColOf(nut, "Maximum"), r);
        const double amount = Number(nut->Cell(ColOf(nut, "Amount"), r));
        if (!min.isEmpty()) {
          EXPECT_GE(amount * 1.001, Number(min)) << nut->Cell(0, r).toStdString();
        }
        if (!max.isEmpty()) {
          EXPECT_LE(amount, Number(max) * 1.001) << nut->Cell(0, r).toStdString();
        }
      }
      viewer->Item("ViewasMegaWeight1")->trigger();
      viewer->Item("ViewasDryMatter1")->trigger();
      EXPECT_TRUE(viewer->windowTitle().endsWith("(Dry Matter)"));
      // An amount the bulk absorbs: a little more of the smallest ingredient that is not the bulk.
      int row = -1;
      for (int r = 1; r < inc->rowCount(); ++r)
        if (inc->Cell(0, r).toStdString() != v.Result->BulkIngredientCode) row = r;
      EXPECT_GT(row, 0);
      if (row < 0) return 0;
      const int amount = ColOf(inc, "Amount");
      const QString code = inc->Cell(0, row);
      const double before = Number(inc->Cell(amount, row));
      inc->setCurrentCell(row, amount);
      inc->SetCell(amount, row, QString::number(before * 1.1, 'g', 6));
      inc->setCurrentCell(row, 0);  // leaving the cell commits it
      EXPECT_NEAR(Number(inc->Cell(amount, RowOf(inc, code))), before * 1.1, before * 0.002);
      EXPECT_TRUE(viewer->windowTitle().contains("(Manually Adjusted)"));
      double dm = 0;
      for (const auto& i : v.Result->Included)
        if (!i.IsGroupTotal) dm += i.Fraction;
      EXPECT_NEAR(dm, 1, 1e-9);
      viewer->Item("Round1")->trigger();
      EXPECT_TRUE(viewer->windowTitle().contains("(Rounded Off)"));
      script.ExpectInput("GROW1X");
      viewer->Item("mnuSaveNewDiet")->trigger();
      script.ExpectFile(text);
      viewer->Item("SaveAsTextFile1")->trigger();
      script.ExpectFile(csv);
      viewer->Item("SaveasCSVFile1")->trigger();
      Picture(viewer, "diet_viewer_grow1x");
      viewer->close();
      return 0;
    }
    if (auto* round = dynamic_cast<feeds::TRoundOffForm*>(&dialog)) {
      round->findChild<QPushButton*>("RoundOffBtn")->click();
      return 0;
    }
    ADD_FAILURE() << "an unexpected dialog " << dialog.objectName().toStdString();
    return 0;
  });
  main.findChild<QPushButton*>("OpenBtn")->click();
  EXPECT_TRUE(formulated);
  main.findChild<QPushButton*>("ExitBtn")->click();
  feeds::SetModalRunner(nullptr);
}

class StandIn : public testsupport::HomeTest {
protected:
  void SetUp() override { database::CreateCollection((home.path() / "collection").string()); }
  void TearDown() override {
    feeds::SetModalRunner(nullptr);
    EXPECT_TRUE(script.Failures().empty());
  }
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(StandIn, ANutritionistFormulatesGrow1AndSavesItAsANewDiet) {
  database::SaveCurrentClient("DEMO");
  FormulateGrow1AsGrow1X(script, home.path());
  const std::string text = (home.path() / "grow1x.txt").string(), csv = (home.path() / "grow1x.csv").string();
  {
    TRationixMain main;
    EXPECT_EQ(main.findChild<QTableWidget*>("DietList")->rowCount(), 1);
  }

  auto diet = feeds::CreateFeedTable("diet");
  ASSERT_TRUE(diet->FindKey({std::string("DEMO"), std::string("GROW1X")}));
  auto dietver = feeds::CreateFeedTable("dietver", "ClientDietCodeIndex");
  dietver->SetRange({std::string("DEMO"), std::string("GROW1X")}, {std::string("DEMO"), std::string("GROW1X")});
  ASSERT_EQ(dietver->RecordCount(), 1);
  feeds::TFormulationResultPtr saved = feeds::LoadfromTable(dietver->FieldByName("DietLink").AsFloat());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->Flags & feeds::rfRounded);
  EXPECT_TRUE(saved->Flags & feeds::rfManualAdjust);
  double total = 0;
  for (const auto& i : saved->Included) total += i.Fraction;
  EXPECT_NEAR(total, 1, 1e-6);  // as-fed shares
  std::ifstream report(text);
  std::string first;
  std::getline(report, first);
  EXPECT_EQ(first.rfind("Client:DEMO  Diet:GROW1X   version 1  Original Diet Spec:GROW1", 0), 0u) << first;
  std::ifstream table(csv);
  std::getline(table, first);
  EXPECT_EQ(first.rfind("DEMO,GROW1Xv 1.00000000000000E+0000,GROW1,", 0), 0u) << first;
  std::string client;
  EXPECT_TRUE(feeds::FindParam("CLIENT", client));
  EXPECT_EQ(client, "DEMO");
}

TEST_F(StandIn, UnattendedTheProgramListsTheCurrentClientAndEnds) {
  database::SaveCurrentClient("DEMO");
  const std::string out = (home.path() / "rn.out").string();
  const std::string command = "QT_QPA_PLATFORM=offscreen " PORVEX_BIN_DIR "/rn 47305519 > " + out;
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(out);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str().rfind("Rationix stand-in: client DEMO, ", 0), 0u) << s.str();
}

// As a new user would: the package Rationix, the Feeds command starting the stand-in on client
// DEMO, GROW1X saved there and offered by the grower feeding page afterwards; the demo grower's
// regimes set to it and run: Sidra1's day rows name GROW1X and take in the saved diet's energy.
class FeedsRun : public mainwintest::GrowerPagesTest {};

TEST_F(FeedsRun, ADietSavedInTheFormulationProgramIsFedBySidra1) {
  dm->pxSetupTbl.First();
  dm->pxSetupTbl.Edit();
  dm->pxSetupTbl.FieldByName("FeedFormPkg").SetAsString("RATIONIX");
  dm->pxSetupTbl.Post();
  auto* page = Open<datasets::TGrowerFeedingRegimesFm>("pxEditGrowerFeeding", "TGrowerFeedingRegimesFm");
  ASSERT_NE(page, nullptr);
  auto offered = [&] { return page->DietSpecTbl.Locate("DietCode", {db::Variant(std::string("GROW1X"))}); };
  EXPECT_FALSE(offered());

  FormulateGrow1AsGrow1X(script, home.path());
  auto* feeds = window->findChild<QToolButton*>("tbFeeds");
  ASSERT_NE(feeds, nullptr);
  feeds->click();
  EXPECT_EQ(dm->ClientTbl.FieldByName("ClientCode").AsString(), "DEMO");
  EXPECT_TRUE(offered());

  // The saved diet's energy, from the client's analyses of its ingredients.
  double link = 0;
  {
    auto dietver = feeds::CreateFeedTable("dietver", "ClientDietCodeIndex");
    dietver->SetRange({std::string("DEMO"), std::string("GROW1X")}, {std::string("DEMO"), std::string("GROW1X")});
    ASSERT_EQ(dietver->RecordCount(), 1);
    link = dietver->FieldByName("DietLink").AsFloat();
  }
  feeds::TFormulationResultPtr saved = feeds::LoadfromTable(link);
  ASSERT_TRUE(saved);
  const feeds::TIngredientStockList stock = feeds::LoadClientIngredientList("DEMO", "StockCost");
  double de = 0;
  for (const auto& i : saved->Included)
    if (const feeds::TIngredientStockRec* rec = feeds::FindIngredient(stock, i.IngredientCode))
      for (const auto& n : rec->Nutrients)
        if (n.NutrientCode == "DE") de += i.Fraction * n.Amount;
  ASSERT_GT(de, 10);

  for (dm->GrowerFeeding.First(); !dm->GrowerFeeding.Eof(); dm->GrowerFeeding.Next())
    Set(dm->GrowerFeeding, {{"DIETCODE", db::Variant(std::string("GROW1X"))}});
  page->close();
  Settle();
  Trigger("pxEditSimulateCurrent");
  auto* run = Screen<datasets::TSimulateCurrentDSfm>("TSimulateCurrentDSfm");
  ASSERT_NE(run, nullptr);
  const int64_t before = db::LastAutoIncValue("pxwdata", "simulations.db");
  run->RunBtn->click();
  Settle();
  const int64_t simnum = db::LastAutoIncValue("pxwdata", "simulations.db");
  ASSERT_EQ(simnum, before + 1) << ::testing::PrintToString(script.MessageTexts());
  db::Table es("pxwreports", "es");
  es.SetFilter("simnum = " + std::to_string(simnum));
  es.SetFiltered(true);
  es.Open();
  ASSERT_GT(es.RecordCount(), 50);
  for (es.First(); !es.Eof(); es.Next()) {
    const int day = int(es.FieldByName("rrnday").AsInteger());
    EXPECT_EQ(es.FieldByName("fdcode").AsString(), "GROW1X") << "day " << day;
    EXPECT_NEAR(es.FieldByName("dekj_1").AsFloat(), de, 0.005) << "day " << day;  // kept to two decimals
  }
  // The grower ate and grew on it to the end of its last pen, without a fault of the run.
  es.Last();
  EXPECT_GT(es.FieldByName("lwt_1").AsFloat(), 100);
  db::Table errors("pxwreports", "errors");
  errors.SetFilter("SIMNUM = " + std::to_string(simnum));
  errors.SetFiltered(true);
  errors.Open();
  EXPECT_EQ(errors.RecordCount(), 0);
  EXPECT_TRUE(script.MessageTexts().empty()) << ::testing::PrintToString(script.MessageTexts());
}

}  // namespace
}  // namespace rationix
