#pragma once
// Ingredients as the formulation sees them: the client's stock and prices, the analysis in use (the
// ingredient's default, or the client's own), its dry matter and nutrient amounts; built from the
// feed tables one ingredient at a time or for a whole client; price lists; analysis copies and new
// ingredients.

#include <cstdint>
#include <string>
#include <vector>

namespace feeds {

struct TNutrientAmountRec {
  std::string NutrientCode;
  double Amount = 0;  // in the unit of the nutrient's sub-class
  std::string UnitCode;
  double UnitRatio = 0;
  std::string NutClassCode;
  std::string NutSubClassCode;
};

struct TIngredientStockRec {
  std::string IngredientCode;
  double StockAmount = 0;
  double Price = 0;  // the stock price field the caller named; changed by ApplyPriceList
  double DryMatter = 0;
  std::vector<TNutrientAmountRec> Nutrients;
  double AnalysisLink = 0;
  double StockCost = 0;
  double NewStockCost = 0;
  int8_t Consider = 0;  // -1 "NEVER", 1 "ALWAYS", 0 otherwise and without a stock row
};
using TIngredientStockList = std::vector<TIngredientStockRec>;

// The record of that code (exact), or null.
const TIngredientStockRec* FindIngredient(const TIngredientStockList& list, const std::string& code);
TIngredientStockRec* FindIngredient(TIngredientStockList& list, const std::string& code);

// -1, 1 or 0 for a WhenToConsider text (exact match).
int8_t ConsiderOf(const std::string& whenToConsider);

bool UseDefaultAnalysis();  // param USEDEFAULTANALYSIS is "Y"
void NewIngredientStockRec(TIngredientStockRec& rec);
void NewNutrientAmountRec(TNutrientAmountRec& rec);

// One record straight from the tables; priceFieldName "StockCost" or "NewStockCost".
void LoadIngredientStockRec(const std::string& clientCode, const std::string& ingredientCode,
                            const std::string& priceFieldName, TIngredientStockRec& rec);
// One record per stock row of the client, in stock key order.
TIngredientStockList LoadClientIngredientList(const std::string& clientCode, const std::string& priceFieldName);
// The client's stocked ingredients (unless defaultsOnly), then every other ingredient with its
// default analysis, reading the unit, sub-class and nutrient tables once. With stockIgnoringCase an
// ingredient whose code a stock row gives in other letter case counts as stocked (the model's reading).
TIngredientStockList LoadIngredientAnalyses(const std::string& clientCode, const std::string& priceFieldName,
                                            bool defaultsOnly, bool stockIgnoringCase = false);
// "C"/"c" current price, "N"/"n" next price, any other letter swaps the two.
void ApplyPriceList(TIngredientStockList& list, char letter);
// The analysis and its nutrient amounts under a new link; -1 (with its message) when link is missing.
double CopyAnalysis(double link);
// A new ingredient with a new empty default analysis; false (with its message) when the code exists.
bool NewIngredient(const std::string& code, const std::string& sortCode, const std::string& name,
                   const std::string& comment, double dryMatter, double& analysisLink);

}  // namespace feeds
