#pragma once
// TMiniModvarDMFM: the setup tables that define the outputs, in alias pxwreportsetup: the output
// tables and their columns (columns.DB a detail of outputtable.DB on OutputTableNum, in
// "OutputTableNum;ColumnNum;ColID" order), the model variables, user variables, unit classes and
// units, and the report store's data dictionary. The program creates it before a run.

#include "platform/db/dataset.h"
#include "platform/db/table.h"

namespace sidra {

class TMiniModvarDMFM {
public:
  TMiniModvarDMFM();   // OpenTables
  ~TMiniModvarDMFM();  // closes what is open
  TMiniModvarDMFM(const TMiniModvarDMFM&) = delete;
  TMiniModvarDMFM& operator=(const TMiniModvarDMFM&) = delete;

  // Opens, when not open: units, baseunits, modvars, uservars, columns, outputtable, rbTable, rbField.
  void OpenTables();
  void CloseTables();

  db::Table OutputTableTbl;
  db::DataSource OutputTableDS{&OutputTableTbl};
  db::Table ColumnsTblnoL;
  db::Table modvartbl;
  db::Table uservarstbl;
  db::Table baseunitstbl;
  db::DataSource baseunitsDS{&baseunitstbl};
  db::Table UnitsTbl;
  db::Table rtfieldTbl;
  db::Table rtTableTbl;
};

}  // namespace sidra
