// The import list's columns and confirmations, temporary aliases and copied table structures.

#include <gtest/gtest.h>

#include "frontend/datasets/transfer.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/dialogs/scripted.h"
#include "platform/ui/lists.h"
#include "tests/frontend/shell/data/fixture.h"

namespace {

using namespace datasets;

// Exercises the import list's text helpers on a check list box, and the temporary alias and table
// copy helpers on the demo collection. Fill builds items in the list that the helpers then read,
// and Select picks the one that reading or editing a destination works on. The replace
// confirmation compares the checked items with a database table and asks through the scripted
// dialogs, so the expected answer has to be queued before the call.
class TransferTest : public shelltest::CollectionTest {
protected:
  // The width given here must be the one later passed to the helpers, because they find the
  // columns by position.
  void Fill(std::initializer_list<const char*> names, int width = 10) {
    for (const char* n : names) list.AddItem(QString::fromStdString(ImportListItem(n, width)));
  }
  void Select(int i) {
    list.clearSelection();
    list.item(i)->setSelected(true);
  }
  ui::TCheckListBox list;
};

TEST_F(TransferTest, AnEmptyListHasNothingSelectedCheckedOrToConfirm) {
  db::Table climates("pxwdata", "climlist");
  climates.Open();
  EXPECT_EQ(FirstSelectedIndex(list), -1);
  EXPECT_FALSE(AnyChecked(list));
  EXPECT_EQ(GetDestinationText(list, 10), "");
  EXPECT_TRUE(DestinationIsFree(list, "X", 10));
  EXPECT_TRUE(ConfirmReplaceChecked(climates, "ClimName", list, 10));
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TransferTest, ItemsHoldSourceAndDestinationColumns) {
  // At width 5 the second name starts 7 characters in, and the item is 13 characters long with its
  // trailing blanks.
  EXPECT_EQ(ImportListItem("ABC", 5), "ABC    ABC   ");
  Fill({"NORTH", "SOUTH"});
  Select(1);
  // The destination comes back padded to the column width, while SourceOfItem and
  // DestinationOfItem return it trimmed.
  EXPECT_EQ(GetDestinationText(list, 10), "SOUTH     ");
  SetDestinationText(list, "east", 10);
  const std::string item = list.ItemText(1).toStdString();
  EXPECT_EQ(SourceOfItem(item, 10), "SOUTH");
  EXPECT_EQ(DestinationOfItem(item, 10), "EAST");
  // A destination differing only in case is taken; the edited item counts too.
  EXPECT_FALSE(DestinationIsFree(list, "north", 10));
  EXPECT_FALSE(DestinationIsFree(list, "East", 10));
  EXPECT_TRUE(DestinationIsFree(list, "WEST", 10));
  // A name longer than the column makes the item longer; the column reads its first W characters.
  SetDestinationText(list, "AVERYLONGNAME", 10);
  EXPECT_EQ(DestinationOfItem(list.ItemText(1).toStdString(), 10), "AVERYLONGN");
  // The destination starts after 12 characters and the name has 13, so the item has at least 25.
  EXPECT_GT(list.ItemText(1).size(), 24);
}

TEST_F(TransferTest, ReplacingExistingItemsIsAskedOnce) {
  db::Table climates("pxwdata", "climlist");
  climates.Open();
  // Gives the table a record that a checked item would replace.
  climates.AppendRecord({db::Variant("OTHER")});
  Fill({"DEMOCLIM", "OTHER", "NEWONE"});
  list.SetChecked(2, true);
  EXPECT_TRUE(ConfirmReplaceChecked(climates, "ClimName", list, 10));  // nothing existing is checked
  EXPECT_TRUE(AnyChecked(list));
  list.SetChecked(0, true);
  list.SetChecked(1, true);
  script.ExpectMessage(dialogs::mrNo);
  EXPECT_FALSE(ConfirmReplaceChecked(climates, "ClimName", list, 10));
  script.ExpectMessage(dialogs::mrYes);
  EXPECT_TRUE(ConfirmReplaceChecked(climates, "ClimName", list, 10));
  // Two calls gave two messages, though three items were checked each time.
  EXPECT_EQ(script.MessageTexts(),
            (std::vector<std::string>(2, "You are about to replace existing data\n\rContinue anyway ?")));
}

TEST_F(TransferTest, TemporaryAliasesAndCopiedStructuresKeepNumbers) {
  std::string alias;
  CreateTempAlias(alias);
  EXPECT_EQ(alias.rfind("TEMPDB", 0), 0u);
  EXPECT_TRUE(db::AliasExists(alias));
  const auto folder = home.folder("exchange");
  SetAliasPath(alias, folder.string());
  EXPECT_EQ(db::AliasPath(alias), folder.string());

  db::Table source("pxwdata", "climlist");
  db::Table copy(alias, "climlist");
  CopyTableStructure(source, copy);
  const db::FieldDefs defs = db::ReadFieldDefs(alias, "climlist");
  // Asserted, since the next line indexes the definitions.
  ASSERT_EQ(defs.size(), 3u);
  EXPECT_EQ(defs[1].type, db::FieldType::Long);
  copy.Open();
  copy.AppendRecord({db::Variant("KEPT"), db::Variant(int64_t{77})});
  // Closing and reopening makes the number come from the stored table, not from the record just
  // appended.
  copy.Close();
  copy.Open();
  EXPECT_EQ(copy.FieldByName("ClimateRecNum").AsInteger(), 77);
  EXPECT_TRUE(CheckImportFile(folder.string(), "climlist"));
  try {
    CheckImportFile(folder.string(), "climaterec");
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Could not find data directory for import : file " + folder.string() + "/climaterec");
  }
  // The table is closed before the alias it was opened through is removed.
  copy.Close();
  db::RemoveSessionAlias(alias);
}

}  // namespace
