#pragma once
// The formulation-database operations the model carries to read a saved Rationix diet (alias
// feeddata): formulation parameters, the working lists of groups, nutrients and units, a client's
// ingredient analyses, a saved diet version and the diet's nutrient analysis from its ingredient
// inclusions. A look-up that finds no row is missing: 0, or a unit ratio of 1 with a note in
// CalcDietAnalysis's missing list; never the values of another row.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/datetime.h"

namespace sidra {

struct TNutrientAmountRec {
  std::string code;
  double amount = 0;
  std::string unitCode;  // the unit of the nutrient's subclass; empty when the tables give none
  double unitRatio = 1;
  std::string classCode, subClassCode;
};

// One ingredient of the client with its analysis.
struct TIngredientStockRec {
  std::string code;
  double stockAmount = 0;
  double cost = 0;  // from the cost field the caller names
  double dryMatter = 0;
  std::vector<TNutrientAmountRec> nutrients;
  double analysisLink = 0;
  double stockCost = 0;
  double newStockCost = 0;
  uint8_t consider = 0;  // 255 "NEVER", 1 "ALWAYS", 0 otherwise and for ingredients without stock
};

// An ingredient group ('I') or a nutrient group ('N', with the unit of its subclass).
struct TGroupRec {
  std::string code;
  char kind = 'N';
  std::vector<std::string> members;
  std::string unitCode;
  double unitRatio = 1;
};

// A nutrient or a nutrient group of the formulation tables.
struct TNutrientAnalysisRecord {
  std::string code, subClassCode, classCode;
  double unitRatio = 1;
  std::string unitCode;
  bool isGroup = false;
};

struct TUnitRecord {
  double unitRatio = 0;
  std::string classCode;
};

// The formulation parameters the model sets (the rest belong to the front end's build).
struct TRNParameters {
  std::string megaWeightUnit;
  double megaWeightRatio = 0;
  std::string macroWeightUnit;
  double macroWeightRatio = 0;
  std::string energyPropRatioUnit, propEnergyRatioUnit;
  std::string currencyUnit;
  double currencyRatio = 0;
  std::string feedCostWeightUnit;
  double feedCostWeightRatio = 1;
  std::string feedCostEnergyUnit;
  double feedCostEnergyRatio = 1;
  std::string dietViewIncOrder, dietViewExcOrder, dietViewGroupOrder, dietViewNutOrder;
  int dietViewPosX = 1, dietViewPosY = 1, dietViewSizeX = 1, dietViewSizeY = 1;
  bool saveSpecOnExit = false, saveDietOnExit = false;
};

// The formulation working lists: one for the program.
struct TMemoryLists {
  std::vector<TGroupRec> ingredientGroups;
  std::vector<TGroupRec> nutrientGroups;
  int32_t reserved = 0;
  std::vector<TIngredientStockRec> ingredients;  // the client's analyses
  std::vector<TNutrientAnalysisRecord> nutrients;  // nutrients in display order, then the groups
  std::vector<std::pair<std::string, TUnitRecord>> units;
  TRNParameters RNParameters;
};

// An ingredient of a saved diet with an amount above 0.
struct TDietIngredientRec {
  std::string sortCode;  // at most 5 characters
  std::string code;
  double inclusion = 0;  // fraction of the diet
  double savedCost = 0, savedCost2 = 0, lowCost = 0, highCost = 0, marginalCost = 0;
  uint8_t flag = 0;
};

// An ingredient of a saved diet with an amount of 0 or less.
struct TExcludedIngredientRec {
  std::string sortCode;
  std::string code;
  double savedCost = 0, savedCost2 = 0, lowCost = 0;
  double highCost = 0;  // HighCost / 100
};

struct TDietNutrientRec {
  std::string code;
  double amount = 0;
  double cost = 0;
  std::string unitCode;
  double unitRatio = 0;
  bool isGroup = false;
};

// A saved diet version.
struct TFormulationResult {
  std::string clientCode;
  uint8_t kind = 0;
  std::string dietCode, sortCode, dietName, description, comments;
  double version = 0;
  double versionLink = 0;
  rtl::TDateTime versionDate = 0;
  int32_t flags = 0;  // 2 manual adjustment, 4 rounded
  double mixWeight = 0, savedCost = 0, mixingCost = 0, freightCost = 0;
  double dietDryMatter = 0;
  std::vector<TDietIngredientRec> included;
  std::vector<TExcludedIngredientRec> excluded;
  std::vector<TDietNutrientRec> nutrients;
  double batchSize = 0;
};

// The param row's text: default when the row's text is empty; a missing row is added with the
// default and the description, which are then the value.
void GetFeedParam(const std::string& name, std::string& value, const std::string& defaultValue,
                  const std::string& description);
// param row `name` holds exactly "Y".
bool FeedParamIsYes(const std::string& name);
bool UseDefaultAnalysisSetting();  // USEDEFAULTANALYSIS
// The currency's unit ratio over that of the unit param FEEDCOSTWEIGHT names; 1 when that parameter
// or unit is missing or its ratio is not above 0.
double FeedCostWeightRatio();
// The client's stock row's IngredientSortCode, else the ingredient's own; empty when neither is there.
std::string IngredientSortCode(const std::string& client, const std::string& ingredient);

// The working lists: groups, nutrients, units and parameters (missing parameters are added to param).
void CreateMemoryLists(TMemoryLists& lists);

// The client's stocked ingredients (unless skipStock) with their analyses, then every other
// ingredient with its default analysis (unless stockOnly). costField names the stock cost field.
std::vector<TIngredientStockRec> LoadIngredientAnalyses(const std::string& client, const std::string& costField,
                                                        bool skipStock, bool stockOnly = false);

// The saved version of that link; nothing when the version is not in dietver.
std::unique_ptr<TFormulationResult> LoadfromTable(double versionLink);

// The diet's nutrients from its ingredients' analyses: ok false and missing listing the included
// ingredients that have no analysis ("A1, B2, ") and the nutrients the tables give no unit.
void CalcDietAnalysis(TFormulationResult& result, std::vector<TIngredientStockRec>& ingredients,
                      const std::vector<TGroupRec>& nutrientGroups, std::string& missing, bool& ok,
                      bool dryMatterBasis, const std::string& costKind);

}  // namespace sidra
