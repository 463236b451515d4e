// Tables in use across programs, the read-only look into a folder, alias groups and added fields.

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "platform/db/inuse.h"
#include "platform/db/probe.h"
#include "tests/platform/db/db_fixture.h"
#include "tests/support/table_holder.h"

using namespace db;
using FT = FieldType;

namespace {

class InUseTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    CreateTable("pxwdata", "g1.db", {Field("simnum", FT::Long), Field("v", FT::Number)}, {}, false);
    CreateTable("pxwdata", "simulations.db", {Field("Simnum", FT::AutoInc)}, {Primary("Simnum")}, false);
  }
};

TEST_F(InUseTest, AnOpenTableOfThisProgramIsInUseUntilClosed) {
  EXPECT_FALSE(TableInUse("pxwdata", "g1"));
  {
    Table a("pxwdata", "g1.db"), b("pxwdata", "G1");
    a.Open();
    b.Open();
    EXPECT_TRUE(TableInUse("pxwdata", "g1.db"));
    EXPECT_FALSE(ExclusiveUse("pxwdata", "g1").Held());
    EXPECT_FALSE(TableInUse("pxwdata", "simulations")) << "another table's mark is its own";
    a.Close();
    EXPECT_TRUE(TableInUse("pxwdata", "g1")) << "b still has it open";
  }
  EXPECT_FALSE(TableInUse("pxwdata", "g1"));
  EXPECT_TRUE(CanUseExclusively("pxwdata", "g1"));
}

TEST_F(InUseTest, ExclusiveUseKeepsOthersOutAndAnExclusiveOpenNeedsEveryoneOut) {
  Table reader("pxwdata", "g1");
  reader.Open();
  Table excl("pxwdata", "g1");
  excl.Exclusive = true;
  try {
    excl.Open();
    FAIL() << "opened exclusively while open elsewhere";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), errTableBusy);
  }
  reader.Close();
  excl.Open();
  EXPECT_TRUE(TableInUse("pxwdata", "g1"));
  excl.Close();
  EXPECT_FALSE(TableInUse("pxwdata", "g1"));
}

TEST_F(InUseTest, ATableAnotherProgramHoldsOpenCannotBeUsedExclusively) {
  testsupport::TableHolder holder(data, "g1.db", home.path() / "held");
  EXPECT_TRUE(TableInUse("pxwdata", "g1"));
  EXPECT_FALSE(CanUseExclusively("pxwdata", "g1"));
  EXPECT_TRUE(CanUseExclusively("pxwdata", "simulations"));
  holder.Release();
  EXPECT_FALSE(TableInUse("pxwdata", "g1"));
  EXPECT_TRUE(CanUseExclusively("pxwdata", "g1"));
}

// Every file below a folder with its size and time, to see that a look changed nothing.
std::set<std::string> Snapshot(const std::filesystem::path& top) {
  std::set<std::string> out;
  for (auto& e : std::filesystem::recursive_directory_iterator(top))
    out.insert(e.path().string() + (e.is_regular_file() ? " " + std::to_string(e.file_size()) : "/"));
  return out;
}

TEST_F(InUseTest, TheLookIntoAFolderCreatesNothing) {
  namespace fs = std::filesystem;
  Table t("pxwdata", "g1");
  t.Open();
  t.Close();
  Table open("pxwdata", "simulations");
  open.Open();  // the folder's database stays open here, as in a program
  const fs::path empty = home.folder("empty");
  const fs::path stray = home.folder("stray");
  std::ofstream(stray / "dataset.db") << "not a table";
  const auto before = Snapshot(home.path());
  struct Case {
    std::string folder, table;
    bool holds, has;
  };
  const Case cases[] = {{data, "g1.db", true, true},
                        {data, "DATASET", true, false},
                        {empty.string(), "dataset.db", false, false},
                        {stray.string(), "dataset.db", false, false},
                        {(home.path() / "missing").string(), "g1", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(FolderHoldsTables(c.folder), c.holds) << c.folder;
    EXPECT_EQ(FolderHasTable(c.folder, c.table), c.has) << c.folder << " " << c.table;
  }
  EXPECT_EQ(Snapshot(home.path()), before);
}

TEST_F(InUseTest, AliasesChangeTogetherInOneWriteAndControlCharactersAreRefused) {
  std::string other = AddFolder("pxwreports");
  std::string moved = home.folder("moved").string();
  ModifyAliases({{"pxwdata", "STANDARD", moved, ""}, {"pxwreports", "STANDARD", moved, ""}});
  EXPECT_EQ(AliasPath("pxwdata"), moved);
  EXPECT_EQ(AliasPath("pxwreports"), moved);
  for (const std::string& bad : {moved + "\n[pxwsystem]", moved + "\t", std::string("a\rb")}) {
    EXPECT_THROW(ModifyAliases({{"pxwdata", "STANDARD", data, ""}, {"pxwreports", "STANDARD", bad, ""}}),
                 rtl::EDatabaseError);
    EXPECT_EQ(AliasPath("pxwdata"), moved) << "nothing of a refused group is written";
  }
  EXPECT_THROW(ModifyAliases({{"pxwdata", "STANDARD", data, ""}, {"nosuch", "STANDARD", data, ""}}),
               rtl::EDatabaseError);
  EXPECT_EQ(AliasPath("pxwdata"), moved);
  (void)other;
}

TEST_F(InUseTest, AnAddedFieldIsAnIdentifierNewToTheTable) {
  Table t("pxwdata", "g1");
  t.Open();
  t.AppendRecord({int64_t(1), 2.5});
  t.Close();
  AddField("pxwdata", "g1", Field("Kg", FT::Alpha, 15));
  for (const char* bad : {"", "1kg", "kg lb", "a\"b", "x); DROP TABLE g1; --", "v", "KG"})
    EXPECT_THROW(AddField("pxwdata", "g1", Field(bad, FT::Alpha, 15)), rtl::EDatabaseError) << bad;
  t.Open();
  EXPECT_EQ(t.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.FieldByName("v").AsFloat(), 2.5);
  EXPECT_TRUE(t.FieldByName("Kg").IsNull());
  EXPECT_EQ(t.FieldCount(), 3);
}

}  // namespace
