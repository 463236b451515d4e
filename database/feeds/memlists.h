#pragma once
// The look-up lists and settings that the formulation engine and the feed screens share: nutrients
// and nutrient groups with their units, units, ingredient and nutrient groups, the working ingredient
// lists, and the unit and display settings of the param table.

#include <string>
#include <vector>

#include "database/feeds/lookups.h"
#include "database/feeds/stockrec.h"

namespace feeds {

struct TNutrientAnalysisRecord {
  std::string Code;
  std::string NutSubClassCode;
  std::string NutClassCode;
  double UnitRatio = 0;
  std::string UnitCode;
  int IsGroup = 0;  // 1 a nutrient group
  double Value = 0;
};

struct TUnitRecord {
  std::string UnitCode;
  double UnitRatio = 0;
  std::string NutClassCode;
};

struct TPoint {
  int x = 0, y = 0;
};

struct RNParameters {
  std::string MegaWeightUnit;
  double MegaWeightRatio = 0;
  std::string MacroWeightUnit;
  double MacroWeightRatio = 0;
  std::string RatioPropEnergyUnit;
  std::string RatioEnergyPropUnit;
  std::string CurrencyUnit;
  double CurrencyRatio = 0;
  std::string FeedCostWeightUnit;
  double FeedCostWeightRatio = 0;
  std::string FeedCostEnergyUnit;
  double FeedCostEnergyRatio = 0;
  std::string DietViewIngIncOrder, DietViewIngExcOrder, DietViewIngGrpOrder, DietViewNutOrder;
  TPoint DietViewPos, DietViewSize;
  bool SaveSpecOnExit = false;
  bool SaveDietOnExit = false;
};

struct TMemoryLists {
  TGroupList IngredientGroups;
  TGroupList NutrientGroups;
  TIngredientStockList AllIngredients;
  TIngredientStockList ClientIngredients;
  std::vector<TNutrientAnalysisRecord> NutrientList;  // nutrients in sort order, then the groups
  std::vector<TUnitRecord> UnitList;
  RNParameters Parameters;
};

const TNutrientAnalysisRecord* FindNutrient(const std::vector<TNutrientAnalysisRecord>& list, const std::string& code);
const TUnitRecord* FindUnit(const std::vector<TUnitRecord>& list, const std::string& code);

// A new record: groups, nutrient and unit lists from the tables, empty ingredient lists, settings
// from param (a missing key is added with its default).
void CreateMemoryLists(TMemoryLists& lists);
std::vector<TNutrientAnalysisRecord> BuildNutrientList();
std::vector<TUnitRecord> BuildUnitList();
// The unit ratio of the nutrient or group in NutrientList; 1.0 when the code is not there.
double UnitRatioOf(const TMemoryLists& lists, const std::string& code);

// The unit text and factor of nutrient over ratio nutrient, from the lists; false (factor 1, no
// text) when either record is missing.
bool RatioUnitsFromLists(const TNutrientAnalysisRecord* nutrient, const TNutrientAnalysisRecord* ratio,
                         const RNParameters& parameters, const std::vector<TUnitRecord>& unitList, double& factor,
                         std::string& unitText);

}  // namespace feeds
