// The buyers list and the schedule editor on the demo collection, driven by control name.

#include <QTest>

#include <fstream>

#include "frontend/datasets/buyers.h"
#include "frontend/datasets/reflistrpt.h"
#include "frontend/shell/data/pxglob.h"
#include "tests/frontend/datasets/reflist_fixture.h"

namespace reflisttest {
namespace {

using datasets::TBuyersListfm;
using datasets::TPriceChedfm;

class BuyersScreenTest : public RefListScreenTest {
protected:
  TBuyersListfm* OpenBuyers() { return Open<TBuyersListfm>("pxEditBuyers", "TBuyersListfm"); }
  // Counts the edits that are not hidden within their own line. Asking against the parent keeps
  // the count right even while the line or the window is not showing.
  static int Visible(const std::array<ui::TDBEdit*, 12>& edits) {
    int n = 0;
    for (auto* e : edits) n += e->isVisibleTo(e->parentWidget()) ? 1 : 0;
    return n;
  }
  // Counts the stored weight classes of a buyer in the table itself, independent of the buyer the
  // editor has selected.
  static int Classes(int64_t buyer) { return Rows("pxwdata", "buyerschedule", "BuyerNum = " + std::to_string(buyer)); }
};

TEST_F(BuyersScreenTest, CopyAddAWeightClassSetFatClassesAndExport) {
  TBuyersListfm* list = OpenBuyers();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(dm->BuyersTbl.Locate("BUYCODE", {db::Variant("DEMO PROCESSOR")}));
  // Registered before the click, which does not return until the dialog it opens has been closed.
  WhenModal<datasets::TCopyRefItemDlg>([](datasets::TCopyRefItemDlg& d) {
    d.CodeEdt->clear();
    QTest::keyClicks(d.CodeEdt, "demo copy");  // typed letters are raised
    d.OKBtn->click();
  });
  list->CopyBtn->click();
  ASSERT_EQ(dm->BuyersTbl.FieldByName("BUYCODE").AsString(), "DEMO COPY");
  const int64_t copy = dm->BuyersTbl.FieldByName("BuyerNum").AsInteger();
  // The schedule is copied with the buyer. Buyer 1 has six weight classes, which is why one more
  // gives the seven limits listed below.
  EXPECT_EQ(Classes(copy), Classes(1));

  list->EditPricesBtn->click();
  auto* prices = dynamic_cast<TPriceChedfm*>(window->ScreenWindow("TPriceChedfm"));
  ASSERT_NE(prices, nullptr);
  EXPECT_EQ(prices->FormulaLbl->text(), "Price = Base Price + Addition");
  EXPECT_EQ(Visible(prices->FCEdts), 5);
  // The weight class 100 copied to 110 lands between 100 and 120; to 120 it is refused.
  ASSERT_TRUE(dm->BuyersChedTbl.Locate("WEIGHTLIM", {db::Variant(100.0)}));
  prices->CopyWeightClass(110);
  EXPECT_EQ(Classes(copy), Classes(1) + 1);
  dm->BuyersChedTbl.First();
  std::vector<double> limits;
  for (; !dm->BuyersChedTbl.Eof(); dm->BuyersChedTbl.Next())
    limits.push_back(dm->BuyersChedTbl.FieldByName("WEIGHTLIM").AsFloat());
  EXPECT_EQ(limits, (std::vector<double>{60, 70, 80, 90, 100, 110, 120}));
  script.ExpectMessage();
  prices->CopyWeightClass(120);
  EXPECT_EQ(script.MessageTexts().back(), "The weight limit must be unique !");
  // The refused copy to 120 added nothing: still the six copied classes and the new one at 110.
  EXPECT_EQ(Classes(copy), 7);

  // Four fat classes: four edits in each line; twelve after the editor is shown again.
  Set(dm->BuyersTbl, {{"FATCLASSES", db::Variant(int64_t{4})}});
  // The number of edits follows FATCLASSES only when the editor lays itself out again, either by
  // this call or, as below, by being shown anew.
  prices->ShowFields();
  EXPECT_EQ(Visible(prices->FCEdts), 4);
  EXPECT_EQ(Visible(prices->AddEdts), 4);
  Set(dm->BuyersTbl, {{"FATCLASSES", db::Variant(int64_t{12})}});
  prices->hide();
  prices->show();
  EXPECT_EQ(Visible(prices->FCEdts), 12);
  // The comma in the name makes the export put quotes round that field.
  Set(dm->BuyersTbl, {{"FATCLASSES", db::Variant(int64_t{4})}, {"BUYNAME", db::Variant("Copy, with a comma")}});
  Picture(window.get(), "buyers_schedule");

  // The CSV in the export folder: a header and a line per buyer, the description quoted.
  list->CsvFileEdt->setText("buyers.csv");
  list->ExportCsvBtn->click();
  std::string folder;
  shell::GetImportExportPath(*dm, folder, 1);
  std::ifstream in(folder + "/buyers.csv");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  // getline removes only the line feed, so the carriage return stays and the comparison also
  // checks the line ends of the file.
  EXPECT_EQ(lines[0], "Code,Description,Fat Classes,Carcase Yield,Schedule Type,Base Price\r");
  EXPECT_EQ(lines[1], "DEMO COPY,\"Copy, with a comma\",4,0.93,BB,4.00\r");
  EXPECT_EQ(dm->BuyersTbl.FieldByName("BUYCODE").AsString(), "DEMO COPY");  // the first buyer again
}

TEST_F(BuyersScreenTest, SchedulesLaidOutByTypeAndTheLastClassKept) {
  TBuyersListfm* list = OpenBuyers();
  ASSERT_TRUE(dm->BuyersTbl.Locate("BUYCODE", {db::Variant("LEAN PREMIUM")}));
  list->EditPricesBtn->click();
  auto* prices = dynamic_cast<TPriceChedfm*>(window->ScreenWindow("TPriceChedfm"));
  ASSERT_NE(prices, nullptr);
  struct Case {
    const char* type;
    bool multi, add, total, base;
    const char* formula;
  };
  // Each type shows the lines its formula uses: MM has a multiplier and no addition, MB has both.
  // PR has only the addition line, with neither base price, total nor formula.
  const Case cases[] = {
      {"PR", false, true, false, false, ""},
      {"BB", false, true, true, true, "Price = Base Price + Addition"},
      {"MM", true, false, true, true, "Price = Base Price x Multiplier"},
      {"MB", true, true, true, true, "Price = (Base Price x Multiplier) + Addition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The same buyer takes each type in turn, and ShowFields must both show and hide lines,
    // because the layout of the previous case is still in place.
    Set(dm->BuyersTbl, {{"TYPESCHED", db::Variant(c.type)}});
    prices->ShowFields();
    EXPECT_EQ(prices->MultiLine->isVisibleTo(prices), c.multi);
    EXPECT_EQ(prices->AddLine->isVisibleTo(prices), c.add);
    EXPECT_EQ(prices->TotalLine->isVisibleTo(prices), c.total);
    EXPECT_EQ(prices->BasePriceLine->isVisibleTo(prices), c.base);
    EXPECT_EQ(prices->FormulaLbl->text().toStdString(), c.formula);
  }
  // Down to one weight class; that one stays.
  while (dm->BuyersChedTbl.RecordCount() > 1) {
    // One answer is queued for each deletion, since each one asks first.
    script.ExpectMessage(dialogs::mrYes);
    prices->DeleteBtn->click();
  }
  script.ExpectMessage();
  // With a single class left no question is asked; the refusal is the only message.
  prices->DeleteBtn->click();
  EXPECT_EQ(script.MessageTexts().back(), "You are not allowed to delete the last record !");
  EXPECT_EQ(dm->BuyersChedTbl.RecordCount(), 1);

  list->PrintBtn->click();
  // The pages are printed to a PDF and its text is searched, so neither the order nor the layout
  // of the report matters here.
  const std::string text = PdfText(datasets::BuyersRptPages(dm->BuyersTbl), "buyers");
  for (const std::string& want : {std::string("PORVEX PIG BUYERS REPORT"), rtl::DateToStr(rtl::Date()),
                                  std::string("DEMO PROCESSOR"), std::string("LEAN PREMIUM")})
    EXPECT_NE(text.find(want), std::string::npos) << want;
}

}  // namespace
}  // namespace reflisttest
