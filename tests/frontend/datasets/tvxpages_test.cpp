// The optimiser data set's twelve pages driven through Next and Previous on the demo piggery whose
// grower groups come from growth-model runs, the real optimiser started from the last page; and the
// pages' rules as tables of cases.

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "frontend/datasets/screens.h"
#include "frontend/datasets/tvxcosts.h"
#include "frontend/datasets/tvxdataset.h"
#include "frontend/datasets/tvxformulate.h"
#include "frontend/datasets/tvxherd.h"
#include "frontend/datasets/tvxlib.h"
#include "frontend/datasets/tvxprices.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/db/query.h"
#include "tests/frontend/datasets/growerpages_fixture.h"

namespace mainwintest {
namespace {

using namespace datasets;

class TvxPagesTest : public GrowerPagesTest {
protected:
  void SetUp() override {
    GrowerPagesTest::SetUp();
    datasets::RegisterTarvixScreens(context);
    window->UpdateCommands();
    ASSERT_TRUE(dm->PiggeryTbl.Locate("Code", {db::Variant(std::string("DEMORUNS"))}));
    tvnum = dm->PiggeryTbl.FieldByName("TVNum").AsInteger();
  }
  // The page now open of a class, with its picture saved.
  template <class T>
  T* Page(const char* className) {
    Settle();
    T* page = Screen<T>(className);
    EXPECT_NE(page, nullptr) << className;
    if (page) Picture(page, std::string("tvx_") + className);
    return page;
  }
  // A grid cell written as the user types it.
  static void TypeCell(ui::TDBGrid* grid, int row, const char* field, const QString& text) {
    const QModelIndex cell = grid->model()->index(row, grid->ColumnOf(field));
    grid->setCurrentIndex(cell);
    grid->model()->setData(cell, text, Qt::EditRole);
  }
  static void Click(QWidget* page, const char* name) {
    if (auto* b = Control<QPushButton>(page, name)) b->click();
  }
  double Value(const char* table, const std::string& filter, const char* field) {
    auto t = Read(table, filter);
    return t->FieldByName(field).AsFloat();
  }
  std::string Text(const char* table, const std::string& filter, const char* field) {
    auto t = Read(table, filter);
    return t->FieldByName(field).AsString();
  }
  int64_t tvnum = 0;
};

TEST_F(TvxPagesTest, TheTwelvePagesOfTheDemoPiggeryThroughNextAndPreviousToAFormulation) {
  // 1: the shares.
  Trigger("tvEditDataSetList");
  auto* list = Page<TTVXDataSetfm>("TTVXDataSetfm");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(dm->PiggeryTbl.Locate("Code", {db::Variant(std::string("DEMORUNS"))}));
  ASSERT_EQ(dm->GrowerTbl.RecordCount(), 2);
  EXPECT_EQ(list->edtTotalPC->text(), "100");  // before any share is typed
  TypeCell(list->wwDBGrid2, 0, "GrowerPC", "45");
  EXPECT_EQ(list->edtTotalPC->text(), "95");
  script.ExpectMessage();
  list->close();
  Settle();
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_EQ(script.MessageTexts().back(),
            "Sum of Grower Group proportions\n\rmust be 100 percent of Herd. (Currently  95 )");
  ASSERT_NE(Screen<TTVXDataSetfm>("TTVXDataSetfm"), nullptr);  // kept open
  TypeCell(list->wwDBGrid2, 0, "GrowerPC", "50");
  EXPECT_EQ(list->edtTotalPC->text(), "100");
  Click(list, "NextBitBtn");

  // 2: the gilts from the one female group at its second sale option.
  auto* herd = Page<TBrHerdMngfm>("TBrHerdMngfm");
  ASSERT_NE(herd, nullptr);
  EXPECT_EQ(Screen<TTVXDataSetfm>("TTVXDataSetfm"), nullptr);
  ASSERT_EQ(herd->GrowcatgselCmb->count(), 1);
  EXPECT_EQ(herd->GrowcatgselCmb->currentText(), "TVXGILT");
  ASSERT_GE(herd->LwgselCmb->count(), 3);
  Choose(herd->LwgselCmb, 2);
  Click(herd, "NextBtn");
  EXPECT_EQ(Value("piggery", "TVNum = 2", "Lwgsel"), 4);
  EXPECT_EQ(Value("piggery", "TVNum = 2", "Growcatgsel"), 1);

  // 3 and back, then 4: the deaths calculated for one group and pasted into the other.
  auto* feed = Page<TBrHerdPglCostfm>("TBrHerdPglCostfm");
  ASSERT_NE(feed, nullptr);
  Click(feed, "PreviousBtn");
  ASSERT_NE(Page<TBrHerdMngfm>("TBrHerdMngfm"), nullptr);
  Click(Screen<TBrHerdMngfm>("TBrHerdMngfm"), "NextBtn");
  Click(Page<TBrHerdPglCostfm>("TBrHerdPglCostfm"), "NextBtn");
  auto* housing = Page<TGHHousPerfFm>("TGHHousPerfFm");
  ASSERT_NE(housing, nullptr);
  EXPECT_EQ(housing->edtWeaningAge->text(), "24");
  housing->edtTotalDeaths->setText("6");
  dm->GrowerTbl.First();  // TVXCASTR
  Click(housing, "CalcandPasteDeathsBtn");
  Click(housing, "CopyDeathsBtn");
  ASSERT_EQ(housing->DeathsClipboard.size(), 5);
  dm->GrowerTbl.Next();  // TVXGILT
  Click(housing, "PasteDeathsBtn");
  const std::string castrate = "GrNum = 3", gilt = "GrNum = 4";
  double total = 0;
  for (auto t = Read("sales", castrate); !t->Eof(); t->Next()) total += t->FieldByName("Cd100gp").AsFloat();
  EXPECT_NEAR(total, 6, 1e-9);
  auto pasted = Read("sales", gilt);
  for (auto t = Read("sales", castrate); !t->Eof(); t->Next(), pasted->Next())
    EXPECT_EQ(pasted->FieldByName("Cd100gp").AsString(), t->FieldByName("Cd100gp").AsString());
  Click(housing, "NextBtn");

  // 5, then 6: the present sale weight and a minimum sale.
  Click(Page<TGrFeedAndCostfm>("TGrFeedAndCostfm"), "NextBtn");
  auto* prices = Page<TPigPrSalConfm>("TPigPrSalConfm");
  ASSERT_NE(prices, nullptr);
  dm->GrowerTbl.First();
  Settle();
  ASSERT_EQ(prices->presalwtCmb->count(), 4);
  Choose(prices->presalwtCmb, 2);
  EXPECT_EQ(Value("grower", castrate, "Presalwt"), 4);
  Choose(prices->SellCmb, prices->SellCmb->findText("Minimum"));
  EXPECT_TRUE(prices->DWSalConCmb->isVisibleTo(prices));
  Choose(prices->DWSalConCmb, 1);
  ASSERT_EQ(prices->BuyerCmb->count(), 2);
  Choose(prices->BuyerCmb, 1);
  Click(prices, "TickallEligibleBtn");
  Click(prices, "NextBtn");
  EXPECT_EQ(Text("grower", castrate, "Saleconstrainttype"), "Minimum");
  EXPECT_EQ(Value("grower", castrate, "Dwsalcon"), 3);
  EXPECT_EQ(Value("grower", castrate, "Salconbuyer"), 2);
  for (auto t = Read("sales", castrate + " and Lwsale <> -1"); !t->Eof(); t->Next())
    EXPECT_EQ(t->FieldByName("EligibleSale").AsString(), "Yes");

  // 7 to 10: the client's water as stored; all housing depreciated; the veterinary shares refused at
  // 99.5 %, then made 100.
  auto* waste = Page<TTvxWasteFm>("TTvxWasteFm");
  ASSERT_NE(waste, nullptr);
  for (const char* field : {"NonPigWaterUse", "WaterN", "WaterP", "WaterK", "WaterNa", "WaterMg"}) {
    auto* edit = Control<QLineEdit>(waste, (std::string(field) + "Edt").c_str());
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->text().isEmpty()) << field;
    EXPECT_DOUBLE_EQ(edit->text().toDouble(), Value("wastem", "Cltnum = 1", field)) << field;
  }
  Click(waste, "NextBtn");
  Click(Page<TTarvixWasteFm>("TTarvixWasteFm"), "NextBtn");
  auto* costs = Page<TCostDeprfm>("TCostDeprfm");
  ASSERT_NE(costs, nullptr);
  EXPECT_EQ(costs->HousingDepreciationMethodCmb->currentText(), "Only used housing facilities");
  Choose(costs->HousingDepreciationMethodCmb, 0);
  Click(costs, "NextBtn");
  EXPECT_EQ(Text("piggery", "TVNum = 2", "HousingDepreciationMethod"), "AllFacilities");
  auto* overheads = Page<TOvHeadCostfm>("TOvHeadCostfm");
  ASSERT_NE(overheads, nullptr);
  Type(Control<QLineEdit>(overheads, "VcgEdt"), "29.5");
  script.ExpectMessage(dialogs::mrYes);
  Click(overheads, "NextBtn");
  Settle();
  ASSERT_FALSE(script.MessageTexts().empty());
  EXPECT_NE(script.MessageTexts().back().find("( 99.5 )"), std::string::npos) << script.MessageTexts().back();
  ASSERT_NE(Screen<TOvHeadCostfm>("TOvHeadCostfm"), nullptr);  // stays open beside its target
  ASSERT_NE(Screen<TConFixedfm>("TConFixedfm"), nullptr);
  Type(Control<QLineEdit>(overheads, "VcgEdt"), "30");
  overheads->close();
  Settle();
  EXPECT_EQ(Screen<TOvHeadCostfm>("TOvHeadCostfm"), nullptr);

  // 11, 12: the figures, then the optimiser.
  Click(Page<TConFixedfm>("TConFixedfm"), "NextBtn");
  auto* formulate = Page<TTarVixFormulatefm>("TTarVixFormulatefm");
  ASSERT_NE(formulate, nullptr);
  EXPECT_GT(formulate->PigsSoldLbl->text().toDouble(), 20);
  const QList<QPushButton*> buttons = formulate->findChildren<QPushButton*>();
  EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(),
                          [&](QPushButton* b) { return b->text() == "Formulate" && b->isVisibleTo(formulate); }),
            1);
  const int64_t before = shell::GetTableAutoIncValue("pxwdata", "tvruns.db");
  const size_t shown = script.MessageTexts().size();
  Click(formulate, "RunBtn");
  Settle();
  EXPECT_EQ(shell::GetTableAutoIncValue("pxwdata", "tvruns.db"), before + 1)
      << (script.MessageTexts().size() > shown ? script.MessageTexts().back() : "");

  // What the pages stored.
  EXPECT_EQ(Value("sales", castrate + " and Aegp = 139", "Cd100gp"),
            Value("sales", gilt + " and Aegp = 140", "Cd100gp"));
}

// The present sale weight of a group whose first row is itself a sale option: the list and the
// marker name the same row, as stored and as chosen.
TEST_F(TvxPagesTest, TheListAndTheMarkerNameOnePresentSaleWeight) {
  ASSERT_TRUE(dm->PiggeryTbl.Locate("Code", {db::Variant(std::string("DEMO"))}));
  Trigger("tvEditPigPricesandSalesConstraints");
  auto* prices = Page<TPigPrSalConfm>("TPigPrSalConfm");
  ASSERT_NE(prices, nullptr);
  dm->GrowerTbl.First();
  Settle();
  const std::string group = "GrNum = " + std::to_string(dm->GrowerTbl.FieldByName("GRNum").AsInteger());
  auto marked = [&] {
    const QAbstractItemModel* m = prices->SalesGrid->model();
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->index(r, prices->SalesGrid->ColumnOf("Star")).data().toString() == "*")
        return m->index(r, prices->SalesGrid->ColumnOf("Actsdw")).data().toString();
    return QString();
  };
  const struct {
    int chosen;  // -1: as stored
    const char* weight;
    int position;
  } cases[] = {{-1, "83.8", 6}, {2, "56.3", 3}, {0, "17.5", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    if (c.chosen >= 0) Choose(prices->presalwtCmb, c.chosen);
    EXPECT_EQ(prices->presalwtCmb->currentText(), c.weight);
    EXPECT_EQ(marked(), c.weight);
    EXPECT_EQ(Value("grower", group, "Presalwt"), c.position);
  }
}

// A button's Alt key presses it while the focus is in a grid of the page, and a share being typed
// there is taken first, as a click on the button takes it.
TEST_F(TvxPagesTest, AltNInTheGroupsGridTakesTheShareTypedAndPressesNext) {
  db::Query gilts("pxwdata");
  gilts.SQL.Add("update grower set GrowerPC = 55 where TVNum = :t and Code = 'TVXGILT'");
  gilts.ParamByName("t").SetAsInteger(tvnum);
  gilts.ExecSQL();
  Trigger("tvEditDataSetList");
  auto* list = Page<TTVXDataSetfm>("TTVXDataSetfm");
  ASSERT_NE(list, nullptr);
  Show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ui::TDBGrid* grid = list->wwDBGrid2;
  const QModelIndex castrates = grid->model()->index(0, grid->ColumnOf("GrowerPC"));
  ASSERT_EQ(grid->model()->index(0, grid->ColumnOf("Code")).data().toString(), "TVXCASTR");
  grid->setCurrentIndex(castrates);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_4);  // an editor opens on the cell
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, grid);
  QTest::keyClick(editor, Qt::Key_5);
  QTest::keyClick(editor, Qt::Key_N, Qt::AltModifier);
  QTest::qWait(300);  // the button's press is shown before it clicks
  EXPECT_NE(Page<TBrHerdMngfm>("TBrHerdMngfm"), nullptr);
  EXPECT_EQ(Value("grower", "TVNum = " + std::to_string(tvnum) + " and Code = 'TVXCASTR'", "GrowerPC"), 45);
}

// Share totals: rounded halves to even before they are compared with 100.
TEST_F(TvxPagesTest, GrowerShareTotals) {
  const struct {
    std::vector<double> shares;
    bool passes;
    const char* message;
  } cases[] = {{{33.3, 33.3, 33.4}, true, ""},
               {{33.3, 33.3, 33.3}, true, ""},
               {{50, 49.4}, false, "(Currently  99 )"},
               {{50, 50.5}, true, ""},
               {{50, 51.5}, false, "(Currently 102 )"}};
  for (const auto& c : cases) {
    db::Query wipe("pxwdata");
    wipe.SQL.Add("delete from grower where TVNum = :t");
    wipe.ParamByName("t").SetAsInteger(tvnum);
    wipe.ExecSQL();
    db::Table g("pxwdata", "grower");
    g.Open();
    int n = 0;
    for (double s : c.shares) {
      g.Append();
      g.FieldByName("TVNum").SetAsInteger(tvnum);
      g.FieldByName("Code").SetAsString("G" + std::to_string(++n));
      g.FieldByName("GrowerPC").SetAsFloat(s);
      g.Post();
    }
    std::string total;
    if (!c.passes) script.ExpectMessage();
    EXPECT_EQ(GrowerShareTotalIs100(g, tvnum, total), c.passes) << total;
    if (!c.passes) {
      EXPECT_NE(script.MessageTexts().back().find(c.message), std::string::npos) << script.MessageTexts().back();
    }
  }
}

}  // namespace
}  // namespace mainwintest
