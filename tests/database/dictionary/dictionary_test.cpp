// The report designer's data dictionary: built from the definitions, locked rows kept, read back.

#include <gtest/gtest.h>

#include <algorithm>

#include "database/dictionary/dictionary.h"
#include "setup/core/generate.h"
#include "setup/core/minimodvardm.h"
#include "tests/setup/definitions_fixture.h"

using namespace dictionary;

namespace {

// Adds to the definitions fixture a way to run the generation and to write dictionary rows
// directly. The fixture's own helpers define the output tables that the generation reads.
class DictionaryTest : public setuptest::DefinitionsTest {
protected:
  // Runs the generation as setup does, with the dictionary made in the callback. The return value
  // is that of generatevarlist, while the dictionary's own result goes to built, so a caller has
  // to check both. The data module lives until the end of the call because the callback uses its
  // tables.
  bool Build() {
    setup::TMiniModvarDMFM dm;
    return setup::generatevarlist(dm, nullptr, [&] {
      built = GenerateDataDictionary({dm.OutputTableTbl, dm.ColumnsTblnoL, dm.rtTableTbl, dm.rtfieldTbl});
    });
  }
  // Appends one row with the named fields set from text; fields not named are not set.
  static void AddRow(const char* table, std::vector<std::pair<const char*, const char*>> values) {
    db::Table t("pxwreportsetup", table);
    t.Open();
    t.Append();
    for (auto& [f, v] : values) t.FieldByName(f).SetAsString(v);
    t.Post();
  }
  bool built = false;
};

TEST(DictionaryNames, FieldNamesAliasesAndTypes) {
  struct Name {
    const char* name;
    int i1, i2;
    const char* field;
  };
  // An index of 0 is left out of the name wherever it stands: indexes 0 and 4 give "x_4", not
  // "x_0_4".
  const Name names[] = {{"WT", 2, 0, "WT_2"}, {"WT", 2, 3, "WT_2_3"}, {"raged", 0, 0, "raged"}, {"x", 0, 4, "x_4"}};
  for (const auto& n : names) EXPECT_EQ(ReportFieldName(n.name, n.i1, n.i2), n.field);
  struct Alias {
    bool standard;
    const char* label;
    const char* units;
    const char* alias;
  };
  // A standard variable is shown by its label, any other by its field name, followed by a space
  // and the units. The words integer, string and boolean describe a type and are dropped, and
  // empty units leave no trailing space.
  const Alias aliases[] = {{true, "Live weight", "kg", "Live weight kg"},
                           {true, "Pigs", "integer", "Pigs"},
                           {true, "Code", "string", "Code"},
                           {true, "Flag", "boolean", "Flag"},
                           {false, "ignored", "lb", "lwt_1 lb"},
                           {true, "Plain", "", "Plain"}};
  for (const auto& a : aliases) EXPECT_EQ(ReportFieldAlias(a.standard, a.label, "lwt_1", a.units), a.alias);
  // Type names are matched with case: "Real" is known, while "real" gives an empty text.
  EXPECT_EQ(DictionaryDataType("Real"), "dtDouble");
  EXPECT_EQ(DictionaryDataType("SmallInt"), "dtSmallInt");
  EXPECT_EQ(DictionaryDataType("real"), "");
}

TEST_F(DictionaryTest, EnabledTablesAreEnteredAndLockedRowsSurvive) {
  // The collection's own output tables, entered besides the test's under their names.
  std::vector<std::string> shipped;
  {
    // Each shipped table is noted in the same "name.db|alias" form as the rows built below, with
    // the table's name as alias, so that these entries can be taken out by plain comparison.
    db::Table defs("pxwreportsetup", "outputtable.db");
    defs.Open();
    for (defs.First(); !defs.Eof(); defs.Next())
      shipped.push_back(defs.FieldByName("OutputTableName").AsString() + ".db|" +
                        defs.FieldByName("OutputTableName").AsString());
  }
  ASSERT_FALSE(shipped.empty());
  const int t = AddTable("growth", true, true, "Standard", true, "GRW");
  AddColumn(t, 1, AddUserVar("lwt", 1, 0, "Live weight"));
  AddColumn(t, 2, AddUserVar("raged", 0, 0, "Age"));
  // This table is switched off by its third argument. It has a valid column, so its absence from
  // the dictionary can come from the switch alone.
  const int off = AddTable("hidden", true, false);
  AddColumn(off, 1, AddUserVar("lwt", 1, 0, "Live weight"));
  // An alias of blanks counts as none, and the entry falls back to the table's name, giving
  // "plain.db|plain".
  const int noalias = AddTable("plain", false, true, "Standard", true, "  ");
  AddColumn(noalias, 1, 0, ANumOf("aadiet"), 2, 3);
  // A table the user locked, with a field of his own and one the generation would add.
  AddRow("rbTable.db", {{"TableName", "kept.db"}, {"TableAlias", "Mine"}, {"Locked", "Yes"}});
  // The field row spells the table in capitals, while the table row has "kept.db"; the two must
  // still be matched.
  AddRow("rbField.db", {{"TableName", "KEPT.db"}, {"FieldName", "custom"}, {"FieldAlias", "Custom"}});
  // Locked is given here as a small-letter "yes" and the table has no definition among the output
  // tables. Neither its row nor its field is left after the generation.
  AddRow("rbTable.db", {{"TableName", "stale.db"}, {"Locked", "yes"}});
  AddRow("rbField.db", {{"TableName", "stale.db"}, {"FieldName", "old"}});
  const int kept = AddTable("kept", true);
  AddColumn(kept, 1, AddUserVar("lwt", 1, 0, "Live weight"));
  // The second round runs on the first one's output. It must give the same entries, which shows
  // that rows are replaced and not added again, in locked tables too.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(Build());
    ASSERT_TRUE(built);
    std::vector<std::string> tables;
    for (const auto& r : DictionaryTables())
      tables.push_back(r.tableName + "|" + r.tableAlias + (r.locked ? "|L" : ""));
    // g1 is one of the shipped tables, so it is looked for before they are removed from the list.
    EXPECT_NE(std::find(tables.begin(), tables.end(), "g1.db|g1"), tables.end()) << round;
    std::erase_if(tables,
                  [&](const std::string& e) { return std::find(shipped.begin(), shipped.end(), e) != shipped.end(); });
    EXPECT_EQ(tables, (std::vector<std::string>{"growth.db|GRW", "kept.db|Mine|L", "plain.db|plain"})) << round;
    // The table is asked for in capitals and without its extension, and is found all the same.
    auto fields = DictionaryFields("GROWTH");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].fieldName, "lwt_1");
    EXPECT_EQ(fields[0].fieldAlias, "Live weight kg");
    EXPECT_EQ(fields[0].dataType, "dtDouble");
    EXPECT_TRUE(fields[0].selectable && fields[0].searchable && fields[0].sortable);
    EXPECT_FALSE(fields[0].autoSearch || fields[0].mandatory);
    auto plain = DictionaryFields("plain.db");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].fieldName, "aadiet_2_3");
    auto keptFields = DictionaryFields("kept.db");
    ASSERT_EQ(keptFields.size(), 2u) << "the locked table's own field and the generated one, once";
    EXPECT_TRUE(DictionaryFields("hidden").empty());
    EXPECT_TRUE(DictionaryFields("stale").empty());
  }
  // The catalogue tells an unknown table from one without fields: it returns no value for
  // "hidden", where DictionaryFields returned an empty list.
  DictionaryCatalogue catalogue;
  EXPECT_EQ(catalogue.Fields("growth.db"), (std::vector<std::string>{"lwt_1", "raged"}));
  EXPECT_FALSE(catalogue.Fields("hidden").has_value());
  EXPECT_TRUE(dialogs.Failures().empty()) << Shown();
}

}  // namespace
