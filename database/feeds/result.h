#pragma once
// A formulation result: one diet in memory, as the formulation engine gives it or as a saved diet
// version holds it: header, included ingredients with their cost ranging, excluded ingredients with
// their opportunity costs, and nutrient contents.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/feeds/lookups.h"
#include "database/feeds/stockrec.h"
#include "platform/rtl/datetime.h"

namespace feeds {

struct TDietSpecification;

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

// The saved diet version of link (diet, dietver and dieting); none when no version has that link.
TFormulationResultPtr LoadfromTable(double link);
// Stores the result as a diet version: a new one (the highest plus 1), or with replace the result's
// own version (its highest when the result has none). The whole save is one write transaction, so a
// save that fails (a key violation) leaves the stored versions as they were. spec, when given, is
// the specification the result was formulated from. The result takes its Version, DietLink and
// VersionDate.
void SaveDiet(TFormulationResult& result, bool replace, const TDietSpecification* spec);
// One saved version with its ingredient rows; false (with its message) when no version has link.
bool DeleteDietVersion(double link);

// Reports; the file is created or overwritten (rtl::EInOutError when it cannot be written).
void WriteResultText(const std::string& fileName, const TFormulationResult& result);
void WriteResultCSV(const std::string& fileName, const TFormulationResult& result);
// The version as the CSV report writes it: 23 characters, " 2.00000000000000E+0000".
std::string VersionText23(double version);

// Nutrient contents of the included ingredients from their analyses. An empty stock list is loaded
// for the client (its stock, else every ingredient's analysis) at the price of priceMode ('C'
// current, otherwise new); an empty group list is loaded. Ingredients without a stock record are
// named in missing ("A, B, ") and make complete false.
void CalculateNutrientContent(TFormulationResult& result, TIngredientStockList& stockList, TGroupList& groupList,
                              std::string& missing, bool& complete, bool dryMatterView, char priceMode);
// Cost of every entry from its stock record: 'C' StockCost, 'N' NewStockCost, 'S' its SavedCost;
// on a dry-matter basis divided by the dry-matter share (0 without dry matter).
void SetIngredientCosts(TFormulationResult& result, char priceMode, const TIngredientStockList& stockList,
                        bool dryMatterBasis);
// The bulk ingredient (the largest share when none is chosen) takes 1 less the other shares.
void BalanceBulkIngredient(TFormulationResult& result);
// Shares and MixWeight between as-fed and dry-matter bases. Entries without a stock record and group
// totals keep their shares; an ingredient without dry matter keeps its share, with a note.
void ConvertToDryMatter(TFormulationResult& result, const TIngredientStockList& stockList);
void ConvertToAsFed(TFormulationResult& result, const TIngredientStockList& stockList);

// In the nutrient table's sort order; codes it does not hold (groups) after the others.
void SortNutrientsBySortCode(TFormulationResult& result);
// In the order of the client's stock rows, by sort code or by ingredient code.
void SortIncludedByIngredientSort(TFormulationResult& result);
void SortIncludedByIngredientCode(TFormulationResult& result);
void SortExcludedByIngredientSort(TFormulationResult& result);
void SortExcludedByIngredientCode(TFormulationResult& result);
// Stable, by Fraction (Excluded: InclusionAmount).
void SortIncludedByAmount(TFormulationResult& result, bool ascending);
void SortExcludedByAmount(TFormulationResult& result, bool ascending);

}  // namespace feeds
