#include "model/run/ncunits.h"

#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

double ConvertNutToStd(const std::string& units, double value) {
  if (units == "%") return value;
  if (units == "g/kg") return value / 10;
  if (units == "g/lb") return value / 4.535920041527255;
  dialogs::ShowMessage("ncnutrnt.ConvertNutToStd invalid unit Unit is :" + units + ":");
  return 0;
}

double ConvertAADERatioToStd(const std::string& units, double value) {
  if (units == "g/MJ") return value;
  if (units == "10g/MJ") return value * 10;
  dialogs::ShowMessage("ncnutrnt.ConvertAADERatioToStd invalid unit Unit is :" + units + ":");
  return value;
}

double ConvertDEToStd(const std::string& units, double value) {
  if (units == "MJ/kg") return value;
  if (units == "MJ/lb") return value / 0.4535920041527255;
  if (units == "kcal/kg") return value / 238.8459;
  if (units == "kcal/lb") return value / 108.33859046466146;
  if (units == "Mcal/kg") return value / 0.2388459;
  if (units == "Mcal/lb") return value / 0.10833859046466146;
  dialogs::ShowMessage("ncnutrnt.ConvertDEToStd invalid unit " + units);
  return 0;
}

double ConvertFCUToStd(const std::string& unit, double cost) {
  struct Factor {
    const char* unit;
    double divisor;
  };
  static const Factor factors[] = {
      {"AU$/t", 1},
      {"AU$/lb", 0.00045359200415272553},
      {"AU$/kg", 0.001},
      {"AU$/T", 0.9071846666921888},
      {"AU$/CWT", 0.045359200415272555},
      {"c/kg", 0.1},
      {"c/lb", 0.045359200415272555},
      {"$/t", 1},
      {"$/kg", 0.001},
      {"$/T", 0.9071846666921888},
      {"$/CWT", 0.045359200415272555},
  };
  for (const Factor& f : factors)
    if (unit == f.unit) return cost / f.divisor;
  dialogs::ShowMessage("nccfg.ConvertFCUToStd invalid unit " + unit);
  return 0;
}

void TNCNutrientMap::Load() {
  rows.clear();
  db::Table map("pxwsetup", "ncnutrnt");
  map.Open();
  for (map.First(); !map.Eof(); map.Next())
    rows[map.FieldByName("PorvexNutrientDescription").AsString()] = {map.FieldByName("NCNutrientCode").AsString(),
                                                                     map.FieldByName("Units").AsString()};
  db::Table cfg("pxwsetup", "nccfg");
  cfg.Open();
  cfg.First();
  feedCostUnit_ = cfg.Eof() ? std::string() : cfg.FieldByName("FeedCostUnit").AsString();
}

bool TNCNutrientMap::FindPXNut(const std::string& name) const { return rows.count(name) != 0; }

bool TNCNutrientMap::GetPXNutCodes(const std::string& name, std::string& code, std::string& units) const {
  auto it = rows.find(name);
  if (it == rows.end()) {
    code.clear();
    units.clear();
    return false;
  }
  code = it->second.code;
  units = it->second.units;
  return !code.empty() && !units.empty();
}

}  // namespace sidra
