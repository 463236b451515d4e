#pragma once
// The user-variable editors: one record per form, and the list.

#include <QLineEdit>

#include "platform/ui/dblookup.h"
#include "setup/screen.h"

namespace setup {

// "Individual variables available to Porvex users".
class TUserVariables : public TSetupScreen {
public:
  explicit TUserVariables(TSetupContext& context);
  ui::TDBLookupCombo* NameCmb;
  ui::TDBEdit* Index1Ed;
  ui::TDBEdit* Index2Ed;
  QLabel* HintLbl;
  void CopyGenericLabelClick();
  void CopyRecordClick();
  // Entering and leaving an index box (1 or 2): the hint, then the range message.
  void IndexEnter(int which);
  void IndexExit(int which);
  void FormActivate() override;
  void FormDeactivate() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int Dim(int which);
};

// "Individual variables available to Porvex users - In list form", over tables of its own.
class TUserVariablesList : public TSetupScreen {
public:
  explicit TUserVariablesList(TSetupContext& context);
  db::Table ModVarTbl{"pxwreportsetup", "modvars.db"};
  db::Table UserVarsTbl{"pxwreportsetup", "uservars.db"};
  db::DataSource UserVarsDS{&UserVarsTbl};
  ui::TDBGrid* UserVarsGrid;
  void CopyGenericLabelClick();
  void CopyRecordClick();
};

}  // namespace setup
