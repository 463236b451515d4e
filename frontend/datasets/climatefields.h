#pragma once
// The fields of one pen climate period, as the grower and breeder climate pages show them: floor,
// radiant heat, floor heating, spray cooling, wet skin, the climate at pig level (seasonal averages or
// a recorded climate of the climate list) and ventilation. The panel is bound to a climate table's data
// source and takes its unit labels from that table's ranges rows (GCLIMATE.DB, BCLIMATE.DB).

#include <string>

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "foundation/qvedit/qvdbedit.h"
#include "platform/db/table.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dblookup.h"

namespace datasets {

// What the climate option of the data set (dataset.DB SimClimat, upper case) shows: 'T' a recorded
// climate, 'Y' seasonal averages, 'N' no climate; any other letter cannot be shown.
enum class TClimateView { Recorded, Seasonal, None, Unknown };
TClimateView ClimateViewOf(const std::string& simClimat);
// The message for a climate option that cannot be shown.
extern const char* const kChooseClimateMessage;

class TClimateFields : public QWidget {
public:
  // climateList is the climate list a recorded climate is chosen from.
  TClimateFields(db::DataSource& climate, db::Table& climateList, QWidget* parent = nullptr);

  ui::TDBComboBox* FloorMaterialCmb;
  ranges::TqvDBEdit *RADHEATEdt, *FLOORTMPEdt, *TEMPSCOOLEdt, *AMSCOOLEdt, *WETSKINMINEdt, *WETSKINMAXEdt;
  ui::TDBCheckBox *FloorTempOptionChk, *SprayCoolChk, *UseVentilatorsChk;
  QLabel *RADHEATLbl, *RADHEATUnitLbl, *FLOORTMPLbl, *FLOORTMPUnitLbl, *TEMPSCOOLLbl, *TEMPSCOOLUnitLbl, *AMSCOOLLbl,
      *AMSCOOLUnitLbl, *MaxTempUnitLbl, *MinTempUnitLbl, *AirSpeedUnitLbl, *AirMoistureUnitLbl;
  // Seasonal averages: maxima and minima of mid summer and mid winter, air speed and air moisture of
  // summer, autumn, winter and spring.
  ranges::TqvDBEdit *MAXSUMEdt, *MAXWINEdt, *MINSUMEdt, *MINWINEdt;
  ranges::TqvDBEdit *ASSUMEdt, *ASAUTEdt, *ASWINEdt, *ASSPREdt, *AMSUMEdt, *AMAUTEdt, *AMWINEdt, *AMSPREdt;
  QGroupBox *SeasonalPanel, *RecordedPanel, *VentilationPanel;
  ui::TDBLookupCombo* LookupClimeteListLkp;
  QLabel* LookupClimTextLbl;  // the chosen climate's description
  ranges::TqvDBEdit *VentTempOnEdt, *VentWindSpeedEdt, *MinVentWindSpeedEdt;

  // Unit labels from the ranges rows of the climate table (upper case with ".DB").
  void FindingUnits(const std::string& rangesTable);
  // The seasonal averages or the recorded climate, as the climate option says.
  void ShowClimate(TClimateView view);
  void CheckFloorHeating();  // the floor temperature shown exactly while floor heating is ticked
  void CheckSprayCooling();  // the spray set point and moisture shown exactly while spray cooling is ticked

private:
  std::string climateListAlias_, climateListName_;
};

}  // namespace datasets
