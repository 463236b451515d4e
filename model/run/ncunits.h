#pragma once
// NC units and the map of model nutrients to NC nutrients, as the diet readers use them: nutrient,
// amino-acid-to-energy and energy values converted to the model's units, NC feed costs to currency
// per tonne, and the ncnutrnt.db map (model nutrient -> NC code and units) with nccfg.db's feed-cost
// unit.

#include <map>
#include <string>

namespace sidra {

// Per cent of the feed from "%", "g/kg" or "g/lb"; other units: a message and 0.
double ConvertNutToStd(const std::string& units, double value);
// Grams per MJ from "g/MJ" or "10g/MJ"; other units: a message and the value unchanged.
double ConvertAADERatioToStd(const std::string& units, double value);
// MJ per kg from "MJ/kg", "MJ/lb", "kcal/kg", "kcal/lb", "Mcal/kg", "Mcal/lb"; other units: a
// message and 0.
double ConvertDEToStd(const std::string& units, double value);
// Currency per metric tonne from the NC feed-cost unit; other units: a message and 0.
double ConvertFCUToStd(const std::string& feedCostUnit, double cost);

// The NC configuration's map of model nutrients, read once (alias pxwsetup).
class TNCNutrientMap {
public:
  // Reads ncnutrnt.db and the first row of nccfg.db.
  void Load();

  // A ncnutrnt row for the model nutrient (PorvexNutrientDescription, exact).
  bool FindPXNut(const std::string& name) const;
  bool PXNutMapped(const std::string& name) const { return FindPXNut(name); }
  // The row's NC code and units; false when the row is missing or either is empty.
  bool GetPXNutCodes(const std::string& name, std::string& code, std::string& units) const;

  const std::string& FeedCostUnit() const { return feedCostUnit_; }
  double ConvertFCUToStd(double cost) const { return sidra::ConvertFCUToStd(feedCostUnit_, cost); }

  struct Mapping {
    std::string code, units;
  };
  std::map<std::string, Mapping> rows;

private:
  std::string feedCostUnit_;
};

}  // namespace sidra
