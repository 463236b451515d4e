// Finding data collections on disk without touching them, and the folder helpers.

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "platform/db/aliases.h"
#include "setup/core/datafolders.h"
#include "tests/setup/setup_fixture.h"

using namespace setup;
namespace fs = std::filesystem;

namespace {

// A folder's database file is listed without its size and time, and its log, shared-memory and
// in-use files not at all: the engine checkpoints and closes idle connections when it likes, which
// is not the walk touching anything.
std::set<std::string> Snapshot(const fs::path& top) {
  std::set<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(top)) {
    const std::string name = e.path().filename().string();
    std::string line = e.path().string();
    if (name.rfind("porvex.sqlite-", 0) == 0) continue;
    if (e.is_regular_file() && name != "porvex.sqlite")
      line += " " + std::to_string(e.file_size()) + " " +
              std::to_string(e.last_write_time().time_since_epoch().count());
    out.insert(line);
  }
  return out;
}

TEST(DataFolders, ParentFolder) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"/px/A/user/pxdata/", "/px/A/user/pxdata"},
                        {"/px/A/user/pxdata", "/px/A/user"},
                        {"pxdata", "pxdata"},
                        {"/px", ""}};
  for (const auto& c : cases) {
    std::string s = c.in;
    ParentFolder(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
  EXPECT_TRUE(IsDotEntry("."));
  EXPECT_TRUE(IsDotEntry(".."));
  EXPECT_FALSE(IsDotEntry("..."));
}

class DataFoldersTest : public setuptest::SetupTest {
protected:
  void SetUp() override {
    SetupTest::SetUp();
    px = home.path() / "px";
    database::CreateCollection((px / "B").string());
    database::CreateCollection((px / "Export" / "C").string());
    fs::create_directories(px / "D" / "user" / "pxdata");
    std::ofstream(px / "D" / "user" / "pxdata" / "dataset.db") << "a stray file";
    fs::create_directories(px / "E");
    fs::create_directory_symlink(px / "B", px / "E" / "link");
  }
  fs::path px;
};

TEST_F(DataFoldersTest, BothCollectionsAreFoundAndTheWalkTouchesNothing) {
  const auto before = Snapshot(px);
  TFoundFolders top;
  FindTopLevelDataFolders("dataset.db", px.string(), top);
  EXPECT_EQ(top.Folders(), (std::vector<std::string>{(px / "A").string(), (px / "B").string()}));
  TFoundFolders data;
  FindDataFolders("dataset.db", "user/pxdata", px.string(), data);
  EXPECT_EQ(data.Folders(), (std::vector<std::string>{(px / "A" / "user" / "pxdata").string(),
                                                      (px / "B" / "user" / "pxdata").string()}));
  TFoundFolders setupFolders;
  FindDataFolders("pxnutrnt", "USER/SETUP", (px / "B").string(), setupFolders);
  EXPECT_EQ(setupFolders.Folders(), (std::vector<std::string>{(px / "B" / "user" / "setup").string()}));
  EXPECT_EQ(Snapshot(px), before);
  EXPECT_TRUE(IsValidDataFolder((px / "B" / "SHARED").string(), false));
  dialogs.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(IsValidDataFolder((px / "D" / "user" / "pxdata").string(), true));
  EXPECT_EQ(dialogs.MessageTexts().back(),
            (px / "D" / "user" / "pxdata").string() + " is not a valid data folder ! Try another one !");
}

TEST_F(DataFoldersTest, FoldersAreKeptOnceWithoutRegardToCase) {
  TFoundFolders f;
  for (const char* s : {"/x/b", "/x/A", "/X/a", "/x/c", "/x/B"}) f.Add(s);
  EXPECT_EQ(f.Folders(), (std::vector<std::string>{"/x/A", "/x/b", "/x/c"}));
  EXPECT_EQ(FindSubfolderNoCase((px / "A").string(), "USER/FEEDDATA"), (px / "A" / "user" / "feeddata").string());
  EXPECT_EQ(FindSubfolderNoCase((px / "A").string(), "shared"), (px / "A" / "SHARED").string());
  EXPECT_EQ(FindSubfolderNoCase((px / "A").string(), "none/x"), (px / "A" / "none" / "x").string());
}

TEST_F(DataFoldersTest, AnAliasGroupMovesInOneWriteAndABadFolderMovesNone) {
  const std::string b = (px / "B" / "user" / "pxdata").string();
  SetAliasPaths({{"pxwdata", b}, {"pxwreports", b}});
  EXPECT_EQ(db::AliasPath("pxwdata"), b);
  EXPECT_EQ(db::AliasPath("pxwreports"), b);
  EXPECT_THROW(SetAliasPaths({{"pxwdata", folders.pxwdata}, {"pxwreports", (px / "nowhere").string()}}),
               rtl::EDatabaseError);
  EXPECT_THROW(SetAliasPaths({{"pxwdata", folders.pxwdata + "\n"}}), rtl::EDatabaseError);
  EXPECT_EQ(db::AliasPath("pxwdata"), b);
  EXPECT_EQ(StartFolder(), px.string());
}

}  // namespace
