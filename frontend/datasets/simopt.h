#pragma once
// The simulation options page (TSimOptfm, "Porvex Model Simulation Options"): the run-wide options
// of the current data set (whether the female reproduces and to which parity, how and when pigs are
// sold, the housing option and batches, climate, diet-specification percentages, output frequency,
// transfer to the optimiser, antinutritional factors), with the controls shown and the sale points'
// ranges following the choices.
//
// The drop-downs show the stored codes as their texts; a field whose data-module rule turns texts
// into codes is given the text, any other the code.

#include <array>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "foundation/qvedit/qvdbedit.h"
#include "frontend/datasets/datasetpage.h"
#include "platform/ui/dbcontrols.h"

namespace shell {
class TPORVEXDMFM;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

class TSimOptfm : public TDataSetPage {
public:
  TSimOptfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBComboBox *ReproduceCmb, *EndParityCmb, *SellByCmb, *GHousOptCmb, *SimClimatCmb, *HemisphereCmb, *OutputFreqCmb,
      *SimAntiNutCmb;
  QLabel *EndParityLbl, *SalesHeadingLbl, *SowSpecsLbl, *ProteinLossLbl, *SBDeposPcntLbl, *BatchSizeLbl, *BatchPigsLbl,
      *StartDateLbl, *HemisphereLbl, *OutFrqUnitLbl;
  ui::TDBText *LastChangeTxt, *LastChgValTxt, *LastTextTxt, *LstPenCodeTxt, *SellByTextTxt;
  std::array<ranges::TqvDBEdit*, 14> SaleEdts;
  QCheckBox* AllowZeroChk;
  ranges::TqvDBEdit *BatchSizeEdt, *BatchIntEdt, *LatitudeEdt, *BPPcntEdt, *SBDeposEdt, *OutFrqEdt;
  ui::TDBDateEdit* StartDateEdt;
  ui::TDBCheckBox *TarvixChk, *SatUnsatChk, *TanninChk, *TIAChk;
  QPushButton *NextBtn, *PreviousBtn;

  bool CheckFinishParity() const;  // "Female to reproduce" shows "yes"
  void ShowEndParity();
  void ShowSales();
  void ForceZeroMinimumSales();
  void ShowOutputVariables();
  bool HousingOptionSimulateCurrent() const;  // the housing text begins with "s"
  void ShowTransferToTarvix();
  void ShowBathSize();
  void ShowClimaticEffects();
  void UpdateRangeChecks();
  void RepostDataSet();
  // Every visibility rule and the status panel, as activation runs them.
  void FormActivate();

protected:
  void showEvent(QShowEvent* event) override;

private:
  ui::TDBComboBox* Combo(const char* name, db::DataSource& source, const char* field, const ui::TChoices& choices);
  shell::TPORVEXDMFM& dm_;
};

}  // namespace datasets
