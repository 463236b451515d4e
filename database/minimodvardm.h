#pragma once
// TMiniModvarDMFM: the definition tables that say what a run writes, in alias pxwreportsetup: the
// output tables with their columns (columns.db a detail of outputtable.db on OutputTableNum, in
// "OutputTableNum;ColumnNum;ColID" order), the model and user variables, the unit classes with their
// units (a detail on UnitClassNum), and the report dictionary's tables rbTable.db and rbField.db. The
// model opens it for a run; setup reads it to make the variable list and the dictionary and to empty
// report tables. Made open; a run, which reads only the output tables and their columns, can have
// those alone opened and the rest left to OpenTables.

#include <vector>

#include "platform/db/table.h"

namespace database {

class TMiniModvarDMFM {
public:
  enum class Opened { All, OutputDefinitions };
  explicit TMiniModvarDMFM(Opened opened = Opened::All);
  ~TMiniModvarDMFM();  // closes what is open
  TMiniModvarDMFM(const TMiniModvarDMFM&) = delete;
  TMiniModvarDMFM& operator=(const TMiniModvarDMFM&) = delete;

  void OpenTables();  // every table not open yet; the engine's error for one that cannot be
  void CloseTables();
  std::vector<db::Table*> Tables();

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

}  // namespace database
