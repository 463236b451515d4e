#pragma once
// The formulation's inputs: the diet specification copied into the spec buffer, the client's stocked
// ingredients into the client table, the nutrient code table, one ingredient's content at a time, the
// group look-ups, and whether an ingredient takes part.

#include <string>
#include <vector>

#include "database/feeds/dietspec.h"
#include "frontend/feeds/engine/workspace.h"

namespace feeds {

// Codes are compared exactly, on their first 10 characters.
std::string CutCode(const std::string& code);

// Nutrients, nutrient groups, ingredients, ingredient groups, each in list order; ingredient ratios
// stored as fractions (their percentages divided by 100). A constraint without a code is left out.
bool LoadSpecBuffer(TFormulationWorkspace& ws, const TDietSpecification& spec, TSpecBuffer& buffer);
bool LoadClientTable(TFormulationWorkspace& ws, const std::string& clientCode, TClientIngredientTable& table);
void BuildNutrientCodeTable(TFormulationWorkspace& ws, TNutrientCodeTable& table);
// False when the ingredient is not among the lists' client ingredients.
bool FillIngredientContent(TFormulationWorkspace& ws, const std::string& ingredientCode,
                           const TNutrientCodeTable& codes, TIngredientContent& content);

double NutrientContent(const TIngredientContent& content, const TNutrientCodeTable& codes, const std::string& code);
double NutrientGroupContent(const TFormulationWorkspace& ws, const TIngredientContent& content,
                            const std::string& groupCode);
bool IngredientGroupMembers(const TFormulationWorkspace& ws, const std::string& groupCode,
                            std::vector<std::string>& members);
bool IsIngredientGroupMember(const TFormulationWorkspace& ws, const std::string& groupCode,
                             const std::string& ingredientCode);

// Letter A, or not N with stock above 0; and no ingredient constraint of the code with maximum 0.
bool ConsiderIngredient(const TSpecBuffer& buffer, const TClientIngredientSlot& slot);
// Whether the slot's ingredient is available by its letter and stock (the supply test).
bool SupplyAvailable(const TClientIngredientSlot& slot);

}  // namespace feeds
