#include "setup/core/modvardm.h"

#include "platform/db/errors.h"
#include "platform/rtl/exceptions.h"
#include "setup/core/dbtools.h"
#include "setup/core/setuptools.h"

namespace setup {

bool OutputDefinitionsChanged = false;

namespace {

constexpr const char* kReportSetup = "pxwreportsetup";

void Place(db::Table& t, const char* name, const char* alias, const char* tableName) {
  t.Name = name;
  t.DatabaseName = alias;
  t.TableName = tableName;
}

void MarkChanged(db::Dataset&) { OutputDefinitionsChanged = true; }

}  // namespace

void CleanOutputTableName(db::Dataset& outputTable) {
  db::Field& f = outputTable.FieldByName("OutputTableName");
  std::string clean = AlphaNumOnly(f.AsString());
  if (clean != f.AsString()) f.SetAsString(clean);
  if (!IsReportTableName(clean)) throw rtl::EDatabaseError(ReportTableNameRefused(clean), db::errFieldStructure);
}

TModVarDMFM::TModVarDMFM() {
  Place(baseunitstbl, "baseunitstbl", kReportSetup, "baseunits.db");
  baseunitstbl.SetIndexName("by unitclassname");
  Place(UnitsTbl, "UnitsTbl", kReportSetup, "units.db");
  UnitsTbl.SetMasterSource(&baseunitsDS);
  UnitsTbl.SetMasterFields("UnitClassNum");
  Place(modvartbl, "modvartbl", kReportSetup, "modvars.db");
  modvartbl.AddLookupField("UserUnitLkp", db::FieldType::Alpha, 20, "UnitClassName", &baseunitstbl, "UnitClassName",
                           "UserUnits");
  modvartbl.AddLookupField("StdUnitLkp", db::FieldType::Alpha, 20, "UnitClassName", &baseunitstbl, "UnitClassName",
                           "StdUnit");
  modvartbl.AddLookupField("DecimalPlacesLkp", db::FieldType::Short, 0, "UnitClassName", &baseunitstbl, "UnitClassName",
                           "DecimalPlaces");
  Place(UserVarsTbl, "UserVarsTbl", kReportSetup, "uservars.db");
  UserVarsTbl.AddLookupField("UnitClassLkp", db::FieldType::Alpha, 20, "Name", &modvartbl, "Name", "UnitClassName");
  UserVarsTbl.AddLookupField("SourceUnitLkp", db::FieldType::Alpha, 20, "Name", &modvartbl, "Name", "SourceUnit");
  UserVarsTbl.AddLookupField("MemoryIndexLkp", db::FieldType::Short, 0, "Name", &modvartbl, "Name", "MemoryIndex");
  UserVarsTbl.AddCalcField("UserUnitsLkp", db::FieldType::Alpha, 20);
  UserVarsTbl.OnCalcFields = [this](db::Dataset& d) {
    db::Variant cls = modvartbl.Lookup("Name", {db::Variant(d.FieldByName("Name").AsString())}, "UnitClassName");
    db::Variant units;
    if (auto* s = std::get_if<std::string>(&cls); s && !s->empty())
      units = baseunitstbl.Lookup("UnitClassName", {cls}, "UserUnits");
    d.FieldByName("UserUnitsLkp").SetValue(units);
  };
  Place(ModVarTblasDetail, "ModVarTblasDetail", kReportSetup, "modvars.db");
  ModVarTblasDetail.SetIndexFieldNames("Name");
  ModVarTblasDetail.SetMasterSource(&UserVarsDS);
  ModVarTblasDetail.SetMasterFields("Name");
  Place(OutputTableTbl, "OutputTableTbl", kReportSetup, "outputtable.db");
  Place(ColumnsTbl, "ColumnsTbl", kReportSetup, "columns.db");
  ColumnsTbl.SetIndexFieldNames("OutputTableNum;ColumnNum;ColID");
  ColumnsTbl.SetMasterSource(&OutputTableDS);
  ColumnsTbl.SetMasterFields("OutputTableNum");
  Place(barecolumnstbl, "barecolumnstbl", kReportSetup, "columns.db");
  Place(bareoutputtabletbl, "bareoutputtabletbl", kReportSetup, "outputtable.db");
  Place(pxSetupTbl, "pxSetupTbl", "pxwsystem", "pxsetup.db");
  Place(pxDataDirTbl, "pxDataDirTbl", "pxwsystem", "pxDataDir.db");

  for (db::Table* t : {&OutputTableTbl, &bareoutputtabletbl}) {
    t->BeforePost = [](db::Dataset& d) { CleanOutputTableName(d); };
    t->AfterPost = MarkChanged;
    t->AfterDelete = MarkChanged;
  }
  for (db::Table* t : {&ColumnsTbl, &barecolumnstbl}) {
    t->AfterPost = MarkChanged;
    t->AfterDelete = MarkChanged;
  }
  // Each table on its own: with the folders not set yet the program still starts, so that they can be.
  for (db::Table* t : Tables()) {
    try {
      if (!t->Active()) t->Open();
    } catch (const std::exception&) {
    }
  }
}

TModVarDMFM::~TModVarDMFM() { CloseTables(); }

std::vector<db::Table*> TModVarDMFM::Tables() {
  return {&pxDataDirTbl,   &baseunitstbl, &UnitsTbl,       &modvartbl,          &UserVarsTbl, &ModVarTblasDetail,
          &OutputTableTbl, &ColumnsTbl,   &barecolumnstbl, &bareoutputtabletbl, &pxSetupTbl};
}

void TModVarDMFM::OpenTables() {
  for (db::Table* t : Tables())
    if (!t->Active()) t->Open();
}

void TModVarDMFM::CloseTables() {
  auto tables = Tables();
  for (auto it = tables.rbegin(); it != tables.rend(); ++it)
    if ((*it)->Active()) (*it)->Close();
}

void TModVarDMFM::modvarfiltervalidonly() {
  modvartbl.SetFilter("Valid='Yes'");
  modvartbl.SetFiltered(true);
}

void TModVarDMFM::modvarfilteroff() {
  modvartbl.SetFiltered(false);
  modvartbl.SetFilter("");
}

std::string TModVarDMFM::FeedFormPkg() {
  if (!pxSetupTbl.Active()) pxSetupTbl.Open();
  return pxSetupTbl.FieldByName("FeedFormPkg").AsString();
}

bool TModVarDMFM::FeedFormPkgIsNC() { return FeedFormPkg() == "NC"; }
bool TModVarDMFM::FeedFormPkgIsDietTables() { return FeedFormPkg() == "PXDIETS"; }

}  // namespace setup
