/*
 * Checks the path from output definitions in the setup tables to rows in the report tables.
 * Definitions are added first, then turned into request lists whose items point at fields of the
 * model record; a list that fires has its current values written as a row for the run day. The
 * first tests stop at the lists and their messages, the middle ones go through the whole set-up
 * and writing, and the last group makes writing fail through a full disk or a held lock and counts
 * which days remain. Dialog answers are queued before the call that needs them, and the message
 * log grows throughout a test.
 */
#include "model/outputs/output_setup.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/outputs/minimodvar_dm.h"
#include "model/outputs/output_context.h"
#include "model/outputs/report_dm.h"
#include "model/outputs/scan_stamp.h"
#include "model/outputs/write_batch.h"
#include "platform/db/engine.h"
#include "platform/db/wait.h"
#include "tests/model/outputs/output_fixture.h"

namespace {

using namespace outputs_test;
using sidra::TPXRequestList;

// A std::string, so that the expected messages can be joined with + to the literals around it.
const std::string kCrLf = "\r\n";

class OutputSetupTest : public OutputTest {
protected:
  // The lists defineap reads from the definitions added so far.
  void Define() {
    // The catalogue has to come first, since the definitions are resolved to variables through it.
    // It also brings in the text lengths held in modvars.db.
    BuildCatalogue();
    sidra::defineap(*mv);
  }
  // A missing list is reported as a failed check, and at() then throws, so the test stops there
  // instead of reading past the end.
  TPXRequestList& List(size_t i) {
    EXPECT_LT(i, sidra::OutputContext(*mv).RequestLists.size());
    return *sidra::OutputContext(*mv).RequestLists.at(i);
  }
  std::vector<std::string> FieldsOf(size_t i) {
    std::vector<std::string> f;
    for (const auto& item : List(i).items) f.push_back(item.FieldName());
    return f;
  }
};

// The disabled table sits between two enabled ones, so g2 becomes list 1 and a list's position is
// not that of its definition. Field names carry the indexes that were given: lwt with index 1 is
// lwt_1, aadiet with 2 and 18 is aadiet_2_18, and the plain variable fdcode has no suffix.
TEST_F(OutputSetupTest, EnabledTablesBecomeListsOfTheirColumnsInOrder) {
  AddOutputTable({.name = "g1", .reportType = "Standard", .frequency = 7, .basis = "days", .arrayLimit = 5},
                 {{.name = "lwt", .index1 = 1}, {.name = "aadiet", .index1 = 2, .index2 = 18}, {.name = "fdcode"}});
  AddOutputTable({.name = "off", .enabled = false}, {{.name = "lwt", .index1 = 1}});
  AddOutputTable({.name = "g2", .reportType = "Profitability", .frequency = 10, .basis = "kg", .standard = false},
                 {{.name = "dreswt", .index1 = 3}});
  Define();
  ASSERT_EQ(sidra::OutputContext(*mv).RequestLists.size(), 2u);
  EXPECT_EQ(List(0).tablename, "g1");
  EXPECT_EQ(List(0).reporttype, "Standard");
  EXPECT_EQ(List(0).frequency, 7);
  EXPECT_EQ(List(0).basis, "days");
  EXPECT_EQ(List(0).arraylimit, 5);
  EXPECT_FALSE(List(0).nonstandard);
  EXPECT_FALSE(List(0).fires);
  EXPECT_EQ(FieldsOf(0), (std::vector<std::string>{"lwt_1", "aadiet_2_18", "fdcode"}));
  EXPECT_TRUE(List(1).nonstandard);
  EXPECT_EQ(FieldsOf(1), std::vector<std::string>{"dreswt_3"});

  const sidra::TRequestItem& aadiet = List(0).items[1];
  // The item points into the model record itself, so a later write picks up the value of that day
  // with no further lookup. The indexes are used as written in the definition, with no shift to a
  // zero base.
  EXPECT_EQ(aadiet.address, &mv->aadiet[2][18]);
  EXPECT_EQ(aadiet.datatype, sidra::mvReal);
  EXPECT_EQ(aadiet.decimals, 4);
  EXPECT_EQ(List(0).items[2].size, 20);  // the text length of modvars.db
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  EXPECT_FALSE(db::TableExists("pxwreports", "off"));
}

TEST_F(OutputSetupTest, EachListTakesTheColumnsOfItsOwnTableNumberInColumnOrder) {
  // AddOutputTable numbers the columns from 1, so g1 holds lwt at 1 and fdcode at 2, and g2 holds
  // dreswt at 1.
  const int g1 = AddOutputTable({.name = "g1"}, {{.name = "lwt", .index1 = 1}, {.name = "fdcode"}});
  const int g2 = AddOutputTable({.name = "g2", .standard = false}, {{.name = "dreswt", .index1 = 3}});
  // Rows added later, and out of order: ahead of g1's, between them, a table number of none and none.
  struct Late {
    db::Variant table;
    int64_t columnNum;
    const char* name;
  };
  // For g1 the rows sort as tmax at 0, lwt and tmin both at 1, then fdcode at 2; on the tie, the
  // row added first comes first. The two "aged" rows, one with an undefined table number and one
  // with null, must end up in no list.
  const Late late[] = {{int64_t(g1), 0, "tmax"},
                       {int64_t(g1), 1, "tmin"},
                       {int64_t(g2 + 5), 1, "aged"},
                       {db::Null, 1, "aged"},
                       {int64_t(g2), 0, "tmin"}};
  db::Table cols("pxwreportsetup", "columns");
  cols.Open();
  for (const Late& l : late) {
    // Just the row for g2 goes into the non-standard fields, because g2 is the non-standard table
    // and its columns are read from there.
    const bool standard = !(l.table == db::Variant(int64_t(g2)));
    cols.Append();
    cols.FieldByName("OutputTableNum").SetValue(l.table);
    cols.FieldByName("ColumnNum").SetAsInteger(l.columnNum);
    cols.FieldByName(standard ? "CName" : "CNSName").SetAsString(l.name);
    cols.FieldByName(standard ? "CSourceUnit" : "CNSSourceUnit").SetAsString(UnitOf(l.name));
    cols.FieldByName(standard ? "CMemoryIndex" : "CNSMemoryIndex").SetAsInteger(IndexOf(l.name));
    cols.FieldByName(standard ? "CStandardArrayorIndivid" : "ArrayorIndividual").SetAsString("Individual");
    cols.Post();
  }
  cols.Close();
  Define();
  ASSERT_EQ(sidra::OutputContext(*mv).RequestLists.size(), 2u);
  // An order taken from the rows as added would have put tmax and tmin after fdcode.
  EXPECT_EQ(FieldsOf(0), (std::vector<std::string>{"tmax", "lwt_1", "tmin", "fdcode"}));
  EXPECT_EQ(FieldsOf(1), (std::vector<std::string>{"tmin", "dreswt_3"}));
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
}

TEST_F(OutputSetupTest, ArrayColumnsGiveOneFieldPerElementUpToTheArrayLimit) {
  struct Case {
    const char* variable;
    int arrayLimit;
    std::vector<std::string> fields;
    const char* message;
  };
  // A limit above the number of elements gives them all, as lwt has two. A limit of 0 gives a
  // message, and then no field for the one-dimensional lwt but all the fields of the
  // two-dimensional btempx. The variable tmax is no array and gives its plain name even though the
  // column asks for one.
  const Case cases[] = {
      {"lwt", 30, {"lwt_1", "lwt_2"}, nullptr},
      {"fedcst", 1, {"fedcst_1"}, nullptr},
      {"lwt", 0, {}, "prepar array limit < 1  at 0"},
      {"p2clpn_percent", 3, {"p2clpn_percent_1_1", "p2clpn_percent_1_2", "p2clpn_percent_1_3"}, nullptr},
      {"btempx", 0, {"all 48"}, "prepar array limit < 1  at 0"},
      {"tmax", 5, {"tmax"}, nullptr},
  };
  // All the tables are enabled, so list i belongs to case i in the checks below.
  for (size_t i = 0; i < std::size(cases); ++i)
    AddOutputTable({.name = "t" + std::to_string(i), .arrayLimit = cases[i].arrayLimit},
                   {{.name = cases[i].variable, .kind = "Array"}});
  for (const auto& c : cases)
    if (c.message) dialogs_.ExpectMessage();
  Define();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // "all 48" is a marker, not a field name; that case is checked element by element after the
    // loop.
    if (cases[i].fields != std::vector<std::string>{"all 48"}) {
      EXPECT_EQ(FieldsOf(i), cases[i].fields) << cases[i].variable;
    }
  }
  // A two-dimensional array with no limit gives every element, second index fastest.
  const auto all = FieldsOf(4);
  ASSERT_EQ(all.size(), 48u);
  EXPECT_EQ(all[1], "btempx_1_2");
  // With 48 elements and the second index running fastest, each first index covers 24 places:
  // btempx_1_1 to btempx_1_24 take 0 to 23, and btempx_2_1 follows at 24.
  EXPECT_EQ(all[24], "btempx_2_1");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"prepar array limit < 1  at 0", "prepar array limit < 1  at 0"}));
}

TEST_F(OutputSetupTest, AnArrayColumnOfAnUnknownVariableAddsNothingAndSaysNothing) {
  // Unit and index are spelled out because the fixture would otherwise look the name up in the
  // catalogue and fail the test. An unknown variable in an "Individual" column does give a
  // warning, as a later test shows.
  AddOutputTable({.name = "g1"},
                 {{.name = "nosuch", .unit = "diet", .memoryIndex = 5, .kind = "Array"}, {.name = "lwt", .index1 = 1}});
  Define();
  EXPECT_EQ(FieldsOf(0), std::vector<std::string>{"lwt_1"});
  EXPECT_TRUE(Texts().empty());
}

TEST_F(OutputSetupTest, AStaleMemoryIndexIsRepairedByNameAfterOneWarning) {
  // The columns are stale in two ways: index 1 belongs to a variable of another unit than lwt,
  // while tmax has the index of tmin, which shares its unit.
  AddOutputTable({.name = "g1"}, {{.name = "lwt", .memoryIndex = 1, .index1 = 1},
                                  {.name = "p2", .memoryIndex = 2, .index1 = 1},
                                  {.name = "tmax", .memoryIndex = IndexOf("tmin")}});
  // One answer serves all three stale columns, since the warning is given for the first of them
  // and not repeated.
  dialogs_.ExpectMessage();
  Define();
  EXPECT_EQ(FieldsOf(0), (std::vector<std::string>{"lwt_1", "p2_1", "tmax"}));
  // The address is the evidence of the repair: the item points at the named variable, not at the
  // one found under the stale index.
  EXPECT_EQ(List(0).items[0].address, &mv->lwt[1]);
  EXPECT_EQ(List(0).items[2].address, &mv->tmax);
  ASSERT_EQ(Texts().size(), 1u);  // once per run
  EXPECT_EQ(Texts()[0], "Model Variable Lookup System Error : Table g1" + kCrLf + "For Variable Name lwt Index=1" +
                            kCrLf + " Unit Name Mismatch : Model lists the Source Unit for this variable as diet" +
                            kCrLf + " where setup currently lists the source unit as bcomp" + kCrLf +
                            "The model still found the variable at index " + std::to_string(IndexOf("lwt")) + kCrLf +
                            "You can continue this run but please go to Porvex Setup and click \"Generate Updated "
                            "List for Model \" which should correct this error" +
                            kCrLf);
  // A variable found again by its name does not count towards the errors that can end the program.
  EXPECT_EQ(sidra::OutputContext(*mv).lookuperrors, 0);
}

TEST_F(OutputSetupTest, ANameMismatchInTheSameUnitIsFoundByNameAndUnit) {
  // The units agree, so the check of the unit passes and the check of the name makes the report,
  // with a text of its own that quotes the index position.
  AddOutputTable({.name = "g1"}, {{.name = "tmax", .memoryIndex = IndexOf("tmin")}});
  dialogs_.ExpectMessage();
  Define();
  EXPECT_EQ(FieldsOf(0), std::vector<std::string>{"tmax"});
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0],
            "Model Variable Lookup System Error : Table g1 For Index position =" + std::to_string(IndexOf("tmin")) +
                kCrLf + " Variable Name Mismatch : At this index, model lists the variable name as tmin" + kCrLf +
                " where setup currently lists the name at this index position as  tmax" + kCrLf +
                "The model still found the variable tmax at index " + std::to_string(IndexOf("tmax")) + kCrLf +
                "You can continue this run but please go to Porvex Setup and click \"Generate Updated "
                "List for Model \" which should correct this error" +
                kCrLf);
}

TEST_F(OutputSetupTest, UnknownVariablesAreCountedTwiceAndMoreThanTenEndTheProgram) {
  std::vector<Column> columns;
  // Unit and index are given so that the fixture does not search the catalogue for names it does
  // not have.
  for (int i = 0; i < 5; ++i)
    columns.push_back({.name = "gone" + std::to_string(i), .unit = "nounit", .memoryIndex = 1});
  AddOutputTable({.name = "g1"}, columns);
  dialogs_.ExpectMessage();
  Define();
  EXPECT_TRUE(List(0).items.empty());
  // Five unknown columns at two counts apiece make 10, which is the limit and not yet over it, so
  // defineap returned normally.
  EXPECT_EQ(sidra::OutputContext(*mv).lookuperrors, 10);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NE(Texts()[0].find("Please go to Porvex Setup and click \"Generate Updated List for Model \" which should "
                            "correct this\r\n"),
            std::string::npos);

  // With this column the definitions hold six unknown ones. Read again from the start they come to
  // 12, past ten even without the earlier count.
  AddOutputTable({.name = "g2"}, {{.name = "gone", .unit = "nounit", .memoryIndex = 1}});
  // Drops the lists of the first pass before the definitions are read a second time.
  sidra::OutputContext(*mv).RequestLists.clear();
  dialogs_.ExpectMessage();
  // Calls defineap directly, because Define would build the catalogue anew.
  EXPECT_THROW(sidra::defineap(*mv), sidra::EHaltProgram);
}

TEST_F(OutputSetupTest, ColumnsOfBadDefinitionsAreReportedAndLeftOut) {
  // The first column is good and must survive the faulty ones after it. The second asks for
  // element 3 of lwt, which has two, and the fourth has the right name but the index -1.
  AddOutputTable({.name = "g1"}, {{.name = "lwt", .index1 = 1},
                                  {.name = "lwt", .index1 = 3},
                                  {.name = "", .unit = "", .memoryIndex = 4},
                                  {.name = "lwt", .memoryIndex = -1, .index1 = 2},
                                  {.name = "aged", .index1 = 1}});
  // The three answers match the three messages checked below, in the order in which the columns
  // are read.
  dialogs_.ExpectMessage();
  dialogs_.ExpectMessage();
  dialogs_.ExpectMessage();
  Define();
  EXPECT_EQ(FieldsOf(0), std::vector<std::string>{"lwt_1"});  // the rest after the invalid index is skipped
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{
                "AddressTbl.CheckRequestIndices: Range error bcomp:lwt  structype=1 dim array Index1 3 above upper "
                "bound of 2\r\n Please correct in Report Setup, User Variables List. (table:Columns.db)",
                "Model Variable Lookup System Error : Table g1\r\nIt appears that you have added variables to this "
                "report \r\nwithout clicking \"Generate Updated List for Model\". \r\nRun can continue but please go "
                "to Porvex setup and click \"Generate Updated List for Model\".",
                "Prepar for table g1 Variable selected is not a valid model variable ignoring lwt"}));
}

TEST_F(OutputSetupTest, TheUserUnitFactorAppliesOnlyWhenTheTableOutputsUserUnits) {
  // The setting is compared as a whole and without regard to case: "user" counts, "User units"
  // does not. Where it does not apply, the factor is 1 although the column holds 2.5.
  const std::pair<const char*, double> cases[] = {{"User", 2.5}, {"user", 2.5}, {"User units", 1}, {"Standard", 1}};
  for (size_t i = 0; i < std::size(cases); ++i)
    AddOutputTable({.name = "t" + std::to_string(i), .units = cases[i].first},
                   {{.name = "lwt", .index1 = 1, .amount = 2.5}});
  Define();
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(List(i).items[0].factor, cases[i].second) << cases[i].first;
}

TEST_F(OutputSetupTest, SetupOutputFilesMakesEveryTableAndOutputReportsWritesTheListsThatFire) {
  AddOutputTable({.name = "g1"}, {{.name = "lwt", .index1 = 1, .decimals = 1}, {.name = "reportreason"}});
  AddOutputTable({.name = "g2"}, {{.name = "aged", .index1 = 1}, {.name = "reportreason"}});
  // Takes in the whole set-up, from catalogue to report tables, so Define is not called first.
  sidra::SetupOutputFiles(*mv, "pxwreports");
  ASSERT_EQ(sidra::OutputContext(*mv).RequestLists.size(), 2u);
  // Three key fields come ahead of the columns that were defined.
  EXPECT_EQ(FieldNames("g1"), (std::vector<std::string>{"simnum", "rrnday", "recnum", "lwt_1", "reportreason"}));
  EXPECT_EQ(sidra::GetModelScanStamp(), sidra::AddressTable::kScanStamp);

  for (int16_t day = 1; day <= 3; ++day) {
    mv->rrnday = day;
    mv->lwt[1] = 20 + day;
    // The test plays the part of the daily decision: the lists start each day unfired, then g1
    // fires every day and g2 on day 2 alone. That gives three rows against one.
    for (auto& l : sidra::OutputContext(*mv).RequestLists) l->fires = false;
    List(0).Fire(*mv, "days");
    if (day == 2) List(1).Fire(*mv, "New pen");
    sidra::OutputReports(*mv);
  }
  EXPECT_EQ(RowCount("g1"), 3);
  EXPECT_EQ(RowCount("g2"), 1);
  EXPECT_EQ(List(1).lastoutputday, 2);
  db::Table g2("pxwreports", "g2");
  g2.Open();
  EXPECT_EQ(g2.FieldByName("rrnday").AsInteger(), 2);
  EXPECT_EQ(g2.FieldByName("reportreason").AsString(), "New pen");
  db::Table g1("pxwreports", "g1");
  g1.Open();
  // Each row carries its own list's reason, though both lists were decided before either was written.
  g1.First();
  // The second row is day 2, the day on which g2 fired after g1 with another reason. A reason
  // taken from the model record at writing time would show "New pen" here.
  g1.Next();
  EXPECT_EQ(g1.FieldByName("reportreason").AsString(), "days");
  g1.Last();
  // The value of the last day, 20 + 3.
  EXPECT_EQ(g1.FieldByName("lwt_1").AsFloat(), 23);
  EXPECT_EQ(g1.FieldByName("reportreason").AsString(), "days");

  // Unfiring also resets the reason in the model record to a single blank.
  List(0).Unfire(*mv);
  EXPECT_FALSE(List(0).fires);
  EXPECT_EQ(mv->reportreason, " ");
  EXPECT_TRUE(Texts().empty()) << Texts()[0];

  // The fixture's destructor calls this again, so it has to work on a context that is already
  // cleared.
  sidra::DonePrepares(*mv);
  EXPECT_TRUE(sidra::OutputContext(*mv).RequestLists.empty());
  EXPECT_EQ(sidra::OutputContext(*mv).Catalogue, nullptr);
}

// Buyer-by-weight-class values are stored 50 classes a buyer and catalogued 30: a column of buyer 2 or
// 3 reads that buyer's own cells.
TEST_F(OutputSetupTest, ABuyersWeightClassColumnReadsThatBuyersCell) {
  AddOutputTable({.name = "gw", .reportType = "Profitability"},
                 {{.name = "proportionofsales", .index1 = 2, .index2 = 5},
                  {.name = "carcasevalueperpig_w", .index1 = 3, .index2 = 30},
                  {.name = "proportionofsales", .index1 = 1, .index2 = 5}});
  sidra::SetupOutputFiles(*mv, "pxwreports");
  // The values all differ, so reading a wrong cell shows. From buyer 1's class 5, buyer 2's class
  // 5 lies 50 cells on; a step of 30 would land on buyer 1's class 35.
  mv->proportionofsales[1][5] = 0.125;
  mv->proportionofsales[2][5] = 0.25;
  mv->carcasevalueperpig_w[3][30] = 301.5;
  // The same class of the buyer before, which must not turn up in the column for buyer 3.
  mv->carcasevalueperpig_w[2][30] = 999;
  mv->rrnday = 4;
  List(0).Fire(*mv, "Sale Today");
  sidra::OutputReports(*mv);
  db::Table gw("pxwreports", "gw");
  gw.Open();
  ASSERT_EQ(gw.RecordCount(), 1);
  EXPECT_EQ(gw.FieldByName("proportionofsales_2_5").AsFloat(), 0.25);
  EXPECT_EQ(gw.FieldByName("carcasevalueperpig_w_3_30").AsFloat(), 301.5);
  EXPECT_EQ(gw.FieldByName("proportionofsales_1_5").AsFloat(), 0.125);
}

TEST_F(OutputSetupTest, NoEnabledTableMeansNoListAndNoTableTouched) {
  AddOutputTable({.name = "g1", .enabled = false}, {{.name = "lwt", .index1 = 1}});
  sidra::SetupOutputFiles(*mv, "pxwreports");
  EXPECT_TRUE(sidra::OutputContext(*mv).RequestLists.empty());
  EXPECT_FALSE(db::TableExists("pxwreports", "g1"));
  // With no list there is nothing to write, and the call must pass without a message or an error.
  sidra::OutputReports(*mv);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(OutputSetupTest, AFailedSetupSaysSoAndEndsTheProgram) {
  struct Case {
    const char* what;
    std::vector<dialogs::ModalResult> answers;
    const char* firstText;
  };
  // The cases share one fixture and run in this order for a reason: the second puts back the stamp
  // that the first spoils, and the third removes a table the others need. Each expects two
  // messages, the cause and then the closing text.
  const Case cases[] = {
      {"the user keeps the old modvars.db",
       {dialogs::mrNo, dialogs::mrOk},
       "Update Porvex Model Variables Setup Table"},
      {"a table name that is not one", {dialogs::mrOk, dialogs::mrOk}, "CreateTable : the report table name a/b"},
      {"no output definitions table", {dialogs::mrOk, dialogs::mrOk}, "Table does not exist"},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.what);
    if (k == 0) {
      // A stamp that differs brings up the question, which is answered No. The variable rows are
      // still there, so no warnings about missing text variables follow.
      db::Table m("pxwreportsetup", "modvars");
      m.Open();
      ASSERT_TRUE(m.Locate("Name", {std::string("0scanstamp")}));
      m.Edit();
      m.FieldByName("SourceUnit").SetAsString("old");
      m.Post();
    } else if (k == 1) {
      db::Table m("pxwreportsetup", "modvars");
      // The row is found by name alone, because its unit no longer holds the stamp.
      m.Open();
      ASSERT_TRUE(m.Locate("Name", {std::string("0scanstamp")}));
      m.Edit();
      m.FieldByName("SourceUnit").SetAsString(sidra::AddressTable::kScanStamp);
      m.Post();
      // The slash makes the name unfit for a report table, so creating the table is the step that
      // fails.
      AddOutputTable({.name = "a/b"}, {{.name = "lwt", .index1 = 1}});
    } else {
      db::DeleteTable("pxwreportsetup", "outputtable");
    }
    // The log still holds the messages of earlier cases, so this case's texts are counted from
    // here.
    const size_t before = Texts().size();
    for (auto a : c.answers) dialogs_.ExpectMessage(a);
    EXPECT_THROW(sidra::SetupOutputFiles(*mv, "pxwreports"), sidra::EHaltProgram);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), before + c.answers.size());
    EXPECT_EQ(texts[before].rfind(c.firstText, 0), 0u) << texts[before];
    EXPECT_EQ(texts.back(), "aborting run : did not successfully setup output files");
    // Clears what the failed set-up left behind before the next case begins.
    sidra::DonePrepares(*mv);
  }
}

// A day whose rows the folder cannot take ends the run with an error naming the table, and every day
// before stays stored: a full disk, and another program holding the write lock until the wait for it
// is stopped.
class DayWriteFailures : public OutputSetupTest {
protected:
  // The report table is made here, while the folder can still be written, so the failures staged
  // by the tests fall on the daily rows.
  void SetUp() override {
    AddOutputTable({.name = "g1"}, {{.name = "lwt", .index1 = 1}, {.name = "reportreason"}});
    sidra::SetupOutputFiles(*mv, "pxwreports");
  }
  // Writes day `day`'s row; the error text when it could not be stored.
  std::string WriteDay(int16_t day) {
    // The day set here is the one stored in the row and named in the error. The list is marked to
    // fire directly, without Fire, so no reason is set.
    mv->rrnday = day;
    List(0).fires = true;
    try {
      sidra::OutputReports(*mv);
    } catch (const sidra::EOutputWriteError& e) {
      // Just the write error is turned into text; other exceptions go on to the test. An empty
      // result means that no write error was raised.
      return e.Message();
    }
    return {};
  }
  // Gives the first column of the first row, or -1 when there is none. A statement that fails to
  // prepare also ends in -1, since SQLite refuses to step a null statement and ignores finalizing
  // one. It serves for plain queries as well.
  static long long Pragma(sqlite3* h, const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr);
    long long v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
  }
};

TEST_F(DayWriteFailures, AFullDiskEndsTheDaysKeepingThoseBefore) {
  ASSERT_EQ(WriteDay(1), "");
  // The page limit applies to one connection and is not stored in the file, so it has to be set on
  // the connection the engine itself writes through.
  sqlite3* h = db::detail::Connection::ForAlias("pxwreports").handle();
  // The folder's file may not grow any more: the disk is full.
  Pragma(h, "PRAGMA max_page_count = " + std::to_string(Pragma(h, "PRAGMA page_count")));
  std::string failure;
  // Pages already in the file may have room for more rows, so the failure comes some days later.
  // The bound of 2000 keeps the loop from running on if it never comes.
  int16_t day = 1;
  while (failure.empty() && day < 2000) failure = WriteDay(++day);
  EXPECT_EQ(failure.rfind("OutputReports : the rows of report table g1 (run day " + std::to_string(day) +
                              ") could not be written: ",
                          0),
            0u)
      << failure;
  // Lifts the limit, so the file can grow again.
  Pragma(h, "PRAGMA max_page_count = 1073741823");
  EXPECT_EQ(RowCount("g1"), day - 1);
  // The engine goes on: the next day is stored.
  EXPECT_EQ(WriteDay(++day), "");
  // The failed day left no row. Had day 40 failed, there would be 39 rows, and storing day 41
  // makes 40, again one less than the day.
  EXPECT_EQ(RowCount("g1"), day - 1);
}

TEST_F(DayWriteFailures, ALockHeldUntilTheWaitIsStoppedEndsTheDays) {
  ASSERT_EQ(WriteDay(1), "");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((std::filesystem::path(reports_) / db::detail::kDatabaseFile).c_str(), &other), SQLITE_OK);
  // Takes the write lock at once and holds it with the transaction left open, so the engine's
  // write has to wait.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // The program's busy indication: the user stops the wait once it is shown.
  struct StopAtOnce : db::WaitObserver {
    std::vector<std::string> folders;
    int ends = 0;
    void WaitBegins(const std::string& folder) override { folders.push_back(folder); }
    // Gives up the first time it is asked, so the test does not sit through a real wait.
    bool KeepWaiting() override { return false; }
    void WaitEnds() override { ++ends; }
  } observer;
  db::WaitObserver* previous = db::SetWaitObserver(&observer);
  const std::string failure = WriteDay(2);
  // The observer is a local object, so the previous one must be back in place before it goes out
  // of scope.
  db::SetWaitObserver(previous);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(failure.rfind("OutputReports : the rows of report table g1 (run day 2) could not be written: ", 0), 0u)
      << failure;
  // One wait that began and one that ended: the write was not tried again after the stop.
  EXPECT_EQ(observer.folders.size(), 1u);
  EXPECT_EQ(observer.ends, 1);
  EXPECT_EQ(RowCount("g1"), 1);
  EXPECT_EQ(WriteDay(3), "");
  // Days 1 and 3 are stored; day 2 is lost, and the stopped wait does not hinder later writes.
  EXPECT_EQ(RowCount("g1"), 2);
}

// A full disk met when a batch of days is written keeps the days before the first that does not fit
// and names that day.
TEST_F(DayWriteFailures, AFullDiskWhenTheDaysAreWrittenKeepsThoseBeforeTheFirstNotStored) {
  sidra::TReportDMFM report;
  // The context keeps a pointer to this local object, so it is set back to null at the end, before
  // the fixture's own clean-up uses the context.
  sidra::OutputContext(*mv).ReportDMFM = &report;
  sqlite3* h = db::detail::Connection::ForAlias("pxwreports").handle();
  Pragma(h, "PRAGMA max_page_count = " + std::to_string(Pragma(h, "PRAGMA page_count")));
  std::string failure;
  int16_t d = 0;
  try {
    sidra::TRunDays run(*mv);
    while (d < 2000) {
      sidra::TDayOutputs outputs(*mv);
      // Inside a run the day's write reports no error even when the disk is full. The failure
      // comes out of one of the commits, which is why it is caught around the whole loop.
      EXPECT_EQ(WriteDay(++d), "");
      outputs.Commit();
    }
    run.Commit();
  } catch (const sidra::EOutputWriteError& e) {
    failure = e.Message();
  }
  Pragma(h, "PRAGMA max_page_count = 1073741823");
  // By now the run object has been destroyed on the way to the handler, so the days it could keep
  // are settled.
  const long long stored = RowCount("g1");
  EXPECT_GT(stored, 0);
  EXPECT_LT(stored, d);
  // Days are stored without a gap from 1, so the first day missing is one past the row count. With
  // 50 rows stored, the error has to name day 51.
  EXPECT_EQ(failure.rfind("The rows of run day " + std::to_string(stored + 1) + " could not be written: ", 0), 0u)
      << failure;
  sidra::OutputContext(*mv).ReportDMFM = nullptr;
}

// A run's days are committed kDaysABatch at a time, so another program sees them by batches; a run
// ended by a failure keeps every day it finished (the failing day undone), and a run's end commits
// the rest.
TEST_F(DayWriteFailures, DaysAreCommittedTogetherAndARunKeepsEveryDayItFinished) {
  sidra::TReportDMFM report;
  sidra::OutputContext(*mv).ReportDMFM = &report;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((std::filesystem::path(reports_) / db::detail::kDatabaseFile).c_str(), &other), SQLITE_OK);
  // Counts over a second connection, which sees committed rows and nothing of a batch still open.
  auto seen = [&] { return Pragma(other, "SELECT count(*) FROM g1"); };
  auto day = [&](int16_t d, bool fails) {
    sidra::TDayOutputs outputs(*mv);
    EXPECT_EQ(WriteDay(d), "");
    // Thrown after the row is written but before the day is committed, so leaving the scope must
    // take the row back.
    if (fails) throw std::runtime_error("the day failed");
    outputs.Commit();
  };
  int16_t d = 0;
  try {
    sidra::TRunDays run(*mv);
    while (d < sidra::kDaysABatch) day(++d, false);
    EXPECT_EQ(seen(), sidra::kDaysABatch);
    // Two days into a new batch, the other connection still counts the full batch alone.
    day(++d, false);
    day(++d, false);
    EXPECT_EQ(seen(), sidra::kDaysABatch);
    EXPECT_EQ(RowCount("g1"), d);  // the run itself reads its own rows
    // The exception ends the day first and then the run: the day is undone, and the run commits
    // the two finished days as it is destroyed.
    day(++d, true);
  } catch (const std::runtime_error&) {
  }
  // The failing day is number d and left no row, so all the days before it are there.
  EXPECT_EQ(seen(), d - 1);
  {
    sidra::TRunDays run(*mv);
    day(++d, false);
    // The new day is written but not committed. The count is two below d, one for the failed day
    // and one for this.
    EXPECT_EQ(seen(), d - 2);
    run.Commit();
  }
  EXPECT_EQ(seen(), d - 1);
  sqlite3_close(other);
  sidra::OutputContext(*mv).ReportDMFM = nullptr;
}

}  // namespace
