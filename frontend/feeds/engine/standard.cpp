#include "frontend/feeds/engine/standard.h"

#include <cmath>

namespace feeds {

void ExtractNutContent(const TFormulationWorkspace& ws, TExtractedResult& extracted) {
  extracted.TotalAmount = 0;
  extracted.TotalCost = 0;
  for (const TResultEntry& line : extracted.Lines) {
    if (line.Code.empty() || line.LineType != ltIngredient) continue;
    if (FindIngredient(ws.Lists->ClientIngredients, line.Code) == nullptr) continue;
    extracted.TotalAmount += line.Amount;
    extracted.TotalCost += line.Amount * line.Cost;
  }
}

void ConvertToStandardResult(const TExtractedResult& extracted, TFormulationResultPtr& result) {
  if (!result) result = NewFormulationResult();
  TFormulationResult& r = *result;
  r.DietSpecCode = extracted.SpecCode;
  r.ClientCode = extracted.ClientCode;
  r.Flags = extracted.Status == 0 ? rfFormulated : rfFormulated | rfFailed;
  r.MixWeight = extracted.TotalAmount;
  const double total = extracted.TotalAmount;
  double dietCost = 0;
  int included = 0, excluded = 0;
  for (const TResultEntry& line : extracted.Lines) {
    if (line.Code.empty()) continue;
    if (line.LineType == ltNutrientMarginal || line.LineType == ltNutrientGroupMarginal) {
      TResultNutrient n = NewResultNutrient();
      n.NutrientCode = line.Code;
      n.MarginalCost = line.MarginalValue;
      n.IsGroup = line.LineType == ltNutrientGroupMarginal;
      r.Nutrients.push_back(std::move(n));
    } else if (line.Amount > 0) {
      TResultIngredient i = NewResultIngredient();
      i.IngredientCode = line.Code;
      i.Fraction = total > 0 ? line.Amount / total : 0;
      i.Cost = line.Cost;
      i.LowCost = line.LowCost;
      i.HighCost = line.HighCost;
      i.MarginalCost = line.MarginalValue;
      i.IncreaseAmount = line.AmountRangeA;
      i.DecreaseAmount = line.AmountRangeB;
      // A decrease that takes the whole share, up to a millionth of it, is the whole share.
      const double d = std::fabs(i.Fraction + i.DecreaseAmount);
      if (std::isfinite(d) && d < std::fabs(i.Fraction) * 1e-6) i.DecreaseAmount = -i.Fraction;
      dietCost += line.Cost * line.Amount;
      r.Included.push_back(std::move(i));
      ++included;
    } else {
      TExcludedIngredient e = NewExcludedIngredient();
      e.IngredientCode = line.Code;
      e.Cost = line.Cost;
      e.OpportunityCost = line.LowCost;
      e.InclusionAmount = line.AmountRangeA;
      r.Excluded.push_back(std::move(e));
      ++excluded;
    }
  }
  r.IncludedCount = included;
  r.ExcludedCount = excluded;
  r.DietCost = dietCost;
}

}  // namespace feeds
