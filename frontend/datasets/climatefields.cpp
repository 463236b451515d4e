/*
 * Builds the panel of climate settings, with its inputs bound to fields of one data source, and
 * decides which parts of it are visible. ClimateViewOf turns the stored code into a view, and
 * ShowClimate shows the seasonal or the recorded panel for it. The constructor leaves the unit
 * labels blank and all rows visible, so the owner has to call FindingUnits, ShowClimate and the
 * two Check methods once the data is there. The Check methods also run when the user clicks their
 * boxes.
 */
#include "frontend/datasets/climatefields.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/screens.h"
#include "platform/rtl/strutils.h"

namespace datasets {

const char* const kChooseClimateMessage =
    "Please choose \"Simulate climatics effects\"\n\ron Simulation options before !";

// Ignores case but compares the whole text: "t" gives Recorded, while "Yes" gives Unknown.
// ShowClimate treats Unknown like None and hides both panels.
TClimateView ClimateViewOf(const std::string& simClimat) {
  const std::string code = rtl::UpperCase(simClimat);
  if (code == "T") return TClimateView::Recorded;
  if (code == "Y") return TClimateView::Seasonal;
  if (code == "N") return TClimateView::None;
  return TClimateView::Unknown;
}

namespace {

// Without a text the label starts blank; the unit labels are made this way and filled by
// FindingUnits.
QLabel* Label(QWidget* parent, const char* name, const char* text = "") {
  return Named(new QLabel(text, parent), name);
}

}  // namespace

// Keeps the names of the climate list's database and table so that ShowClimate can open a second
// cursor on it. The lookup combo still holds a pointer to climateList itself, so that table must
// outlive this widget.
TClimateFields::TClimateFields(db::DataSource& climate, db::Table& climateList, QWidget* parent)
    : QWidget(parent), climateListAlias_(climateList.DatabaseName), climateListName_(climateList.TableName) {
  setObjectName("ClimateFields");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* floor = Named(new QGroupBox("Floor, heating and cooling", this), "FloorPanel");
  auto* f = new QFormLayout(floor);
  // Texts and stored codes are paired by position, so "wire mesh" is stored as W; a new material
  // needs an entry at the same place in both lists.
  FloorMaterialCmb = FieldCombo(floor, "FloorMaterialCmb", climate, "FloorMaterial",
                                Choices({"concrete", "straw", "wire mesh", "timber"}, {"C", "S", "W", "T"}));
  f->addRow("Floor material:", FloorMaterialCmb);
  RADHEATEdt = RangeEdit(floor, "RADHEATEdt", climate, "RADHEAT", 5);
  RADHEATUnitLbl = Label(floor, "RADHEATUnitLbl");
  RADHEATLbl = Label(floor, "RADHEATLbl", "Radiant heat supply:");
  f->addRow(RADHEATLbl, Row({RADHEATEdt, RADHEATUnitLbl}));
  // This box stores C and D, unlike the Y and N of spray cooling and the ventilators.
  FloorTempOptionChk = FieldCheck(floor, "FloorTempOptionChk", "Floor heating:", climate, "FloorTempOption", "C", "D");
  f->addRow(FloorTempOptionChk);
  FLOORTMPLbl = Label(floor, "FLOORTMPLbl", "Temperature of floor:");
  FLOORTMPEdt = RangeEdit(floor, "FLOORTMPEdt", climate, "FLOORTMP", 4);
  FLOORTMPUnitLbl = Label(floor, "FLOORTMPUnitLbl");
  f->addRow(FLOORTMPLbl, Row({FLOORTMPEdt, FLOORTMPUnitLbl}));
  SprayCoolChk = FieldCheck(floor, "SprayCoolChk", "Spray cooling:", climate, "SprayCool", "Y", "N");
  f->addRow(SprayCoolChk);
  TEMPSCOOLLbl = Label(floor, "TEMPSCOOLLbl", "Set temperature:");
  TEMPSCOOLEdt = RangeEdit(floor, "TEMPSCOOLEdt", climate, "TEMPSCOOL", 4);
  TEMPSCOOLUnitLbl = Label(floor, "TEMPSCOOLUnitLbl");
  f->addRow(TEMPSCOOLLbl, Row({TEMPSCOOLEdt, TEMPSCOOLUnitLbl}));
  AMSCOOLLbl = Label(floor, "AMSCOOLLbl", "Air moisture content:");
  AMSCOOLEdt = RangeEdit(floor, "AMSCOOLEdt", climate, "AMSCOOL", 5);
  AMSCOOLUnitLbl = Label(floor, "AMSCOOLUnitLbl");
  f->addRow(AMSCOOLLbl, Row({AMSCOOLEdt, AMSCOOLUnitLbl}));
  WETSKINMINEdt = RangeEdit(floor, "WETSKINMINEdt", climate, "WETSKINMIN", 3);
  WETSKINMAXEdt = RangeEdit(floor, "WETSKINMAXEdt", climate, "WETSKINMAX", 3);
  f->addRow("Wet skin min. and max. %:", Row({WETSKINMINEdt, WETSKINMAXEdt}));
  // Spans two rows, next to the seasonal panel in row 0 and the recorded one in row 1. ShowClimate
  // shows at most one of those two, and the hidden one takes up no space.
  layout->addWidget(floor, 0, 0, 2, 1);

  SeasonalPanel = Named(new QGroupBox("Climate at pig level", this), "SeasonalPanel");
  auto* s = new QGridLayout(SeasonalPanel);
  // One name serves for both binding and widget: "MAXSUM" binds that field and names the input
  // "MAXSUMEdt". The joined string lives only until the call returns.
  auto edit = [&](const char* field, int chars) {
    return RangeEdit(SeasonalPanel, (std::string(field) + "Edt").c_str(), climate, field, chars);
  };
  MAXSUMEdt = edit("MAXSUM", 4);
  MAXWINEdt = edit("MAXWIN", 4);
  MINSUMEdt = edit("MINSUM", 4);
  MINWINEdt = edit("MINWIN", 4);
  s->addWidget(new QLabel("Mid summer", SeasonalPanel), 0, 1);
  s->addWidget(new QLabel("Mid winter", SeasonalPanel), 0, 2);
  // One unit label serves a whole row, for summer and winter alike.
  MaxTempUnitLbl = Label(SeasonalPanel, "MaxTempUnitLbl");
  MinTempUnitLbl = Label(SeasonalPanel, "MinTempUnitLbl");
  s->addWidget(new QLabel("Maximum temperature:", SeasonalPanel), 1, 0);
  s->addWidget(MAXSUMEdt, 1, 1);
  s->addWidget(MAXWINEdt, 1, 2);
  s->addWidget(MaxTempUnitLbl, 1, 3);
  s->addWidget(new QLabel("Minimum temperature:", SeasonalPanel), 2, 0);
  s->addWidget(MINSUMEdt, 2, 1);
  s->addWidget(MINWINEdt, 2, 2);
  s->addWidget(MinTempUnitLbl, 2, 3);
  const char* seasons[] = {"Summer", "Autumn", "Winter", "Spring"};
  // Column 0 holds the row titles, so the seasons stand in columns 1 to 4. The two lists of inputs
  // below must keep this same order, or values would appear under the wrong season.
  for (int i = 0; i < 4; ++i) s->addWidget(new QLabel(seasons[i], SeasonalPanel), 3, i + 1);
  ASSUMEdt = edit("ASSUM", 4);
  ASAUTEdt = edit("ASAUT", 4);
  ASWINEdt = edit("ASWIN", 4);
  ASSPREdt = edit("ASSPR", 4);
  AMSUMEdt = edit("AMSUM", 4);
  AMAUTEdt = edit("AMAUT", 4);
  AMWINEdt = edit("AMWIN", 4);
  AMSPREdt = edit("AMSPR", 4);
  AirSpeedUnitLbl = Label(SeasonalPanel, "AirSpeedUnitLbl");
  AirMoistureUnitLbl = Label(SeasonalPanel, "AirMoistureUnitLbl");
  s->addWidget(new QLabel("Average air speed:", SeasonalPanel), 4, 0);
  s->addWidget(new QLabel("Average air moisture:", SeasonalPanel), 5, 0);
  int column = 1;
  // ASSUM lands in column 1 and ASSPR in column 4, which leaves column 5 for the unit. The count
  // starts again at 1 for the moisture row.
  for (auto* e : {ASSUMEdt, ASAUTEdt, ASWINEdt, ASSPREdt}) s->addWidget(e, 4, column++);
  s->addWidget(AirSpeedUnitLbl, 4, 5);
  column = 1;
  for (auto* e : {AMSUMEdt, AMAUTEdt, AMWINEdt, AMSPREdt}) s->addWidget(e, 5, column++);
  s->addWidget(AirMoistureUnitLbl, 5, 5);
  layout->addWidget(SeasonalPanel, 0, 1);

  RecordedPanel = Named(new QGroupBox(this), "RecordedPanel");
  auto* r = new QVBoxLayout(RecordedPanel);
  r->addWidget(new QLabel("Read pig level temperature, air speed and humidity from climate:", RecordedPanel));
  LookupClimeteListLkp = Named(new ui::TDBLookupCombo(RecordedPanel), "LookupClimeteListLkp");
  LookupClimeteListLkp->SetDataSource(&climate);
  LookupClimeteListLkp->SetDataField("LookupClimeteList");
  // The field holds a climate's ClimateRecNum, while the list shows name and description.
  // ShowClimate looks up the same key for the text below the combo.
  LookupClimeteListLkp->SetLookup(&climateList, "ClimateRecNum",
                                  {{"ClimName", "Climate"}, {"ClimDescr", "Description"}});
  LookupClimTextLbl = Label(RecordedPanel, "LookupClimTextLbl");
  r->addWidget(LookupClimeteListLkp);
  r->addWidget(LookupClimTextLbl);
  layout->addWidget(RecordedPanel, 1, 1);

  VentilationPanel = Named(new QGroupBox("Ventilation", this), "VentilationPanel");
  auto* v = new QFormLayout(VentilationPanel);
  UseVentilatorsChk = FieldCheck(VentilationPanel, "UseVentilatorsChk", "Use Ventilators", climate, "UseVentilators",
                                 "Y", "N");
  v->addRow(UseVentilatorsChk);
  VentTempOnEdt = RangeEdit(VentilationPanel, "VentTempOnEdt", climate, "VentTempOn", 3);
  // The units in this panel are fixed texts, which FindingUnits doesn't touch.
  v->addRow("Temperature Turned On :", Row({VentTempOnEdt, new QLabel("deg. C.", VentilationPanel)}));
  VentWindSpeedEdt = RangeEdit(VentilationPanel, "VentWindSpeedEdt", climate, "VentWindSpeed", 3);
  v->addRow("Air speed when on :", Row({VentWindSpeedEdt, new QLabel("m/sec", VentilationPanel)}));
  MinVentWindSpeedEdt = RangeEdit(VentilationPanel, "MinVentWindSpeedEdt", climate, "MinVentWindSpeed", 3);
  v->addRow("Air speed when off :", Row({MinVentWindSpeedEdt, new QLabel("m/sec", VentilationPanel)}));
  layout->addWidget(VentilationPanel, 2, 0, 1, 2);

  // clicked comes only from the user, not from a box set by code or data. After moving to another
  // record, the Check methods must therefore be called directly.
  connect(FloorTempOptionChk, &QCheckBox::clicked, this, [this] { CheckFloorHeating(); });
  connect(SprayCoolChk, &QCheckBox::clicked, this, [this] { CheckSprayCooling(); });
}

void TClimateFields::FindingUnits(const std::string& rangesTable) {
  auto* rc = ranges::RCDMFm;
  // Where a label serves several inputs, one field stands for all: MAXSUM gives the unit for
  // MAXWIN too, and ASSUM the one for all four air speeds.
  const std::pair<const char*, QLabel*> units[] = {{"RADHEAT", RADHEATUnitLbl},     {"FLOORTMP", FLOORTMPUnitLbl},
                                                   {"TEMPSCOOL", TEMPSCOOLUnitLbl}, {"AMSCOOL", AMSCOOLUnitLbl},
                                                   {"MAXSUM", MaxTempUnitLbl},      {"MINSUM", MinTempUnitLbl},
                                                   {"ASSUM", AirSpeedUnitLbl},      {"AMSUM", AirMoistureUnitLbl}};
  for (const auto& [range, label] : units)
    if (rc && rc->findfieldinfo(rangesTable, range)) label->setText(QString::fromStdString(rc->UserUnits()));
}

void TClimateFields::ShowClimate(TClimateView view) {
  // Each call sets both panels, so switching from one view to the other needs no reset in between.
  SeasonalPanel->setVisible(view == TClimateView::Seasonal);
  RecordedPanel->setVisible(view == TClimateView::Recorded);
  if (view == TClimateView::Recorded) {
    // The chosen climate's description, read on a cursor of its own so the climate list stays put.
    std::string description;
    // The description stays empty if no climate is chosen or its number is no longer in the list,
    // and the label is then cleared rather than left with the previous text. Nothing here follows
    // the combo, so another choice shows its description only after the next call.
    if (db::Field* key = LookupClimeteListLkp->Field(); key && !key->IsNull()) {
      db::Table list(climateListAlias_, climateListName_);
      list.Open();
      if (list.Locate("ClimateRecNum", {key->Value()})) description = list.FieldByName("ClimDescr").AsString();
    }
    LookupClimTextLbl->setText(QString::fromStdString(description));
  }
}

// Only hides or shows the row; the stored floor temperature stays as it is and reappears when the
// box is ticked again.
void TClimateFields::CheckFloorHeating() {
  const bool on = FloorTempOptionChk->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{FLOORTMPEdt, FLOORTMPLbl, FLOORTMPUnitLbl}) w->setVisible(on);
}

void TClimateFields::CheckSprayCooling() {
  const bool on = SprayCoolChk->isChecked();
  // The list's type is written out because labels and inputs are pointers to different classes,
  // from which the compiler can't deduce a common one. Both spray cooling rows, set temperature
  // and moisture content, switch together.
  for (QWidget* w : std::initializer_list<QWidget*>{TEMPSCOOLLbl, TEMPSCOOLEdt, TEMPSCOOLUnitLbl, AMSCOOLLbl,
                                                    AMSCOOLEdt, AMSCOOLUnitLbl})
    w->setVisible(on);
}

}  // namespace datasets
