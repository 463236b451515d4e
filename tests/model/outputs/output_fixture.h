#pragma once
// A small output set-up built in code: report setup and report folders with the catalogued tables the
// output layer opens, a modvars.db that matches the catalogue, output definitions added row by row,
// and a state record with its catalogue.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/schema.h"
#include "model/core/modelvar.h"
#include "model/outputs/address_table.h"
#include "model/outputs/output_context.h"
#include "model/outputs/output_setup.h"
#include "model/outputs/registrations.h"
#include "model/outputs/request_list.h"
#include "model/outputs/table_utilities.h"
#include "model/run/addelfield.h"
#include "platform/db/aliases.h"
#include "platform/db/engine.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/db/wait.h"
#include "platform/dialogs/scripted.h"
#include "tests/support/temp_home.h"

namespace outputs_test {

inline void CreateCatalogued(const char* alias, const char* name) {
  const database::TableDef* def = database::FindTable(alias, name);
  ASSERT_NE(def, nullptr) << name;
  db::CreateTable(alias, name, def->fields, def->indexes, true);
}

struct Column {
  std::string name{};
  std::string unit{};    // empty: the catalogue's unit of name
  int memoryIndex = -2;  // -2: the catalogue's index of name
  int index1 = 0, index2 = 0;
  std::string kind = "Individual";  // CStandardArrayorIndivid, or ArrayorIndividual of a non-standard table
  int decimals = 4;
  double amount = 1;  // CAmountInStandardUnits
};

struct OutputTable {
  std::string name{};
  std::string reportType = "Standard";
  int frequency = 1;
  std::string basis = "days";
  int arrayLimit = 30;
  bool standard = true;
  bool enabled = true;
  std::string units = "Standard";
};

// Another program holds the folder's write lock for the object's life, and the user stops every wait
// for it as soon as it shows.
class WriteLockHeldByAnother {
public:
  explicit WriteLockHeldByAnother(const std::string& folder) {
    EXPECT_EQ(sqlite3_open((std::filesystem::path(folder) / db::detail::kDatabaseFile).c_str(), &other_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    previous_ = db::SetWaitObserver(&stop_);
  }
  ~WriteLockHeldByAnother() {
    db::SetWaitObserver(previous_);
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
  }
  WriteLockHeldByAnother(const WriteLockHeldByAnother&) = delete;
  WriteLockHeldByAnother& operator=(const WriteLockHeldByAnother&) = delete;

private:
  struct StopAtOnce : db::WaitObserver {
    void WaitBegins(const std::string&) override {}
    bool KeepWaiting() override { return false; }
    void WaitEnds() override {}
  } stop_;
  sqlite3* other_ = nullptr;
  db::WaitObserver* previous_ = nullptr;
};

class OutputTest : public testsupport::HomeTest {
protected:
  OutputTest() {
    setup_ = home.folder("reportsetup").string();
    reports_ = home.folder("pxdata").string();
    db::AddSessionAlias("pxwreportsetup", setup_);
    db::AddSessionAlias("pxwreports", reports_);
    db::AddSessionAlias("pxwdata", reports_);
    for (const char* t :
         {"modvars", "outputtable", "columns", "uservars", "baseunits", "units", "rbTable", "rbField", "rbItem"})
      CreateCatalogued("pxwreportsetup", t);
    for (const char* t : {"factor", "pglded"}) CreateCatalogued("pxwreports", t);
    for (const char* t : {"currsimulation", "simulations", "runs", "errors", "tvruns"}) CreateCatalogued("pxwdata", t);
    // modvars.db as the catalogue writes it, so that a build asks nothing.
    sidra::AddressTable cat;
    sidra::RegisterModelVariables(cat, *mv);
    cat.OpenModVars();
    cat.UpdateModVars(sidra::AddressTable::kScanStamp);
    cat.CloseModVars();
    mv->simnum = 7;
    mv->pigtypeindex = 1;
    sidra::OutputContext(*mv).AddDelFieldFM = &fieldForm;
    sidra::OutputContext(*mv).frmPleaseWait = &wait;
  }
  ~OutputTest() override {
    sidra::DonePrepares(*mv);
    for (const char* a : {"pxwreportsetup", "pxwreports", "pxwdata"}) db::RemoveSessionAlias(a);
  }

  // The run's catalogue over the matching modvars.db.
  void BuildCatalogue() { ASSERT_TRUE(sidra::BuildModelVarCatalogue(*mv, sidra::AddressTable::kScanStamp)); }

  int IndexOf(const std::string& name) {
    sidra::AddressTable cat;
    sidra::RegisterModelVariables(cat, *mv);
    EXPECT_TRUE(cat.FindVariableByName(name)) << name;
    return cat.CurrentIndex();
  }
  std::string UnitOf(const std::string& name) {
    sidra::AddressTable cat;
    sidra::RegisterModelVariables(cat, *mv);
    EXPECT_TRUE(cat.FindVariableByName(name)) << name;
    return cat.SourceUnit();
  }

  // Adds an output table with its columns; gives its OutputTableNum.
  int AddOutputTable(const OutputTable& o, const std::vector<Column>& columns) {
    db::Table out("pxwreportsetup", "outputtable");
    out.Open();
    out.Append();
    out.FieldByName("OutputTableName").SetAsString(o.name);
    out.FieldByName("ReportType").SetAsString(o.reportType);
    out.FieldByName("Frequency").SetAsInteger(o.frequency);
    out.FieldByName("Basis").SetAsString(o.basis);
    out.FieldByName("Enabled").SetAsBoolean(o.enabled);
    out.FieldByName("ArrayLimit").SetAsInteger(o.arrayLimit);
    out.FieldByName("StandardorNonStandard").SetAsString(o.standard ? "Standard" : "NonStandard");
    out.FieldByName("UnitsofOutput").SetAsString(o.units);
    out.Post();
    const int num = int(out.FieldByName("OutputTableNum").AsInteger());
    db::Table cols("pxwreportsetup", "columns");
    cols.Open();
    int n = 0;
    for (const Column& c : columns) {
      const int memoryIndex = c.memoryIndex == -2 ? IndexOf(c.name) : c.memoryIndex;
      const std::string unit = c.unit.empty() ? UnitOf(c.name) : c.unit;
      cols.Append();
      cols.FieldByName("OutputTableNum").SetAsInteger(num);
      cols.FieldByName("ColumnNum").SetAsInteger(++n);
      cols.FieldByName("CDecimalPlaces").SetAsInteger(c.decimals);
      cols.FieldByName("CAmountInStandardUnits").SetAsFloat(c.amount);
      // A standard and a non-standard table keep a column in fields of their own.
      static const char* const kStandard[] = {"CName",   "CSourceUnit",   "CMemoryIndex",           "CIndex1",
                                              "CIndex2", "CDisplayLabel", "CStandardArrayorIndivid"};
      static const char* const kNonStandard[] = {"CNSName",  "CNSSourceUnit",   "CNSMemoryIndex",   "NSIndex1",
                                                 "NSIndex2", "CNSDisplayLabel", "ArrayorIndividual"};
      const char* const* f = o.standard ? kStandard : kNonStandard;
      const db::Variant values[] = {c.name, unit,  int64_t(memoryIndex), int64_t(c.index1), int64_t(c.index2),
                                    c.name, c.kind};
      for (int i = 0; i < 7; ++i) cols.FieldByName(f[i]).SetValue(values[i]);
      cols.Post();
    }
    return num;
  }

  // The field names of a report table, in order.
  std::vector<std::string> FieldNames(const std::string& table) {
    std::vector<std::string> names;
    for (const auto& f : db::ReadFieldDefs("pxwreports", table)) names.push_back(f.name);
    return names;
  }
  int RowCount(const std::string& table) {
    db::Table t("pxwreports", table);
    t.Open();
    return t.RecordCount();
  }

  std::vector<std::string> Texts() const { return dialogs_.MessageTexts(); }

  // The please-wait form: what it was given to show.
  struct PleaseWait : sidra::TfrmPleaseWait {
    std::vector<std::string> shown;
    void Display(const std::string& message) override { shown.push_back(message); }
  };

  dialogs::ScriptedDialogs dialogs_;
  dialogs::DialogServiceScope scope_{dialogs_};
  sidra::TEngineAddDelFieldFM fieldForm;
  PleaseWait wait;
  std::string setup_, reports_;
  std::unique_ptr<sidra::TModelVar> mv = std::make_unique<sidra::TModelVar>();
};

}  // namespace outputs_test
