#pragma once
// The pig description page (TPigFM, "Individual Pig Description"): the one pig row of the current data
// set — sex, genotype and a change of genotype during the run, the state at the start, the weaning
// age, the pST and Paylean treatments and, for a reproducing female, her reproductive state at the
// start. The start age and weight take the ranges that the pens and the weaning age allow, and the
// start fat in kg can never exceed half the start weight.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "foundation/qvedit/qvdbedit.h"
#include "frontend/datasets/datasetpage.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookup.h"

namespace shell {
class TPORVEXDMFM;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

class TPigFM : public TDataSetPage {
public:
  TPigFM(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ranges::TqvDBEdit *AGEWEANEdt, *STRTAGEEdt, *STRTWEIGHTEdt, *StartFatEdt, *VarCostEdt, *STRTVALEdt, *CHGENDAYSEdt,
      *GHStartEdt, *GHFinishEdt, *GHEFFECEdt, *PayleanEffecEdt, *PayleanDoseAt1Edt, *AGEFIRSTMEdt, *STRTPARITYEdt,
      *STRTSTAGEEdt;
  ui::TDBEdit *CHGENENDEdt, *PayleanDoseAt2Edt, *PayleanDoseAt3Edt, *PayleanDoseAmount1Edt, *PayleanDoseAmount2Edt,
      *PayleanDoseAmount3Edt;
  ui::TDBComboBox *PigSexCmb, *CHGENANSCmb, *KGorP2Cmb, *GrowthHormoneCmb, *GHAgeorWeightCmb, *PayLeanOnCmb,
      *PayleanAgeOrWeightCmb, *ReprodStatusCmb, *PgltSexCmb;
  ui::TDBLookupCombo *GenotypeNumLkp, *CHGenotypeNumLkp;
  QLabel *AGEWEANUnitLbl, *STRTAGEUnitLbl, *STRTWEIGHTUnitLbl, *AGEFIRSTMUnitLbl, *VarCostLbl, *STRTVALLbl,
      *ChangeToLbl, *ChangeAtLbl, *ChangeEndLbl, *DaysOfAgeLbl, *StartPSTByLbl, *GHStartLbl, *GHFinishLbl,
      *GHStartUnitLbl, *GHFinishUnitLbl, *GHEFFECLbl, *PayleanEffecLbl, *FirstDoseByLbl, *PayleanDoseAt1Lbl,
      *PayleanDoseAt1UnitLbl, *PayleanDoseAt2Lbl, *PayleanDoseAt3Lbl, *PayleanDoseAt2UnitLbl, *PayleanDoseAt3UnitLbl;
  QLabel* PayleanDoseAmountLbls[3];
  QLabel* PayleanDoseAmountUnitLbls[3];
  QGroupBox *PSTGroup, *PayleanGroup, *ReprodPanel;
  QPushButton *PreviousBtn, *NextBtn;

  void updatefields();
  void GetUnits();
  void ghvisibility();
  void ghageweightfields();
  void payleanvisibility();
  void payleanageweightfields();
  void bfatunits();
  bool Reprod() const;
  void reprodvisibility();
  void ChangeGenotypeVisibility();
  void FillFatMeasureItems();
  void RepostPig();
  // What activation runs: the visibility rules, the fat range, and the start age and weight ranges.
  void FormActivate();
  void SetStartAgeRange();
  void SetStartWeightRange();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
};

}  // namespace datasets
