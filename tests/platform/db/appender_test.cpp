#include "platform/db/appender.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/inuse.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"

namespace {

// A pragma's value on the pxwdata folder's own connection, -1 when it gives none.
long long PxwdataPragma(const std::string& sql) {
  sqlite3* h = db::detail::Connection::ForAlias("pxwdata").handle();
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr);
  long long v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
  sqlite3_finalize(s);
  return v;
}

using db::FieldType;

class AppenderTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    db::CreateTable("pxwdata", "rows.db",
                    {{"simnum", FieldType::Long, 0, false},
                     {"recnum", FieldType::AutoInc, 0, false},
                     {"small", FieldType::Short, 0, false},
                     {"code", FieldType::Alpha, 4, false},
                     {"flag", FieldType::Logical, 0, false},
                     {"lwt", FieldType::Number, 0, false},
                     {"needed", FieldType::Number, 0, true}},
                    {db::Primary("simnum;recnum")}, true);
  }
};

// A row holds what a table dataset's setters and Post store; it is committed at once, and the
// table's open datasets see it.
TEST_F(AppenderTest, RowsAreStoredAsADatasetStoresThemAndOpenDatasetsSeeThem) {
  db::Table watcher("pxwdata", "rows");
  watcher.Open();
  db::TableAppender a("pxwdata", "ROWS.DB");
  const int simnum = a.FieldIndex("SIMNUM"), small = a.FieldIndex("small"), code = a.FieldIndex("code"),
            flag = a.FieldIndex("flag"), lwt = a.FieldIndex("lwt"), needed = a.FieldIndex("needed");
  for (int i = 1; i <= 2; ++i) {
    a.SetInteger(simnum, 7);
    a.SetValue(small, i == 1 ? db::Variant(2.5) : db::Variant(std::string("-3")));
    a.SetValue(code, std::string(i == 1 ? "GROWER" : ""));
    a.SetValue(flag, int64_t(5));
    a.SetValue(lwt, std::string("12.35"));
    a.SetValue(needed, 1.0);
    EXPECT_EQ(a.Append(), i);
  }
  EXPECT_EQ(watcher.RecordCount(), 2);
  watcher.First();
  EXPECT_EQ(watcher.FieldByName("recnum").AsInteger(), 1);
  EXPECT_EQ(watcher.FieldByName("small").AsInteger(), 2);  // half to even
  EXPECT_EQ(watcher.FieldByName("code").AsString(), "GROW");
  EXPECT_TRUE(watcher.FieldByName("flag").AsBoolean());
  EXPECT_EQ(watcher.FieldByName("lwt").AsFloat(), 12.35);
  watcher.Next();
  EXPECT_EQ(watcher.FieldByName("small").AsInteger(), -3);
  EXPECT_TRUE(watcher.FieldByName("code").IsNull());  // no empty text is kept
}

// A value its field cannot take is refused with the field's name; a required field left null, or an
// insert that fails, drops the row in hand, and the next row starts empty. While an appender lives
// its table is in use.
TEST_F(AppenderTest, RefusedValuesAndFailedRowsLeaveNothingBehind) {
  EXPECT_FALSE(db::TableInUse("pxwdata", "rows"));
  db::TableAppender a("pxwdata", "rows");
  EXPECT_TRUE(db::TableInUse("pxwdata", "rows"));  // as an open table is
  const int small = a.FieldIndex("small"), needed = a.FieldIndex("needed");
  try {
    a.SetInteger(small, 40000);
    FAIL();
  } catch (const rtl::ERangeError& e) {
    EXPECT_EQ(e.Message(), "40000 is not a valid value for field 'small'. The allowed range is -32768 to 32767");
  }
  EXPECT_THROW(a.SetValue(small, std::string("x")), rtl::EConvertError);
  a.SetInteger(small, 1);
  try {
    a.Append();
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), db::errRequired);
  }
  a.SetValue(needed, 2.0);
  a.Append();
  db::Table t("pxwdata", "rows");
  t.Open();
  ASSERT_EQ(t.RecordCount(), 1);
  EXPECT_TRUE(t.FieldByName("small").IsNull());
  EXPECT_THROW(db::TableAppender("pxwdata", "missing"), rtl::EDatabaseError);
  EXPECT_THROW(a.FieldIndex("nothere"), rtl::EDatabaseError);
}

// Another program's view of the folder's file.
class Peer {
public:
  explicit Peer(const std::string& folder) {
    sqlite3_open((std::filesystem::path(folder) / db::detail::kDatabaseFile).c_str(), &db_);
  }
  ~Peer() { sqlite3_close(db_); }
  long long Number(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
    long long v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
  }
  // Whether the folder's write lock is free now: taken and given back at once.
  bool CanWrite() {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    return true;
  }

private:
  sqlite3* db_ = nullptr;
};

// Rows appended in a batch that takes the lock when written wait in memory while other programs
// write; a scope undone inside it drops its rows; the batch's commit stores the rest in order. A read
// of the folder inside the batch writes the rows held so far first, and takes the lock.
TEST_F(AppenderTest, ABatchTakingTheLockWhenWrittenHoldsItsRowsUntilThen) {
  Peer peer(data);
  db::TableAppender a("pxwdata", "rows");
  const int simnum = a.FieldIndex("simnum"), needed = a.FieldIndex("needed");
  auto part = [&](int first, int n, bool undone) {
    db::BatchScope day("pxwdata");
    for (int i = 0; i < n; ++i) {
      a.SetInteger(simnum, first + i);
      a.SetValue(needed, 1.5);
      EXPECT_EQ(a.Append(), 0);
    }
    if (undone) day.Rollback();
  };
  {
    db::BatchScope batch("pxwdata", db::WriteLock::WhenWritten);
    part(1, 2, false);
    part(10, 3, true);
    part(3, 1, false);
    EXPECT_TRUE(peer.CanWrite());
    EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 0);
    batch.Commit();
  }
  // In order, numbered as they come: simnum 1, 2, 3 as recnum 1, 2, 3.
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows WHERE simnum = recnum"), 3);
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 3);
  {
    db::BatchScope batch("pxwdata", db::WriteLock::WhenWritten);
    part(4, 2, false);
    db::Table t("pxwdata", "rows");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 5);
    EXPECT_FALSE(peer.CanWrite());
  }
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 5);
  // Nothing appended: nothing to write, and no lock taken.
  db::BatchScope empty("pxwdata", db::WriteLock::WhenWritten);
  empty.Commit();
  EXPECT_TRUE(peer.CanWrite());
}

// A post among held rows writes them first, inside the batch's transaction: undoing the batch undoes
// the post and the rows alike.
TEST_F(AppenderTest, APostAmongHeldRowsGoesIntoTheBatchAndIsUndoneWithIt) {
  Peer peer(data);
  db::TableAppender a("pxwdata", "rows");
  db::Table t("pxwdata", "rows");
  t.Open();
  {
    db::BatchScope batch("pxwdata", db::WriteLock::WhenWritten);
    a.SetInteger(a.FieldIndex("simnum"), 1);
    a.SetValue(a.FieldIndex("needed"), 1.0);
    a.Append();
    t.Append();
    t.FieldByName("simnum").SetAsInteger(2);
    t.FieldByName("needed").SetAsFloat(2.0);
    t.Post();
    EXPECT_FALSE(peer.CanWrite());
    batch.Rollback();
  }
  EXPECT_TRUE(peer.CanWrite());
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 0);
}

// Held rows the file cannot take (a full disk): the parts before the failing one are stored, the
// rest undone, the commit raises the failure and says how many parts it stored; the engine goes on.
TEST_F(AppenderTest, HeldRowsThatCannotBeWrittenKeepThePartsBefore) {
  Peer peer(data);
  db::TableAppender a("pxwdata", "rows");
  const int simnum = a.FieldIndex("simnum"), code = a.FieldIndex("code"), needed = a.FieldIndex("needed");
  auto part = [&](int rows) {
    db::BatchScope day("pxwdata");
    for (int i = 0; i < rows; ++i) {
      a.SetInteger(simnum, rows);
      a.SetValue(code, std::string("ROWS"));
      a.SetValue(needed, 1.0);
      a.Append();
    }
  };
  auto pragma = [](const std::string& sql) { return PxwdataPragma(sql); };
  // The file may not grow: the new table's pages hold a few rows, not thousands.
  pragma("PRAGMA max_page_count = " + std::to_string(pragma("PRAGMA page_count")));
  db::BatchScope batch("pxwdata", db::WriteLock::WhenWritten);
  part(1);
  part(2);
  part(5000);
  part(3);
  try {
    batch.Commit();
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), db::errIo) << e.what();
  }
  EXPECT_EQ(batch.PartsStored(), 2u);
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 3);
  EXPECT_EQ(peer.Number("SELECT max(simnum) FROM rows"), 2);
  pragma("PRAGMA max_page_count = 1073741823");
  db::BatchScope next("pxwdata", db::WriteLock::WhenWritten);
  part(3);
  next.Commit();
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 6);
}

// A batch's end written with its commit (CommitWith): it runs once the held rows are written, in the
// same transaction, under the one lock; when the commit cannot store it all (a full disk) or the end
// raises, the end is undone and the held rows are stored as a plain commit stores them.
TEST_F(AppenderTest, AnEndWrittenWithTheCommitGoesInUnderTheSameLockOrIsUndoneAlone) {
  struct Case {
    const char* name;
    bool fullDisk, endRaises;
    long long rows;  // stored after the commit
    bool endStored, raised;
  };
  const Case cases[] = {
      {"stored together", false, false, 6, true, false},
      {"a full disk", true, false, 3, false, true},
      {"the end raises", false, true, 6, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::EmptyTable("pxwdata", "rows");
    Peer peer(data);
    db::TableAppender a("pxwdata", "rows");
    const int simnum = a.FieldIndex("simnum"), needed = a.FieldIndex("needed");
    auto part = [&](int rows) {
      db::BatchScope day("pxwdata");
      for (int i = 0; i < rows; ++i) {
        a.SetInteger(simnum, rows);
        a.SetValue(needed, 1.0);
        a.Append();
      }
    };
    auto pragma = [](const std::string& sql) { return PxwdataPragma(sql); };
    if (c.fullDisk) pragma("PRAGMA max_page_count = " + std::to_string(pragma("PRAGMA page_count")));
    db::Table end("pxwdata", "rows");
    end.Open();
    db::BatchScope batch("pxwdata", db::WriteLock::WhenWritten);
    part(1);
    part(2);
    part(c.fullDisk ? 5000 : 3);
    EXPECT_TRUE(peer.CanWrite());
    bool ran = false;
    try {
      batch.CommitWith([&] {
        ran = true;
        // The held rows are in, not yet committed, and the lock is this batch's.
        EXPECT_FALSE(peer.CanWrite());
        EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 0);
        end.Append();
        end.FieldByName("simnum").SetAsInteger(-1);
        end.FieldByName("needed").SetAsFloat(9.0);
        end.Post();
        if (c.endRaises) throw rtl::EDatabaseError("the end failed");
      });
      EXPECT_FALSE(c.raised);
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_TRUE(c.raised) << e.what();
      if (c.endRaises) {
        EXPECT_STREQ(e.what(), "the end failed");
      }
    }
    pragma("PRAGMA max_page_count = 1073741823");
    // The full disk stops the held rows before the end is reached.
    EXPECT_EQ(ran, !c.fullDisk);
    EXPECT_TRUE(peer.CanWrite());
    EXPECT_EQ(peer.Number("SELECT count(*) FROM rows WHERE simnum >= 0"), c.rows);
    EXPECT_EQ(peer.Number("SELECT count(*) FROM rows WHERE simnum = -1"), c.endStored ? 1 : 0);
  }
}

}  // namespace

namespace {

// The statements on the pxwdata handle whose text begins so.
int StatementsBeginning(const std::string& start) {
  sqlite3* h = db::detail::Connection::ForAlias("pxwdata").PrepareHandle();
  int n = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s))
    n += std::string(sqlite3_sql(s)).rfind(start, 0) == 0;
  return n;
}

// An edit made ready inside a batch that takes the lock when written leaves the batch's rows held and
// the lock free; under the lock at the batch's end, its post and the view read again (the batch's
// rows changed the table) run the statements made ready rather than parsing any, and the edit is
// stored. A post setting other fields makes its own update.
TEST_F(AppenderTest, AnEditMadeReadyLeavesTheRowsHeldAndItsPostParsesNoUpdate) {
  Peer peer(data);
  db::Table end("pxwdata", "rows");
  end.Open();
  end.Append();
  end.FieldByName("simnum").SetAsInteger(1);
  end.FieldByName("needed").SetAsFloat(1.0);
  end.Post();
  db::TableAppender a("pxwdata", "rows");
  db::BatchScope batch("pxwdata", db::WriteLock::WhenWritten);
  for (int i = 0; i < 2; ++i) {
    a.SetInteger(a.FieldIndex("simnum"), 2);
    a.SetValue(a.FieldIndex("needed"), 2.0);
    a.Append();
  }
  const int before = StatementsBeginning("UPDATE");
  end.PrepareEdit({"needed", "lwt"});
  EXPECT_EQ(StatementsBeginning("UPDATE"), before + 1);
  const int reads = StatementsBeginning("SELECT");
  EXPECT_TRUE(peer.CanWrite());
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 1);
  batch.CommitWith([&] {
    EXPECT_FALSE(peer.CanWrite());
    end.First();
    end.Edit();
    end.FieldByName("lwt").SetAsFloat(12.5);
    end.FieldByName("needed").SetAsFloat(7.0);
    end.Post();
    EXPECT_EQ(StatementsBeginning("UPDATE"), before + 1);
    EXPECT_EQ(StatementsBeginning("SELECT"), reads);
    end.Edit();
    end.FieldByName("code").SetAsString("AB");
    end.Post();
    EXPECT_EQ(StatementsBeginning("UPDATE"), before + 2);
  });
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows"), 3);
  EXPECT_EQ(peer.Number("SELECT count(*) FROM rows WHERE simnum = 1 AND needed = 7 AND lwt = 12.5 AND code = 'AB'"), 1);
}

}  // namespace
