#pragma once
// A formulation result: one diet in memory, as the formulation engine gives it or as a saved diet
// version holds it: header, included ingredients with their cost ranging, excluded ingredients with
// their opportunity costs, and nutrient contents.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/datetime.h"

namespace feeds {

// Flags of a result.
inline constexpr int32_t rfFailed = 1;
inline constexpr int32_t rfManualAdjust = 2;
inline constexpr int32_t rfRounded = 4;
inline constexpr int32_t rfFormulated = 8;

struct TResultIngredient {
  std::string IngredientSortCode;
  std::string IngredientCode;  // a group total: the ingredient group's code
  double Fraction = 0;
  double Cost = 0;
  double SavedCost = 0;
  double LowCost = 0;
  double HighCost = 0;
  double MarginalCost = 0;
  bool IsGroupTotal = false;
  double IncreaseAmount = 0;
  double DecreaseAmount = 0;
};

struct TExcludedIngredient {
  std::string IngredientSortCode;
  std::string IngredientCode;
  double Cost = 0;
  double SavedCost = 0;
  double OpportunityCost = 0;
  double InclusionAmount = 0;
};

struct TResultNutrient {
  std::string NutrientCode;
  double Amount = 0;
  double UnitCost = 0;
  std::string UnitCode;
  double UnitRatio = 0;
  double MarginalCost = 0;
  bool IsGroup = false;
};

struct TFormulationResult {
  std::string ClientCode;
  std::string DietSpecCode;
  std::string DietCode;
  std::string DietSortCode;
  std::string DietName;
  std::string DietDescription;
  std::string Comments;
  double Version = 0;
  double DietLink = 0;
  rtl::TDateTime VersionDate = 0;
  int32_t Flags = 0;
  double MixWeight = 0;  // tonnes
  double BatchWeight = 0;
  double DietCost = 0;
  double MixingCost = 0;
  double FreightCost = 0;
  int32_t IncludedCount = 0;
  double DryMatterContent = 0;
  std::vector<TResultIngredient> Included;
  std::string BulkIngredientCode;
  int32_t BulkIndex = -1;
  int32_t ExcludedCount = 0;
  std::vector<TExcludedIngredient> Excluded;
  std::vector<TResultNutrient> Nutrients;
  double DietBatchSize = 0;
};
using TFormulationResultPtr = std::unique_ptr<TFormulationResult>;

TFormulationResultPtr NewFormulationResult();
// target becomes a deep copy of source, without a bulk ingredient and with DryMatterContent and
// DietBatchSize 0.
void CopyFormulationResult(const TFormulationResult& source, TFormulationResultPtr& target);
void FreeFormulationResult(TFormulationResultPtr& result);

TResultIngredient NewResultIngredient();
TExcludedIngredient NewExcludedIngredient();
TResultNutrient NewResultNutrient();

// code is an included ingredient (not a group total) or an excluded one.
bool IngredientInResult(const std::string& code, const TFormulationResult& result);

}  // namespace feeds
