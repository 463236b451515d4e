#pragma once
// The unit editors: one class at a time, and the summary of all classes whose closing copies the
// user's units into the data folder.

#include "setup/screen.h"

namespace setup {

// "Defining available standard units for the model and units for display of results in reports".
class TBaseUnitsSingleFM : public TSetupScreen {
public:
  explicit TBaseUnitsSingleFM(TSetupContext& context);
  ~TBaseUnitsSingleFM() override;
  db::Table BaseUnitsTbl{"pxwreportsetup", "baseunits.db"};
  db::DataSource BaseUnitsDS{&BaseUnitsTbl};
  db::Table UnitsTbl{"pxwreportsetup", "units.db"};
  db::DataSource UnitsDS{&UnitsTbl};
  QComboBox* UserUnitsCmb;
  // Chooses a unit of the class as the user does: it becomes UserUnits and the units table's row.
  void ChooseUnit(const std::string& unitText);
  void FormDeactivate() override;

private:
  void FillUnits();
};

// "Units Summary Form - To Edit please See Edit Units; You can add items to the bottom table however".
class TBaseUnitsFM : public TSetupScreen {
public:
  explicit TBaseUnitsFM(TSetupContext& context);
  db::Table BaseUnitsTbl{"pxwreportsetup", "baseunits.db"};
  db::DataSource BaseUnitsDS{&BaseUnitsTbl};
  db::Table UnitsTbl{"pxwreportsetup", "units.db"};
  db::DataSource UnitsDS{&UnitsTbl};
  ui::TDBGrid* ClassesGrid;
  ui::TDBGrid* UnitsGrid;
  // Closing: the user's units to base_units_1.db.
  void SyncBaseUnits1();

protected:
  void closeEvent(QCloseEvent* event) override;
};

// Before a class is posted: its amount is that of its chosen unit.
void TakeChosenUnitsAmount(db::Dataset& baseUnits, db::Table& units);

}  // namespace setup
