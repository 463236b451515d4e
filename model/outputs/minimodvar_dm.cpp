#include "model/outputs/minimodvar_dm.h"

namespace sidra {

namespace {
constexpr const char* kAlias = "pxwreportsetup";

void Place(db::Table& t, const char* name, const char* tableName) {
  t.Name = name;
  t.DatabaseName = kAlias;
  t.TableName = tableName;
}

void OpenIfClosed(db::Table& t) {
  if (!t.Active()) t.Open();
}
}  // namespace

TMiniModvarDMFM::TMiniModvarDMFM() {
  Place(OutputTableTbl, "OutputTableTbl", "outputtable.DB");
  Place(ColumnsTblnoL, "ColumnsTblnoL", "columns.DB");
  ColumnsTblnoL.SetIndexFieldNames("OutputTableNum;ColumnNum;ColID");
  ColumnsTblnoL.SetMasterSource(&OutputTableDS);
  ColumnsTblnoL.SetMasterFields("OutputTableNum");
  Place(modvartbl, "modvartbl", "modvars.DB");
  Place(uservarstbl, "uservarstbl", "uservars.DB");
  Place(baseunitstbl, "baseunitstbl", "baseunits.db");
  Place(UnitsTbl, "UnitsTbl", "units.db");
  UnitsTbl.SetMasterSource(&baseunitsDS);
  UnitsTbl.SetMasterFields("UnitClassNum");
  Place(rtfieldTbl, "rtfieldTbl", "rbField.db");
  Place(rtTableTbl, "rtTableTbl", "rbTable.db");
  OpenTables();
}

TMiniModvarDMFM::~TMiniModvarDMFM() { CloseTables(); }

void TMiniModvarDMFM::OpenTables() {
  for (db::Table* t : {&UnitsTbl, &baseunitstbl, &modvartbl, &uservarstbl, &ColumnsTblnoL, &OutputTableTbl,
                       &rtTableTbl, &rtfieldTbl})
    OpenIfClosed(*t);
}

void TMiniModvarDMFM::CloseTables() {
  for (db::Table* t : {&ColumnsTblnoL, &OutputTableTbl, &uservarstbl, &modvartbl, &baseunitstbl, &UnitsTbl,
                       &rtfieldTbl, &rtTableTbl})
    if (t->Active()) t->Close();
}

}  // namespace sidra
