// The export and import dialogs of the reference lists on the demo collection: items carried to a
// folder and back under new codes, and the refusals on the way.

#include <QTest>

#include "frontend/datasets/buyers.h"
#include "frontend/datasets/climate.h"
#include "frontend/datasets/refdialogs.h"
#include "frontend/datasets/transfer.h"
#include "platform/db/probe.h"
#include "tests/frontend/datasets/reflist_fixture.h"

namespace reflisttest {
namespace {

using datasets::TExportfm;
using datasets::TImpRefItemsDlg;
using datasets::TRefItem;

class ExchangeTest : public RefListScreenTest {
protected:
  // Exports the named items of a list to the folder through its export dialog.
  void Export(TRefItem item, const QString& code, const std::string& folder) {
    TExportfm dialog(*dm, item, "Export");
    dialog.OutputDirEdt->setText(QString::fromStdString(folder));
    for (int i = 0; i < dialog.SrcList->count(); ++i)
      if (dialog.SrcList->item(i)->text() == code) dialog.SrcList->item(i)->setSelected(true);
    dialog.IncludeBtn->click();
    script.ExpectMessage();
    dialog.OKBtn->click();
    EXPECT_EQ(script.MessageTexts().back(), "Exporting complete !");
  }
  // The import dialog's item whose source is code.
  static int ItemOf(TImpRefItemsDlg& d, const std::string& code, int width) {
    for (int i = 0; i < d.ItemsList->Count(); ++i)
      if (datasets::SourceOfItem(d.ItemsList->ItemText(i).toStdString(), width) == code) return i;
    return -1;
  }
  static void Select(TImpRefItemsDlg& d, int i) {
    d.ItemsList->clearSelection();
    d.ItemsList->item(i)->setSelected(true);
  }
  void CheckTheOwnDataFolderAndLockedRenamesAreRefused();
};

TEST_F(ExchangeTest, BuyerAndClimateGoToAFolderAndComeBackUnderNewCodes) {
  const std::string folder = home.folder("exchange").string();
  Export(TRefItem::Buyer, "DEMO PROCESSOR", folder);
  Export(TRefItem::Climate, "DEMOCLIM", folder);
  EXPECT_TRUE(db::FolderHasTable(folder, "buyerschedule"));
  // Again into the same folder: asked, and No writes nothing.
  {
    TExportfm again(*dm, TRefItem::Climate, "Export Climate");
    again.OutputDirEdt->setText(QString::fromStdString(folder));
    again.IncAllBtn->click();
    script.ExpectMessage(dialogs::mrNo);
    again.OKBtn->click();
    EXPECT_EQ(script.MessageTexts().back(),
              "You have stored data in " + folder + " already.\nDo you want to replace them ?");
  }

  for (TRefItem item : {TRefItem::Buyer, TRefItem::Climate}) {
    const auto& info = datasets::RefItemInfo(item);
    const std::string code = item == TRefItem::Buyer ? "DEMO PROCESSOR" : "DEMOCLIM";
    const std::string copy = item == TRefItem::Buyer ? "BACK AGAIN" : "CLIMBACK";
    TImpRefItemsDlg d(*dm, item);
    ASSERT_TRUE(d.ChooseFolder(folder));
    const int i = ItemOf(d, code, info.codeWidth);
    ASSERT_GE(i, 0);
    EXPECT_TRUE(d.Marked(i));  // the user's list has it
    Select(d, i);
    // The same code changes nothing; a new one is taken in upper case, the last one given counts.
    script.ExpectInput(code);
    d.ChangeDestBtn->click();
    script.ExpectInput(std::string("x"));
    script.ExpectInput(copy);
    d.ChangeDestBtn->click();
    d.ChangeDestBtn->click();
    EXPECT_EQ(datasets::DestinationOfItem(d.ItemsList->ItemText(i).toStdString(), info.codeWidth), copy);
    EXPECT_FALSE(d.Marked(i));
    // Nothing ticked: nothing to do.
    script.ExpectMessage();
    d.OkBtn->click();
    EXPECT_EQ(script.MessageTexts().back(), "Nothing to do !");
    d.ItemsList->SetChecked(i, true);
    script.ExpectMessage();
    d.OkBtn->click();
    EXPECT_EQ(script.MessageTexts().back(), "Import completed !");
    EXPECT_TRUE(d.Imported());
    EXPECT_EQ(Rows("pxwdata", info.listTable, std::string(info.codeField) + " = '" + copy + "'"), 1);
  }
  db::Table list("pxwdata", "climlist");
  list.Open();
  ASSERT_TRUE(list.Locate("ClimName", {db::Variant("CLIMBACK")}));
  EXPECT_EQ(
      Rows("pxwdata", "climaterec", "ClimateRecNum = " + std::to_string(list.FieldByName("ClimateRecNum").AsInteger())),
      Rows("pxwdata", "climaterec", "ClimateRecNum = 1"));
}

void ExchangeTest::CheckTheOwnDataFolderAndLockedRenamesAreRefused() {
  TImpRefItemsDlg own(*dm, TRefItem::Climate);
  script.ExpectMessage();
  EXPECT_FALSE(own.ChooseFolder(folders.pxwdata + "/"));
  EXPECT_EQ(script.MessageTexts().back(), "You are not allowed to import data from Porvex data directory !");
  EXPECT_TRUE(own.FolderEdt->text().isEmpty());
  script.ExpectMessage();
  EXPECT_FALSE(own.ChooseFolder(home.folder("empty").string()));
  EXPECT_EQ(script.MessageTexts().back().rfind("Could not find data directory for import : file ", 0), 0u);

  // LEAN is locked: its entry is grey and its destination stays.
  const std::string folder = home.folder("genotypes").string();
  Export(TRefItem::Genotype, "LEAN", folder);
  TImpRefItemsDlg d(*dm, TRefItem::Genotype);
  ASSERT_TRUE(d.ChooseFolder(folder));
  const int i = ItemOf(d, "LEAN", 15);
  ASSERT_GE(i, 0);
  Select(d, i);
  EXPECT_FALSE(d.ChangeDestBtn->isEnabled());
  EXPECT_EQ(d.ItemsList->item(i)->background().color(), QColor(Qt::lightGray));
  // Replacing the user's own LEAN is asked; No keeps the dialog open, nothing imported.
  d.ItemsList->SetChecked(i, true);
  script.ExpectMessage(dialogs::mrNo);
  d.OkBtn->click();
  EXPECT_FALSE(d.Imported());
  EXPECT_EQ(script.MessageTexts().back(), "You are about to replace existing data\n\rContinue anyway ?");
}

TEST_F(ExchangeTest, TheOwnDataFolderAndLockedRenamesAreRefused) { CheckTheOwnDataFolderAndLockedRenamesAreRefused(); }

// A collection whose tables are on a database server: its folders hold none, and are refused as its own all the same.
using ExchangeTestOnServer = shelltest::OnServer<ExchangeTest>;
TEST_F(ExchangeTestOnServer, TheOwnDataFolderAndLockedRenamesAreRefused) {
  CheckTheOwnDataFolderAndLockedRenamesAreRefused();
}

}  // namespace
}  // namespace reflisttest
