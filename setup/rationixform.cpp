#include "setup/rationixform.h"

namespace setup {

TPXRNNutFM::TPXRNNutFM(TSetupContext& context)
    : TSetupScreen(context, "PXRNNutFM", "Porvex-Rationix Setup : Map nutrient names : READONLY REMOVED") {
  OwnTable(PXNutrntTbl);
  NutrientGrid = Grid("NutrientGrid", &PXNutrntDS, {}, true);
  Navigator("NutrientNavigator", &PXNutrntDS);
  Button("CloseBtn", "Close", [this] { close(); });
}

void TPXRNNutFM::FormShow() {
  ui::ShowingErrors([&] {
    if (!PXNutrntTbl.Active()) PXNutrntTbl.Open();
  });
  ReadRationixCodes(Codes);
  ui::TGridColumn nutrient = Col("RNNutrientCode", "Rationix Nutrient", 14);
  nutrient.editor = ui::TColumnEditor::Combo;
  nutrient.choices = {Items(Codes.nutrients), {}};
  ui::TGridColumn ratio = Col("RNNutrientRatioCode", "Ratio Nutrient", 14);
  ratio.editor = ui::TColumnEditor::Combo;
  ratio.choices = {Items(Codes.ratios), {}};
  ui::TGridColumn units = Col("Units", "Units", 8);
  units.editor = ui::TColumnEditor::Combo;
  units.choices = {{"%", "MJ/kg", "g/MJ", "IU/kg"}, {}};
  ui::TGridColumn comp = Col("PXDietComp", "Needed for Porvex Diet Comp", 8);
  comp.editor = ui::TColumnEditor::CheckBox;
  ui::TGridColumn spec = Col("InSpecToRN", "Include in Diet Specs", 8);
  spec.editor = ui::TColumnEditor::CheckBox;
  // The grid's columns are set once; their lists are those of this showing.
  auto* fresh = new ui::TDBGrid(this);
  fresh->setObjectName("NutrientGrid");
  for (const auto& c :
       {Col("PorvexNutrientDescription", "Porvex Nutrient Description", 24), nutrient, ratio, units, comp, spec})
    fresh->AddColumn(c);
  fresh->SetDataSource(&PXNutrntDS);
  fresh->SetReadOnly(false);
  layout_->replaceWidget(NutrientGrid, fresh);
  NutrientGrid->deleteLater();
  NutrientGrid->setObjectName("");
  NutrientGrid = fresh;
}

void TPXRNNutFM::showEvent(QShowEvent* event) {
  FormShow();
  TSetupScreen::showEvent(event);
}

}  // namespace setup
