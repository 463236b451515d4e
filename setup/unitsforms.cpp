#include "setup/unitsforms.h"

#include <QCloseEvent>
#include <QComboBox>

#include "foundation/ranges/units.h"
#include "setup/core/definitions.h"

namespace setup {

void TakeChosenUnitsAmount(db::Dataset& baseUnits, db::Table& units) {
  const std::string chosen = baseUnits.FieldByName("UserUnits").AsString();
  if (units.Active() && units.Locate("UnitText", {db::Variant(chosen)}))
    baseUnits.FieldByName("AmountInStandardUnit").SetAsFloat(units.FieldByName("AmountInStandardUnit").AsFloat());
}

namespace {
void PlaceUnits(db::Table& classes, db::DataSource& classesDS, db::Table& units) {
  classes.SetIndexName("by unitclassname");
  units.SetIndexFieldNames("UnitClassNum;UnitNum");
  units.SetMasterSource(&classesDS);
  units.SetMasterFields("UnitClassNum");
  classes.BeforePost = [&units](db::Dataset& d) { TakeChosenUnitsAmount(d, units); };
}
}  // namespace

TBaseUnitsSingleFM::TBaseUnitsSingleFM(TSetupContext& context)
    : TSetupScreen(context, "BaseUnitsSingleFM",
                   "Defining available standard units for the model and units for display of results in reports") {
  PlaceUnits(BaseUnitsTbl, BaseUnitsDS, UnitsTbl);
  BaseUnitsTbl.AddCalcField("DecimalsUserUnits", db::FieldType::Short);
  BaseUnitsTbl.OnCalcFields = [this](db::Dataset& d) {
    double amount = 1;
    const std::string chosen = d.FieldByName("UserUnits").AsString();
    if (UnitsTbl.Active()) {
      db::Variant a = UnitsTbl.Lookup("UnitClassNum;UnitText",
                                      {d.FieldByName("UnitClassNum").Value(), db::Variant(chosen)},
                                      "AmountInStandardUnit");
      if (auto* x = std::get_if<double>(&a)) amount = *x;
    }
    d.FieldByName("DecimalsUserUnits")
        .SetAsInteger(ranges::AutoDecimalPlaces(int(d.FieldByName("DecimalPlaces").AsInteger()), amount));
  };
  OwnAndOpen({&BaseUnitsTbl, &UnitsTbl});
  Navigator("BaseUnitsNavigator", &BaseUnitsDS);
  Text("UnitClassNameTxt", "Unit Class Name", &BaseUnitsDS, "UnitClassName");
  Text("StdUnitTxt", "Porvex Standard Unit", &BaseUnitsDS, "StdUnit");
  UserUnitsCmb = new QComboBox(this);
  UserUnitsCmb->setObjectName("UserUnitsCmb");
  auto* row = Row();
  row->addWidget(new QLabel("Units of output to reports :", this));
  row->addWidget(UserUnitsCmb, 1);
  connect(UserUnitsCmb, &QComboBox::activated, this,
          [this](int) { ui::ShowingErrors([&] { ChooseUnit(UserUnitsCmb->currentText().toStdString()); }); });
  Edit("DecimalPlacesEd",
       "Decimal Places to output to reports, when using Standard Units. If Users Units differ, then this is  adjusted "
       "automatically :",
       &BaseUnitsDS, "DecimalPlaces");
  Text("DecimalsUserUnitsTxt", "Decimals used in reports in users chosen units :", &BaseUnitsDS, "DecimalsUserUnits");
  Edit("NotesEd", "Notes", &BaseUnitsDS, "Notes");
  Button("CloseBtn", "Close", [this] { close(); });
  BaseUnitsDS.OnDataChange = [this](db::DataSource&, db::Field* f) {
    if (!f) FillUnits();
  };
  FillUnits();
}

TBaseUnitsSingleFM::~TBaseUnitsSingleFM() { BaseUnitsDS.OnDataChange = nullptr; }

void TBaseUnitsSingleFM::FillUnits() {
  const QSignalBlocker block(UserUnitsCmb);
  UserUnitsCmb->clear();
  UserUnitsCmb->addItems(FieldItems(UnitsTbl, "UnitText"));
  if (BaseUnitsTbl.Active())
    UserUnitsCmb->setCurrentText(QString::fromStdString(BaseUnitsTbl.FieldByName("UserUnits").AsString()));
}

void TBaseUnitsSingleFM::ChooseUnit(const std::string& unitText) {
  UnitsTbl.Locate("UnitText", {db::Variant(unitText)});
  if (BaseUnitsTbl.State() == db::dsBrowse) BaseUnitsTbl.Edit();
  BaseUnitsTbl.FieldByName("UserUnits").SetAsString(unitText);
}

void TBaseUnitsSingleFM::FormDeactivate() {
  if (BaseUnitsTbl.Active()) ui::ShowingErrors([&] { BaseUnitsTbl.CheckBrowseMode(); });
}

TBaseUnitsFM::TBaseUnitsFM(TSetupContext& context)
    : TSetupScreen(
          context, "BaseUnitsFM",
          "Units Summary Form - To Edit please See Edit Units; You can add items to the bottom table however") {
  PlaceUnits(BaseUnitsTbl, BaseUnitsDS, UnitsTbl);
  OwnAndOpen({&BaseUnitsTbl, &UnitsTbl});
  Navigator("BaseUnitsNavigator", &BaseUnitsDS);
  ClassesGrid = Grid("ClassesGrid", &BaseUnitsDS,
                     {Col("UnitClassName", "Unit Class Name", 14), Col("UnitFieldName", "Unit Field Name", 14),
                      Col("StdUnit", "Standard Units", 10), Col("UserUnits", "User Units", 10),
                      Col("AmountInStandardUnit", "Amount In Standard Unit", 10),
                      Col("DecimalPlaces", "Decimal Places~Standard Units", 6), Col("Notes", "Notes", 30)},
                     true);
  UnitsGrid = Grid("UnitsGrid", &UnitsDS,
                   {Col("UnitText", "Unit", 12), Col("AmountInStandardUnit", "Amount In Standard Unit", 12)}, true);
}

void TBaseUnitsFM::SyncBaseUnits1() {
  BaseUnitsTbl.CheckBrowseMode();
  SyncBaseUnits(BaseUnitsTbl);
}

void TBaseUnitsFM::closeEvent(QCloseEvent* event) {
  ui::ShowingErrors([&] { SyncBaseUnits1(); });
  TSetupScreen::closeEvent(event);
}

}  // namespace setup
