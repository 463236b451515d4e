/*
 * Runs SQL text through Query against small tables built inside the test, then compares the rows,
 * field kinds, parameters and errors that come back. A test makes its tables with CreateTable,
 * loads them through Fill, and then either opens a Query to read a result or sends a statement
 * through Exec. Expected values follow from the loaded rows, and auto-increment numbers follow
 * from the order in which those rows are listed. Table names are spelt with differing case, quotes
 * and file endings on purpose, since the statements must reach the same table however it is
 * written.
 */
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"

using namespace db;
using FT = FieldType;

namespace {

// Adds two shortcuts to the database fixture: Exec for statements that return no rows and Fill for
// loading test data. Both take the alias last and default to the main data folder, so a test names
// an alias just when it works in another one.
class SqlTest : public DbTest {
protected:
  // Adds the strings as separate lines of one statement, not as separate statements. Parameters in
  // the text are left unset, and an error passes straight to the caller, which is what lets tests
  // wrap this call in EXPECT_THROW.
  void Exec(const std::vector<std::string>& lines, const std::string& alias = "pxwdata") {
    Query q(alias);
    for (const auto& l : lines) q.SQL.Add(l);
    q.ExecSQL();
  }
  // Values go in by field position, and a row may stop early, leaving its remaining fields unset.
  // Put Null where an auto-increment field stands to have it numbered. The batch is declared after
  // the table, so it ends first, while the table is still open.
  void Fill(const std::string& table, const std::vector<std::vector<Variant>>& rows,
            const std::string& alias = "pxwdata") {
    Table t(alias, table);
    t.Open();
    BatchScope batch(alias);
    for (const auto& r : rows) t.AppendRecord(r);
  }
};

}  // namespace

TEST_F(SqlTest, ReportModuleQueries) {
  CreateTable("pxwdata", "SIMULATIONS.db",
              {Field("DSNum", FT::Long), Field("Simnum", FT::AutoInc), Field("LastRunStamp", FT::Timestamp),
               Field("Lock", FT::Logical), Field("Desc", FT::Alpha, 20)},
              {Primary("DSNum;Simnum")}, false);
  // Simnum is numbered 1, 2, 3 in this order. Row 2 is locked, row 1 has no lock value and row 3
  // is explicitly unlocked, so the query below should give 3 (stamp 45500) and then 1 (stamp
  // 46000.5).
  Fill("simulations", {{int64_t(1), Null, 46000.5, Null, "a"},
                       {int64_t(1), Null, 45000.0, int64_t(1), "b"},
                       {int64_t(2), Null, 45500.0, int64_t(0), "c"}});
  CreateTable("pxwdata", "Compare.DB", {Field("SimNum", FT::Long, 0, true), Field("CompareNum", FT::AutoInc)},
              {Unique("BySim", "SimNum")}, false);
  // Just the first field is given, and CompareNum numbers itself. Simulation 1 exists while 7 and
  // 8 do not, so two of these rows point nowhere.
  Fill("compare", {{int64_t(1)}, {int64_t(7)}, {int64_t(8)}});

  Query q("pxwdata");
  q.SQL.Add("select Simnum, DSNum, LastRunStamp, Lock ");
  q.SQL.Add("from simulations");
  // The null test is needed: comparing null with true gives null, not true, so row 1 would drop
  // out if the second condition stood alone. The two spellings of the field also check that case
  // is ignored.
  q.SQL.Add("where (lock is null) or (Lock<>true)");
  q.SQL.Add("order by LastRunStamp ");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.FieldByName("Simnum").AsInteger(), 3);  // the oldest unlocked first
  EXPECT_EQ(q.FieldByName("LastRunStamp").DataType(), FT::Timestamp);
  EXPECT_DOUBLE_EQ(q.FieldByName("LastRunStamp").AsDateTime(), 45500.0);
  EXPECT_EQ(q.FieldByName("Lock").AsString(), "False");
  q.Next();
  EXPECT_TRUE(q.FieldByName("Lock").IsNull());

  // Looks for comparison rows whose simulation is gone. The separate null test matters because a
  // null simnum makes "not in" null too, and such a row would otherwise go uncounted.
  Query integrity("pxwdata");
  integrity.SQL.Add("select Count(compareNum) as LinksToNowhere from compare ");
  integrity.SQL.Add("where (simnum not in");
  integrity.SQL.Add("(Select simnum from simulations))");
  integrity.SQL.Add("or (SimNum is null)");
  integrity.Open();
  EXPECT_EQ(integrity.FieldByName("LinksToNowhere").AsInteger(), 2);

  Query runs("pxwdata");
  // Here the text is set in one piece with a line break inside, and the table is named in quotes
  // with its file ending. Descending order puts the stamp 46000.5 first, which is row "a".
  runs.SQL.SetText("Select  * from \"SIMULATIONS.db\"\nOrder by LastRunStamp desc");
  runs.Open();
  EXPECT_EQ(runs.FieldCount(), 5);
  EXPECT_EQ(runs.FieldByName("Desc").AsString(), "a");

  Query maxq("pxwdata");
  // An aggregate over no rows still returns one row, holding null, so there is a record to read
  // the field from.
  maxq.SQL.Add("Select Max(Simnum) as Last from simulations where DSNum = 99");
  maxq.Open();
  EXPECT_EQ(maxq.FieldByName("Last").AsInteger(), 0);  // no rows read as an integer is 0

  Query errs("pxwdata");
  errs.SQL.Add("select s.Desc, s.simnum from simulations s where s.Desc = :d");
  // The quotes in this value must stay data. Spliced into the text it would read as a condition
  // that holds for every row, but bound as a parameter it is compared with Desc as a whole and
  // matches none.
  errs.ParamByName("D").SetAsString("x' or '1'='1");
  errs.Open();
  EXPECT_TRUE(errs.IsEmpty());
  errs.Close();
  // The same query runs again with a new value and unchanged text. The parameter is found as "D"
  // or "d", so its name ignores case.
  errs.ParamByName("d").SetAsString("c");
  errs.Open();
  EXPECT_EQ(errs.FieldByName("simnum").AsInteger(), 3);
  EXPECT_THROW(errs.ParamByName("nothere"), rtl::EDatabaseError);
}

TEST_F(SqlTest, LiveQueryDeletesThroughToTheTable) {
  CreateTable("pxwdata", "simulations", {Field("Simnum", FT::AutoInc), Field("Lock", FT::Logical)}, {}, false);
  // Numbers 1, 2 and 3 are unset, locked and unlocked. The query below sees 1 and 3 and stands on
  // 1, so Delete removes 1: the query keeps one row and the table keeps 2 and 3.
  Fill("simulations", {{Null, Null}, {Null, int64_t(1)}, {Null, int64_t(0)}});
  Query q("pxwdata");
  // Set before Open, as the result has to be opened in a form that can pass changes on to the
  // table.
  q.RequestLive = true;
  q.SQL.Add("select Simnum, Lock from simulations where (lock is null) or (Lock<>true) order by Simnum");
  q.Open();
  EXPECT_TRUE(q.CanModify());
  q.Delete();
  q.Refresh();
  EXPECT_EQ(q.RecordCount(), 1);
  Table t("pxwdata", "simulations");
  t.Open();
  EXPECT_EQ(t.RecordCount(), 2);
  // A count stands for no single table row, and this query does not ask to be live either, so
  // CanModify is false and Edit must throw instead of starting a change it could not store.
  Query ro("pxwdata");
  ro.SQL.Add("select count(*) from simulations");
  ro.Open();
  EXPECT_FALSE(ro.CanModify());
  EXPECT_THROW(ro.Edit(), rtl::EDatabaseError);
}

TEST_F(SqlTest, TarvixGroupSharesAndFeasibilitySums) {
  CreateTable("pxwdata", "grower.DB",
              {Field("TVNum", FT::Long), Field("GRNum", FT::AutoInc), Field("GrowerPC", FT::Number)}, {}, false);
  Fill("grower",
       {{int64_t(1), Null, 33.3}, {int64_t(1), Null, 33.3}, {int64_t(1), Null, 33.3}, {int64_t(2), Null, 50.0}});
  Query q("pxwdata");
  q.SQL.Add("Select sum(GrowerPC) as PCSum");
  q.SQL.Add("from grower where (tvnum = :tvnum)");
  q.ParamByName("tvnum").SetAsInteger(1);
  q.Open();
  // Compared with a tolerance because 33.3 has no exact binary form, so its sum can differ from
  // 99.9 in the last digits.
  EXPECT_NEAR(q.FieldByName("PCSum").AsFloat(), 99.9, 1e-9);
  q.Close();
  q.SQL.Clear();
  // GRNum runs through the whole table, so the three rows of tvnum 1 have numbers 1 to 3. Leaving
  // out number 2 gives 33.3 + 33.3 = 66.6. The missing space before "and" checks that the text is
  // split into words properly.
  q.SQL.Add("Select sum(GrowerPC) as PCSum from grower where (tvnum = :tvnum)and (GrNum <>2)");
  q.ParamByName("tvnum").SetAsInteger(1);
  q.Open();
  EXPECT_NEAR(q.FieldByName("PCSum").AsFloat(), 66.6, 1e-9);

  // The parameter taken from a master data source, re-run as the master moves.
  CreateTable("pxwdata", "piggery.DB", {Field("TVNum", FT::AutoInc), Field("Code", FT::Alpha, 10)}, {}, false);
  Fill("piggery", {{Null, "P1"}, {Null, "P2"}});
  Table piggery("pxwdata", "piggery");
  piggery.Open();
  DataSource ds(&piggery);
  Query sum("pxwdata");
  sum.SQL.Add("Select sum(GrowerPC) as PCSum from grower where (tvnum = :tvnum)");
  // The tvnum parameter is not set by hand: it takes its value from the field of that name in the
  // current piggery record. That record is number 1 at first, which gives 99.9.
  sum.SetDataSource(&ds);
  sum.Open();
  EXPECT_NEAR(sum.FieldByName("PCSum").AsFloat(), 99.9, 1e-9);
  // Moving the master to TVNum 2 is enough to run the sum again with the new value. The detail
  // query is not closed or reopened here, and it now finds the single share of 50.
  piggery.Next();
  EXPECT_DOUBLE_EQ(sum.FieldByName("PCSum").AsFloat(), 50.0);

  CreateTable("pxwdata", "feas",
              {Field("AssetCode", FT::Alpha, 20), Field("Capital", FT::Money), Field("Equity", FT::Number),
               Field("InterestRate", FT::Number), Field("Term", FT::Short)},
              {}, false);
  // The loans come to 100000 - 100000 * 50/100 = 50000 for Pigs and 300000 - 0 = 300000 for
  // Housing, together 350000. Equity overall is then (400000 - 350000) / 400000 * 100 = 12.5.
  Fill("feas", {{"Pigs", 100000.0, 50.0, 10.0, int64_t(10)}, {"Housing", 300000.0, 0.0, 5.0, int64_t(20)}});
  Query f("pxwdata");
  f.SQL.Add("select sum(capital) as Acapital, ");
  f.SQL.Add("Sum(capital-capital*(equity/100)) as ALoan,");
  f.SQL.Add("(sum(capital)-Sum(capital-capital*(equity/100)))/sum(capital)*100 as aEquity,");
  f.SQL.Add("sum((capital-capital*(equity/100))*interestrate)/sum(capital-capital*(equity/100)) as Ainterest");
  f.SQL.Add("from feas ");
  f.Open();
  EXPECT_DOUBLE_EQ(f.FieldByName("Acapital").AsFloat(), 400000);
  EXPECT_DOUBLE_EQ(f.FieldByName("ALoan").AsFloat(), 350000);
  EXPECT_DOUBLE_EQ(f.FieldByName("aEquity").AsFloat(), 12.5);
  // The rate is weighted by loan, not averaged over the rows: (500000 + 1500000) / 350000 is about
  // 5.71, where a plain average would give 7.5.
  EXPECT_NEAR(f.FieldByName("Ainterest").AsFloat(), (50000 * 10.0 + 300000 * 5.0) / 350000, 1e-12);
  Query t("pxwdata");
  t.SQL.Add("Select max(term) as MaxTerm from feas");
  t.Open();
  EXPECT_EQ(t.FieldByName("MaxTerm").AsInteger(), 20);
}

TEST_F(SqlTest, TarvixMarketingStrategyJoinWithGroupBy) {
  CreateTable(
      "pxwdata", "rgrower",
      {Field("simnum", FT::Long), Field("grnum", FT::Long), Field("code", FT::Alpha, 10), Field("sex", FT::Alpha, 10)},
      {}, false);
  CreateTable("pxwdata", "rbuyers",
              {Field("grnum", FT::Long), Field("buynum", FT::Long), Field("buyer", FT::Alpha, 30)}, {}, false);
  CreateTable(
      "pxwdata", "rsalestobuyer",
      {Field("grnum", FT::Long), Field("buynum", FT::Long), Field("saleweight", FT::Number),
       Field("insold", FT::Number), Field("SMSPresentNetPrice", FT::Number), Field("SMSMinStabPrice", FT::Number),
       Field("SMSMaxStabPrice", FT::Number), Field("IWeightSold", FT::Number), Field("IGrossPricePerPig", FT::Number),
       Field("IAnnual", FT::Number), Field("IPerSow", FT::Number)},
      {}, false);
  // Grower 2 belongs to simulation 6 and must be kept out by the simnum condition.
  Fill("rgrower", {{int64_t(5), int64_t(1), "G1", "Male"}, {int64_t(6), int64_t(2), "G2", "Female"}});
  Fill("rbuyers", {{int64_t(1), int64_t(10), "ACME"}});
  // Both sales match the grower and the buyer, but the second has insold 0 and fails "insold > 0".
  // Were it let through, its different weight would form a second group and the record count would
  // be 2.
  Fill("rsalestobuyer", {{int64_t(1), int64_t(10), 80.0, 100.0, 2.5, 2.0, 3.0, 8000.0, 200.0, 20000.0, 150.0},
                         {int64_t(1), int64_t(10), 90.0, 0.0, 2.6, 2.1, 3.1, 0.0, 0.0, 0.0, 0.0}});
  Query q("pxwdata");
  // The statement is added in pieces that break in the middle of clauses, with one empty line
  // among them, so the lines have to be joined with something that separates words. The selected
  // columns are also the grouped ones, so grouping merely merges identical rows.
  for (const char* l :
       {"select gr.code, b.buyer , gr.sex, s.saleweight, s.insold,", "s.SMSPresentNetPrice, s.SMSMinStabPrice,",
        "s.SMSMaxStabPrice", "from rgrower gr, rbuyers b, rsalestobuyer s", "where (gr.simnum = :simnum) and",
        "(s.insold > :halfpig) and (b.grnum = gr.grnum) and  ", "(s.grnum = gr.grnum) and (s.buynum = b.buynum)", "",
        "Group by gr.code, b.buyer, gr.sex, s.saleweight, s.insold,",
        "s.SMSPresentNetPrice, s.SMSMinStabPrice, s.SMSMaxStabPrice"})
    q.SQL.Add(l);
  q.ParamByName("simnum").SetAsInteger(5);
  q.ParamByName("HalfPig").SetAsFloat(0);
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("buyer").AsString(), "ACME");
  EXPECT_DOUBLE_EQ(q.FieldByName("saleweight").AsFloat(), 80.0);
  // A column that comes through a join and a grouping still has the kind of its table field.
  EXPECT_EQ(q.FieldByName("code").DataType(), FT::Alpha);

  Query inc("pxwdata");
  // The same conditions without the buyers table. Here the grouping lists its columns in another
  // order than the selection, which must not matter.
  for (const char* l :
       {"select  s.saleweight, gr.code, s.insold,", "s.IWeightSold, s.IGrossPricePerPig,", "s.IAnnual, s.IPerSow ",
        "from rgrower gr, rsalestobuyer s ", "where (gr.simnum = :simnum) and",
        "(s.insold > :halfpig) and (gr.grnum = s.grnum)  ", "Group by gr.code, s.saleweight , s.insold,",
        "s.IWeightSold, s.IGrossPricePerPig,", "s.IAnnual, s.IPerSow"})
    inc.SQL.Add(l);
  inc.ParamByName("simnum").SetAsInteger(5);
  inc.ParamByName("halfpig").SetAsFloat(0);
  inc.Open();
  ASSERT_EQ(inc.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(inc.FieldByName("IAnnual").AsFloat(), 20000.0);
}

TEST_F(SqlTest, GraphComparisonAndReportListQueries) {
  CreateTable("pxwdata", "simulations",
              {Field("SimNum", FT::AutoInc), Field("Dataset", FT::Alpha, 10), Field("LastRunStamp", FT::Timestamp)}, {},
              false);
  Fill("simulations", {{Null, "D1", 45000.0}, {Null, "D2", 46000.0}});
  CreateTable("pxwdata", "compare",
              {Field("SimNum", FT::Long), Field("CompareNum", FT::AutoInc), Field("NewSimFlag", FT::Logical)}, {},
              false);
  // One row has the flag set, so comparing the logical field with the word true finds one record.
  // The smallest SimNum is in the second row, so Min must look past the first.
  Fill("compare", {{int64_t(2), Null, int64_t(1)}, {int64_t(1), Null, int64_t(0)}});
  Query q("pxwdata");
  q.SQL.Add("Select SimNum,Dataset, LastRunStamp from simulations order by LastRunStamp desc");
  q.Open();
  EXPECT_EQ(q.FieldByName("Dataset").AsString(), "D2");
  Query n("pxwdata");
  n.SQL.Add("select * from compare where newsimflag = true");
  n.Open();
  EXPECT_EQ(n.RecordCount(), 1);
  Query o("pxwdata");
  o.SQL.Add("Select Min(SimNum) as OutOfDate from compare");
  o.Open();
  EXPECT_EQ(o.FieldByName("OutOfDate").AsInteger(), 1);

  std::string setup = AddFolder("pxwreportsetup");
  CreateTable("pxwreportsetup", "rbItem.db",
              {Field("ItemId", FT::AutoInc), Field("FolderId", FT::Long), Field("Name", FT::Alpha, 60)}, {}, false);
  // The folder condition drops "X" and the second LIKE drops "G1 BUYER 2". "G1 buyer 3" stays
  // because its case differs from the pattern, leaving two; SQLite's default LIKE ignores ASCII
  // case and would leave one.
  Fill("rbitem",
       {{Null, int64_t(1), "G1 BUYER 1"},
        {Null, int64_t(1), "G1 BUYER 2"},
        {Null, int64_t(1), "G1 buyer 3"},
        {Null, int64_t(0), "X"}},
       "pxwreportsetup");
  Query r("pxwreportsetup");
  r.SQL.Add(
      "select name from rbitem where (folderid >= 1) and not (Name like '%BUYER 3%') and not (Name like '%BUYER 2%') Order by Name");
  r.Open();
  EXPECT_EQ(r.RecordCount(), 2);  // LIKE compares with case
}

TEST_F(SqlTest, CrossAliasNamesAndDeleteWithSubquery) {
  AddFolder("pxwreports");
  CreateTable("pxwreports", "tvruns.db", {Field("simnum", FT::Long)}, {}, false);
  Fill("tvruns", {{int64_t(1)}, {int64_t(3)}}, "pxwreports");
  CreateTable("pxwdata", "rgrower.db", {Field("simnum", FT::Long), Field("grnum", FT::AutoInc)}, {}, false);
  Fill("rgrower", {{int64_t(1)}, {int64_t(2)}, {int64_t(3)}, {int64_t(4)}});
  Query q("pxwdata");
  // A quoted name of the form ":alias:table" reaches a table in another folder, so one statement
  // joins two folders. The unquoted rgrower.db must be read as a table with its file ending, not
  // as a field of something called rgrower.
  q.SQL.Add(
      "select g.simnum from rgrower.db g, \":pxwreports:tvruns.db\" t where g.simnum = t.simnum order by g.simnum");
  q.Open();
  EXPECT_EQ(q.RecordCount(), 2);
  // Simulations 1 and 3 are listed in the other folder, so 2 and 4 are deleted. The alias is
  // written in capitals here and must still be found.
  Exec({"Delete from RGROWER.db where simnum not in ( select simnum from \":PXWREPORTS:tvruns.db\" )"});
  Table t("pxwdata", "rgrower");
  t.Open();
  EXPECT_EQ(t.RecordCount(), 2);
  // Nothing gives :s a value, and an unset parameter goes in as null. The new grnum is 5 although
  // row 4 has been deleted, since a used number is not given out again.
  Exec({"insert into \"rgrower.db\" (simnum) values (:s)"});
  // The table was opened before the insert, which went in through a separate query, so it has to
  // be read again before Last can land on the new row.
  t.Refresh();
  t.Last();
  EXPECT_EQ(t.FieldByName("grnum").AsInteger(), 5);
  EXPECT_TRUE(t.FieldByName("simnum").IsNull());
  Query u("pxwdata");
  u.SQL.Add("update rgrower set simnum = :v where grnum = 5");
  u.ParamByName("v").SetAsInteger(9);
  u.ExecSQL();
  EXPECT_EQ(u.RowsAffected(), 1);
  // A statement that cannot be parsed must surface as the same database error type as other
  // failures.
  EXPECT_THROW(Exec({"select from where"}), rtl::EDatabaseError);
}

TEST_F(SqlTest, AlterAddAndDropWithEachTypeWordKeepRowsAndDefinitions) {
  CreateTable("pxwdata", "pig.DB", {Field("DSNum", FT::Long), Field("Old", FT::Alpha, 5)},
              {Primary("DSNum"), Secondary("ByOld", "Old")}, false);
  Fill("pig", {{int64_t(1), "a"}, {int64_t(2), "b"}});
  struct Case {
    const char* type;
    FT kind;
    int size;
  };
  // Pairs a type word with the kind and size it should produce. A length counts for character and
  // byte fields, while the digits in FLOAT(10,2) are accepted and leave the size 0. AUTOINC comes
  // last, so its field is F10, which is read by that name further down.
  const Case cases[] = {{"CHARACTER(12)", FT::Alpha, 12}, {"VarChar(3)", FT::Alpha, 3},   {"SMALLINT", FT::Short, 0},
                        {"INTEGER", FT::Long, 0},         {"INT", FT::Long, 0},           {"BOOLEAN", FT::Logical, 0},
                        {"FLOAT", FT::Number, 0},         {"FLOAT(10,2)", FT::Number, 0}, {"Numeric", FT::Number, 0},
                        {"BYTES(4)", FT::Bytes, 4},       {"AUTOINC", FT::AutoInc, 0}};
  int n = 0;
  for (const auto& c : cases) {
    std::string name = "F" + std::to_string(n++);
    Exec({"ALTER TABLE \"pig\"", std::string("Add ") + name + " " + c.type});
    // Definitions are read again after every change, and the new field must stand at the end.
    FieldDefs defs = ReadFieldDefs("pxwdata", "pig");
    ASSERT_EQ(defs.back().name, name) << c.type;
    EXPECT_EQ(defs.back().type, c.kind) << c.type;
    EXPECT_EQ(defs.back().size, c.size) << c.type;
  }
  EXPECT_THROW(Exec({"ALTER TABLE \"pig\"", "Add F0 INT"}), rtl::EDatabaseError);  // already there
  Table t("pxwdata", "pig");
  t.Open();
  EXPECT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(t.FieldByName("Old").AsString(), "a");
  EXPECT_EQ(t.FieldByName("F10").AsInteger(), 1);  // the new counter numbers the rows
  t.Close();
  // Drops the added fields again, naming the table with its ending and without quotes this time.
  for (int i = 0; i < n; ++i) Exec({"ALTER TABLE pig.db", "Drop F" + std::to_string(i)});
  // The index ByOld covers just this field, so it has to go too. What remains is DSNum and the
  // primary index, one of each.
  Exec({"ALTER TABLE \"pig.db\" DROP COLUMN Old"});
  EXPECT_EQ(ReadFieldDefs("pxwdata", "PIG").size(), 1u);
  EXPECT_EQ(ReadIndexDefs("pxwdata", "PIG").size(), 1u);
  EXPECT_THROW(Exec({"ALTER TABLE pig Drop Nothere"}), rtl::EDatabaseError);
  EXPECT_THROW(Exec({"ALTER TABLE nothere Add x INT"}), rtl::EDatabaseError);
  // Quoted names may hold spaces and punctuation or be words of the language itself, such as
  // "select". They must come through translation unchanged and not be taken for keywords or
  // operators.
  Exec(
      {"CREATE TABLE \"new.db\" (\"Field above ~=DOS dsacct\" CHAR(8), \"select\" INTEGER, \"Date\" DATE, PRIMARY KEY (\"select\"))"});
  FieldDefs defs = ReadFieldDefs("pxwdata", "new");
  ASSERT_EQ(defs.size(), 3u);
  EXPECT_EQ(defs[0].name, "Field above ~=DOS dsacct");
  Exec({"insert into \"new.db\" (\"Field above ~=DOS dsacct\", \"select\", \"Date\") values ('x', 1, '2026-01-31')"});
  Query q("pxwdata");
  q.SQL.Add("select \"select\", \"Date\" from \"new.db\"");
  q.Open();
  // The date goes in as year-month-day text but is read as a date field, so its string form is
  // day/month/year.
  EXPECT_EQ(q.FieldByName("Date").AsString(), "31/01/2026");
  // Closed first so that the query is not still reading the table when it is dropped.
  q.Close();
  Exec({"DROP TABLE \"new.db\""});
  EXPECT_FALSE(TableExists("pxwdata", "new"));
}

TEST_F(SqlTest, RecordFilterCallbackAppliesToQueries) {
  CreateTable("pxwdata", "rbitem.db", {Field("ItemId", FT::AutoInc), Field("FolderId", FT::Long)}, {Primary("ItemId")},
              false);
  Fill("rbitem", {{Null, int64_t(-1)}, {Null, int64_t(2)}, {Null, int64_t(5)}});
  Query q("pxwdata");
  q.SQL.Add("select ItemId, FolderId from rbitem");
  // Called with the dataset standing on the record to judge, and the answer goes back through
  // accept. Folder 2 is refused, so -1 and 5 remain and the last record is 5.
  q.OnFilterRecord = [](Dataset& d, bool& accept) { accept = d.FieldByName("FolderId").AsInteger() != 2; };
  q.SetFiltered(true);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 2);
  q.Last();
  EXPECT_EQ(q.FieldByName("FolderId").AsInteger(), 5);
}

// A statement's text is translated once; run again, it still reads the tables its aliases and folder
// name now.
TEST_F(SqlTest, AStatementRunAgainReadsTheTablesOfNow) {
  // Both folders hold a table of the same name but with one row and two rows, so the count tells
  // which folder was read.
  for (const char* folder : {"first", "second"}) {
    db::AddSessionAlias(folder, home.folder(folder).string());
    CreateTable(folder, "tvruns.db", {Field("simnum", FT::Long)}, {}, false);
  }
  Fill("tvruns", {{int64_t(1)}}, "first");
  Fill("tvruns", {{int64_t(1)}, {int64_t(2)}}, "second");
  // Makes a new Query for each call, so whatever is kept of a translated statement must live
  // outside the Query object. The count has no name of its own and is read by position.
  auto count = [](const std::string& alias, const std::string& sql) {
    Query q(alias);
    q.SQL.Add(sql);
    q.Open();
    return q.Fields[0].AsInteger();
  };
  const std::string otherFolder = "select count(*) from \":fuzzed:tvruns.db\"";
  db::AddSessionAlias("fuzzed", home.folder("first").string());
  EXPECT_EQ(count("pxwdata", otherFolder), 1);
  // Adding an alias that exists points it to the new folder. The statement's text has not changed,
  // so a translation that had kept the first folder would still count 1.
  db::AddSessionAlias("fuzzed", home.folder("second").string());
  EXPECT_EQ(count("pxwdata", otherFolder), 2);
  // By file name: a table of that name in the folder, else the alias of that name.
  const std::string byFileName = "select count(*) from first.db";
  // The main folder has no table of this name yet, so the statement fails. Once the table is made,
  // the same text must count its 0 rows instead of repeating the earlier outcome.
  EXPECT_THROW(count("pxwdata", byFileName), rtl::EDatabaseError);
  CreateTable("pxwdata", "first.db", {Field("simnum", FT::Long)}, {}, false);
  EXPECT_EQ(count("pxwdata", byFileName), 0);
  // Takes the aliases out again so that they do not outlast this test.
  for (const char* alias : {"first", "second", "fuzzed"}) db::RemoveSessionAlias(alias);
}

// A query's fields take their kind and size from the table column each comes from, whether the
// columns come in the table's order, in another, or from two tables whose fields share places.
TEST_F(SqlTest, QueryFieldsTakeTheirColumnsKindAndSizeInAnyOrder) {
  // Both tables have a Day and a Code, but at other places and with other kinds or sizes. Matching
  // a result column by bare name or by place alone would therefore give a wrong answer in one of
  // the cases below.
  CreateTable("pxwdata", "alpha.db", {Field("Code", FT::Alpha, 6), Field("Weight", FT::Number), Field("Day", FT::Date)},
              {}, false);
  CreateTable("pxwdata", "beta.db", {Field("Day", FT::Long), Field("Code", FT::Alpha, 9)}, {}, false);
  struct Case {
    const char* sql;
    std::vector<std::tuple<const char*, FT, int>> fields;
  };
  // In the last case Day must be beta's whole number, not alpha's date. Other is beta's Code under
  // a new name, so its size is 9, not 6.
  const Case cases[] = {
      {"SELECT * FROM alpha", {{"Code", FT::Alpha, 6}, {"Weight", FT::Number, 0}, {"Day", FT::Date, 0}}},
      {"SELECT Day, Code, Weight FROM alpha",
       {{"Day", FT::Date, 0}, {"Code", FT::Alpha, 6}, {"Weight", FT::Number, 0}}},
      {"SELECT b.Day, a.Code, b.Code AS Other FROM alpha a, beta b",
       {{"Day", FT::Long, 0}, {"Code", FT::Alpha, 6}, {"Other", FT::Alpha, 9}}},
  };
  for (const Case& c : cases) {
    Query q("pxwdata");
    q.SQL.Add(c.sql);
    // The tables are empty, so kind and size cannot be worked out from stored values and have to
    // come from the column definitions.
    q.Open();
    ASSERT_EQ(q.FieldCount(), int(c.fields.size())) << c.sql;
    for (const auto& [name, type, size] : c.fields) {
      EXPECT_EQ(q.FieldByName(name).DataType(), type) << c.sql << ": " << name;
      EXPECT_EQ(q.FieldByName(name).Size(), size) << c.sql << ": " << name;
    }
  }
}
