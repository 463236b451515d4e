/*
 * Takes tables through creation, posting, editing, deletion and emptying, then checks what reads
 * back and which errors come up. Each test creates its own tables under the pxwdata alias of the
 * DbTest fixture, and the two helpers hold definitions that the first two tests share. Values go
 * in through a Table's fields and come back through a second Table, the same one, or the free
 * functions that take an alias and a table name. Failures are told apart by exception type, and
 * for database errors also by ErrorCode.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"

using namespace db;
using FT = FieldType;

namespace {

FieldDefs DataSetFields() {
  // The order counts: the row test expects DATASET at Fields[1] and OUTFRQ at index 6, so a new
  // field belongs at the end.
  return {Field("CltNum", FT::Long),
          Field("DATASET", FT::Alpha, 10, true),
          Field("DSNum", FT::AutoInc),
          Field("Description", FT::Alpha, 80),
          Field("LastRunStamp", FT::Timestamp),
          Field("STARTDATE", FT::Date),
          Field("OUTFRQ", FT::Number),
          Field("MAXARRAY", FT::Short),
          Field("Lock", FT::Logical),
          Field("Cost", FT::Money),
          Field("Notes", FT::Memo),
          Field("Picture", FT::Blob),
          Field("Raw", FT::Bytes, 4)};
}

IndexDefs DataSetIndexes() {
  // The read-back test compares by position, so this list must stay in the order in which
  // ReadIndexDefs returns the indexes, primary first.
  return {Primary("CltNum;DATASET"), Unique("DSNumNdx", "DSNum", ixCaseInsensitive),
          Secondary("ListDataSetsAcrossClients", "DATASET;CltNum", ixCaseInsensitive),
          Secondary("ByStampDesc", "LastRunStamp", ixDescending)};
}

}  // namespace

TEST_F(DbTest, CreatedTableReadsBackItsDefinitionsExactly) {
  CreateTable("pxwdata", "dataset.DB", DataSetFields(), DataSetIndexes(), false);
  // The alias, the table name and its extension match whatever their case, and the extension may
  // be left out.
  for (const char* name : {"dataset", "DATASET.db", "DataSet.DB"}) {
    EXPECT_TRUE(TableExists("PXWDATA", name)) << name;
    FieldDefs f = ReadFieldDefs("pxwdata", name);
    // The sizes are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(f.size(), DataSetFields().size());
    for (size_t i = 0; i < f.size(); ++i) {
      EXPECT_EQ(f[i].name, DataSetFields()[i].name);
      EXPECT_EQ(f[i].type, DataSetFields()[i].type);
      EXPECT_EQ(f[i].size, DataSetFields()[i].size);
      EXPECT_EQ(f[i].required, DataSetFields()[i].required);
    }
    IndexDefs ix = ReadIndexDefs("pxwdata", name);
    ASSERT_EQ(ix.size(), 4u);
    for (size_t i = 0; i < ix.size(); ++i) {
      EXPECT_EQ(ix[i].name, DataSetIndexes()[i].name);
      EXPECT_EQ(ix[i].fields, DataSetIndexes()[i].fields);
      EXPECT_EQ(ix[i].options, DataSetIndexes()[i].options);
    }
  }
  EXPECT_FALSE(TableExists("pxwdata", "pig"));
  try {
    // With false as the last argument an existing table is refused, even when named without its
    // extension. FAIL ends the test if no exception comes.
    CreateTable("pxwdata", "DATASET", DataSetFields(), {}, false);
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), errTableExists);
  }
  // With true the old table is replaced, so its thirteen fields give way to one.
  CreateTable("pxwdata", "DATASET", {Field("X", FT::Long)}, {}, true);
  EXPECT_EQ(ReadFieldDefs("pxwdata", "dataset").size(), 1u);
}

TEST_F(DbTest, RowsPostedReadBackWithEveryKind) {
  CreateTable("pxwdata", "dataset.db", DataSetFields(), DataSetIndexes(), false);
  Table t("pxwdata", "DataSet.DB");
  t.Open();
  EXPECT_EQ(t.State(), dsBrowse);
  EXPECT_TRUE(t.IsEmpty());
  t.Append();
  EXPECT_EQ(t.State(), dsInsert);
  t.FieldByName("CltNum").SetAsInteger(1);
  // The text has 22 characters and the field holds 10, so it is cut without an error.
  t.FieldByName("DATASET").SetAsString("A-LONGER-CODE-THAN-TEN");
  t.FieldByName("LastRunStamp").SetAsDateTime(46022.5);  // 31/12/2025 12:00
  t.FieldByName("STARTDATE").SetAsString("31/12/2026");
  t.FieldByName("OUTFRQ").SetAsFloat(2.5);
  t.FieldByName("MAXARRAY").SetAsString("12");
  t.FieldByName("Lock").SetAsBoolean(true);
  t.FieldByName("Cost").SetAsFloat(1234.5);
  t.FieldByName("Notes").SetAsString("line 1\nline 2");
  // The length is passed because the first byte is zero; from the bare literal the string would
  // come out empty.
  t.FieldByName("Picture").SetAsString(std::string("\0\1\2", 3));
  t.Post();
  EXPECT_EQ(t.State(), dsBrowse);

  // A second dataset reads the row from the table, so the checks do not rest on values still held
  // in t.
  Table u("pxwdata", "dataset");
  u.Open();
  ASSERT_EQ(u.RecordCount(), 1);
  EXPECT_EQ(u.FieldByName("DATASET").AsString(), "A-LONGER-C");  // cut to its size
  // DSNum was not set above; the post gave it the first number, 1.
  EXPECT_EQ(u.FieldByName("DSNum").AsInteger(), 1);
  EXPECT_EQ(u.FieldByName("LastRunStamp").AsString(), "31/12/2025 12:00:00");
  EXPECT_DOUBLE_EQ(u.FieldByName("LastRunStamp").AsDateTime(), 46022.5);
  EXPECT_EQ(u.FieldByName("STARTDATE").AsString(), "31/12/2026");
  EXPECT_DOUBLE_EQ(u.FieldByName("OUTFRQ").AsFloat(), 2.5);
  EXPECT_EQ(u.FieldByName("MAXARRAY").AsInteger(), 12);
  EXPECT_TRUE(u.FieldByName("Lock").AsBoolean());
  EXPECT_EQ(u.FieldByName("Lock").AsString(), "True");
  EXPECT_EQ(u.FieldByName("Cost").DisplayText(), "$1,234.50");
  EXPECT_EQ(u.FieldByName("Notes").AsString(), "line 1\nline 2");
  EXPECT_EQ(u.FieldByName("Picture").AsString(), std::string("\0\1\2", 3));
  // Description was not set either: it stays null, and a null reads as empty text.
  EXPECT_TRUE(u.FieldByName("Description").IsNull());
  EXPECT_EQ(u.FieldByName("Description").AsString(), "");
  EXPECT_EQ(u.FieldByName("OUTFRQ").Index(), 6);
  // The lookup ignores case and gives the very object in Fields, not a copy.
  EXPECT_EQ(&u.Fields[1], &u.FieldByName("dataset"));
  EXPECT_EQ(u.FindField("nothere"), nullptr);
  try {
    // FindField answers a missing name with nullptr, while FieldByName raises, with code 0 since
    // no table operation failed.
    u.FieldByName("Nothere");
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("Field 'Nothere' not found"), std::string::npos);
    EXPECT_EQ(e.ErrorCode(), 0);
  }
}

TEST_F(DbTest, KeyViolationLeavesTheRecordInInsertState) {
  CreateTable("pxwdata", "client.db", {Field("CltNum", FT::AutoInc), Field("ClientCode", FT::Alpha, 10)},
              {Primary("ClientCode")}, false);
  Table t("pxwdata", "client.db");
  t.Open();
  t.Append();
  t.FieldByName("ClientCode").SetAsString("SMITH");
  t.Post();
  t.Append();
  t.FieldByName("ClientCode").SetAsString("SMITH");
  try {
    t.Post();
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), errKeyViolation);
    EXPECT_STREQ(e.what(), "Key violation.");
  }
  // The failed post keeps the new record and its typed value, so the user can correct the code and
  // post again.
  EXPECT_EQ(t.State(), dsInsert);
  EXPECT_EQ(t.FieldByName("ClientCode").AsString(), "SMITH");
  t.FieldByName("ClientCode").SetAsString("JONES");
  t.Post();
  EXPECT_EQ(t.RecordCount(), 2);
  // SMITH has number 1 and JONES gets 2: the refused post used up no number.
  EXPECT_EQ(t.FieldByName("CltNum").AsInteger(), 2);
}

TEST_F(DbTest, AutoIncrementNumbersAreNeverReused) {
  CreateTable("pxwdata", "simulations.db", {Field("Simnum", FT::AutoInc), Field("DSNum", FT::Long)},
              {Primary("Simnum")}, false);
  EXPECT_EQ(LastAutoIncValue("pxwdata", "SIMULATIONS.db"), 0);
  Table t("pxwdata", "simulations");
  t.Open();
  // Null in the Simnum place lets the table number the row, so the five rows get 1 to 5.
  for (int i = 0; i < 5; ++i) t.AppendRecord({Null, int64_t(i)});
  EXPECT_EQ(LastAutoIncValue("pxwdata", "simulations"), 5);
  t.Last();
  t.Delete();
  t.Last();
  t.Delete();
  // Rows 5 and 4 are gone, yet the counter stays at 5 and the next row gets 6, not 4.
  EXPECT_EQ(LastAutoIncValue("pxwdata", "simulations"), 5);
  t.AppendRecord({Null, int64_t(9)});
  EXPECT_EQ(t.FieldByName("Simnum").AsInteger(), 6);
  EmptyTable("pxwdata", "simulations");
  EXPECT_EQ(LastAutoIncValue("pxwdata", "simulations"), 6);
  // EmptyTable works by table name and not through t, so t is refreshed before it is checked.
  t.Refresh();
  EXPECT_TRUE(t.IsEmpty());
  t.AppendRecord({Null, int64_t(1)});
  EXPECT_EQ(t.FieldByName("Simnum").AsInteger(), 7);
}

TEST_F(DbTest, WholeNumbersOutsideTheirKindAreRangeErrorsAndChangeNothing) {
  CreateTable("pxwdata", "kinds",
              {Field("S", FT::Short), Field("L", FT::Long), Field("W", FT::Word), Field("N", FT::Number),
               Field("T", FT::Alpha, 30)},
              {}, false);
  Table t("pxwdata", "kinds");
  t.Open();
  t.AppendRecord({int64_t(1), int64_t(2), int64_t(3), 4.0, "x"});
  t.Edit();
  struct Case {
    const char* field;
    std::function<void(Field&)> set;
    // A null message means that the exception type alone is checked.
    const char* message;
  };
  const Case cases[] = {
      {"S", [](Field& f) { f.SetAsInteger(40000); },
       "40000 is not a valid value for field 'S'. The allowed range is -32768 to 32767"},
      {"L", [](Field& f) { f.SetAsInteger(int64_t(1) << 40); },
       "1099511627776 is not a valid value for field 'L'. The allowed range is -2147483648 to 2147483647"},
      {"L", [](Field& f) { f.SetAsFloat(1099511627776.0); }, nullptr},
      {"L", [](Field& f) { f.SetAsString("2147483648"); },
       "2147483648 is not a valid value for field 'L'. The allowed range is -2147483648 to 2147483647"},
      {"L", [](Field& f) { f.SetAsString("99999999999999999999"); }, nullptr},
      {"L", [](Field& f) { f.SetValue(9.9e18); }, nullptr},
      {"W", [](Field& f) { f.SetAsInteger(-1); },
       "-1 is not a valid value for field 'W'. The allowed range is 0 to 65535"},
  };
  for (const auto& c : cases) {
    Field& f = t.FieldByName(c.field);
    int64_t before = f.AsInteger();
    try {
      c.set(f);
      // ADD_FAILURE records the failure without leaving the test, so the remaining cases still
      // run.
      ADD_FAILURE() << c.field;
    } catch (const rtl::ERangeError& e) {
      if (c.message) {
        EXPECT_STREQ(e.what(), c.message);
      }
    }
    EXPECT_EQ(f.AsInteger(), before) << c.field;
  }
  // Reading a whole number that its kind cannot hold: a 64-bit overflow of a real, or a long field
  // that another program filled past 32 bits.
  t.FieldByName("N").SetAsFloat(9.9e18);
  // A real field takes 9.9e18, but the largest 64-bit whole number is about 9.22e18, so reading it
  // as an integer raises.
  EXPECT_THROW(t.FieldByName("N").AsInteger(), rtl::ERangeError);
  t.Post();
  Query q("pxwdata");
  // The SQL statement stores 2 to the power 40 without the range check made by the field's
  // setters.
  q.SQL.Add("UPDATE kinds SET L = 1099511627776");
  q.ExecSQL();
  t.Refresh();
  EXPECT_THROW(t.FieldByName("L").AsInteger(), rtl::ERangeError);
  EXPECT_DOUBLE_EQ(t.FieldByName("L").AsFloat(), 1099511627776.0);
  // A search for a value the field cannot hold finds nothing.
  EXPECT_FALSE(t.Locate("S", {int64_t(1) << 20}));
  // A short field ends at 32767, so neither 1048576 nor 1e30 can match; the searches answer false
  // and Null instead of raising.
  EXPECT_TRUE(VarIsNull(t.Lookup("S", {1e30}, "T")));
}

TEST_F(DbTest, NumbersOutOfRangeInFiltersAndLocalSqlRaiseRangeErrors) {
  CreateTable("pxwdata", "kinds", {Field("L", FT::Long), Field("N", FT::Number)}, {}, false);
  Table t("pxwdata", "kinds");
  t.Open();
  t.AppendRecord({int64_t(1), 2.0});
  // A whole number past 64 bits reads as a real, which a real field compares with.
  t.SetFilter("N < 99999999999999999999");
  t.SetFiltered(true);
  EXPECT_EQ(t.RecordCount(), 1);
  t.SetFiltered(false);
  for (const char* filter : {"L = 99999999999999999999", "N < 1e999", "N > -1e999", "L = 4294967296"}) {
    t.SetFilter(filter);
    // The text is accepted by SetFilter, and the error comes when the filter is switched on.
    // 4294967296 fits 64 bits but not the 32 bits of L, and 1e999 is beyond a double.
    EXPECT_THROW(t.SetFiltered(true), rtl::ERangeError) << filter;
    t.SetFiltered(false);
  }
  Query q("pxwdata");
  q.SQL.Add("CREATE TABLE wide (a CHARACTER(99999999999))");
  EXPECT_THROW(q.ExecSQL(), rtl::ERangeError);
}
