#pragma once
// Output definitions written straight into a demo collection's tables, for the generation and the
// dictionary: a table, its columns, user variables and model-variable rows of a test's own.

#include <string>

#include "platform/db/table.h"
#include "tests/setup/setup_fixture.h"

namespace setuptest {

class DefinitionsTest : public SetupTest {
protected:
  // The class's user unit, as the units editor sets it.
  static void SetUserUnits(const std::string& unitClass, const std::string& units) {
    db::Table bu("pxwreportsetup", "baseunits.db");
    bu.Open();
    ASSERT_TRUE(bu.Locate("UnitClassName", {db::Variant(unitClass)}));
    bu.Edit();
    bu.FieldByName("UserUnits").SetAsString(units);
    bu.Post();
  }
  // A new output table; its OutputTableNum.
  static int AddTable(const std::string& name, bool standard, bool enabled = true,
                      const std::string& units = "Standard", bool dictionary = true, const std::string& alias = "") {
    db::Table t("pxwreportsetup", "outputtable.db");
    t.Open();
    t.Append();
    t.FieldByName("OutputTableName").SetAsString(name);
    t.FieldByName("StandardorNonStandard").SetAsString(standard ? "Standard" : "Non-Standard");
    t.FieldByName("Enabled").SetAsBoolean(enabled);
    t.FieldByName("UnitsofOutput").SetAsString(units);
    t.FieldByName("SendInfoToRtField").SetAsBoolean(dictionary);
    t.FieldByName("TableAlias").SetAsString(alias);
    t.FieldByName("Frequency").SetAsInteger(1);
    t.FieldByName("Basis").SetAsString("days");
    t.FieldByName("ArrayLimit").SetAsInteger(30);
    t.FieldByName("ReportType").SetAsString("Standard");
    t.Post();
    return int(t.FieldByName("OutputTableNum").AsInteger());
  }
  // A user variable; its VNum.
  static int AddUserVar(const std::string& name, int i1, int i2, const std::string& label) {
    db::Table t("pxwreportsetup", "uservars.db");
    t.Open();
    t.Append();
    t.FieldByName("Name").SetAsString(name);
    t.FieldByName("Index1").SetAsInteger(i1);
    t.FieldByName("Index2").SetAsInteger(i2);
    t.FieldByName("DisplayLabel").SetAsString(label);
    t.FieldByName("ArrayorIndividual").SetAsString("Individual");
    t.Post();
    return int(t.FieldByName("VNum").AsInteger());
  }
  // A model variable row of the test's own; its ANum.
  static int AddModVar(const std::string& name, const std::string& type, const std::string& cls,
                       const std::string& valid = "Yes", int memoryIndex = 5) {
    db::Table t("pxwreportsetup", "modvars.db");
    t.Open();
    t.Append();
    t.FieldByName("Name").SetAsString(name);
    t.FieldByName("SourceUnit").SetAsString("test");
    t.FieldByName("DataType").SetAsString(type);
    t.FieldByName("UnitClassName").SetAsString(cls);
    t.FieldByName("Valid").SetAsString(valid);
    t.FieldByName("MemoryIndex").SetAsInteger(memoryIndex);
    t.FieldByName("DisplayLabel").SetAsString(name + " label");
    t.Post();
    return int(t.FieldByName("ANum").AsInteger());
  }
  // The ANum of a shipped model variable.
  static int ANumOf(const std::string& name) {
    db::Table t("pxwreportsetup", "modvars.db");
    t.Open();
    EXPECT_TRUE(t.Locate("Name", {db::Variant(name)})) << name;
    return int(t.FieldByName("ANum").AsInteger());
  }
  static void AddColumn(int table, int column, int vnum, int anum = 0, int i1 = 0, int i2 = 0,
                        const std::string& kind = "Individual") {
    db::Table t("pxwreportsetup", "columns.db");
    t.Open();
    t.Append();
    t.FieldByName("OutputTableNum").SetAsInteger(table);
    t.FieldByName("ColumnNum").SetAsInteger(column);
    if (vnum) t.FieldByName("VNum").SetAsInteger(vnum);
    if (anum) t.FieldByName("ANum").SetAsInteger(anum);
    t.FieldByName("NSIndex1").SetAsInteger(i1);
    t.FieldByName("NSIndex2").SetAsInteger(i2);
    t.FieldByName("ArrayorIndividual").SetAsString(kind);
    t.Post();
  }
  // The columns of a table, in column order, with every prepared field as text.
  static std::vector<std::string> Columns(int table) {
    db::Table t("pxwreportsetup", "columns.db");
    t.SetIndexFieldNames("OutputTableNum;ColumnNum;ColID");
    t.Open();
    std::vector<std::string> out;
    for (t.First(); !t.Eof(); t.Next()) {
      if (table && t.FieldByName("OutputTableNum").AsInteger() != table) continue;
      std::string row;
      for (const auto& f : t.Fields)
        row += f->FieldName() + "=" + (f->IsNull() ? "<null>" : "[" + f->AsString() + "]") + " ";
      out.push_back(row);
    }
    return out;
  }
  static std::string Cell(int table, int column, const char* field) {
    db::Table t("pxwreportsetup", "columns.db");
    t.Open();
    EXPECT_TRUE(t.Locate("OutputTableNum;ColumnNum", {db::Variant(int64_t(table)), db::Variant(int64_t(column))}));
    return t.FieldByName(field).AsString();
  }
};

}  // namespace setuptest
