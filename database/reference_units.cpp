// Unit classes and units (baseunits.db, units.db) and the user's unit captions (base_units_1.db).

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database {

const std::vector<UnitClass>& UnitClasses() {
  // Amounts: user value = standard value x amount. The first unit of each class is the metric
  // user's choice; the others are the usual alternatives. kg0, kg1 and $/kg3 are the same quantities
  // as kg and $/kg shown with 0, 1 and 3 decimals.
  constexpr double lb = 2.20462262185;  // pounds per kilogram
  static const std::vector<UnitClass> classes{
      {"kg", "Kg", "kg", 2, "live and carcass weights", {{"kg", 1}, {"lb", lb}}},
      {"kg0", "Kg0", "kg", 0, "weights shown as whole kilograms", {{"kg", 1}, {"lb", lb}}},
      {"kg1", "Kg1", "kg", 1, "weights shown with one decimal", {{"kg", 1}, {"lb", lb}}},
      {"kg/d", "KgPerDay", "kg/d", 2, "feed and dry-matter intakes", {{"kg/d", 1}, {"lb/d", lb}}},
      {"g/d", "GramsperDay", "g/d", 0, "daily gains, excretion", {{"g/d", 1}, {"kg/d", 0.001}, {"lb/d", lb / 1000}}},
      {"t", "t", "t", 2, "feed and waste tonnages", {{"t", 1}, {"kg", 1000}, {"lb", lb * 1000}}},
      {"$", "Cost", "$", 2, "money", {{"$", 1}}},
      {"$/kg", "CostPerkg", "$/kg", 2, "prices per kilogram", {{"$/kg", 1}, {"c/kg", 100}, {"$/lb", 1 / lb}}},
      {"$/kg3", "CostPerkg3", "$/kg", 3, "prices per kilogram, three decimals", {{"$/kg", 1}, {"c/kg", 100}, {"$/lb", 1 / lb}}},
      {"$/t", "CostPerTonne", "$/t", 2, "feed prices", {{"$/t", 1}, {"$/kg", 0.001}}},
      {"$/pig", "CostPerPig", "$/pig", 2, "costs and returns per pig", {{"$/pig", 1}}},
      {"$/m²", "CostPerM2", "$/m²", 2, "housing costs per floor area", {{"$/m²", 1}, {"$/ft²", 0.09290304}}},
      {"m²", "M2", "m²", 2, "floor areas", {{"m²", 1}, {"ft²", 10.7639104}}},
      {"m²0", "M20", "m²", 0, "floor areas in whole square metres", {{"m²", 1}, {"ft²", 10.7639104}}},
      {"%", "Percent", "%", 1, "percentages", {{"%", 1}}},
      {"days", "Days", "days", 0, "ages and periods", {{"days", 1}, {"weeks", 1.0 / 7}}},
      {"weeks", "Weeks", "weeks", 0, "ages given in weeks", {{"weeks", 1}}},
      {"years", "Years", "years", 1, "working lives", {{"years", 1}}},
      {"°C", "Temperature", "°C", 1, "temperatures; °F is converted by formula", {{"°C", 1}, {"°F", 1}}},
      {"mm", "Millimetres", "mm", 1, "P2 back-fat depth", {{"mm", 1}, {"in", 0.0393700787}}},
      {"MJ/kg", "MJPerkg", "MJ/kg", 2, "energy content of diets", {{"MJ/kg", 1}, {"kcal/kg", 238.8459}}},
      {"MJ/d", "MJPerDay", "MJ/d", 2, "daily energy", {{"MJ/d", 1}, {"Mcal/d", 0.2388459}}},
      {"l/day", "LitresPerDay", "l/day", 1, "water use", {{"l/day", 1}, {"gal/day", 0.219969}}},
      {"w", "Watts", "W", 0, "heat output and radiant heat supply", {{"W", 1}, {"BTU/h", 3.41214}}},
      {"m/s", "MetresPerSecond", "m/s", 1, "air speed", {{"m/s", 1}, {"km/h", 3.6}, {"ft/min", 196.850394}}},
      {"g/kg air", "GramsPerkgAir", "g/kg air", 1, "air moisture", {{"g/kg air", 1}}},
      // Classes of the data-entry ranges and the expert screens: quantities without a unit to convert,
      // named so each shows its own number of decimals.
      {"ratio", "Ratio", "ratio", 2, "tuning factors and ratios (1 = standard)", {{"ratio", 1}}},
      {"ratio3", "Ratio3", "ratio", 3, "factors shown with three decimals", {{"ratio", 1}}},
      {"pigs", "Pigs", "pigs", 1, "litter sizes", {{"pigs", 1}}},
      {"litters", "Litters", "/sow/year", 2, "litters per sow per year", {{"/sow/year", 1}}},
      {"/100 sows", "Per100Sows", "/100 sows/year", 1, "deaths, culls and boars per 100 sows a year",
       {{"/100 sows/year", 1}}},
      {"man-days", "ManDays", "man-days", 1, "labour", {{"man-days", 1}, {"hours", 8}}},
      {"g/t", "GramsPerTonne", "g/t", 1, "feed additive doses", {{"g/t", 1}, {"mg/kg", 1}}},
      {"$0", "Cost0", "$", 0, "money in whole dollars", {{"$", 1}}},
      {"kg2", "Kg2", "kg", 2, "weights shown with two decimals", {{"kg", 1}, {"lb", lb}}},
      {"g", "Grams", "g", 0, "small masses", {{"g", 1}, {"oz", 0.0352739619}}},
      // Classes of the model variables (database/modvars_catalogue.tsv): the setup program takes an
      // output column's unit and decimals from the variable's class.
      {"MJ", "MJ", "MJ", 1, "body and conceptus energy", {{"MJ", 1}, {"Mcal", 0.2388459}}},
      {"g/d2", "GramsperDay2", "g/d", 2, "mineral flows, two decimals", {{"g/d", 1}, {"mg/d", 1000}}},
      {"kg3", "Kg3", "kg", 3, "small masses and running totals, three decimals", {{"kg", 1}, {"g", 1000}, {"lb", lb}}},
      {"kg/d3", "KgPerDay3", "kg/d", 3, "small daily masses, three decimals", {{"kg/d", 1}, {"g/d", 1000}}},
      {"g/kg", "GramsPerkg", "g/kg", 2, "contents per kilogram of feed or body", {{"g/kg", 1}, {"%", 0.1}}},
      {"g/MJ", "GramsPerMJ", "g/MJ", 3, "nutrients per megajoule of energy", {{"g/MJ", 1}, {"g/Mcal", 4.1868}}},
      {"mol/d", "MolesPerDay", "mol/d", 4, "amino acids in moles a day", {{"mol/d", 1}, {"mmol/d", 1000}}},
      {"hours", "Hours", "hours", 0, "hours of the day", {{"hours", 1}}},
      {"$/pig/d", "CostPerPigPerDay", "$/pig/d", 3, "returns per pig per day", {{"$/pig/d", 1}}},
      {"$/m²/d", "CostPerM2PerDay", "$/m²/d", 3, "returns per square metre of floor per day", {{"$/m²/d", 1}, {"$/ft²/d", 0.09290304}}},
      {"coefficient", "Coefficient", "coef.", 5, "coefficients of the model's equations", {{"coef.", 1}}},
      {"count", "Count", "count", 0, "numbers of things: pigs, pens, diets, steps", {{"count", 1}}},
      {"code", "Code", "code", 0, "codes, letters and positions in a list", {{"code", 1}}},
      {"flag", "Flag", "flag", 0, "switches: 1 (true) when on", {{"flag", 1}}},
      {"text", "Text", "text", 0, "names, codes and messages", {{"text", 1}}},
      {"date", "Date", "date", 0, "dates as day numbers", {{"date", 1}}},
  };
  return classes;
}

namespace detail {

void AddUnitRows(std::vector<ReferenceTable>& out) {
  ReferenceTable classes{Alias::pxwreportsetup,
                         "baseunits",
                         {"UnitClassNum", "UnitClassName", "UnitFieldName", "StdUnit", "UserUnits",
                          "AmountInStandardUnit", "DecimalPlaces", "Notes"},
                         {}};
  ReferenceTable units{Alias::pxwreportsetup, "units", {"UnitClassNum", "UnitNum", "UnitText", "AmountInStandardUnit"}, {}};
  ReferenceTable captions{Alias::pxwdata, "base_units_1", {}, {{}}};
  std::int64_t classNum = 0, unitNum = 0;
  for (const auto& c : UnitClasses()) {
    ++classNum;
    classes.rows.push_back({classNum, std::string(c.name), std::string(c.fieldName), std::string(c.stdUnit),
                            std::string(c.units.front().text), c.units.front().amountInStandardUnit,
                            std::int64_t(c.decimalPlaces), std::string(c.notes)});
    for (const auto& u : c.units) units.rows.push_back({classNum, ++unitNum, std::string(u.text), u.amountInStandardUnit});
    captions.fields.push_back(c.fieldName);
    captions.rows[0].push_back(std::string(c.units.front().text));
  }
  out.push_back(std::move(classes));
  out.push_back(std::move(units));
  out.push_back(std::move(captions));
}

}  // namespace detail
}  // namespace database
