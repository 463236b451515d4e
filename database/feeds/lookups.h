#pragma once
// Small shared services of the feed side: the feed table list and a set of closed table objects on
// it, ingredient- and nutrient-group records, the unit of a nutrient ratio from the tables, unit and
// cost-unit look-ups, nutrient short lists, the numbered message texts and the registry read.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace feeds {

// One group: 'I' ingredient group, 'N' nutrient group (blank while being built); members in the
// composition table's order; a nutrient group also carries its unit.
struct TGroupRecord {
  std::string GroupCode;
  char Kind = ' ';
  std::vector<std::string> Members;
  std::string UnitCode;
  double UnitRatio = 0;
};
using TGroupList = std::vector<TGroupRecord>;

// The group of that code (exact), or null.
const TGroupRecord* FindGroup(const TGroupList& list, const std::string& code);

// Feed table list, 1..30 ("Ingred", "Nutrient", "stock", ...); another number leaves name as it was.
inline constexpr int kFeedTableCount = 30;
void FeedTableName(int number, std::string& name);

// Thirty table objects on one database, one per name of the list, created closed.
struct TFeedTableSet {
  bool Created = false;
  std::array<std::unique_ptr<db::Table>, kFeedTableCount> Tables;
};
void CreateFeedTableSet(const std::string& databaseName, TFeedTableSet& set);
void FreeFeedTableSet(TFeedTableSet& set);

void NewGroupRecord(TGroupRecord& record);
void BuildIngredientGroup(const std::string& groupCode, TGroupRecord& record);
void BuildNutrientGroup(const std::string& groupCode, TGroupRecord& record);
// Every inggroup (nutgroup) row in table order with its record.
TGroupList LoadIngredientGroupList();
void LoadNutrientGroups(TGroupList& list);

// "%" gives two empty parts; otherwise the text before the first "/" and all after it.
void SplitUnitPair(const std::string& text, std::string& first, std::string& second);

// The unit text and factor of nutrient over ratio nutrient (or group), from the tables; an empty
// ratio code gives false, 1.0 and no text; a failed look-up shows its message and gives the same.
bool RatioUnitsFromTables(const std::string& nutrientCode, const std::string& ratioCode, std::string& unitText,
                          double& factor);

// Every NutrientCode (upper-cased) of SRTLSTCM whose SortCode equals sortCode without case.
std::vector<std::string> SortListNutrients(const std::string& sortCode);
// The client's stock row's IngredientSortCode, else the ingredient's own; empty when neither exists.
void LookupIngredientSortCode(const std::string& clientCode, const std::string& ingredientCode, std::string& sortCode);
void FeedCostUnitText(std::string& text);
double FeedCostFactor();
double CurrencyUnitRatio();
double UnitRatioOfUnit(const std::string& unitCode);
// A single blank when missing.
void NutrientSubClass(const std::string& nutrientCode, std::string& code);
void SubClassUnitCode(const std::string& subClassCode, std::string& code);
void NutrientUnitCode(const std::string& nutrientCode, std::string& code);
double NutrientUnitRatio(const std::string& nutrientCode);
// The unit of a nutrient group's sub-class; a single blank when missing.
void NutrientGroupUnitCode(const std::string& groupCode, std::string& code);

// Numbered message texts 1..17; another number leaves text as it was.
void FeedMessageText(int number, std::string& text);

// A named string value of the current user's key "Porvex"; empty when the key cannot be opened.
void ReadPorvexRegString(const std::string& valueName, std::string& text);

}  // namespace feeds
