#pragma once
// The model-variable editors: names and descriptions (with the cleanup of obsolete variables), and
// all fields in one grid.

#include "setup/screen.h"

namespace setup {

// "Model Variable Names And Descriptions": modvars.db through its own table.
class TModVarNamesAndDescriptions : public TSetupScreen {
public:
  explicit TModVarNamesAndDescriptions(TSetupContext& context);
  db::Table ModVarTbl{"pxwreportsetup", "modvars.db"};
  db::DataSource ModVarDS{&ModVarTbl};
  db::Table BaseUnitsTbl{"pxwreportsetup", "baseunits.db"};
  ui::TDBGrid* ModVarGrid;
  ui::TDBComboBox* UnitClassCmb;
  QPushButton* CleanupBtn;
  void CleanupBtnClick();
  void FormActivate() override;

private:
  void FillClasses();
};

// "Model Variables All Fields": the data module's modvars.db in a grid.
class TModelVariablesAllfields : public TSetupScreen {
public:
  explicit TModelVariablesAllfields(TSetupContext& context);
  ui::TDBGrid* AllFieldsGrid;
};

}  // namespace setup
