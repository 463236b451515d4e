#pragma once
// "Porvex-Rationix Setup : Map nutrient names : READONLY REMOVED": the model's nutrients mapped to the
// Rationix formulation tables' nutrient and nutrient-group codes (pxnutrnt.db).

#include "setup/core/rationix.h"
#include "setup/screen.h"

namespace setup {

class TPXRNNutFM : public TSetupScreen {
public:
  explicit TPXRNNutFM(TSetupContext& context);
  db::Table PXNutrntTbl{"pxwsetup", "pxnutrnt.db"};
  db::DataSource PXNutrntDS{&PXNutrntTbl};
  ui::TDBGrid* NutrientGrid;
  TRationixCodes Codes;
  // Each time the form is shown: the code lists afresh.
  void FormShow();

protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace setup
