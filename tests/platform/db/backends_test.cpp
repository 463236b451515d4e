// The engine's tables behave the same whether their alias names a folder or a database server (the
// test run's own, PORVEX_TEST_PG): the tables are made in a folder, then copied to a fresh schema.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/db/appender.h"
#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/inuse.h"
#include "platform/db/names.h"
#include "platform/db/query.h"
#include "platform/db/record_locks.h"
#include "platform/db/server.h"
#include "platform/db/server_collection.h"
#include "platform/db/structure.h"
#include "platform/db/view.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"
#include "tests/platform/db/server_fixture.h"

using namespace db;
using FT = FieldType;

namespace {

enum class Backend { Folder, Server };

class BackendTest : public DbTest, public testing::WithParamInterface<Backend> {
protected:
  void SetUp() override {
    DbTest::SetUp();
    if (GetParam() == Backend::Server) {
      server = TestServer();
      if (server.empty()) GTEST_SKIP() << "no test server (PORVEX_TEST_PG)";
    }
    CreateTable(
        "pxwdata", "pen",
        {Field("id", FT::AutoInc), Field("grp", FT::Long), Field("code", FT::Alpha, 8, true), Field("val", FT::Number)},
        {Primary("grp;id"), Secondary("ByCode", "code", ixCaseInsensitive), Secondary("ByVal", "val", ixDescending)},
        false);
    Table t("pxwdata", "pen");
    t.Open();
    for (const auto& [grp, code, val] : std::vector<std::tuple<int64_t, const char*, Variant>>{{2, "b", 1.5},
                                                                                               {1, "AB", Null},
                                                                                               {3, "ab", -1.0},
                                                                                               {1, "c", 2.0},
                                                                                               {2, "Ba", 0.5}})
      t.AppendRecord({Null, grp, std::string(code), val});
  }
  // The alias of the tables made so far: on a server, a fresh schema holding copies of them.
  std::string Tables() {
    if (GetParam() == Backend::Folder) return "pxwdata";
    if (!copy) copy = std::make_unique<ServerCopyOfData>(server);
    schema = copy->alias;
    return schema;
  }
  static std::vector<int64_t> Ids(Dataset& d) {
    std::vector<int64_t> ids;
    for (d.First(); !d.Eof(); d.Next()) ids.push_back(d.FieldByName("id").AsInteger());
    return ids;
  }
  static int Code(const std::function<void()>& f) {
    try {
      f();
    } catch (const rtl::EDatabaseError& e) {
      return e.ErrorCode();
    }
    return 0;
  }
  std::string server, schema;
  std::unique_ptr<ServerCopyOfData> copy;
};

TEST_P(BackendTest, RowsReadInIndexOrderWithRangesAndFilters) {
  const struct {
    const char* index;
    const char* filter;
    std::vector<Variant> from, to;
    std::vector<int64_t> ids;
    unsigned options = 0;  // of the filter
  } cases[] = {
      {"", "", {}, {}, {2, 4, 1, 5, 3}},
      {"ByCode", "", {}, {}, {2, 3, 1, 5, 4}},  // case ignored, the row's key breaking ties
      {"ByVal", "", {}, {}, {4, 1, 5, 3, 2}},   // descending, the missing value last
      {"", "", {int64_t(2)}, {int64_t(3)}, {1, 5, 3}},
      {"", "grp = 1", {}, {}, {2, 4}},
      {"ByVal", "val > 0 and grp <> 1", {}, {}, {1, 5}},
      {"", "code = 'b*'", {int64_t(1)}, {int64_t(2)}, {1}},
      {"ByCode", "", {std::string("ab")}, {std::string("AB")}, {2, 3}},
      {"ByCode", "", {std::string("B")}, {std::string("c")}, {1, 5, 4}},
      {"", "code = 'aB'", {}, {}, {2, 3}, foCaseInsensitive},
      {"", "code = 'B*'", {}, {}, {1, 5}, foCaseInsensitive},
      {"", "code <> 'b'", {}, {}, {2, 4, 5, 3}, foCaseInsensitive},
  };
  Table t(Tables(), "pen");
  t.Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.index) + " " + c.filter + " " + std::to_string(c.options));
    t.CancelRange();
    t.SetFilterOptions(c.options);
    t.SetIndexName(c.index);
    t.SetFilter(c.filter);
    t.SetFiltered(*c.filter != 0);
    if (!c.from.empty()) t.SetRange(c.from, c.to);
    EXPECT_EQ(Ids(t), c.ids);
    EXPECT_EQ(t.RecordCount(), int(c.ids.size()));
  }
}

TEST_P(BackendTest, SearchesFindTheFirstRowInTheViewsOrder) {
  Table t(Tables(), "pen");
  t.Open();
  const struct {
    const char* fields;
    std::vector<Variant> values;
    unsigned options;
    int64_t id;  // 0: not found
  } cases[] = {
      {"code", {std::string("ab")}, 0, 3},
      {"code", {std::string("AB")}, 0, 2},
      {"code", {std::string("zz")}, 0, 0},
      {"code", {std::string("bA")}, loCaseInsensitive, 5},
      {"code", {std::string("a")}, loPartialKey, 3},
      {"code", {std::string("A")}, loPartialKey | loCaseInsensitive, 2},
      {"grp;code", {int64_t(2), std::string("Ba")}, 0, 5},
      {"val", {Null}, 0, 2},
      {"val", {0.5}, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fields) + " " + std::to_string(c.options));
    EXPECT_EQ(t.Locate(c.fields, c.values, c.options), c.id != 0);
    if (c.id) {
      EXPECT_EQ(t.FieldByName("id").AsInteger(), c.id);
    }
  }
  EXPECT_TRUE(t.FindKey({int64_t(2)}));
  EXPECT_EQ(t.FieldByName("id").AsInteger(), 1);
  t.FindNearest({int64_t(3)});
  EXPECT_EQ(t.FieldByName("id").AsInteger(), 3);
  EXPECT_EQ(t.Lookup("code", {std::string("c")}, "grp"), Variant(int64_t(1)));
}

TEST_P(BackendTest, LookUpsFollowTheViewWhetherItFitsItsFirstBlockOrNot) {
  const std::string alias = Tables();
  for (int block : {64, 2}) {  // the whole view read with its first block, or beyond it
    SCOPED_TRACE(block);
    detail::SetViewBlockRows(block);
    Table t(alias, "pen");
    t.Open();
    // The first row of each key in the view's order, several result fields of one key.
    EXPECT_EQ(t.Lookup("grp", {int64_t(1)}, "id"), Variant(int64_t(2)));
    EXPECT_EQ(t.Lookup("grp", {int64_t(2)}, "val"), Variant(1.5));
    EXPECT_EQ(t.Lookup("grp;code", {int64_t(2), std::string("Ba")}, "id"), Variant(int64_t(5)));
    EXPECT_TRUE(VarIsNull(t.Lookup("grp", {int64_t(9)}, "code")));
    // Another dataset's changes of the table show at the next look-up.
    const std::string changed = "ch" + std::to_string(block);
    {
      Table other(alias, "pen");
      other.Open();
      ASSERT_TRUE(other.Locate("id", {int64_t(2)}));
      other.Edit();
      other.FieldByName("code").SetAsString(changed);
      other.Post();
      other.AppendRecord({Null, int64_t(100 + block), std::string("new"), 9.0});
    }
    EXPECT_EQ(t.Lookup("grp", {int64_t(1)}, "code"), Variant(changed));
    EXPECT_EQ(t.Lookup("grp", {int64_t(100 + block)}, "code"), Variant(std::string("new")));
  }
  detail::SetViewBlockRows(64);
}

TEST_P(BackendTest, PostedInsertsEditsAndDeletesAreWhatANewReaderSees) {
  const std::string alias = Tables();
  const long long stamp = TableChangeStamp(alias, "pen");
  {
    Table t(alias, "pen");
    t.Open();
    t.AppendRecord({Null, int64_t(4), std::string("new"), 9.0});
    EXPECT_GT(TableChangeStamp(alias, "pen"), stamp);
    EXPECT_EQ(t.FieldByName("id").AsInteger(), 6);  // after the numbers given before
    ASSERT_TRUE(t.Locate("id", {int64_t(1)}));
    t.Edit();
    t.FieldByName("code").SetAsString("edited");
    t.FieldByName("val").Clear();
    t.Post();
    ASSERT_TRUE(t.Locate("id", {int64_t(4)}));
    t.Delete();
  }
  Table r(alias, "pen");
  r.Open();
  EXPECT_EQ(Ids(r), (std::vector<int64_t>{2, 1, 5, 3, 6}));
  ASSERT_TRUE(r.Locate("id", {int64_t(1)}));
  EXPECT_EQ(r.FieldByName("code").AsString(), "edited");
  EXPECT_TRUE(r.FieldByName("val").IsNull());
  ASSERT_TRUE(r.Locate("id", {int64_t(6)}));
  EXPECT_EQ(r.FieldByName("val").AsFloat(), 9.0);
  EXPECT_EQ(LastAutoIncValue(alias, "pen"), 6);
}

TEST_P(BackendTest, AKeyViolationLeavesTheRecordInInsertState) {
  for (const char* table : {"client", "batched"})
    CreateTable("pxwdata", table, {Field("CltNum", FT::AutoInc), Field("ClientCode", FT::Alpha, 10)},
                {Primary("ClientCode")}, false);
  const std::string alias = Tables();
  // Inside a batch too, where the failed statement alone is undone and the batch goes on.
  for (bool inBatch : {false, true}) {
    SCOPED_TRACE(inBatch ? "in a batch" : "alone");
    std::optional<BatchScope> batch;
    if (inBatch) batch.emplace(alias);
    Table t(alias, inBatch ? "batched" : "client");
    t.Open();
    t.AppendRecord({Null, std::string("SMITH")});
    t.Append();
    t.FieldByName("ClientCode").SetAsString("SMITH");
    try {
      t.Post();
      ADD_FAILURE() << "a duplicate key was posted";
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_EQ(e.ErrorCode(), errKeyViolation);
      EXPECT_STREQ(e.what(), "Key violation.");
    }
    EXPECT_EQ(t.State(), dsInsert);
    t.FieldByName("ClientCode").SetAsString("JONES");
    t.Post();
    if (batch) batch->Commit();
    Table r(alias, inBatch ? "batched" : "client");
    r.Open();
    EXPECT_EQ(r.RecordCount(), 2);
  }
}

TEST_P(BackendTest, ARowChangedOrDeletedByAnotherUserIsNotWrittenOver) {
  const std::string alias = Tables();
  Table mine(alias, "pen"), theirs(alias, "pen");
  mine.Open();
  theirs.Open();
  const struct {
    std::function<void()> their;
    int code;
  } cases[] = {
      {[&] {
         theirs.Edit();
         theirs.FieldByName("val").SetAsFloat(7);
         theirs.Post();
       },
       errRecordChanged},
      {[&] { theirs.Delete(); }, errRecordDeleted},
  };
  for (const auto& c : cases) {
    mine.Refresh();
    theirs.Refresh();
    ASSERT_TRUE(mine.Locate("code", {std::string("b")}));
    ASSERT_TRUE(theirs.Locate("code", {std::string("b")}));
    mine.Edit();
    mine.FieldByName("val").SetAsFloat(8);
    c.their();
    EXPECT_EQ(Code([&] { mine.Post(); }), c.code);
    mine.Cancel();
  }
  Table r(alias, "pen");
  r.Open();
  EXPECT_FALSE(r.Locate("code", {std::string("b")}));
  EXPECT_FALSE(r.Locate("val", {8.0}));
}

// Tables made, restructured and deleted: the rows stay through a restructure, the counter goes on.
TEST_P(BackendTest, TablesMadeRestructuredAndDeleted) {
  const std::string alias = Tables();
  AddField(alias, "pen", Field("extra", FT::Long));
  Table t(alias, "pen");
  t.Open();
  EXPECT_EQ(t.RecordCount(), 5);
  EXPECT_TRUE(t.Locate("code", {std::string("Ba")}));
  EXPECT_EQ(t.FieldByName("val").AsFloat(), 0.5);
  t.AppendRecord({Null, int64_t(4), std::string("new"), Null, int64_t(1)});
  EXPECT_EQ(t.FieldByName("id").AsInteger(), 6);
  t.Close();
  CreateTable(alias, "other", {Field("n", FT::Long)}, {}, false);
  EXPECT_EQ(Code([&] { CreateTable(alias, "other", {Field("n", FT::Long)}, {}, false); }), errTableExists);
  DeleteTable(alias, "other");
  EXPECT_FALSE(TableExists(alias, "other"));
}

// A table of more fields and indexes than one statement writes keeps every definition in its place
// when read back from the stored rows.
TEST_P(BackendTest, AWideTablesDefinitionsReadBackAsMade) {
  const std::string alias = Tables();
  FieldDefs fields;
  IndexDefs indexes{Primary("f0")};
  for (int i = 0; i < 140; ++i) {
    const std::string name = "f" + std::to_string(i);
    switch (i % 3) {
      case 0: fields.push_back(FieldDef{name, FT::Long, 0, i % 2 == 0}); break;
      case 1: fields.push_back(FieldDef{name, FT::Alpha, 1 + i % 40, false}); break;
      default: fields.push_back(FieldDef{name, FT::Number, 0, true}); break;
    }
    if (i > 0 && i % 2 == 0)
      indexes.push_back(Secondary("By" + name, name + ";f1", i % 4 == 0 ? unsigned(ixDescending) : 0u));
  }
  CreateTable(alias, "wide", fields, indexes, false);
  detail::Connection::ForAlias(alias).ForgetMeta();
  const FieldDefs readFields = ReadFieldDefs(alias, "wide");
  ASSERT_EQ(readFields.size(), fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(fields[i].name);
    EXPECT_EQ(readFields[i].name, fields[i].name);
    EXPECT_EQ(readFields[i].type, fields[i].type);
    EXPECT_EQ(readFields[i].size, fields[i].size);
    EXPECT_EQ(readFields[i].required, fields[i].required);
  }
  const IndexDefs readIndexes = ReadIndexDefs(alias, "wide");
  ASSERT_EQ(readIndexes.size(), indexes.size());
  for (size_t i = 0; i < indexes.size(); ++i) {
    SCOPED_TRACE(indexes[i].fields);
    EXPECT_EQ(readIndexes[i].name, indexes[i].name);
    EXPECT_EQ(readIndexes[i].fields, indexes[i].fields);
    EXPECT_EQ(readIndexes[i].options, indexes[i].options);
  }
}

// Local SQL names columns in any case and compares texts ignoring case where it says so.
TEST_P(BackendTest, LocalSqlReadsAndWritesTheTables) {
  const std::string alias = Tables();
  Query q(alias);
  q.SQL.SetText("select CODE, Val from pen where Code collate nocase in (:a, :b) order by VAL");
  q.ParamByName("a").SetAsString("ab");
  q.ParamByName("b").SetAsString("C");
  q.Open();
  std::vector<std::string> codes;
  for (q.First(); !q.Eof(); q.Next()) codes.push_back(q.Fields[0].AsString());
  EXPECT_EQ(codes, (std::vector<std::string>{"AB", "ab", "c"}));
  q.Close();
  Query like(alias);
  like.SQL.SetText("select code from pen where code like 'b%' order by code");
  like.Open();
  EXPECT_EQ(like.RecordCount(), 1);  // b alone: LIKE minds the case
  like.Close();
  Query u(alias);
  u.SQL.SetText("update pen set VAL = 7 where CODE = 'b'");
  u.ExecSQL();
  EXPECT_EQ(u.RowsAffected(), 1);
}

TEST_P(BackendTest, AQueryShowsItsRowsAsTheyAreAtEachOpenAndRefresh) {
  // The opening run's rows serve the first view only, empty ones too.
  const std::string alias = Tables();
  Query q(alias);
  q.SQL.SetText("select * from pen where grp = 9");
  q.RequestLive = true;
  q.Open();
  EXPECT_EQ(q.RecordCount(), 0);
  Table t(alias, "pen");
  t.Open();
  t.AppendRecord({Null, int64_t(9), std::string("n"), 4.0});
  q.Refresh();
  EXPECT_EQ(q.RecordCount(), 1);
  t.AppendRecord({Null, int64_t(9), std::string("m"), 5.0});
  q.Close();
  q.Open();
  EXPECT_EQ(Ids(q).size(), 2u);
}

// An appender's rows in a deferred batch are held until it commits, those of an inner scope undone
// dropped; the auto-increment numbers them in order.
TEST_P(BackendTest, AppendedRowsOfADeferredBatchAreStoredAtItsCommit) {
  const std::string alias = Tables();
  {
    BatchScope batch(alias, WriteLock::WhenWritten);
    TableAppender a(alias, "pen");
    auto append = [&](const char* code) {
      a.SetValue(a.FieldIndex("grp"), int64_t(7));
      a.SetValue(a.FieldIndex("code"), std::string(code));
      a.Append();
    };
    {
      BatchScope day(alias);
      append("d1");
      append("d2");
    }
    {
      BatchScope day(alias);
      append("undone");
      day.Rollback();
    }
    append("d3");
    batch.Commit();
  }
  Table t(alias, "pen");
  t.Open();
  t.SetRange({int64_t(7)}, {int64_t(7)});
  EXPECT_EQ(Ids(t), (std::vector<int64_t>{6, 7, 8}));
}

// Rows of several tables held in one batch, their scopes interleaved: each table's auto-increment
// numbers its stored rows in order, the undone ones taking none.
TEST_P(BackendTest, HeldRowsOfSeveralTablesAreNumberedInTheirOrder) {
  CreateTable("pxwdata", "log", {Field("n", FT::AutoInc), Field("what", FT::Alpha, 8)}, {Primary("n")}, false);
  const std::string alias = Tables();
  {
    BatchScope batch(alias, WriteLock::WhenWritten);
    TableAppender pen(alias, "pen"), log(alias, "log");
    auto append = [&](TableAppender& a, const char* field, const char* text) {
      if (&a == &pen) a.SetValue(a.FieldIndex("grp"), int64_t(7));
      a.SetValue(a.FieldIndex(field), std::string(text));
      a.Append();
    };
    {
      BatchScope day(alias);
      append(pen, "code", "d1");
      append(log, "what", "l1");
      append(pen, "code", "d2");
    }
    {
      BatchScope day(alias);
      append(log, "what", "undone");
      append(pen, "code", "undone");
      day.Rollback();
    }
    append(log, "what", "l2");
    append(pen, "code", "d3");
    batch.Commit();
  }
  Table pen(alias, "pen");
  pen.Open();
  pen.SetRange({int64_t(7)}, {int64_t(7)});
  EXPECT_EQ(Ids(pen), (std::vector<int64_t>{6, 7, 8}));
  Table log(alias, "log");
  log.Open();
  std::vector<std::pair<int64_t, std::string>> rows;
  for (log.First(); !log.Eof(); log.Next())
    rows.emplace_back(log.FieldByName("n").AsInteger(), log.FieldByName("what").AsString());
  EXPECT_EQ(rows, (std::vector<std::pair<int64_t, std::string>>{{1, "l1"}, {2, "l2"}}));
}

// Held rows of several tables, one of which cannot take a part's rows (a key they repeat): the parts
// before that one are stored in every table, the rest undone, and the engine goes on.
TEST_P(BackendTest, HeldRowsOfSeveralTablesKeepThePartsBeforeOneThatCannotBeStored) {
  CreateTable("pxwdata", "log", {Field("n", FT::AutoInc), Field("what", FT::Alpha, 8)}, {Primary("n")}, false);
  CreateTable("pxwdata", "tag", {Field("code", FT::Alpha, 8)}, {Primary("code")}, false);
  const std::string alias = Tables();
  TableAppender pen(alias, "pen"), tag(alias, "tag"), log(alias, "log");
  auto append = [&](TableAppender& a, const char* field, const char* text) {
    if (&a == &pen) a.SetValue(a.FieldIndex("grp"), int64_t(7));
    a.SetValue(a.FieldIndex(field), std::string(text));
    a.Append();
  };
  auto count = [&](const char* table) {
    Table t(alias, table);
    t.Open();
    size_t n = 0;
    for (t.First(); !t.Eof(); t.Next()) ++n;
    return n;
  };
  {
    BatchScope batch(alias, WriteLock::WhenWritten);
    {
      BatchScope day(alias);
      append(pen, "code", "d1");
      append(tag, "code", "A");
      append(log, "what", "l1");
    }
    {
      BatchScope day(alias);
      append(pen, "code", "d2");
      append(tag, "code", "B");
      append(tag, "code", "B");
      append(log, "what", "l2");
    }
    EXPECT_EQ(Code([&] { batch.Commit(); }), errKeyViolation);
    EXPECT_EQ(batch.PartsStored(), 1u);
  }
  EXPECT_EQ(count("pen"), 6u);
  EXPECT_EQ(count("tag"), 1u);
  EXPECT_EQ(count("log"), 1u);
  BatchScope next(alias, WriteLock::WhenWritten);
  append(tag, "code", "C");
  append(log, "what", "l3");
  next.Commit();
  EXPECT_EQ(count("tag"), 2u);
  EXPECT_EQ(count("log"), 2u);
}

// Rows held in a batch are stored as the same rows posted one at a time: every kind of field, at its
// edges and empty.
TEST_P(BackendTest, HeldRowsKeepEveryKindOfValue) {
  const FieldDefs fields = {Field("id", FT::AutoInc),   Field("s", FT::Short),     Field("l", FT::Long),
                            Field("w", FT::Word),       Field("b", FT::Logical),   Field("n", FT::Number),
                            Field("m", FT::Money),      Field("d", FT::Date),      Field("t", FT::Time),
                            Field("ts", FT::Timestamp), Field("a", FT::Alpha, 12), Field("memo", FT::Memo)};
  const std::vector<std::vector<Variant>> rows = {
      {Null, int64_t(-32768), int64_t(2147483647), int64_t(65535), int64_t(1), 0.1, 1e300, 45351.0, 0.999988425925926,
       36525.000011574074, std::string("a\tb\\c"), std::string("line\nnext\r\\N \xc3\xa9")},
      {Null, int64_t(0), int64_t(-2147483647), int64_t(0), int64_t(0), -0.0, -1.2345678901234567e-300, Null, Null, Null,
       std::string("\\N"), std::string(5000, 'x')},
      {Null, Null, Null, Null, Null, 123456789012345678.0, 2.5, 2.0, 0.0, Null, Null, Null},
      {Null, int64_t(7), int64_t(-7), Null, int64_t(1), 1.0 / 3, Null, Null, Null, Null, std::string("12"),
       std::string("\t")}};
  CreateTable("pxwdata", "one", fields, {Primary("id")}, false);
  CreateTable("pxwdata", "held", fields, {Primary("id")}, false);
  const std::string alias = Tables();
  {
    Table one(alias, "one");
    one.Open();
    for (const auto& row : rows) one.AppendRecord(row);
  }
  {
    BatchScope batch(alias, WriteLock::WhenWritten);
    TableAppender held(alias, "held");
    for (const auto& row : rows) {
      for (size_t f = 0; f < row.size(); ++f) held.SetValue(int(f), row[f]);
      held.Append();
    }
    batch.Commit();
  }
  auto read = [&](const char* name) {
    Table t(alias, name);
    t.Open();
    std::vector<std::vector<Variant>> out;
    for (t.First(); !t.Eof(); t.Next()) {
      out.emplace_back();
      for (const FieldDef& f : fields) out.back().push_back(t.FieldByName(f.name).Value());
    }
    return out;
  };
  const auto posted = read("one");
  ASSERT_EQ(posted.size(), rows.size());
  EXPECT_EQ(read("held"), posted);
}

// Binary fields keep their bytes as written, whatever they hold (a zero byte, bytes no text encoding
// reads), an empty value apart from a missing one; rows with them are edited, searched, appended in a
// batch, restructured and deleted as any others.
TEST_P(BackendTest, BinaryFieldsKeepTheirBytes) {
  const std::string big = [] {
    std::string b(70000, '\0');
    for (size_t i = 0; i < b.size(); ++i) b[i] = char(i * 7 % 256);
    return b;
  }();
  const std::vector<Variant> values = {
      std::string("\0\x01\xff", 3), std::string(""), Null, std::string("\xc3("), std::string("a\\x41\tb\n"), big};
  CreateTable("pxwdata", "bin", {Field("id", FT::AutoInc), Field("b", FT::Blob), Field("k", FT::Bytes, 4)},
              {Primary("id"), Secondary("ByK", "k")}, false);
  {
    Table t("pxwdata", "bin");
    t.Open();
    for (const Variant& v : values) t.AppendRecord({Null, v, v == Variant(big) ? Variant(std::string("big")) : v});
  }
  const std::string alias = Tables();
  auto read = [&] {
    Table r(alias, "bin");
    r.Open();
    std::vector<Variant> out;
    for (r.First(); !r.Eof(); r.Next()) out.push_back(r.FieldByName("b").IsNull() ? Null : r.FieldByName("b").Value());
    return out;
  };
  EXPECT_EQ(read(), values);
  const FieldDefs defs = ReadFieldDefs(alias, "bin");
  ASSERT_EQ(defs.size(), 3u);
  EXPECT_EQ(defs[2].type, FT::Bytes);
  EXPECT_EQ(defs[2].size, 4);

  std::vector<Variant> want = values;
  {
    Table t(alias, "bin");
    t.Open();
    // Found by its bytes; edited and deleted only while as read (the check compares the bytes too).
    ASSERT_TRUE(t.Locate("k", {std::string("\xc3(")}));
    EXPECT_EQ(t.FieldByName("id").AsInteger(), 4);
    t.Edit();
    t.FieldByName("b").SetValue(std::string("\0new", 4));
    t.Post();
    want[3] = std::string("\0new", 4);
    ASSERT_TRUE(t.Locate("id", {int64_t(1)}));
    t.Delete();
    want.erase(want.begin());
    ASSERT_TRUE(t.Locate("id", {int64_t(6)}));
    t.Edit();
    t.FieldByName("k").SetValue(std::string("\xfe\0", 2));
    t.Post();
  }
  {
    BatchScope batch(alias, WriteLock::WhenWritten);
    TableAppender a(alias, "bin");
    a.SetValue(a.FieldIndex("b"), std::string("\0held\xff", 6));
    a.Append();
    batch.Commit();
  }
  {
    TableAppender a(alias, "bin");
    a.SetValue(a.FieldIndex("b"), std::string("\x80single", 7));
    a.Append();
  }
  for (const std::string& appended : {std::string("\0held\xff", 6), std::string("\x80single")})
    want.emplace_back(appended);
  EXPECT_EQ(read(), want);
  AddField(alias, "bin", Field("extra", FT::Long));
  EXPECT_EQ(read(), want);
  Table t(alias, "bin");
  t.Open();
  ASSERT_TRUE(t.Locate("id", {int64_t(6)}));
  EXPECT_EQ(t.FieldByName("k").Value(), Variant(std::string("\xfe\0", 2)));
}

// A binary field orders, ranges and filters by its bytes: compared byte by byte as unsigned, a value
// before a longer one it begins, a missing one first. Views longer than a block read their keys apart.
TEST_P(BackendTest, RangesAndFiltersOnABinaryFieldCompareItsBytes) {
  CreateTable("pxwdata", "bin", {Field("id", FT::AutoInc), Field("k", FT::Bytes, 4)},
              {Primary("id"), Secondary("ByK", "k")}, false);
  {
    Table t("pxwdata", "bin");
    t.Open();
    for (const Variant& k : std::vector<Variant>{std::string("\x80"), std::string("a"), std::string("a\0", 2),
                                                 std::string("\0\xff", 2), std::string("ab"), Null})
      t.AppendRecord({Null, k});
  }
  const struct {
    const char* index;
    std::string filter;
    std::vector<Variant> from, to;
    std::vector<int64_t> ids;
  } cases[] = {
      {"ByK", "", {}, {}, {6, 4, 2, 3, 5, 1}},
      {"ByK", "", {std::string("a")}, {std::string("ab")}, {2, 3, 5}},
      {"ByK", "", {std::string("a\0", 2)}, {std::string("\xff")}, {3, 5, 1}},
      {"", "k = 'a'", {}, {}, {2}},
      {"", "k > 'a'", {}, {}, {1, 3, 5}},
      {"", "k < 'a' or k = null", {}, {}, {4, 6}},
      {"", "k <> 'ab'", {}, {}, {1, 2, 3, 4}},
      {"", "k >= '" + std::string("a\0", 2) + "' and k <= '\x80'", {}, {}, {1, 3, 5}},
      {"ByK", "k <> 'a'", {std::string("a")}, {std::string("\x80")}, {3, 5, 1}},
  };
  const std::string alias = Tables();
  Table t(alias, "bin");
  t.Open();
  for (int block : {64, 2}) {
    detail::SetViewBlockRows(block);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.index) + " " + c.filter + " " + std::to_string(block));
      t.CancelRange();
      t.SetIndexName(c.index);
      t.SetFilter(c.filter);
      t.SetFiltered(!c.filter.empty());
      if (!c.from.empty()) t.SetRange(c.from, c.to);
      EXPECT_EQ(Ids(t), c.ids);
      EXPECT_EQ(t.RecordCount(), int(c.ids.size()));
    }
  }
  detail::SetViewBlockRows(64);
  // A detail linked by the field shows the rows of its master's bytes.
  Table master(alias, "bin"), linked(alias, "bin");
  master.Open();
  DataSource link(&master);
  linked.SetMasterSource(&link);
  linked.SetMasterFields("k");
  linked.Open();
  ASSERT_TRUE(master.Locate("id", {int64_t(3)}));
  EXPECT_EQ(Ids(linked), (std::vector<int64_t>{3}));
}

// A read that fails inside a batch leaves the batch as it was: what it wrote before and after is
// stored at its commit.
TEST_P(BackendTest, AFailedReadLeavesItsBatchUsable) {
  const std::string alias = Tables();
  auto read = [&](const char* sql) {
    return [&alias, sql] {
      Query q(alias);
      q.SQL.SetText(sql);
      q.Open();
    };
  };
  const struct {
    const char* what;
    std::function<void()> read;
  } reads[] = {
      {"a table that is not there", read("select * from nosuch")},
      {"a statement that cannot be read", read("select from from pen")},
      {"a value out of range", read("select abs(-9223372036854775807 - 1) from pen")},
  };
  const struct {
    const char* what;
    WriteLock lock;
    bool inner;  // the read in a scope inside the batch
  } batches[] = {{"a batch", WriteLock::AtBegin, false},
                 {"a deferred batch", WriteLock::WhenWritten, false},
                 {"an inner scope", WriteLock::AtBegin, true}};
  Table t(alias, "pen");
  t.Open();
  int n = 0;
  auto edit = [&](int64_t id) {
    ASSERT_TRUE(t.Locate("id", {id}));
    t.Edit();
    t.FieldByName("val").SetAsFloat(++n);
    t.Post();
  };
  for (const auto& b : batches)
    for (const auto& r : reads) {
      SCOPED_TRACE(std::string(b.what) + ", " + r.what);
      {
        BatchScope batch(alias, b.lock);
        edit(1);
        {
          std::optional<BatchScope> inner;
          if (b.inner) inner.emplace(alias);
          EXPECT_NE(Code(r.read), 0);
          edit(2);
        }
        batch.Commit();
      }
      Table check(alias, "pen");
      check.Open();
      ASSERT_TRUE(check.Locate("id", {int64_t(1)}));
      EXPECT_EQ(check.FieldByName("val").AsFloat(), n - 1);
      ASSERT_TRUE(check.Locate("id", {int64_t(2)}));
      EXPECT_EQ(check.FieldByName("val").AsFloat(), n);
    }
}

// Local SQL sees a table's fields alone ("*" as on the disk), and a row it inserts is keyed by its
// auto-increment number, so that the datasets edit it like any other.
TEST_P(BackendTest, LocalSqlSeesTheFieldsAndNumbersItsInserts) {
  const std::string alias = Tables();
  Query all(alias);
  all.SQL.Add("SELECT * FROM pen p, pen q WHERE p.id = q.id AND p.id = 1");
  all.Open();
  std::vector<std::string> names;
  for (const auto& f : all.Fields) names.push_back(f->FieldName());
  EXPECT_EQ(names, (std::vector<std::string>{"id", "grp", "code", "val", "id_1", "grp_1", "code_1", "val_1"}));
  all.Close();
  Table t(alias, "pen");
  t.Open();
  t.AppendRecord({Null, int64_t(6), std::string("before"), Null});
  Query insert(alias);
  insert.SQL.Add("INSERT INTO pen (grp, code) VALUES (6, 'sql')");
  insert.ExecSQL();
  t.Refresh();
  ASSERT_TRUE(t.Locate("code", {std::string("sql")}));
  EXPECT_EQ(t.FieldByName("id").AsInteger(), 7);
  t.Edit();
  t.FieldByName("val").SetAsFloat(3);
  t.Post();
  t.AppendRecord({Null, int64_t(6), std::string("after"), Null});
  EXPECT_EQ(t.FieldByName("id").AsInteger(), 8);
  t.Close();
  // Through a restructure too.
  AddField(alias, "pen", Field("extra", FT::Long));
  Table r(alias, "pen");
  r.Open();
  ASSERT_TRUE(r.Locate("code", {std::string("sql")}));
  EXPECT_EQ(r.FieldByName("val").AsFloat(), 3.0);
  r.Edit();
  r.FieldByName("extra").SetAsInteger(1);
  r.Post();
  EXPECT_EQ(r.FieldByName("id").AsInteger(), 7);
  Query sql(alias);
  sql.SQL.Add("INSERT INTO pen (grp, code) VALUES (6, 'again')");
  sql.ExecSQL();
  r.Refresh();
  ASSERT_TRUE(r.Locate("code", {std::string("again")}));
  EXPECT_EQ(r.FieldByName("id").AsInteger(), 9);
  r.Edit();
  r.FieldByName("extra").SetAsInteger(2);
  r.Post();
}

// Local SQL reads as on the disk: a text parameter meets a number column as a number, a column may be
// named Desc, TRUE and FALSE are numbers, and one table read in no stated order comes in the order of
// its rows' keys.
TEST_P(BackendTest, LocalSqlReadsLooselyAsOnTheDisk) {
  CreateTable("pxwdata", "item", {Field("n", FT::Number), Field("Desc", FT::Alpha, 10), Field("Flag", FT::Logical)}, {},
              false);
  {
    Table t("pxwdata", "item");
    t.Open();
    t.AppendRecord({1.0, std::string("one"), int64_t(1)});
    t.AppendRecord({2.0, std::string("two"), int64_t(0)});
  }
  const std::string alias = Tables();
  {
    // Rows rewritten after they were read: their keys' order stays the order they come in.
    Table t(alias, "item");
    t.Open();
    t.First();
    t.Edit();
    t.FieldByName("Desc").SetAsString("first");
    t.Post();
  }
  Query q(alias);
  q.SQL.Add("select n, Desc from item where n = :n or n > :m");
  q.ParamByName("n").SetAsString("1");
  q.ParamByName("m").SetAsString("1.5");
  q.Open();
  std::vector<std::string> rows;
  for (q.First(); !q.Eof(); q.Next()) rows.push_back(q.Fields[1].AsString());
  EXPECT_EQ(rows, (std::vector<std::string>{"first", "two"}));
  q.Close();
  // TRUE and FALSE are a logical field's 1 and 0.
  Query flags(alias);
  flags.SQL.Add("select count(*) from item where Flag = true or Flag <> false");
  flags.Open();
  EXPECT_EQ(flags.Fields[0].AsInteger(), 1);
}

// Local SQL's CREATE, ALTER and DROP TABLE work on the statement's own alias's tables.
TEST_P(BackendTest, LocalSqlMakesAltersAndDropsTables) {
  const std::string alias = Tables();
  for (const char* sql : {"CREATE TABLE \"made.db\" (n INTEGER, c CHAR(5), PRIMARY KEY (n))",
                          "ALTER TABLE made ADD extra INTEGER", "INSERT INTO made (n, c, extra) VALUES (1, 'a', 2)"}) {
    Query q(alias);
    q.SQL.Add(sql);
    q.ExecSQL();
  }
  EXPECT_EQ(ReadFieldDefs(alias, "made").size(), 3u);
  Table t(alias, "made");
  t.Open();
  EXPECT_EQ(t.FieldByName("extra").AsInteger(), 2);
  t.Close();
  Query drop(alias);
  drop.SQL.Add("DROP TABLE \"made.db\"");
  drop.ExecSQL();
  EXPECT_FALSE(TableExists(alias, "made"));
}

// Local SQL names another alias's tables as ":alias:table", in a join with its own, or by their
// folder's path; a table opened by its path is that folder's alias's.
TEST_P(BackendTest, LocalSqlReadsAnotherAliasesTables) {
  const std::string otherFolder = AddFolder("other");
  // A column spelled as a table's name in another case: the table's name stays the table's.
  CreateTable("pxwdata", "owner", {Field("Pen", FT::Long), Field("GRP", FT::Long)}, {}, false);
  CreateTable("other", "client", {Field("CltNum", FT::Long), Field("ClientCode", FT::Alpha, 10)}, {Primary("CltNum")},
              false);
  {
    Table t("other", "client");
    t.Open();
    t.AppendRecord({int64_t(1), std::string("ONE")});
    t.AppendRecord({int64_t(2), std::string("TWO")});
  }
  const std::string alias = Tables();
  std::optional<ServerCopyOfData> other;
  std::string otherAlias = "other";
  if (GetParam() == Backend::Server) otherAlias = other.emplace(server, "other").alias;
  // Its columns' spellings are its own where another table spells a column otherwise.
  CreateTable(otherAlias, "agent", {Field("cltnum", FT::Long)}, {}, false);
  Query q(alias);
  q.SQL.Add("SELECT p.code, c.ClientCode FROM pen p, \":" + otherAlias + ":client.db\" c");
  q.SQL.Add("WHERE p.grp = c.CltNum AND c.ClientCode <> :skip ORDER BY p.code");
  q.ParamByName("skip").SetAsString("none");
  q.Open();
  std::vector<std::string> rows;
  for (q.First(); !q.Eof(); q.Next()) rows.push_back(q.Fields[0].AsString() + "/" + q.Fields[1].AsString());
  EXPECT_EQ(rows, (std::vector<std::string>{"AB/ONE", "Ba/TWO", "b/TWO", "c/ONE"}));
  q.Close();
  Query sub(alias);
  sub.SQL.Add("SELECT count(*) FROM pen WHERE grp IN (SELECT CltNum FROM \":" + otherAlias +
              ":client.db\" WHERE ClientCode = :c)");
  sub.ParamByName("c").SetAsString("TWO");
  sub.Open();
  EXPECT_EQ(sub.Fields[0].AsInteger(), 2);
  sub.Close();
  Query quoted(alias);
  quoted.SQL.Add("SELECT count(*) FROM \"pen\" WHERE grp = 1");
  quoted.Open();
  EXPECT_EQ(quoted.Fields[0].AsInteger(), 2);
  quoted.Close();
  // By its path: on a server, the folder of the server alias is its tables' (they are not in it).
  if (other) ModifyAlias({otherAlias, "POSTGRESQL", otherFolder, server});
  Query byPath(alias);
  byPath.SQL.Add("SELECT ClientCode FROM \"" + otherFolder + "/client.db\" WHERE CltNum = 2");
  byPath.Open();
  EXPECT_EQ(byPath.Fields[0].AsString(), "TWO");
  Table t(alias, otherFolder + "/client");
  t.Open();
  EXPECT_EQ(t.RecordCount(), 2);
  if (other) {
    // Not the folder's own file: a row added on the server is there.
    t.AppendRecord({int64_t(3), std::string("THREE")});
    Table inFolder("other", "client");
    inFolder.Open();
    EXPECT_EQ(inFolder.RecordCount(), 2);
  }
}

// A server's or a folder's tables copied to a folder: rows, keys, order, counter and all.
TEST_P(BackendTest, TablesCopiedToAFolderAreTheSame) {
  const std::string alias = Tables();
  const std::string to = (home.path() / "copy").string();
  std::filesystem::create_directories(to);
  CopyTables(alias, {"pen"}, to);
  AddAlias({"copied", "STANDARD", to, ""});
  Table t("copied", "pen");
  t.SetIndexName("ByCode");
  t.Open();
  EXPECT_EQ(Ids(t), (std::vector<int64_t>{2, 3, 1, 5, 4}));
  EXPECT_EQ(LastAutoIncValue("copied", "pen"), 5);
  t.AppendRecord({Null, int64_t(4), std::string("new"), Null});
  EXPECT_EQ(t.FieldByName("id").AsInteger(), 6);
  EXPECT_GT(TableChangeStamp("copied", "pen"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, BackendTest, testing::Values(Backend::Folder, Backend::Server),
                         [](const auto& info) { return info.param == Backend::Folder ? "Folder" : "Server"; });

// Server only: another program's connection, and what the engine refuses there rather than get wrong.
class ServerOnlyTest : public BackendTest {};

TEST_P(ServerOnlyTest, AnotherConnectionsChangeIsARecordChangedError) {
  const std::string alias = Tables();
  Table t(alias, "pen");
  t.Open();
  ASSERT_TRUE(t.Locate("id", {int64_t(3)}));
  t.Edit();
  t.FieldByName("code").SetAsString("mine");
  detail::ServerSession other(server);
  other.Exec("UPDATE " + detail::QuoteServerIdent(schema) + ".pen SET val = 4 WHERE _px_key = 3");
  EXPECT_EQ(Code([&] { t.Post(); }), errRecordChanged);
}

TEST_P(ServerOnlyTest, TablesInUseAreSeenByOtherConnectionsUntilClosed) {
  const std::string alias = Tables();
  detail::ServerSession other(server);
  const int64_t key = detail::RecordLockKey(schema, "pen", "\x01in use");
  {
    Table t(alias, "pen");
    t.Open();
    EXPECT_TRUE(TableInUse(alias, "pen"));
    EXPECT_FALSE(ExclusiveUse(alias, "pen").Held());
    EXPECT_FALSE(other.TryLock(key));
    EXPECT_TRUE(other.TryLockShared(key));  // another reader
    other.UnlockShared(key);
  }
  EXPECT_FALSE(TableInUse(alias, "pen"));
  ASSERT_TRUE(other.TryLock(key));  // another program's exclusive use
  EXPECT_TRUE(TableInUse(alias, "pen"));
  Table ex(alias, "pen");
  ex.Exclusive = true;
  EXPECT_EQ(Code([&] { ex.Open(); }), errTableBusy);
  other.Unlock(key);
  ex.Open();
  EXPECT_FALSE(other.TryLockShared(key));
  ex.Close();
  EXPECT_TRUE(other.TryLockShared(key));
}

// Tables opened together ask for their in-use marks in one go: each open holds its own, a mark refused
// is waited for as a single open waits, and closing the tables frees every mark.
TEST_P(ServerOnlyTest, TablesOpenedTogetherHoldTheirMarksAsSingleOpensDo) {
  CreateTable("pxwdata", "log", {Field("n", FT::AutoInc)}, {Primary("n")}, false);
  const std::string alias = Tables();
  detail::ServerSession other(server);
  auto key = [&](const char* table) { return detail::RecordLockKey(schema, table, "\x01in use"); };
  ASSERT_TRUE(other.TryLock(key("log")));  // another program's exclusive use, for a moment
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Unlock(key("log"));
  });
  {
    Table pen(alias, "pen"), log(alias, "log"), again(alias, "pen");
    Table::OpenAll({&pen, &log, &again});
    release.join();
    EXPECT_TRUE(pen.Active() && log.Active() && again.Active());
    for (const char* t : {"pen", "log"}) EXPECT_FALSE(other.TryLock(key(t))) << t;
    pen.Close();
    EXPECT_FALSE(other.TryLock(key("pen"))) << "another dataset still has it open";
  }
  // A reader's mark goes without waiting for the reply; this program's next look follows it.
  for (const char* t : {"pen", "log"}) {
    EXPECT_FALSE(TableInUse(alias, t)) << t;
    EXPECT_TRUE(other.TryLock(key(t))) << t;
    other.Unlock(key(t));
  }
}

// Marks taken ahead are held until they go, and an open made meanwhile keeps its table's; a table used
// exclusively elsewhere, or not there, gets none, and its open meets that as a single open does.
TEST_P(ServerOnlyTest, MarksTakenAheadAreHeldUntilTheyGoAndOpensKeepTheirOwn) {
  CreateTable("pxwdata", "log", {Field("n", FT::AutoInc)}, {Primary("n")}, false);
  const std::string alias = Tables();
  detail::ServerSession other(server);
  auto key = [&](const char* table) { return detail::RecordLockKey(schema, table, "\x01in use"); };
  auto heldHere = [&](const char* table) {
    TableInUse(alias, table);  // orders the look after this program's pipelined unlocks
    if (!other.TryLock(key(table))) return true;
    other.Unlock(key(table));
    return false;
  };
  ASSERT_TRUE(other.TryLock(key("log")));
  std::unique_ptr<TableAppender> pen;
  {
    UsesAhead ahead(alias, {"pen", "log", "nosuch"});
    other.Unlock(key("log"));
    EXPECT_TRUE(heldHere("pen"));
    EXPECT_FALSE(heldHere("log")) << "refused ahead, so not held";
    pen = std::make_unique<TableAppender>(alias, "pen");
    EXPECT_EQ(Code([&] { TableAppender(alias, "nosuch"); }), errNoSuchTable);
  }
  EXPECT_TRUE(heldHere("pen")) << "the appender holds its own";
  pen.reset();
  EXPECT_FALSE(heldHere("pen"));
  {
    UsesAhead alone(alias, {"pen"});
    EXPECT_TRUE(heldHere("pen"));
  }
  EXPECT_FALSE(heldHere("pen"));
}

// A deferred batch's write lock on a server is the schema's advisory lock: a commit that cannot have
// it in time stores nothing and says so, naming the server; once it is free the rows go in.
TEST_P(ServerOnlyTest, ADeferredBatchWaitsForTheBatchLock) {
  const std::string alias = Tables();
  detail::ServerSession other(server);
  const int64_t key = detail::RecordLockKey(schema, "", "\x01write");
  ASSERT_TRUE(other.TryLock(key));
  auto appendOne = [&] {
    BatchScope batch(alias, WriteLock::WhenWritten, 300);
    TableAppender a(alias, "pen");
    a.SetValue(a.FieldIndex("grp"), int64_t(9));
    a.SetValue(a.FieldIndex("code"), std::string("held"));
    a.Append();
    batch.Commit();
  };
  try {
    appendOne();
    ADD_FAILURE() << "stored without the lock";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), errTableBusy);
    EXPECT_NE(std::string(e.what()).find(server), std::string::npos) << e.what();
  }
  EXPECT_EQ(other.Exec("SELECT count(*) FROM " + schema + ".pen").rows[0][0], Variant(int64_t(5)));
  other.Unlock(key);
  appendOne();
  EXPECT_EQ(other.Exec("SELECT count(*) FROM " + schema + ".pen").rows[0][0], Variant(int64_t(6)));
}

// A program's schemas on one server share its session there: each statement reads its own schema's
// tables, a failed one between them changes nothing of that, and one schema's open transaction holds
// none of another's changes.
TEST_P(ServerOnlyTest, SchemasOfOneServerKeepTheirTablesAndTransactionsApart) {
  const std::string a = Tables();
  ServerCopyOfData second(server, "pxwdata", "b");
  const std::string b = second.alias;
  detail::ServerSession other(server);
  other.ExecScript("DELETE FROM " + detail::QuoteServerIdent(b) + ".pen WHERE _px_key = 5; CREATE TABLE " +
                   detail::QuoteServerIdent(b) + ".onlyb (n bigint)");
  auto count = [](const std::string& alias, const std::string& table) {
    Query q(alias);
    q.SQL.SetText("select count(*) from " + table);
    q.Open();
    return q.Fields[0].AsInteger();
  };
  const struct {
    std::string alias, table;
    int64_t rows;  // -1: the table is not there
  } reads[] = {{a, "pen", 5}, {b, "pen", 4},   {a, "onlyb", -1}, {b, "pen", 4},
               {a, "pen", 5}, {b, "onlyb", 0}, {a, "pen", 5}};
  for (const auto& r : reads) {
    SCOPED_TRACE(r.alias + "." + r.table);
    if (r.rows < 0)
      EXPECT_NE(Code([&] { count(r.alias, r.table); }), 0);
    else
      EXPECT_EQ(count(r.alias, r.table), r.rows);
  }
  auto code = [&](const std::string& schema) {
    return other.Exec("SELECT code FROM " + detail::QuoteServerIdent(schema) + ".pen WHERE _px_key = 1")
        .rows.at(0)
        .at(0);
  };
  auto edit = [](Table& t, const char* to) {
    ASSERT_TRUE(t.Locate("id", {int64_t(1)}));
    t.Edit();
    t.FieldByName("code").SetAsString(to);
    t.Post();
  };
  Table ta(a, "pen"), tb(b, "pen");
  ta.Open();
  tb.Open();
  {
    BatchScope batch(a);
    edit(ta, "a1");
    edit(tb, "b1");
    EXPECT_EQ(code(b), Variant(std::string("b1")));  // stored at once
    EXPECT_EQ(code(a), Variant(std::string("b")));   // not before the batch commits
    EXPECT_EQ(count(b, "pen"), 4);
    batch.Rollback();
  }
  EXPECT_EQ(code(a), Variant(std::string("b")));
  EXPECT_EQ(code(b), Variant(std::string("b1")));
  edit(ta, "a2");
  edit(tb, "b2");
  EXPECT_EQ(code(a), Variant(std::string("a2")));
  EXPECT_EQ(code(b), Variant(std::string("b2")));
}

// A lock freed while a failed transaction on the session it was taken on is not yet undone, be it
// another schema's or its own schema's, is free for another program as soon as that transaction is.
TEST_P(ServerOnlyTest, LocksFreedDuringAFailedTransactionAreFreeOnceItIsUndone) {
  const std::string a = Tables();
  ServerCopyOfData second(server, "pxwdata", "b");
  const std::string b = second.alias;
  detail::ServerSession other(server);
  std::unique_ptr<Table> t;
  auto use = [&](const std::string& alias, bool exclusive) {
    return [&t, alias, exclusive] {
      t = std::make_unique<Table>(alias, "pen");
      t->Exclusive = exclusive;
      t->Open();
    };
  };
  auto row = [](const std::string& alias, bool take) {
    return [alias, take] { ASSERT_TRUE(take ? TryLockRecord(alias, "pen", "r1") : UnlockRecord(alias, "pen", "r1")); };
  };
  auto close = [&t] { t.reset(); };
  const int64_t rowKey = detail::RecordLockKey(b, "pen", "r1"), inUse = detail::RecordLockKey(b, "pen", "\x01in use");
  const struct {
    const char* what;
    std::function<void()> take, free;
    int64_t key;
  } cases[] = {
      {"another schema's reader", use(b, false), close, inUse},
      {"another schema's sole user", use(b, true), close, inUse},
      {"another schema's row", row(b, true), row(b, false), rowKey},
      {"its own schema's reader", use(a, false), close, detail::RecordLockKey(a, "pen", "\x01in use")},
      {"its own schema's row", row(a, true), row(a, false), detail::RecordLockKey(a, "pen", "r1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.take();
    {
      BatchScope batch(a);
      // A statement of the engine's own that fails, which no savepoint of its own undoes.
      detail::ServerSession& session = detail::Connection::ForAlias(a).Session();
      EXPECT_NE(Code([&] { session.ExecScript("SELECT * FROM nosuch"); }), 0);
      EXPECT_TRUE(session.InFailedTransaction());
      c.free();
      batch.Rollback();
    }
    const bool freed = other.TryLock(c.key);
    EXPECT_TRUE(freed);
    if (freed) other.Unlock(c.key);
  }
}

TEST_P(ServerOnlyTest, TablesOutOfItsReachAreRefusedNamingTheServer) {
  const std::string alias = Tables();
  const struct {
    const char* what;
    std::function<void()> f;
  } cases[] = {
      {"a folder's tables in local SQL",
       [&] {
         AddFolder("inafolder");
         CreateTable("inafolder", "t", {Field("n", FT::Long)}, {}, false);
         Query q(alias);
         q.SQL.Add("SELECT * FROM \":inafolder:t.db\"");
         q.Open();
       }},
      {"another server's tables in local SQL",
       [&] {
         // The same cluster under another name: another server as far as the aliases tell.
         AddAlias({"elsewhere", "POSTGRESQL", "", server + "&application_name=other"});
         Query q(alias);
         q.SQL.Add("SELECT * FROM \":elsewhere:pen.db\"");
         q.Open();
       }},
      {"a path in local SQL",
       [&] {
         Query q(alias);
         q.SQL.Add("SELECT * FROM \"" + data + "/pen.db\"");
         q.Open();
       }},
      {"a copy into the folder of a server alias",
       [&] {
         AddAlias({"kept", "POSTGRESQL", data, server});
         CopyTables(alias, {"pen"}, data);
       }},
  };
  for (const auto& c : cases) {
    try {
      c.f();
      ADD_FAILURE() << c.what << " was done";
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find(server), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// A folder's local SQL cannot reach a server's tables: said, naming the server, never read from the
// alias's local folder.
TEST_P(ServerOnlyTest, AFoldersLocalSqlNamingAServersTablesIsRefused) {
  const std::string alias = Tables();
  Query q("pxwdata");
  q.SQL.Add("SELECT * FROM \":" + alias + ":pen.db\"");
  try {
    q.Open();
    ADD_FAILURE() << "read";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find(server), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Server, ServerOnlyTest, testing::Values(Backend::Server),
                         [](const auto&) { return "Server"; });

}  // namespace
