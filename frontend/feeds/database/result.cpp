#include "frontend/feeds/database/result.h"

namespace feeds {

TFormulationResultPtr NewFormulationResult() { return std::make_unique<TFormulationResult>(); }

void CopyFormulationResult(const TFormulationResult& source, TFormulationResultPtr& target) {
  target = std::make_unique<TFormulationResult>(source);
  target->BulkIngredientCode.clear();
  target->BulkIndex = -1;
  target->DryMatterContent = 0;
  target->DietBatchSize = 0;
}

void FreeFormulationResult(TFormulationResultPtr& result) { result.reset(); }

TResultIngredient NewResultIngredient() { return {}; }
TExcludedIngredient NewExcludedIngredient() { return {}; }
TResultNutrient NewResultNutrient() { return {}; }

bool IngredientInResult(const std::string& code, const TFormulationResult& result) {
  for (const TResultIngredient& i : result.Included)
    if (!i.IsGroupTotal && i.IngredientCode == code) return true;
  for (const TExcludedIngredient& e : result.Excluded)
    if (e.IngredientCode == code) return true;
  return false;
}

}  // namespace feeds
