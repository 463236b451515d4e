// Several users of one table: record conflicts, datasets told of each other's changes, the change
// stamp, and waits for another program's write lock.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/wait.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"

using namespace db;
using FT = FieldType;

namespace {

class ChangesTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    Fresh();
  }
  void TearDown() override {
    CloseOther();
    DbTest::TearDown();
  }
  // Pens A, B and C of ten pigs each.
  void Fresh() {
    CreateTable("pxwdata", "pen", {Field("PenNum", FT::AutoInc), Field("Code", FT::Alpha, 10), Field("Pigs", FT::Long)},
                {Primary("PenNum")}, true);
    Table t("pxwdata", "pen");
    t.Open();
    for (const char* code : {"A", "B", "C"}) t.AppendRecord({Null, code, int64_t(10)});
  }
  void CloseOther() {
    if (!other_) return;
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
    other_ = nullptr;
  }
  // Another program on the folder's file.
  sqlite3* Other() {
    if (!other_) sqlite3_open((std::filesystem::path(data) / detail::kDatabaseFile).c_str(), &other_);
    return other_;
  }
  void OtherSql(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(Other(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  static int Code(const std::function<void()>& f) {
    try {
      f();
    } catch (const rtl::EDatabaseError& e) {
      return e.ErrorCode();
    }
    return 0;
  }
  static int64_t Pigs(const std::string& code) {
    Table t("pxwdata", "pen");
    t.Open();
    return t.Locate("Code", {code}) ? t.FieldByName("Pigs").AsInteger() : -1;
  }
  sqlite3* other_ = nullptr;
};

}  // namespace

TEST_F(ChangesTest, ConflictingPostsAndDeletesFailWithTheEngineCodesAndLoseNothing) {
  // Both users stand on pen B; the other one changes or deletes it first.
  struct Case {
    const char* what;
    bool otherIsProgram;
    bool otherDeletes;
    bool weDelete;
    int code;
  };
  const Case cases[] = {
      {"edit/edit, dataset", false, false, false, errRecordChanged},
      {"edit/edit, program", true, false, false, errRecordChanged},
      {"delete/edit, dataset", false, true, false, errRecordDeleted},
      {"delete/edit, program", true, true, false, errRecordDeleted},
      {"edit/delete, dataset", false, false, true, errRecordChanged},
      {"edit/delete, program", true, false, true, errRecordChanged},
      {"delete/delete, dataset", false, true, true, errRecordDeleted},
      {"delete/delete, program", true, true, true, errRecordDeleted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Table we("pxwdata", "pen"), them("pxwdata", "pen");
    we.Open();
    them.Open();
    ASSERT_TRUE(we.Locate("Code", {"B"}));
    ASSERT_TRUE(them.Locate("Code", {"B"}));
    if (!c.weDelete) {
      we.Edit();
      we.FieldByName("Pigs").SetAsInteger(11);
    }
    if (c.otherIsProgram) {
      OtherSql(c.otherDeletes ? "DELETE FROM pen WHERE Code = 'B'" : "UPDATE pen SET Pigs = 12 WHERE Code = 'B'");
    } else if (c.otherDeletes) {
      them.Delete();
    } else {
      them.Edit();
      them.FieldByName("Pigs").SetAsInteger(12);
      them.Post();
    }
    EXPECT_EQ(Code([&] { c.weDelete ? we.Delete() : we.Post(); }), c.code);
    if (!c.weDelete) {
      // The edit is kept for the user to cancel or retry.
      EXPECT_EQ(we.State(), dsEdit);
      EXPECT_EQ(we.FieldByName("Pigs").AsInteger(), 11);
      we.Cancel();
    }
    // The other user's change stands, and no other row was touched.
    EXPECT_EQ(Pigs("B"), c.otherDeletes ? -1 : 12);
    EXPECT_EQ(Pigs("A") + Pigs("C"), 20);
    if (c.weDelete && !c.otherDeletes) {
      // The row is shown as it now is; deleting it again is the user's own choice.
      EXPECT_EQ(we.FieldByName("Pigs").AsInteger(), 12);
      we.Delete();
      EXPECT_EQ(Pigs("B"), -1);
    }
    CloseOther();
  }
}

TEST_F(ChangesTest, AnEditStartsFromTheRowAsStoredSoAnotherProgramsChangeIsKept) {
  Table t("pxwdata", "pen");
  t.Open();
  ASSERT_TRUE(t.Locate("Code", {"C"}));
  OtherSql("UPDATE pen SET Pigs = 30 WHERE Code = 'C'");
  t.Edit();
  EXPECT_EQ(t.FieldByName("Pigs").AsInteger(), 30);
  t.FieldByName("Code").SetAsString("C2");
  t.Post();
  EXPECT_EQ(Pigs("C2"), 30);
  // A row deleted elsewhere cannot be edited.
  OtherSql("DELETE FROM pen WHERE Code = 'C2'");
  EXPECT_EQ(Code([&] { t.Edit(); }), errRecordDeleted);
  EXPECT_EQ(t.State(), dsBrowse);
}

TEST_F(ChangesTest, DatasetsOnOneTableAreToldOfEachOthersChanges) {
  Table a("pxwdata", "pen"), b("pxwdata", "pen");
  a.Open();
  b.Open();
  DataSource bs(&b);
  int told = 0;
  bs.OnDataChange = [&](DataSource&, Field* f) { told += f == nullptr; };
  b.Last();
  told = 0;
  a.AppendRecord({Null, "D", int64_t(4)});
  EXPECT_GE(told, 1);
  EXPECT_EQ(b.RecordCount(), 4);
  EXPECT_EQ(b.FieldByName("Code").AsString(), "C");  // b stays on its row
  a.First();
  a.Edit();
  a.FieldByName("Pigs").SetAsInteger(99);
  a.Post();
  b.First();
  EXPECT_EQ(b.FieldByName("Pigs").AsInteger(), 99);
  // b, being edited, keeps its edit; a's row change shows once b is done.
  b.Last();
  b.Edit();
  b.FieldByName("Pigs").SetAsInteger(5);
  a.Last();
  a.Delete();
  EXPECT_EQ(b.State(), dsEdit);
  EXPECT_EQ(b.FieldByName("Pigs").AsInteger(), 5);
  EXPECT_EQ(Code([&] { b.Post(); }), errRecordDeleted);
  EXPECT_EQ(Code([&] { b.Delete(); }), errRecordDeleted);  // not the row the view moves to
  b.Cancel();
  EXPECT_EQ(b.RecordCount(), 3);
  EXPECT_EQ(b.FieldByName("Code").AsString(), "C");
}

TEST_F(ChangesTest, ABatchTellsTheOthersWhenItCommitsAndARollbackTellsEveryone) {
  Table a("pxwdata", "pen"), b("pxwdata", "pen");
  a.Open();
  b.Open();
  DataSource bs(&b);
  int told = 0;
  bs.OnDataChange = [&](DataSource&, Field*) { ++told; };
  {
    BatchScope batch("pxwdata");
    for (int i = 0; i < 3; ++i) a.AppendRecord({Null, "N" + std::to_string(i), int64_t(i)});
    EXPECT_EQ(told, 0);
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(b.RecordCount(), 6);
  try {
    BatchScope batch("pxwdata");
    a.AppendRecord({Null, "X", int64_t(1)});
    EXPECT_EQ(a.RecordCount(), 7);
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(a.RecordCount(), 6);  // the poster drops the row that was rolled back
  EXPECT_EQ(b.RecordCount(), 6);
}

// The definitions an undone batch gives back are still checked against the file: another program's
// table made or dropped, before the batch or after it, is seen.
TEST_F(ChangesTest, AnotherProgramsTableChangeIsSeenAfterAnUndoneBatch) {
  struct Case {
    const char* what;
    bool before;
    const char* sql;
    const char* table;
    bool exists;
  };
  const Case cases[] = {
      {"a table made before", true, "CREATE TABLE made(x INTEGER)", "made", true},
      {"a table made after", false, "CREATE TABLE made(x INTEGER)", "made", true},
      {"a table dropped before", true, "DROP TABLE pen", "pen", false},
      {"a table dropped after", false, "DROP TABLE pen", "pen", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OtherSql("DROP TABLE IF EXISTS made");
    Fresh();
    ASSERT_TRUE(TableExists("pxwdata", "pen"));
    ASSERT_FALSE(TableExists("pxwdata", "made"));
    if (c.before) OtherSql(c.sql);
    {
      BatchScope batch("pxwdata");
      CreateTable("pxwdata", "g9", {Field("a", FT::Long)}, {}, true);
      EXPECT_TRUE(TableExists("pxwdata", "g9"));
      batch.Rollback();
    }
    if (!c.before) OtherSql(c.sql);
    EXPECT_FALSE(TableExists("pxwdata", "g9"));
    EXPECT_EQ(TableExists("pxwdata", c.table), c.exists);
  }
}

TEST_F(ChangesTest, ChangeStampMovesWithEveryCommittedChangeByAnyProgram) {
  long long s0 = TableChangeStamp("pxwdata", "pen.db");
  EXPECT_GT(s0, 0);
  Table t("pxwdata", "pen");
  t.Open();
  t.AppendRecord({Null, "D", int64_t(1)});
  long long s1 = TableChangeStamp("pxwdata", "PEN");
  EXPECT_GT(s1, s0);
  // Replacing a table keeps its stamp growing.
  long long s2 = TableChangeStamp("pxwdata", "pen");
  CreateTable("pxwdata", "pen", {Field("PenNum", FT::AutoInc)}, {}, true);
  EXPECT_GT(TableChangeStamp("pxwdata", "pen"), s2);
  EXPECT_EQ(TableChangeStamp("pxwdata", "nosuch"), 0);
}

namespace {

// A busy indication that counts what it was told and cancels after a number of questions.
class CountingObserver : public WaitObserver {
public:
  explicit CountingObserver(int cancelAfter) : cancelAfter_(cancelAfter) {}
  void WaitBegins(const std::string&) override {
    ++begins;
    began = std::chrono::steady_clock::now();
  }
  bool KeepWaiting() override { return ++asked < cancelAfter_; }
  void WaitEnds() override { ++ends; }
  int begins = 0, asked = 0, ends = 0;
  std::chrono::steady_clock::time_point began;

private:
  int cancelAfter_;
};

struct ObserverScope {
  explicit ObserverScope(WaitObserver* o) : old(SetWaitObserver(o)) {}
  ~ObserverScope() { SetWaitObserver(old); }
  WaitObserver* old;
};

}  // namespace

TEST_F(ChangesTest, ALockWaitIsShownAfterHalfASecondAndACancelKeepsTheEdit) {
  struct Case {
    const char* what;
    std::function<void(Table&)> change;
  };
  const Case cases[] = {
      {"post", [](Table& t) { t.Post(); }},
      {"structure change", [](Table&) { CreateTable("pxwdata", "another", {Field("x", FT::Long)}, {}, false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Table t("pxwdata", "pen");
    t.Open();
    t.Edit();
    t.FieldByName("Pigs").SetAsInteger(7);
    CountingObserver observer(3);
    ObserverScope scope(&observer);
    OtherSql("BEGIN IMMEDIATE");
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Code([&] { c.change(t); }), errTableBusy);
    EXPECT_GE(observer.began - start, std::chrono::milliseconds(kWaitIndicationMs));
    EXPECT_EQ(observer.begins, 1);
    EXPECT_EQ(observer.asked, 3);
    EXPECT_EQ(observer.ends, 1);
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(t.FieldByName("Pigs").AsInteger(), 7);
    OtherSql("ROLLBACK");
    c.change(t);  // once the other program is done it goes through
    t.Cancel();
  }
  EXPECT_EQ(Pigs("A"), 7);
}

TEST_F(ChangesTest, AShortWaitShowsNothing) {
  CountingObserver observer(1);
  ObserverScope scope(&observer);
  OtherSql("BEGIN IMMEDIATE");
  std::thread release([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    sqlite3_exec(other_, "COMMIT", nullptr, nullptr, nullptr);
  });
  Table t("pxwdata", "pen");
  t.Open();
  t.AppendRecord({Null, "D", int64_t(1)});
  release.join();
  EXPECT_EQ(observer.begins, 0);
  EXPECT_EQ(t.RecordCount(), 4);
}
