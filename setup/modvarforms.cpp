#include "setup/modvarforms.h"

#include "setup/core/definitions.h"

namespace setup {

TModVarNamesAndDescriptions::TModVarNamesAndDescriptions(TSetupContext& context)
    : TSetupScreen(context, "ModVarNamesAndDescriptions", "Model Variable Names And Descriptions") {
  BaseUnitsTbl.SetIndexName("by unitclassname");
  ModVarTbl.AddLookupField("UserUnitLkp", db::FieldType::Alpha, 20, "UnitClassName", &BaseUnitsTbl, "UnitClassName",
                           "UserUnits");
  OwnAndOpen({&BaseUnitsTbl, &ModVarTbl});
  ui::TGridColumn cls = Col("UnitClassName", "Unit Class", 14);
  cls.editor = ui::TColumnEditor::Combo;
  cls.choices = {FieldItems(BaseUnitsTbl, "UnitClassName", true), {}};
  ModVarGrid = Grid("ModVarGrid", &ModVarDS,
                    {Col("Name", "Name", 14, true), Col("SourceUnit", "Source Unit", 12, true), cls,
                     Col("UserUnitLkp", "User Units", 10, true), Col("DisplayLabel", "Display Label", 20),
                     Col("Valid", "Valid", 5, true), Col("Description", "Description", 50)},
                    true);
  Navigator("ModVarNavigator", &ModVarDS);
  auto* row = Row();
  Text("NameTxt", "Name", &ModVarDS, "Name", row);
  Text("SourceUnitTxt", "Source Unit", &ModVarDS, "SourceUnit", row);
  UnitClassCmb = Combo("UnitClassCmb", "Unit Class", &ModVarDS, "UnitClassName", cls.choices.Items);
  Edit("DisplayLabelEd", "Display Label", &ModVarDS, "DisplayLabel");
  Edit("DescriptionEd", "Description", &ModVarDS, "Description");
  Text("UserUnitTxt", "Units of Output :", &ModVarDS, "UserUnitLkp");
  CleanupBtn = Button("CleanupBtn", "Cleanup : Delete records for obsolete variables", [this] { CleanupBtnClick(); });
}

void TModVarNamesAndDescriptions::FillClasses() {
  UnitClassCmb->SetChoices({FieldItems(BaseUnitsTbl, "UnitClassName", true), {}});
}

void TModVarNamesAndDescriptions::FormActivate() { FillClasses(); }

void TModVarNamesAndDescriptions::CleanupBtnClick() {
  ModVarTbl.CheckBrowseMode();
  DeleteObsoleteVariables(ModVarTbl);
}

TModelVariablesAllfields::TModelVariablesAllfields(TSetupContext& context)
    : TSetupScreen(context, "ModelVariablesAllfields", "Model Variables All Fields") {
  AllFieldsGrid = Grid(
      "AllFieldsGrid", &ctx_.ModVarDM->modvarDS,
      {Col("SourceUnit", "Source Unit", 12), Col("Name", "Name", 14), Col("StdUnitLkp", "Standard Unit", 10, true),
       Col("UserUnitLkp", "User Units", 10, true), Col("DisplayLabel", "Display Label", 20),
       Col("DisplayFormat", "Display Format", 12), Col("Valid", "Valid", 5, true), Col("FieldSize", "Field Size", 6),
       Col("DecimalPlacesLkp", "Decimals", 6, true), Col("Description", "Description", 50)},
      true);
  Navigator("AllFieldsNavigator", &ctx_.ModVarDM->modvarDS);
}

}  // namespace setup
