#pragma once
// TModVarDMFM: the setup program's one data module over the definition tables of the report-setup
// folder (alias pxwreportsetup): unit classes and their units, the model variables, the user
// variables, the output-table definitions and their columns; and the suite's settings row
// (pxsetup.db) and known data folders (pxDataDir.db) on pxwsystem. Every post goes to disk at once
// (the engine commits each post). A post or delete of an output table or column sets
// OutputDefinitionsChanged; an output table's name is cleaned to letters and digits before it is
// posted, and refused when it names one of the suite's own tables.

#include "platform/db/table.h"

namespace setup {

// Set when an output definition changed: leaving an output-table editor then regenerates the
// model's variable list.
extern bool OutputDefinitionsChanged;

class TModVarDMFM {
public:
  TModVarDMFM();   // ModVarDMFMCreate: opens each table it can
  ~TModVarDMFM();  // ModVarDMFMDestroy
  TModVarDMFM(const TModVarDMFM&) = delete;
  TModVarDMFM& operator=(const TModVarDMFM&) = delete;

  void OpenTables();   // every table not open yet
  void CloseTables();  // the definition tables that are open
  void modvarfiltervalidonly();
  void modvarfilteroff();

  db::Table baseunitstbl;
  db::DataSource baseunitsDS{&baseunitstbl};
  db::Table UnitsTbl;
  db::DataSource UnitsDS{&UnitsTbl};
  db::Table modvartbl;  // with UserUnitLkp, StdUnitLkp, DecimalPlacesLkp
  db::DataSource modvarDS{&modvartbl};
  db::Table UserVarsTbl;  // with UnitClassLkp, UserUnitsLkp, SourceUnitLkp, MemoryIndexLkp
  db::DataSource UserVarsDS{&UserVarsTbl};
  db::Table ModVarTblasDetail;
  db::DataSource ModVarasDetailDS{&ModVarTblasDetail};
  db::Table OutputTableTbl;
  db::DataSource OutputTableDS{&OutputTableTbl};
  db::Table ColumnsTbl;
  db::DataSource ColumnsDS{&ColumnsTbl};
  db::Table barecolumnstbl;
  db::Table bareoutputtabletbl;
  db::Table pxSetupTbl;
  db::DataSource pxSetupDS{&pxSetupTbl};
  db::Table pxDataDirTbl;

  // Every table of the module, in opening order.
  std::vector<db::Table*> Tables();

  // FeedFormPkg of the settings row is exactly "NC" / "PXDIETS".
  bool FeedFormPkgIsNC();
  bool FeedFormPkgIsDietTables();
  std::string FeedFormPkg();
};

// The cleaning and guard of an output table's name before its row is posted (BeforePost of any
// dataset on outputtable.db).
void CleanOutputTableName(db::Dataset& outputTable);

}  // namespace setup
