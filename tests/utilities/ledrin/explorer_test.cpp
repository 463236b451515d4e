// The explorer's folders and layouts in the report store.

#include "tests/utilities/ledrin/ledrin_fixture.h"

namespace ledrintest {
namespace {

using namespace ledrin;

// Stores a layout that has only a name, which is enough for tests of folders and items.
int Saved(const std::string& name, int folder) {
  report::Layout l;
  l.name = name;
  return report::SaveLayout(l, folder);
}

// Keeps the order Items gives, so the comparisons below check the sorting too: "Copy of x:one"
// comes before "x:one" although it was stored later.
std::vector<std::string> Names(int folder) {
  std::vector<std::string> out;
  for (const auto& i : Items(folder)) out.push_back(i.name);
  return out;
}

TEST_F(LedrinTest, FoldersAndLayoutsAreMadeRenamedCopiedMovedAndRecycled) {
  const size_t shipped = Folders().size();  // the starter reports' folder
  // The blanks around the name are dropped, so the folder is stored as "Annual".
  const int a = NewFolder(" Annual ", kTopFolderId);
  EXPECT_EQ(Folders().front().name, "Annual");
  // Names clash without regard to case, but only within one parent folder.
  EXPECT_THROW(NewFolder("annual", kTopFolderId), EExplorerError);
  EXPECT_THROW(NewFolder("", kTopFolderId), EExplorerError);
  EXPECT_THROW(NewFolder("In the bin", kRecycleFolderId), EExplorerError);
  const int b = NewFolder("Annual", a);  // the same name in another folder
  const int one = Saved("x:one", a);
  const int copy = CopyItem(one, a);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"Copy of x:one", "x:one"}));
  // A second copy in the same folder is numbered, while a copy into b keeps the plain name because
  // b has no such item yet.
  EXPECT_EQ(Item(CopyItem(one, a)).name, "Copy (2) of x:one");
  EXPECT_EQ(Item(CopyItem(one, b)).name, "x:one");
  EXPECT_THROW(MoveItem(one, b), EExplorerError);  // b has one of that name
  EXPECT_THROW(RenameItem(copy, "X:ONE"), EExplorerError);
  MoveItem(copy, b);
  EXPECT_EQ(Names(b), (std::vector<std::string>{"Copy of x:one", "x:one"}));
  RenameFolder(b, "Monthly");
  EXPECT_THROW(RenameFolder(b, " "), EExplorerError);

  DeleteItem(one);
  // Deleting moves the row to the recycle folder and keeps its id, so the item can still be read
  // and taken out again.
  EXPECT_EQ(Item(one).folderId, kRecycleFolderId);
  EXPECT_FALSE(report::FindLayout("x:one", a).has_value());
  {
    db::Table t("pxwreportsetup", "rbItem");
    // The recycle folder's id is below zero, so this filter hides the deleted item and still finds
    // the copy.
    t.SetFilter("folderid>=0");  // as the front end's store table reads it
    t.SetFiltered(true);
    t.Open();
    ASSERT_TRUE(t.Locate("ItemId", {db::Variant(int64_t(copy))}));
    EXPECT_FALSE(t.Locate("ItemId", {db::Variant(int64_t(one))}));
    t.Close();
    t.SetFiltered(false);
    t.Open();
    ASSERT_TRUE(t.Locate("ItemId", {db::Variant(int64_t(one))}));
    EXPECT_FALSE(t.FieldByName("Deleted").IsNull());
  }
  DeleteFolder(a);  // with the folder inside it
  EXPECT_EQ(Folders().size(), shipped);
  // Four items: x:one deleted above, "Copy (2) of x:one" from a, and the two that were in b.
  EXPECT_EQ(Items(kRecycleFolderId).size(), 4u);
  // Moved out before the emptying, so it must be the one item of the four that survives.
  MoveItem(one, kTopFolderId);  // taken out of the recycle folder
  EmptyRecycleFolder();
  EXPECT_TRUE(Items(kRecycleFolderId).empty());
  EXPECT_EQ(Names(kTopFolderId), (std::vector<std::string>{"x:one"}));
  EXPECT_TRUE(Item(one).folderId == kTopFolderId);
}

TEST_F(LedrinTest, TheExplorerAsksForNamesAndConfirmsDeletes) {
  auto& ex = Launch();
  script.ExpectInput("Herd");
  Click(ex, "btnNewFolder");
  const int herd = ex.SelectedFolder();
  ASSERT_GT(herd, 0);
  // Making a folder selects it. Without going back to the top, the second "Herd" would be made
  // inside the first and would not clash.
  ex.SelectFolder(kTopFolderId);
  script.ExpectInput("Herd");  // taken
  script.ExpectMessage();
  Click(ex, "btnNewFolder");
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0], "There is already a folder named \"Herd\" here.");
  ex.SelectFolder(herd);
  const int item = Saved("y:sows", herd);
  ex.Refresh();
  ex.SelectItem(item);
  EXPECT_EQ(ex.SelectedItem(), item);
  script.ExpectInput("y:sows by parity");
  Click(ex, "btnRenameReport");
  EXPECT_EQ(Item(item).name, "y:sows by parity");
  ex.SelectItem(item);
  // Answering no must leave the item where it is; only the yes that follows moves it to the
  // recycle folder.
  script.ExpectMessage(dialogs::mrNo);
  Click(ex, "btnDeleteReport");
  EXPECT_EQ(Item(item).folderId, herd);
  script.ExpectMessage(dialogs::mrYes);
  Click(ex, "btnDeleteReport");
  EXPECT_EQ(Item(item).folderId, kRecycleFolderId);
  ex.SelectFolder(kRecycleFolderId);
  EXPECT_EQ(ex.lvItems->topLevelItemCount(), 1);
  EXPECT_FALSE(ex.btnNewReport->isEnabled());
  script.ExpectMessage(dialogs::mrYes);
  Click(ex, "btnEmptyRecycleBin");
  EXPECT_EQ(ex.lvItems->topLevelItemCount(), 0);
  ex.SelectFolder(herd);
  script.ExpectMessage(dialogs::mrYes);
  // Counted before the click, so it still includes the herd folder. Once that is gone, the
  // selection falls back to the top folder.
  const size_t before = Folders().size();
  Click(ex, "btnDeleteFolder");
  EXPECT_EQ(Folders().size(), before - 1);
  EXPECT_EQ(ex.SelectedFolder(), kTopFolderId);
}

}  // namespace
}  // namespace ledrintest
