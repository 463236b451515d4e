#pragma once
// The formulation-database operations the model carries to read a saved Rationix diet (alias
// feeddata): the working lists, a client's ingredient analyses, a saved diet version and the diet's
// nutrient analysis from its ingredient inclusions.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sidra {

struct TNutrientAmountRec {
  std::string code;
  double amount = 0;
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
  uint8_t consider = 0;  // 255 "NEVER", 1 "ALWAYS", 0 otherwise
};

// A nutrient group and its member nutrients.
struct TGroupRec {
  std::string code;
  char kind = 'N';
  std::vector<std::string> members;
};

// The formulation working lists: one for the program.
struct TMemoryLists {
  std::vector<TGroupRec> nutrientGroups;
  std::vector<TIngredientStockRec> ingredients;  // the client's analyses
};

// An ingredient of a saved diet with an amount above 0.
struct TDietIngredientRec {
  std::string code;
  double inclusion = 0;  // fraction of the diet
  double savedCost = 0;
  uint8_t flag = 0;
};

struct TDietNutrientRec {
  std::string code;
  double amount = 0;
  double cost = 0;
  bool isGroup = false;
};

// A saved diet version.
struct TFormulationResult {
  std::string clientCode, dietCode, dietName;
  double versionLink = 0;
  double savedCost = 0, mixingCost = 0, freightCost = 0;
  double dietDryMatter = 0;
  std::vector<TDietIngredientRec> included;
  std::vector<std::string> excluded;  // ingredients with an amount of 0 or less
  std::vector<TDietNutrientRec> nutrients;
};

// param row `name` holds exactly "Y".
bool FeedParamIsYes(const std::string& name);
bool UseDefaultAnalysisSetting();  // USEDEFAULTANALYSIS

// The nutrient groups with their members.
void CreateMemoryLists(TMemoryLists& lists);

// The client's stocked ingredients (unless skipStock) with their analyses, then every other
// ingredient with its default analysis (unless stockOnly). costField names the stock cost field.
std::vector<TIngredientStockRec> LoadIngredientAnalyses(const std::string& client, const std::string& costField,
                                                        bool skipStock, bool stockOnly = false);

// The saved version of that link; nothing when the version is not in dietver.
std::unique_ptr<TFormulationResult> LoadfromTable(double versionLink);

// The diet's nutrients from its ingredients' analyses: ok false and missing listing the included
// ingredients that have no analysis ("A1, B2, ").
void CalcDietAnalysis(TFormulationResult& result, std::vector<TIngredientStockRec>& ingredients,
                      const std::vector<TGroupRec>& nutrientGroups, std::string& missing, bool& ok,
                      bool dryMatterBasis, const std::string& costKind);

}  // namespace sidra
