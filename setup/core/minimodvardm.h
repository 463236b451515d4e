#pragma once
// TMiniModvarDMFM: the definition tables as the generation of the model's variable list, the data
// dictionary and the emptying of report tables read them (alias pxwreportsetup): the output tables
// with their columns (columns.db a detail of outputtable.db on OutputTableNum, in
// "OutputTableNum;ColumnNum;ColID" order), the model and user variables, the unit classes with their
// units (a detail on UnitClassNum), and the report dictionary's tables rbTable.db and rbField.db.
// The model keeps a module of the same tables for its run; setup has its own.

#include <vector>

#include "platform/db/table.h"

namespace setup {

class TMiniModvarDMFM {
public:
  TMiniModvarDMFM();   // OpenTables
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

// The please-wait notice of long steps: shown with a text, hidden when the step ends.
class TPleaseWaitView {
public:
  virtual ~TPleaseWaitView() = default;
  virtual void Display(const std::string& message) = 0;
  virtual void HideNotice() = 0;
};

}  // namespace setup
