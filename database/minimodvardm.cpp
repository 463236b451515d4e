/*
 * Sets up the definition tables by name, alias and file, links the two details to their masters,
 * and opens all of them or just the output definitions. Opening and closing share the list from
 * Tables and test each table's state, so either can follow a partial opening.
 */
#include "database/minimodvardm.h"

namespace database {

namespace {
void Place(db::Table& t, const char* name, const char* tableName) {
  t.Name = name;
  t.DatabaseName = "pxwreportsetup";
  t.TableName = tableName;
}
}  // namespace

TMiniModvarDMFM::TMiniModvarDMFM(Opened opened) {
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
  if (opened == Opened::All) {
    OpenTables();
  } else {
    // The master is opened before its detail, which takes its OutputTableNum from it.
    OutputTableTbl.Open();
    ColumnsTblnoL.Open();
  }
}

TMiniModvarDMFM::~TMiniModvarDMFM() { CloseTables(); }

// Details stand before their masters (units before base units, columns before output tables), so
// CloseTables never closes a master under an open detail.
std::vector<db::Table*> TMiniModvarDMFM::Tables() {
  return {&UnitsTbl,      &baseunitstbl,   &modvartbl,  &uservarstbl,
          &ColumnsTblnoL, &OutputTableTbl, &rtTableTbl, &rtfieldTbl};
}

void TMiniModvarDMFM::OpenTables() {
  for (db::Table* t : Tables())
    if (!t->Active()) t->Open();
}

void TMiniModvarDMFM::CloseTables() {
  for (db::Table* t : Tables())
    if (t->Active()) t->Close();
}

}  // namespace database
