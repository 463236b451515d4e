/*
 * Checks what happens to tables and their stored definitions when they are restructured, copied,
 * emptied, deleted or changed inside transactions. Most tests change a table through the engine
 * and then read it back through a new or reopened Table and the definition readers, so that rows
 * and definitions are seen to agree. Some go beneath the engine and open the database file with
 * SQLite directly, to prepare a file or see what was really stored. The transaction tests nest
 * BatchScope objects and expect held definitions and prepared statements to follow a rollback
 * exactly.
 */
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"

using namespace db;
using FT = FieldType;

TEST_F(DbTest, RestructureKeepsRowsAndConvertsRetypedFields) {
  CreateTable("pxwdata", "g1.db",
              {Field("simnum", FT::Long), Field("rrnday", FT::Long), Field("recnum", FT::AutoInc),
               Field("lwt_1", FT::Alpha, 20), Field("name", FT::Alpha, 10), Field("gone", FT::Number)},
              {Primary("simnum;rrnday;recnum"), Secondary("bygone", "gone")}, false);
  Table t("pxwdata", "g1");
  t.Open();
  t.AppendRecord({int64_t(1), int64_t(1), Null, "12.5", "abcdefghij", 1.0});
  // Rows are numbered 1, 2 and 3 as they are added. The second is last in key order when Last is
  // called, so it is the one deleted, and number 2 is used up without a row.
  t.AppendRecord({int64_t(1), int64_t(2), Null, "n/a", "xyz", 2.0});
  t.Last();
  t.Delete();
  t.AppendRecord({int64_t(1), int64_t(3), Null, "7", "k", 3.0});
  t.Close();
  // Old and new fields are matched by name. The text "12.5" becomes a number, "abcdefghij" is cut
  // to four characters, added starts out null and gone disappears. Its index goes as well, because
  // the new list of indexes holds just the primary one.
  Restructure("pxwdata", "G1.DB",
              {Field("simnum", FT::Long), Field("rrnday", FT::Long), Field("recnum", FT::AutoInc),
               Field("lwt_1", FT::Number), Field("name", FT::Alpha, 4), Field("added", FT::Short)},
              {Primary("simnum;rrnday;recnum")});
  t.Open();
  ASSERT_EQ(t.RecordCount(), 2);
  EXPECT_DOUBLE_EQ(t.FieldByName("lwt_1").AsFloat(), 12.5);
  EXPECT_EQ(t.FieldByName("name").AsString(), "abcd");
  EXPECT_TRUE(t.FieldByName("added").IsNull());
  EXPECT_EQ(t.FindField("gone"), nullptr);
  t.Last();
  // The surviving row keeps its number 3 and is not renumbered to 2, and the table's counter moves
  // along with the rows.
  EXPECT_EQ(t.FieldByName("recnum").AsInteger(), 3);
  EXPECT_EQ(LastAutoIncValue("pxwdata", "g1"), 3);
  // Just the first two fields are given. The others stay unset, except recnum, which the counter
  // fills.
  t.AppendRecord({int64_t(1), int64_t(4)});
  EXPECT_EQ(t.FieldByName("recnum").AsInteger(), 4);  // still never reused
  EXPECT_EQ(ReadFieldDefs("pxwdata", "g1")[4].size, 4);
  EXPECT_EQ(ReadIndexDefs("pxwdata", "g1").size(), 1u);
}

TEST_F(DbTest, DefinitionsStoredOutOfTheirOrderAreReadByPosition) {
  // The auto-increment field stands in the middle, so reversing the definitions does move the
  // first and last fields away from their places.
  CreateTable("pxwdata", "pen.db",
              {Field("Code", FT::Alpha, 10), Field("PenNum", FT::AutoInc), Field("Pigs", FT::Long)},
              {Primary("Code"), Secondary("bynum", "PenNum"), Secondary("bypigs", "Pigs")}, false);
  // The engine must let go of the file before it is edited from outside. Opening it again later
  // also makes it read the definitions from the file, not from memory.
  ASSERT_TRUE(detail::Connection::CloseFolder(data));
  // Another writer's copy of the definitions, their rows stored last to first.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((std::filesystem::path(data) / detail::kDatabaseFile).c_str(), &other), SQLITE_OK);
  for (const std::string t : {"_px_fields", "_px_indexes"}) {
    // Deleting the rows and inserting them from a reversed copy changes the order they are stored
    // in while their pos values stay as they were. A reader that relied on storage order instead
    // of sorting by pos could then get the last field first.
    const std::string sql = "CREATE TEMP TABLE copy AS SELECT * FROM " + t + " ORDER BY pos DESC; DELETE FROM " + t +
                            "; INSERT INTO " + t + " SELECT * FROM copy; DROP TABLE copy;";
    EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(other);
  std::vector<std::string> fields, indexes;
  for (const FieldDef& f : ReadFieldDefs("pxwdata", "pen")) fields.push_back(f.name);
  for (const IndexDef& i : ReadIndexDefs("pxwdata", "pen")) indexes.push_back(i.name);
  EXPECT_EQ(fields, (std::vector<std::string>{"Code", "PenNum", "Pigs"}));
  EXPECT_EQ(indexes, (std::vector<std::string>{"", "bynum", "bypigs"}));
  Table t("pxwdata", "pen");
  t.Open();
  // Were the definitions out of step with the columns, the Null meant for PenNum would land on
  // another field and no number would be given.
  t.AppendRecord({"A", Null, int64_t(3)});
  EXPECT_EQ(t.FieldByName("PenNum").AsInteger(), 1);  // the auto-increment field found at its place
}

TEST_F(DbTest, AFileLackingTheEnginesOwnTablesGetsThemWhenFirstOpened) {
  // Files another program made, or an older engine without change stamps.
  const char* const kFields =
      "CREATE TABLE _px_fields(tbl TEXT, pos INTEGER, name TEXT, type INTEGER, size INTEGER, required INTEGER,"
      " PRIMARY KEY(tbl, pos));";
  const char* const kIndexes =
      "CREATE TABLE _px_indexes(tbl TEXT, pos INTEGER, name TEXT, fields TEXT, options INTEGER,"
      " PRIMARY KEY(tbl, pos));";
  const std::string kOldTables = "CREATE TABLE _px_tables(name TEXT PRIMARY KEY, changed REAL);";
  const std::string kTables = "CREATE TABLE _px_tables(name TEXT PRIMARY KEY, changed REAL, stamp INTEGER);";
  // Of the cases put together here, one lacks the stamp column, one the table of indexes and one
  // the table of fields. Opening the file must add whatever is lacking without tripping over what
  // is there already.
  const std::string cases[] = {"", kOldTables + kFields + kIndexes, kTables + kFields, kTables + kIndexes};
  // Returns the first column of the first row, or -1 when there is none. A statement that fails to
  // prepare leaves s null; stepping it does not yield a row, so this gives -1 as well, which no
  // check below expects.
  const auto count = [](sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
  };
  for (const std::string& made : cases) {
    // The loop variable is a reference into the array, so the subtraction gives the case's index
    // and a folder of its own. Looping by value would break this.
    const std::string folder = AddFolder("made" + std::to_string(&made - cases));
    const std::string file = (std::filesystem::path(folder) / detail::kDatabaseFile).string();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // No case stores definitions for pen, so its fields have to be worked out from the SQLite
    // table itself.
    const std::string sql = made + "CREATE TABLE pen(Code TEXT, Pigs INTEGER); INSERT INTO pen VALUES('A', 3);";
    ASSERT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(other);

    Table t("made" + std::to_string(&made - cases), "pen");
    t.Open();
    EXPECT_EQ(t.FieldByName("Pigs").AsInteger(), 3) << made;
    t.AppendRecord({"B", int64_t(4)});
    // The engine's table is still open here. A second connection sees committed data alone, so the
    // checks also show that the missing tables and the new stamp have reached the file.
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(count(other,
                    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                    "('_px_tables', '_px_fields', '_px_indexes')"),
              3)
        << made;
    // Exactly one: added where the older layout lacked it, and not added again where it was
    // present.
    EXPECT_EQ(count(other, "SELECT count(*) FROM pragma_table_info('_px_tables') WHERE name = 'stamp'"), 1) << made;
    EXPECT_EQ(count(other, "SELECT count(*) FROM _px_tables WHERE name = 'pen' AND stamp > 0"), 1) << made;
    sqlite3_close(other);
  }
}

TEST_F(DbTest, CopyTablesToAnotherFolderWithRowsAndDefinitions) {
  CreateTable("pxwdata", "buyer.DB", {Field("BuyerNum", FT::AutoInc), Field("BUYCODE", FT::Alpha, 30)},
              {Primary("BUYCODE")}, false);
  CreateTable("pxwdata", "climlist.db", {Field("ClimName", FT::Alpha, 10)}, {}, false);
  {
    // The inner block closes this table before the copy starts.
    Table t("pxwdata", "buyer");
    t.Open();
    t.AppendRecord({Null, "A"});
    t.AppendRecord({Null, "B"});
  }
  std::string exchange = home.folder("export").string();
  // The target is a plain folder path with no alias yet; the alias is added afterwards to read the
  // copy. The source names differ in case and ending from those used to make the tables.
  CopyTables("pxwdata", {"buyer.DB", "CLIMLIST"}, exchange);
  // The buyer copy must end with two rows, not four. Climlist, which this second call does not
  // name, has to stay in the folder.
  CopyTables("pxwdata", {"buyer.DB"}, exchange);  // a second copy replaces the first
  AddSessionAlias("TEMPDB42", exchange);
  EXPECT_EQ(ReadIndexDefs("TEMPDB42", "buyer")[0].fields, "BUYCODE");
  Table t("TEMPDB42", "BUYER.db");
  t.Open();
  EXPECT_EQ(t.RecordCount(), 2);
  // Rows are ordered by BUYCODE, so the last is "B" with number 2. The counter is copied too, so
  // that later rows in the copy carry on from there.
  t.Last();
  EXPECT_EQ(t.FieldByName("BuyerNum").AsInteger(), 2);
  EXPECT_EQ(LastAutoIncValue("TEMPDB42", "buyer"), 2);
  EXPECT_TRUE(TableExists("tempdb42", "climlist"));
  // A table named by its path is a table of that folder.
  EXPECT_TRUE(TableExists("pxwdata", exchange + "/buyer.db"));
  t.Close();
  RemoveSessionAlias("TEMPDB42");
  // An unknown alias is an error, not merely a table that does not exist.
  EXPECT_THROW(TableExists("TEMPDB42", "buyer"), rtl::EDatabaseError);
}

TEST_F(DbTest, EmptyDeleteFileDateAndMissingTables) {
  CreateTable("pxwdata", "factor.db", {Field("simnum", FT::Long)}, {}, false);
  rtl::TDateTime created = TableFileDate("pxwdata", "factor");
  // The lower bound catches a date that was left at zero.
  EXPECT_GT(created, 40000.0);
  Table t("pxwdata", "factor.db");
  t.Open();
  t.AppendRecord({int64_t(1)});
  // May be equal, as the row can be posted within the same tick of the clock.
  EXPECT_GE(TableFileDate("pxwdata", "FACTOR.DB"), created);
  t.EmptyTable();
  EXPECT_TRUE(t.IsEmpty());
  // Called with the table still open. Emptying took the rows and left the table, whereas this
  // removes the table itself.
  t.DeleteTable();
  EXPECT_FALSE(t.Exists());
  struct Case {
    std::function<void()> op;
  };
  // Five different ways to reach a table that has just been deleted, which must report the same
  // error code and not merely the same exception type.
  const Case cases[] = {{[] { EmptyTable("pxwdata", "factor"); }},
                        {[] { DeleteTable("pxwdata", "factor"); }},
                        {[] { ReadFieldDefs("pxwdata", "factor"); }},
                        {[] { TableFileDate("pxwdata", "factor"); }},
                        {[] {
                          Table x("pxwdata", "factor");
                          x.Open();
                        }}};
  for (const auto& c : cases) {
    try {
      c.op();
      // Reached when the operation returns without throwing. A plain EXPECT_THROW would not do
      // here, because the code inside the exception is checked as well.
      ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_EQ(e.ErrorCode(), errNoSuchTable);
    }
  }
}

TEST_F(DbTest, BatchScopeGroupsPostsAndRollsBackOnException) {
  CreateTable("pxwdata", "g2", {Field("recnum", FT::AutoInc), Field("v", FT::Number)}, {}, false);
  Table t("pxwdata", "g2");
  t.Open();
  {
    // Leaving the block normally keeps the hundred posts, without an explicit Commit.
    BatchScope batch("pxwdata");
    for (int i = 0; i < 100; ++i) t.AppendRecord({Null, double(i)});
  }
  EXPECT_EQ(t.RecordCount(), 100);
  try {
    BatchScope batch("pxwdata");
    t.AppendRecord({Null, 1.0});
    // Unwinding destroys the batch before the handler runs, and that undoes the row posted just
    // above. The count is therefore 100, not 101.
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  // Counts through a table opened afterwards, so the answer does not depend on what t still holds
  // from the undone post.
  Table u("pxwdata", "g2");
  u.Open();
  EXPECT_EQ(u.RecordCount(), 100);
  // Holds although t and u are both open at this point.
  EXPECT_TRUE(CanGetExclusiveAccess("pxwdata", "g2"));
}

TEST_F(DbTest, MemTableCopiesAStructureAndHoldsRows) {
  // The memo stands before Stamp, so leaving it out moves Stamp from the fifth place to the fourth
  // in the memory table.
  CreateTable("pxwdata", "dataset",
              {Field("CltNum", FT::Long), Field("DATASET", FT::Alpha, 10), Field("DSNum", FT::AutoInc),
               Field("Notes", FT::Memo), Field("Stamp", FT::Timestamp)},
              {}, false);
  Table src("pxwdata", "dataset");
  src.Open();
  src.AppendRecord({int64_t(3), "DS1", Null, "memo", 46000.25});
  MemTable mem;
  mem.CopyStructure(src);
  mem.Open();
  EXPECT_EQ(mem.FindField("Notes"), nullptr);  // memos are not copied
  mem.Append();
  for (int i = 0; i < mem.FieldCount(); ++i) {
    Field& f = mem.Fields[i];
    // Copies by name because the places no longer agree once the memo is gone. The counter field
    // is passed over, so its source value is not carried across.
    if (f.DataType() != FT::AutoInc) f.Assign(src.FieldByName(f.FieldName()));
  }
  mem.Post();
  EXPECT_EQ(mem.FieldByName("DATASET").AsString(), "DS1");
  EXPECT_DOUBLE_EQ(mem.FieldByName("Stamp").AsDateTime(), 46000.25);
  MemTable other;
  // A memory table can also be given its fields directly, with no source table, and starts without
  // rows.
  other.SetStructure({Field("x", FT::Long)});
  other.Open();
  EXPECT_TRUE(other.IsEmpty());
  mem.EmptyTable();
  EXPECT_TRUE(mem.IsEmpty());
}

TEST_F(DbTest, AppendAllCopiesTheRowsInViewByFieldName) {
  CreateTable("pxwdata", "g6", {Field("simnum", FT::Long), Field("recnum", FT::AutoInc), Field("lwt_1", FT::Number)},
              {}, false);
  // The same fields in another order, one of them in another case. Copying by position would put
  // simnum values into the counter field.
  CreateTable("pxwdata", "g6copy",
              {Field("recnum", FT::AutoInc), Field("LWT_1", FT::Number), Field("simnum", FT::Long)}, {}, false);
  Table src("pxwdata", "g6");
  src.Open();
  // Gives simnum 1, 0, 1, 0 with weights 1.5, 3.0, 4.5, 6.0. The filter leaves the first and third
  // rows, so the copy should hold 1.5 and 4.5.
  for (int i = 1; i <= 4; ++i) src.AppendRecord({int64_t(i % 2), Null, i * 1.5});
  src.SetFilter("simnum = 1");
  src.SetFiltered(true);
  Table dst("pxwdata", "g6copy");
  // The target has not been opened by the test beforehand, and it can be read straight after this
  // call.
  dst.AppendAll(src);
  dst.First();
  ASSERT_EQ(dst.RecordCount(), 2);
  EXPECT_DOUBLE_EQ(dst.FieldByName("lwt_1").AsFloat(), 1.5);
  EXPECT_EQ(dst.FieldByName("recnum").AsInteger(), 1);
  dst.Last();
  EXPECT_DOUBLE_EQ(dst.FieldByName("lwt_1").AsFloat(), 4.5);
}

// Definitions changed inside a transaction that is undone, in the outermost one or a nested one, are
// the committed ones again afterwards; rows posted in it change none.
TEST_F(DbTest, AnUndoneTransactionLeavesTheCommittedDefinitions) {
  // Names a change and tells whether it runs in an inner scope that is undone before the outer
  // one. The name appears in the trace of a failing check.
  struct Case {
    const char* name;
    bool nested;
    std::function<void()> change;
  };
  // Some of these changes leave g3 with two fields, as before, so a count alone could not show
  // that the old definitions are back. That is why the name of the second field is checked too.
  const Case cases[] = {
      {"a field added", false, [] { AddField("pxwdata", "g3", Field("added", FT::Short)); }},
      {"the table restructured", false,
       [] {
         Restructure("pxwdata", "g3", {Field("recnum", FT::AutoInc), Field("other", FT::Alpha, 5)}, {});
       }},
      {"a field added in a nested scope", true, [] { AddField("pxwdata", "g3", Field("added", FT::Short)); }},
      {"a table made", false, [] { CreateTable("pxwdata", "g4", {Field("x", FT::Long)}, {}, true); }},
      {"the table made again", false,
       [] {
         CreateTable("pxwdata", "g3", {Field("recnum", FT::AutoInc), Field("w", FT::Alpha, 3)}, {}, true);
       }},
      {"the table made again in a nested scope", true,
       [] {
         CreateTable("pxwdata", "g3", {Field("recnum", FT::AutoInc), Field("w", FT::Alpha, 3)}, {}, true);
       }},
      {"the table deleted", false, [] { DeleteTable("pxwdata", "g3"); }},
      {"rows posted", false,
       [] {
         Table t("pxwdata", "g3");
         t.Open();
         t.AppendRecord({Null, 2.0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case afresh: g3 is replaced whatever the last case did to it, and a g4 left
    // behind is removed so that one failing case does not spoil the next.
    CreateTable("pxwdata", "g3", {Field("recnum", FT::AutoInc), Field("v", FT::Number)}, {}, true);
    if (TableExists("pxwdata", "g4")) DeleteTable("pxwdata", "g4");
    {
      Table t("pxwdata", "g3");
      // Opening the table has the connection read the committed definitions beforehand. The one
      // row added here must be the one row left at the end.
      t.Open();  // the definitions read before the transaction
      t.AppendRecord({Null, 1.0});
    }
    {
      BatchScope outer("pxwdata");
      if (c.nested) {
        BatchScope inner("pxwdata");
        c.change();
        // Reads the changed definitions inside the transaction, so that the connection may be
        // holding them when the rollback comes. The guard is for the case that has deleted g3.
        if (TableExists("pxwdata", "g3")) ReadFieldDefs("pxwdata", "g3");
        inner.Rollback();
      } else {
        c.change();
        if (TableExists("pxwdata", "g3")) ReadFieldDefs("pxwdata", "g3");
      }
      outer.Rollback();
    }
    const FieldDefs fields = ReadFieldDefs("pxwdata", "g3");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].name, "v");
    EXPECT_FALSE(TableExists("pxwdata", "g4"));
    // Opening the table again checks that the definitions and the real columns agree, not just
    // that the names read well.
    Table t("pxwdata", "g3");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Fields.Count(), 2);
  }
}

// An inner scope undone gives back the definitions as it found them: the outer scope's own changes
// stay, and are committed with it.
TEST_F(DbTest, AnUndoneInnerScopeKeepsTheOuterScopesDefinitions) {
  CreateTable("pxwdata", "g1", {Field("a", FT::Long)}, {}, true);
  CreateTable("pxwdata", "g2", {Field("b", FT::Long)}, {}, true);
  auto names = [](const std::string& table) {
    std::vector<std::string> n;
    for (const FieldDef& f : ReadFieldDefs("pxwdata", table)) n.push_back(f.name);
    return n;
  };
  // Run twice, once with the outer scope still open and once after its commit. The first shows
  // what the connection holds after the inner rollback, the second that the commit stored the
  // same.
  auto asTheOuterLeftThem = [&] {
    EXPECT_EQ(TableNames("pxwdata"), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(names("g1"), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(names("g2"), std::vector<std::string>{"b"});
  };
  {
    BatchScope outer("pxwdata");
    // This is the change that must survive: g1 gains c in the outer scope, before the inner one
    // starts.
    CreateTable("pxwdata", "g1", {Field("a", FT::Long), Field("c", FT::Short)}, {}, true);
    {
      BatchScope inner("pxwdata");
      // The inner scope touches both tables in several ways, g1 for the second time in the
      // transaction. Undoing it must take g1 back to a and c, not to the committed a alone.
      Restructure("pxwdata", "g2", {Field("b", FT::Long), Field("f", FT::Alpha, 4)}, {});
      CreateTable("pxwdata", "g1", {Field("d", FT::Number)}, {}, true);
      CreateTable("pxwdata", "g3", {Field("e", FT::Long)}, {}, false);
      DeleteTable("pxwdata", "g2");
      EXPECT_EQ(TableNames("pxwdata"), (std::vector<std::string>{"g1", "g3"}));
      inner.Rollback();
    }
    asTheOuterLeftThem();
    outer.Commit();
  }
  asTheOuterLeftThem();
  Table t("pxwdata", "g1");
  t.Open();
  // Writing to c shows that the stored table really has the column its definition promises.
  t.AppendRecord({int64_t(1), int64_t(2)});
  EXPECT_EQ(t.FieldByName("c").AsInteger(), 2);
}

// Undoing a change of the tables has SQLite prepare each kept statement again when next run: the
// connection keeps none that is idle, whether the outermost scope or a nested one is undone, and its
// tables read as before.
TEST_F(DbTest, AnUndoneChangeOfTheTablesKeepsNoIdleStatements) {
  // Walks SQLite's own list of prepared statements on the connection, starting from null. It
  // counts those in use as well as idle ones, so 0 means that nothing at all is left prepared.
  auto statements = [] {
    sqlite3* h = detail::Connection::ForAlias("pxwdata").handle();
    int n = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s)) ++n;
    return n;
  };
  auto rows = [](const char* table) {
    Table t("pxwdata", table);
    t.Open();
    return t.RecordCount();
  };
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "a nested scope undone" : "the outermost scope undone");
    CreateTable("pxwdata", "g1", {Field("a", FT::Long)}, {}, true);
    {
      Table t("pxwdata", "g1");
      t.Open();
      t.AppendRecord({int64_t(1)});
    }
    // Without a statement kept at this point, the zero expected later would prove nothing.
    ASSERT_GT(statements(), 0);
    {
      BatchScope outer("pxwdata");
      {
        BatchScope inner("pxwdata");
        CreateTable("pxwdata", "g2", {Field("b", FT::Long)}, {}, false);
        Table t("pxwdata", "g2");
        t.Open();
        t.AppendRecord({int64_t(2)});
        // Reads g1 inside the transaction too, so statements for a table that is not itself being
        // changed are in play when the rollback comes.
        EXPECT_EQ(rows("g1"), 1);
        // In the other round the inner scope commits, but just into the outer one, whose rollback
        // then still has to remove g2.
        nested ? inner.Rollback() : inner.Commit();
      }
      if (nested) {
        // Checked before the two calls below, since reading tables prepares statements again.
        EXPECT_EQ(statements(), 0);
        EXPECT_FALSE(TableExists("pxwdata", "g2"));
        EXPECT_EQ(rows("g1"), 1);
      }
      outer.Rollback();
    }
    EXPECT_EQ(statements(), 0);
    EXPECT_FALSE(TableExists("pxwdata", "g2"));
    EXPECT_EQ(rows("g1"), 1);
  }
}

// Tables made, made again or deleted in a transaction show so at once, and the others keep theirs.
TEST_F(DbTest, TablesMadeOrDeletedInATransactionShowAtOnce) {
  CreateTable("pxwdata", "g1", {Field("a", FT::Long)}, {}, false);
  CreateTable("pxwdata", "g2", {Field("b", FT::Alpha, 4)}, {}, false);
  auto names = [](const std::string& table) {
    std::vector<std::string> n;
    for (const FieldDef& f : ReadFieldDefs("pxwdata", table)) n.push_back(f.name);
    return n;
  };
  {
    BatchScope scope("pxwdata");
    Table t("pxwdata", "g1");
    t.Open();
    // Replaces g2 while t is open on g1. The new definition has other fields, a required one and
    // an index with two options over two fields, so there is much that could be recorded wrongly.
    CreateTable("pxwdata", "g2", {Field("c", FT::Short), Field("d", FT::Number), Field("h", FT::Alpha, 6, true)},
                {{"byc", "c;h", ixUnique | ixDescending}}, true);
    EXPECT_EQ(names("g2"), (std::vector<std::string>{"c", "d", "h"}));
    EXPECT_EQ(ReadIndexDefs("pxwdata", "g2").size(), 1u);
    EXPECT_EQ(names("g1"), std::vector<std::string>{"a"});
    CreateTable("pxwdata", "g5", {Field("e", FT::AutoInc)}, {}, false);
    // Closed before its own table is deleted.
    t.Close();
    DeleteTable("pxwdata", "g1");
    EXPECT_EQ(TableNames("pxwdata"), (std::vector<std::string>{"g2", "g5"}));
    scope.Commit();
  }
  EXPECT_EQ(TableNames("pxwdata"), (std::vector<std::string>{"g2", "g5"}));
  EXPECT_EQ(names("g2"), (std::vector<std::string>{"c", "d", "h"}));
  // The definitions the transaction took as made are those stored.
  auto defs = [](const std::string& table) {
    std::string d;
    for (const FieldDef& f : ReadFieldDefs("pxwdata", table))
      d += f.name + " " + std::to_string(int(f.type)) + " " + std::to_string(f.size) + " " +
           std::to_string(f.required) + ";";
    for (const IndexDef& i : ReadIndexDefs("pxwdata", table))
      d += i.name + " " + i.fields + " " + std::to_string(i.options) + ";";
    return d;
  };
  const std::string held = defs("g2") + defs("g5");
  // Drops the definitions the connection holds, so the next call has to read the stored ones.
  // Equal strings show that what was held after the commit matches the file.
  detail::Connection::ForAlias("pxwdata").ForgetMeta();
  EXPECT_EQ(defs("g2") + defs("g5"), held);
  Table t("pxwdata", "g5");
  t.Open();
  t.AppendRecord({Null});
  // The counter of a table made inside the transaction works after the commit and starts at 1.
  EXPECT_EQ(t.FieldByName("e").AsInteger(), 1);
}
