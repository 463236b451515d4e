/*
 * Creates report tables from request lists, writes rows to them and reads both structure and
 * contents back through the database layer. A list's items point at values owned by the test;
 * Create keeps, restructures or rebuilds the table to suit the items, and Write then adds a row
 * from whatever those values hold at that moment. Create has to succeed before Write, and a
 * dataset still open on a table blocks its restructuring. Message boxes that a call will raise are
 * announced beforehand with Expect and their texts compared afterwards.
 */
#include "model/outputs/report_tables.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

#include "platform/db/appender.h"
#include "platform/db/engine.h"
#include "tests/model/outputs/output_fixture.h"

namespace {

using namespace outputs_test;
using db::FieldType;
using sidra::TRequestItem;
using sidra::TRequestList;

// Values the items of a test list point at.
struct Values {
  // Items hold the addresses of these members, so changing a member between two writes changes
  // what the next row stores.
  double real = 12.345;
  int32_t whole = 42;
  std::string text = "GROWER";
  bool logical = true;
  uint8_t byte = 7;
  char letter = 'y';
  int16_t small = -3;
};

// Indices become part of the field name: lwt with index1 1 gives lwt_1, aadiet with 2 and 18 gives
// aadiet_2_18, and a zero index adds nothing.
TRequestItem Item(const char* name, int type, void* address, int size = 0, int index1 = 0, int index2 = 0) {
  TRequestItem i;
  i.name = name;
  i.datatype = int8_t(type);
  i.address = address;
  // A size of 0 means the memory size of the data type. Text items pass their own size, which
  // becomes the width of the alpha field.
  i.size = int16_t(size ? size : sidra::AddressTable::getmemsize(type));
  i.index1 = uint8_t(index1);
  i.index2 = uint8_t(index2);
  i.decimals = 2;
  return i;
}

class ReportTablesTest : public OutputTest {
protected:
  // A list over v's members, one item of each data type.
  std::unique_ptr<TRequestList> List(const std::string& table) { return List(table, {}, true); }
  // Picks items by full field name, so "lwt_1" matches and "lwt" does not. The result follows the
  // order of the array below, not that of only, and a name that matches nothing is dropped
  // silently.
  std::unique_ptr<TRequestList> List(const std::string& table, std::vector<std::string> only, bool all = false) {
    auto l = std::make_unique<TRequestList>();
    l->tablename = table;
    // With this basis the list's last basis value comes from the age array passed to
    // outputtotable; with "kg" it comes from the live weights.
    l->basis = "days";
    const TRequestItem items[] = {Item("lwt", sidra::mvReal, &v.real, 0, 1),
                                  Item("aged", sidra::mvInteger, &v.whole, 0, 2),
                                  Item("fdcode", sidra::mvText, &v.text, 15),
                                  Item("bsaltd", sidra::mvBoolean, &v.logical),
                                  Item("grpflg", sidra::mvByte, &v.byte),
                                  Item("sc", sidra::mvChar, &v.letter),
                                  Item("aadiet", sidra::mvSmallInt, &v.small, 0, 2, 18)};
    for (const auto& i : items)
      if (all || std::find(only.begin(), only.end(), i.FieldName()) != only.end()) l->items.push_back(i);
    return l;
  }
  // The next n message boxes are answered OK.
  void Expect(int n = 1) {
    // Has to run before the call that raises the boxes, once for each box.
    for (int i = 0; i < n; ++i) dialogs_.ExpectMessage();
  }
  bool Create(TRequestList& l) { return sidra::CreateTable(l, &fieldForm, &wait, "pxwreports"); }
  void Write(TRequestList& l, int16_t day) {
    // The literal 1 is the index at which the live weight and age arrays are read for the basis
    // value.
    sidra::outputtotable(l, day, mv->allp6p, mv->simnum, 1, mv->lwt, mv->aged);
  }
  // An existing table with the given fields after the predefined ones, holding one row.
  void MakeTable(const std::string& name, db::FieldDefs items) {
    // The same three leading fields, in the same order, that Create puts in front of the items.
    // Without them a table is always rebuilt, so the item comparison would not be tested.
    db::FieldDefs defs{{"simnum", FieldType::Long, 0, false},
                       {"rrnday", FieldType::Long, 0, false},
                       {"recnum", FieldType::AutoInc, 0, false}};
    defs.insert(defs.end(), items.begin(), items.end());
    db::CreateTable("pxwreports", name, defs, {db::Primary("simnum;rrnday;recnum")}, true);
    // A local dataset, closed when the function returns. Left open, it would block the
    // restructuring that the tests do next.
    db::Table t("pxwreports", name);
    t.Open();
    // The 5 in rrnday marks this row, so a test can tell that the old row itself survived a
    // restructure.
    t.AppendRecord({int64_t(1), int64_t(5)});
  }

  Values v;
};

TEST_F(ReportTablesTest, AMissingTableIsCreatedWithThePredefinedFieldsFirstAndOneFieldPerItem) {
  auto l = List("g1");
  ASSERT_TRUE(Create(*l));
  EXPECT_EQ(wait.shown,
            std::vector<std::string>{"Creating new Porvex report table g1.db due to changes in Porvex Setup..."});
  EXPECT_TRUE(Texts().empty());

  // Gives the field type for each data type: a byte becomes a Bytes field of size 1, a char an
  // Alpha of size 1 and a small integer a Short.
  const db::FieldDefs want{{"simnum", FieldType::Long, 0, false},    {"rrnday", FieldType::Long, 0, false},
                           {"recnum", FieldType::AutoInc, 0, false}, {"lwt_1", FieldType::Number, 0, false},
                           {"aged_2", FieldType::Long, 0, false},    {"fdcode", FieldType::Alpha, 15, false},
                           {"bsaltd", FieldType::Logical, 0, false}, {"grpflg", FieldType::Bytes, 1, false},
                           {"sc", FieldType::Alpha, 1, false},       {"aadiet_2_18", FieldType::Short, 0, false}};
  const db::FieldDefs got = db::ReadFieldDefs("pxwreports", "g1");
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].type, want[i].type) << want[i].name;
    EXPECT_EQ(got[i].size, want[i].size) << want[i].name;
  }
  const db::IndexDefs ix = db::ReadIndexDefs("pxwreports", "g1");
  ASSERT_EQ(ix.size(), 1u);
  EXPECT_EQ(ix[0].fields, "simnum;rrnday;recnum");
  EXPECT_NE(ix[0].options & db::ixPrimary, 0u);
}

TEST_F(ReportTablesTest, AnExistingTableIsKeptRestructuredOrRecreatedByWhereItFirstDiffers) {
  const db::FieldDef lwt{"lwt_1", FieldType::Number, 0, false}, aged{"aged_2", FieldType::Long, 0, false},
      fdcode{"fdcode", FieldType::Alpha, 15, false}, extra{"old", FieldType::Number, 0, false};
  struct Case {
    const char* what;
    db::FieldDefs existing;
    std::vector<std::string> items;
    // Action 0 keeps the table, 1 restructures it with its rows, and 2 rebuilds it empty. matched
    // is the zero-based position of the last field that agrees: with three predefined fields and
    // two matching items it is 4, and with no matching item it is 2, which goes with a rebuild.
    int action, matched;
    std::vector<std::string> fieldsAfter;
    bool rowKept;
  };
  const Case cases[] = {
      {"all match", {lwt, aged}, {"lwt_1", "aged_2"}, 0, 4, {"lwt_1", "aged_2"}, true},
      {"extra fields after all requested ones stay",
       {lwt, aged, extra},
       {"lwt_1", "aged_2"},
       0,
       4,
       {"lwt_1", "aged_2", "old"},
       true},
      {"the first item differs", {aged, lwt}, {"lwt_1", "aged_2"}, 2, 2, {"lwt_1", "aged_2"}, false},
      {"a later item differs", {lwt, extra}, {"lwt_1", "aged_2", "fdcode"}, 1, 3, {"lwt_1", "aged_2", "fdcode"}, true},
      {"a new item at the end", {lwt}, {"lwt_1", "aged_2"}, 1, 3, {"lwt_1", "aged_2"}, true},
      {"an alpha size change",
       {lwt, {"fdcode", FieldType::Alpha, 20, false}},
       {"lwt_1", "fdcode"},
       1,
       3,
       {"lwt_1", "fdcode"},
       true},
      {"a type change",
       {lwt, {"aged_2", FieldType::Short, 0, false}},
       {"lwt_1", "aged_2"},
       1,
       3,
       {"lwt_1", "aged_2"},
       true},
      {"no items", {lwt}, {}, 2, 2, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeTable("g10", c.existing);
    auto l = List("g10", c.items);
    // Asked before Create, which alters the table and with it the answer.
    const sidra::TStructureMatch m = sidra::fstructurematches(*l, "pxwreports");
    EXPECT_EQ(m.action, c.action);
    EXPECT_EQ(m.matched, c.matched);
    ASSERT_TRUE(Create(*l));
    std::vector<std::string> after = FieldNames("g10");
    // Skips the three predefined fields, leaving those that come from the items or were there
    // before.
    EXPECT_EQ(std::vector<std::string>(after.begin() + 3, after.end()), c.fieldsAfter);
    EXPECT_EQ(RowCount("g10"), c.rowKept ? 1 : 0);
    if (c.rowKept) {
      db::Table t("pxwreports", "g10");
      t.Open();
      EXPECT_EQ(t.FieldByName("rrnday").AsInteger(), 5);
    }
    const db::FieldDefs defs = db::ReadFieldDefs("pxwreports", "g10");
    for (const auto& d : defs) {
      if (d.name == "fdcode") {
        // Covers both the column narrowed from 20 to 15 and the one newly added by a restructure.
        EXPECT_EQ(d.size, 15);
      }
    }
  }
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
}

TEST_F(ReportTablesTest, ATableWithoutThePredefinedFieldsIsRecreated) {
  // lwt_1 is present with the right type, but simnum and recnum are missing, so the comparison
  // fails before it gets to the items.
  db::CreateTable("pxwreports", "g9", {{"rrnday", FieldType::Long, 0, false}, {"lwt_1", FieldType::Number, 0, false}},
                  {}, true);
  auto l = List("g9", {"lwt_1"});
  EXPECT_EQ(sidra::fstructurematches(*l, "pxwreports").action, 2);
  ASSERT_TRUE(Create(*l));
  EXPECT_EQ(FieldNames("g9"), (std::vector<std::string>{"simnum", "rrnday", "recnum", "lwt_1"}));
}

TEST_F(ReportTablesTest, ARestructureWithoutExclusiveAccessFailsAndLeavesTheTable) {
  MakeTable("g2", {{"lwt_1", FieldType::Number, 0, false}});
  // Another program holds the folder's write lock; the user stops our wait for it once it shows.
  auto held = std::make_unique<WriteLockHeldByAnother>(reports_);

  auto l = List("g2", {"lwt_1", "aged_2"});
  Expect();
  EXPECT_FALSE(Create(*l));
  EXPECT_EQ(Texts(), std::vector<std::string>{" CreateTable : Need to restructure table and cant obtain exclusive "
                                              "access, please close any windows which access the table g2.db and try "
                                              "again"});
  // A failed Create leaves the list without a table.
  EXPECT_EQ(l->table, nullptr);

  held.reset();
  EXPECT_EQ(FieldNames("g2"), (std::vector<std::string>{"simnum", "rrnday", "recnum", "lwt_1"}));
  EXPECT_EQ(RowCount("g2"), 1);
}

// A restructure waits for no one: while another dataset has the table open, the run is told to close
// it, and the table and its rows stay as they were.
TEST_F(ReportTablesTest, ARestructureWhileTheTableIsOpenFailsAndLeavesTheTable) {
  MakeTable("g3", {{"lwt_1", FieldType::Number, 0, false}});
  // Held by pointer so that the test can close the dataset halfway through. The name with .db
  // refers to the same table as the name without it.
  auto reader = std::make_unique<db::Table>("pxwreports", "g3.db");
  reader->Open();
  auto l = List("g3", {"lwt_1", "aged_2"});
  Expect();
  EXPECT_FALSE(Create(*l));
  EXPECT_EQ(Texts(), std::vector<std::string>{" CreateTable : Need to restructure table and cant obtain exclusive "
                                              "access, please close any windows which access the table g3.db and try "
                                              "again"});
  EXPECT_FALSE(sidra::checkexclusive("pxwreports", "g3.db"));
  reader.reset();
  EXPECT_EQ(FieldNames("g3"), (std::vector<std::string>{"simnum", "rrnday", "recnum", "lwt_1"}));
  EXPECT_EQ(RowCount("g3"), 1);
  // The same list succeeds once the reader is gone, and the existing row is carried over into the
  // new structure.
  EXPECT_TRUE(Create(*l));
  EXPECT_EQ(FieldNames("g3"), (std::vector<std::string>{"simnum", "rrnday", "recnum", "lwt_1", "aged_2"}));
  EXPECT_EQ(RowCount("g3"), 1);
}

TEST_F(ReportTablesTest, TableNamesThatAreNotIdentifiersAreRefused) {
  // A relative path, an absolute path, a space, a semicolon, an empty name, and 21 letters, one
  // more than the limit.
  for (const char* name : {"../g1", "/tmp/g1", "g 1", "g1;drop", "", "abcdefghijklmnopqrstu"}) {
    SCOPED_TRACE(name);
    auto l = List(name, {"lwt_1"});
    Expect();
    EXPECT_FALSE(Create(*l));
  }
  EXPECT_EQ(Texts().size(), 6u);
  EXPECT_EQ(Texts()[0],
            "CreateTable : the report table name ../g1 is not a valid table name (letters, digits and _ "
            "only, at most 20), please correct it in Porvex Setup");
  // The refused path must not have been cut down to its last part and created as g1.
  EXPECT_FALSE(db::TableExists("pxwreports", "g1"));
  EXPECT_TRUE(sidra::IsReportIdentifier("g2buyer1"));
  // The check looks at characters and length, so an SQL keyword passes.
  EXPECT_TRUE(sidra::IsReportIdentifier("select"));
}

TEST_F(ReportTablesTest, AFieldRequestedTwiceIsDefinedOnce) {
  auto l = List("g3", {"lwt_1"});
  // A copy of the first item yields the same field name. The second one is skipped with a message
  // and the table is still created.
  l->items.push_back(l->items[0]);
  Expect();
  ASSERT_TRUE(Create(*l));
  EXPECT_EQ(FieldNames("g3"), (std::vector<std::string>{"simnum", "rrnday", "recnum", "lwt_1"}));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Basic error trap :  Field # 1 lwt_1 requested more than once or already "
                                              "in table g3 : ignoring "});

  // In a restructure in part the same, once the first list has let its table go.
  l->table.reset();
  // g3 now holds lwt_1, so adding aged_2 takes the restructuring path, which words its message
  // about the duplicate differently.
  auto r = List("g3", {"lwt_1", "aged_2"});
  r->items.push_back(r->items[0]);
  Expect();
  ASSERT_TRUE(Create(*r));
  EXPECT_EQ(FieldNames("g3"), (std::vector<std::string>{"simnum", "rrnday", "recnum", "lwt_1", "aged_2"}));
  EXPECT_EQ(Texts().back(), "Basic error trap :  field  lwt_1 requested more than once or already in g3 : ignoring ");
}

TEST_F(ReportTablesTest, LiveWeightIndexOfTheBreederAndDietaryRequirementTables) {
  struct Case {
    const char* table;
    const char* reportType;
    std::vector<std::string> items;
    const char* index;    // fields of byliveweight; null for none
    const char* message;  // null for none
  };
  // The index runs from simnum to rrnday with the weight field in between, preceded by parity for
  // BR and bzero. The Piglet feed case is keyed on lwt_2. Where a needed field is missing, bm and
  // g15 get a message and no index, yet Create still succeeds. The Dayofmating case has both
  // fields and gets neither index nor message, so the report type counts as well as the table
  // name.
  const Case cases[] = {
      {"BR", "Sow", {"parity", "lwt_1"}, "simnum;parity;lwt_1;rrnday", nullptr},
      {"bzero", "Piglet feed", {"parity", "lwt_2"}, "simnum;parity;lwt_2;rrnday", nullptr},
      {"bm", "Lactation", {"lwt_1"}, nullptr, "sidra1 preparebase table bm omitting lwt index : ok ? "},
      {"bm", "Dayofmating", {"parity", "lwt_1"}, nullptr, nullptr},
      {"g6", "Standard", {"lwt_1"}, "simnum;lwt_1;rrnday", nullptr},
      {"g15",
       "Standard",
       {"parity"},
       nullptr,
       "sidra1 preparebase : Dietary requirements report, table g15, requires the field lwt_1 not requested, "
       "please go to setup, select this report and ensure that lwt_1 is chosen as a field"},
      {"g1", "Standard", {"lwt_1"}, nullptr, nullptr},
  };
  int32_t parity = 2;
  double lwt = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.reportType);
    // Texts pile up over the whole loop, so each case is judged by how many it adds.
    const size_t before = Texts().size();
    TRequestList l;
    l.tablename = c.table;
    l.reporttype = c.reportType;
    for (const auto& f : c.items) {
      if (f == "parity")
        l.items.push_back(Item("parity", sidra::mvInteger, &parity));
      else
        l.items.push_back(Item("lwt", sidra::mvReal, &lwt, 0, f == "lwt_1" ? 1 : 2));
    }
    if (c.message) Expect();
    ASSERT_TRUE(Create(l));
    std::string found;
    for (const auto& ix : db::ReadIndexDefs("pxwreports", c.table))
      if (ix.name == "byliveweight") found = ix.fields;
    // found stays empty when the table has no index called byliveweight.
    EXPECT_EQ(found, c.index ? c.index : "");
    const auto texts = Texts();
    if (c.message) {
      ASSERT_EQ(texts.size(), before + 1);
      EXPECT_EQ(texts.back(), c.message);
    } else {
      EXPECT_EQ(texts.size(), before);
    }
  }
}

TEST_F(ReportTablesTest, ARowHoldsTheRunsKeysAndEachItemsValueRealsWithTheirDecimals) {
  auto l = List("g4");
  l->items[0].factor = 2;  // lwt_1 in user units
  ASSERT_TRUE(Create(*l));
  // Write passes index 1, so this age is the basis value expected below.
  mv->aged[1] = 30;
  Write(*l, 3);
  v.real = 1.4999;
  // With no decimals 1.4999 is stored as 1.
  l->items[0].decimals = 0;
  l->items[0].factor = 1;
  // The field is 15 wide, so the row keeps "A TEXT LONGER T". The cut raises no message.
  v.text = "A TEXT LONGER THAN ITS FIELD";
  Write(*l, 4);
  EXPECT_EQ(l->lastoutputday, 4);
  EXPECT_EQ(l->lastbasisvalue, 30.0);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];

  db::Table t("pxwreports", "g4");
  t.Open();
  ASSERT_EQ(t.RecordCount(), 2);
  // Days 3 and 4 come back in the order written, with recnum counting up from 1.
  t.First();
  EXPECT_EQ(t.FieldByName("simnum").AsInteger(), 7);
  EXPECT_EQ(t.FieldByName("rrnday").AsInteger(), 3);
  EXPECT_EQ(t.FieldByName("recnum").AsInteger(), 1);
  EXPECT_EQ(t.FieldByName("lwt_1").AsFloat(), 24.69);  // 12.345 x 2 with 2 decimals
  EXPECT_EQ(t.FieldByName("aged_2").AsInteger(), 42);
  EXPECT_EQ(t.FieldByName("fdcode").AsString(), "GROWER");
  EXPECT_TRUE(t.FieldByName("bsaltd").AsBoolean());
  // A Bytes field reads back as the raw byte 7, not as the digit.
  EXPECT_EQ(t.FieldByName("grpflg").AsString(), std::string(1, '\x07'));
  EXPECT_EQ(t.FieldByName("sc").AsString(), "y");
  EXPECT_EQ(t.FieldByName("aadiet_2_18").AsInteger(), -3);
  t.Next();
  EXPECT_EQ(t.FieldByName("recnum").AsInteger(), 2);
  EXPECT_EQ(t.FieldByName("lwt_1").AsFloat(), 1.0);
  EXPECT_EQ(t.FieldByName("fdcode").AsString(), "A TEXT LONGER T");
}

TEST_F(ReportTablesTest, RealTextIsRoundedToTheDecimalsWhateverTheLocale) {
  const struct {
    double value;
    int decimals;
    // Halves round away from zero, so 12.5 gives 13 where rounding to even would give 12. A small
    // negative value becomes 0, and asking for 20 decimals leaves 2.5 as it is.
    double stored;
  } cases[] = {{12.345, 2, 12.35}, {12.5, 0, 13}, {-0.004, 2, 0}, {1.0 / 3, 13, 0.3333333333333}, {2.5, 20, 2.5}};
  auto l = List("g5", {"lwt_1"});
  ASSERT_TRUE(Create(*l));
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where present, a decimal comma; the text must not follow it
  for (const auto& c : cases) {
    v.real = c.value;
    l->items[0].decimals = uint8_t(c.decimals);
    // Every row has the same run and day, so recnum alone keeps them apart and in the order of the
    // cases, which the reading loop relies on.
    Write(*l, 1);
  }
  // The locale belongs to the whole process, so it is put back before the table is read and before
  // other tests run.
  std::setlocale(LC_NUMERIC, "C");
  db::Table t("pxwreports", "g5");
  t.Open();
  t.First();
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(t.FieldByName("lwt_1").AsFloat(), c.stored) << c.value;
    t.Next();
  }
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
}

TEST_F(ReportTablesTest, TheBasisValueIsTheLiveWeightForAKgBasisAndAFailedRowChangesNothing) {
  auto l = List("g8", {"lwt_1"});
  l->basis = "kg";
  ASSERT_TRUE(Create(*l));
  mv->lwt[2] = 9.5;
  // Index 2 selects lwt[2], so the basis value must be 9.5.
  sidra::outputtotable(*l, 12, 'G', 7, 2, mv->lwt, mv->aged);
  EXPECT_EQ(l->lastbasisvalue, 9.5);
  EXPECT_EQ(l->lastoutputday, 12);

  l->items[0].address = nullptr;  // value() reports it
  // Together with the missing address this gives two separate errors, one from reading the value
  // and one from writing the row, hence two expected boxes.
  db::DeleteTable("pxwreports", "g8");
  Expect(2);
  sidra::outputtotable(*l, 13, 'G', 7, 1, mv->lwt, mv->aged);
  // Still 12, not 13: the day is not advanced when the row fails.
  EXPECT_EQ(l->lastoutputday, 12);
  ASSERT_GE(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], "TRequestItem.value :  not assigned");
  // Searching backwards from position 0 can match at the start alone, so this tests the prefix and
  // leaves the database's own wording open.
  EXPECT_EQ(Texts().back().rfind("PreparBase.outputtotable : Error : ", 0), 0u) << Texts().back();
}

TEST_F(ReportTablesTest, TheFactorTableTakesParitySixForASow) {
  int32_t parity = 3;
  TRequestList l;
  l.tablename = "Factor";
  l.items.push_back(Item("parity", sidra::mvInteger, &parity));
  // A matching table keeps its rows when created again, so one left over would put old rows ahead
  // of the two written here.
  db::DeleteTable("pxwreports", "factor");
  ASSERT_TRUE(Create(l));
  // The item points at 3, but 'S' makes the stored parity 6. The 'G' row that follows stores 3, so
  // the variable itself was not changed.
  sidra::outputtotable(l, 1, 'S', 7, 1, mv->lwt, mv->aged);
  sidra::outputtotable(l, 2, 'G', 7, 1, mv->lwt, mv->aged);
  db::Table t("pxwreports", "factor");
  t.Open();
  t.First();
  EXPECT_EQ(t.FieldByName("parity").AsInteger(), 6);
  t.Next();
  EXPECT_EQ(t.FieldByName("parity").AsInteger(), 3);
}

TEST_F(ReportTablesTest, CheckExclusiveOfAMissingTableSaysSo) {
  // One box is allowed, for the missing table. The second call must pass without a message, and it
  // takes the extension in capitals.
  Expect();
  EXPECT_FALSE(sidra::checkexclusive("pxwreports", "nosuch.db"));
  EXPECT_EQ(Texts(), std::vector<std::string>{"dbtools.checkexclusive table does not exist aliaspxwreports table "
                                              "name=nosuch.db"});
  EXPECT_TRUE(sidra::checkexclusive("pxwreports", "factor.DB"));
}

}  // namespace
