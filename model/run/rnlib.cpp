#include "model/run/rnlib.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/db/table.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace sidra {

namespace {

const char* const kFeed = "feeddata";

// Every row of the table, in its primary order (or that of the named index).
template <class F>
void ForEachRow(const char* table, F&& f, const char* index = nullptr) {
  db::Table t(kFeed, table);
  if (index != nullptr) t.SetIndexName(index);
  t.Open();
  for (t.First(); !t.Eof(); t.Next()) f(t);
}

// The nutrients' and units' rows, read once for an operation.
struct UnitLookups {
  struct Unit {
    std::string code;
    double ratio = 1;
    bool found = false;
  };
  std::map<std::string, double> unitRatio;           // units: code -> ratio
  std::map<std::string, std::string> subclassUnit;   // nutsubcl: subclass -> unit code
  std::map<std::string, std::pair<std::string, std::string>> nutrientClass;  // nutrient -> class, subclass
  std::vector<std::string> nutrientOrder;            // NutrientSortCodeIndex order

  UnitLookups() {
    ForEachRow("units", [this](db::Table& t) {
      unitRatio[t.FieldByName("UnitCode").AsString()] = t.FieldByName("UnitRatio").AsFloat();
    });
    ForEachRow("nutsubcl", [this](db::Table& t) {
      subclassUnit[t.FieldByName("NutSubClassCode").AsString()] = t.FieldByName("UnitCode").AsString();
    });
    ForEachRow(
        "nutrient",
        [this](db::Table& t) {
          const std::string code = t.FieldByName("NutrientCode").AsString();
          nutrientClass[code] = {t.FieldByName("NutClassCode").AsString(), t.FieldByName("NutSubClassCode").AsString()};
          nutrientOrder.push_back(code);
        },
        "NutrientSortCodeIndex");
  }

  // The unit of a subclass: its units row's code and ratio; not found: no code, ratio 1.
  Unit OfSubclass(const std::string& subclass) const {
    auto s = subclassUnit.find(subclass);
    if (s == subclassUnit.end()) return {};
    auto u = unitRatio.find(s->second);
    if (u == unitRatio.end()) return {};
    return {s->second, u->second, true};
  }
  Unit OfNutrient(const std::string& nutrient) const {
    auto n = nutrientClass.find(nutrient);
    return n == nutrientClass.end() ? Unit{} : OfSubclass(n->second.second);
  }
};

struct AnalysisLookups {
  std::map<double, double> dryMatter;
  std::multimap<double, TNutrientAmountRec> amounts;

  explicit AnalysisLookups(const UnitLookups& units) {
    ForEachRow("analysis", [this](db::Table& t) {
      dryMatter[t.FieldByName("AnalysisLink").AsFloat()] = t.FieldByName("DryMatter").AsFloat();
    });
    ForEachRow("analdata", [&](db::Table& t) {
      TNutrientAmountRec n;
      n.code = t.FieldByName("NutrientCode").AsString();
      auto c = units.nutrientClass.find(n.code);
      if (c == units.nutrientClass.end()) return;
      n.amount = t.FieldByName("Amount").AsFloat();
      n.classCode = c->second.first;
      n.subClassCode = c->second.second;
      const UnitLookups::Unit u = units.OfSubclass(n.subClassCode);
      n.unitCode = u.code;
      n.unitRatio = u.ratio;
      amounts.emplace(t.FieldByName("AnalysisLink").AsFloat(), n);
    });
  }

  void Fill(TIngredientStockRec& r) const {
    auto dm = dryMatter.find(r.analysisLink);
    r.dryMatter = dm == dryMatter.end() ? 0 : dm->second;
    auto [from, to] = amounts.equal_range(r.analysisLink);
    for (auto it = from; it != to; ++it) r.nutrients.push_back(it->second);
  }
};

uint8_t ConsiderFlag(const std::string& whenToConsider) {
  if (whenToConsider == "NEVER") return 255;
  if (whenToConsider == "ALWAYS") return 1;
  return 0;
}

TDietNutrientRec& DietNutrient(TFormulationResult& result, const std::string& code) {
  for (TDietNutrientRec& n : result.nutrients)
    if (n.code == code) return n;
  result.nutrients.push_back({code, 0, 0, "", 0, false});
  return result.nutrients.back();
}

std::string Param(const std::string& name, const std::string& defaultValue, const std::string& description) {
  std::string value;
  GetFeedParam(name, value, defaultValue, description);
  return value;
}

// "x,y" as two whole numbers; a part that is not one reads 0.
std::pair<int, int> Pair(const std::string& text) {
  const auto comma = text.find(',');
  int x = 0, y = 0;
  rtl::TryStrToInt(rtl::Trim(text.substr(0, comma)), x);
  if (comma != std::string::npos) rtl::TryStrToInt(rtl::Trim(text.substr(comma + 1)), y);
  return {x, y};
}

std::vector<TGroupRec> LoadGroups(const char* groupTable, const char* codeField, const char* memberTable,
                                  const char* memberField, char kind, const UnitLookups* units) {
  std::multimap<std::string, std::string> members;
  ForEachRow(memberTable, [&](db::Table& t) {
    members.emplace(t.FieldByName(codeField).AsString(), t.FieldByName(memberField).AsString());
  });
  std::vector<TGroupRec> groups;
  ForEachRow(groupTable, [&](db::Table& t) {
    TGroupRec g;
    g.code = t.FieldByName(codeField).AsString();
    g.kind = kind;
    auto [from, to] = members.equal_range(g.code);
    for (auto it = from; it != to; ++it) g.members.push_back(it->second);
    if (units != nullptr) {
      const UnitLookups::Unit u = units->OfSubclass(t.FieldByName("NutSubClassCode").AsString());
      g.unitCode = u.code;
      g.unitRatio = u.ratio;
    }
    groups.push_back(std::move(g));
  });
  return groups;
}

}  // namespace

void GetFeedParam(const std::string& name, std::string& value, const std::string& defaultValue,
                  const std::string& description) {
  db::Table param(kFeed, "param");
  param.Open();
  if (param.Locate("ParameterCode", {name})) {
    value = param.FieldByName("ParameterData").AsString();
    if (value.empty()) value = defaultValue;
    return;
  }
  param.AppendRecord({name, defaultValue, description});
  value = defaultValue;
}

bool FeedParamIsYes(const std::string& name) {
  db::Table param(kFeed, "param");
  param.Open();
  return param.Locate("ParameterCode", {name}) && param.FieldByName("ParameterData").AsString() == "Y";
}

bool UseDefaultAnalysisSetting() { return FeedParamIsYes("USEDEFAULTANALYSIS"); }

double FeedCostWeightRatio() {
  db::Table param(kFeed, "param");
  param.Open();
  auto paramText = [&param](const char* name) {
    return param.Locate("ParameterCode", {std::string(name)}) ? param.FieldByName("ParameterData").AsString()
                                                              : std::string();
  };
  const std::string weightUnit = paramText("FEEDCOSTWEIGHT");
  const std::string currencyUnit = paramText("CURRENCY");
  db::Table units(kFeed, "units");
  units.Open();
  auto ratio = [&units](const std::string& unit, double missing) {
    return !unit.empty() && units.Locate("UnitCode", {unit}) ? units.FieldByName("UnitRatio").AsFloat() : missing;
  };
  const double weightRatio = ratio(weightUnit, 0);
  if (weightRatio <= 0) return 1;
  return ratio(currencyUnit, 1) / weightRatio;
}

std::string IngredientSortCode(const std::string& client, const std::string& ingredient) {
  db::Table stock(kFeed, "stock");
  stock.Open();
  if (stock.Locate("ClientCode;IngredientCode", {client, ingredient}))
    return stock.FieldByName("IngredientSortCode").AsString();
  db::Table ingred(kFeed, "ingred");
  ingred.Open();
  return ingred.Locate("IngredientCode", {ingredient}) ? ingred.FieldByName("IngredientSortCode").AsString()
                                                        : std::string();
}

void CreateMemoryLists(TMemoryLists& lists) {
  const UnitLookups units;
  lists.ingredientGroups = LoadGroups("inggroup", "IngGroupCode", "inggrcmp", "Ingredientcode", 'I', nullptr);
  lists.nutrientGroups = LoadGroups("nutgroup", "NutGroupCode", "nutgrcmp", "NutrientCode", 'N', &units);

  lists.nutrients.clear();
  for (const std::string& code : units.nutrientOrder) {
    const auto& [classCode, subclass] = units.nutrientClass.at(code);
    const UnitLookups::Unit u = units.OfSubclass(subclass);
    lists.nutrients.push_back({code, subclass, classCode, u.ratio, u.code, false});
  }
  ForEachRow("nutgroup", [&](db::Table& t) {
    const std::string subclass = t.FieldByName("NutSubClassCode").AsString();
    const UnitLookups::Unit u = units.OfSubclass(subclass);
    lists.nutrients.push_back(
        {t.FieldByName("NutGroupCode").AsString(), subclass, t.FieldByName("NutClassCode").AsString(), u.ratio, u.code, true});
  });

  lists.units.clear();
  ForEachRow("units", [&](db::Table& t) {
    lists.units.push_back(
        {t.FieldByName("UnitCode").AsString(), {t.FieldByName("UnitRatio").AsFloat(), t.FieldByName("nutclasscode").AsString()}});
  });
  lists.reserved = 0;
  lists.ingredients.clear();

  TRNParameters& p = lists.RNParameters;
  p.megaWeightUnit = Param("MEGAWEIGHTUNIT", "t", "mega weight unit code");
  p.macroWeightUnit = Param("MACROWEIGHTUNIT", "kg", "macro weight unit code");
  p.energyPropRatioUnit = Param("RATIOPROPENERGY", "MJ/kg", "energy to proportion ratio unit code");
  p.propEnergyRatioUnit = Param("RATIOENERGYPROP", "g/MJ", "proportion to energy ratio unit code");
  p.currencyUnit = Param("CURRENCY", "$", "currency units");
  p.dietViewIncOrder = Param("DIETVIEWINGINCORDER", "IMAXLCRTOSHDGNZ", "diet viewer ingred incl order");
  p.dietViewExcOrder = Param("DIETVIEWINGEXCORDER", "IMAXRTUOSNZ", "diet viewer ingred excl order");
  p.dietViewGroupOrder = Param("DIETVIEWINGGRPORDER", "GMAXRTOIZ", "diet viewer ingred group order");
  p.dietViewNutOrder = Param("DIETVIEWNUTORDER", "NMAXURTIOZCG", "diet viewer nut order");
  p.saveSpecOnExit = Param("SAVESPECONEXIT", "FALSE", "save spec when exiting view") == "TRUE";
  p.saveDietOnExit = Param("SAVEDIETONEXIT", "FALSE", "save diet when exiting view") == "TRUE";
  std::tie(p.dietViewSizeX, p.dietViewSizeY) = Pair(Param("DIETVIEWSIZE", "1,1", "open size of diet viewer"));
  std::tie(p.dietViewPosX, p.dietViewPosY) = Pair(Param("DIETVIEWPOS", "1,1", "open pos of diet viewer"));
  p.feedCostWeightUnit = Param("FEEDCOSTWEIGHT", "t", "feed cost by weight");
  p.feedCostWeightRatio = FeedCostWeightRatio();
  p.feedCostEnergyUnit = Param("FEEDCOSTENERGY", "$/MJ", "feed cost by energy");
  p.feedCostEnergyRatio = 1;
  for (const auto& [code, unit] : lists.units) {
    if (code == p.megaWeightUnit) p.megaWeightRatio = unit.unitRatio;
    if (code == p.macroWeightUnit) p.macroWeightRatio = unit.unitRatio;
    if (code == p.currencyUnit) p.currencyRatio = unit.unitRatio;
  }
}

std::vector<TIngredientStockRec> LoadIngredientAnalyses(const std::string& client, const std::string& costField,
                                                        bool skipStock, bool stockOnly) {
  const UnitLookups units;
  const AnalysisLookups lookups(units);
  const bool useDefault = UseDefaultAnalysisSetting();
  std::map<std::string, double> defaultLinks;
  ForEachRow("ingred", [&defaultLinks](db::Table& t) {
    defaultLinks[t.FieldByName("IngredientCode").AsString()] = t.FieldByName("DefaultAnalysisLink").AsFloat();
  });
  std::vector<TIngredientStockRec> list;
  std::set<std::string> stocked;  // upper case
  if (!skipStock) {
    db::Table stock(kFeed, "stock");
    stock.Open();
    stock.SetRange({client}, {client});
    for (stock.First(); !stock.Eof(); stock.Next()) {
      TIngredientStockRec r;
      r.code = stock.FieldByName("IngredientCode").AsString();
      auto link = defaultLinks.find(r.code);
      r.analysisLink = useDefault ? (link == defaultLinks.end() ? 0 : link->second)
                                  : stock.FieldByName("AnalysisLink").AsFloat();
      r.stockAmount = stock.FieldByName("StockAmount").AsFloat();
      r.stockCost = stock.FieldByName("StockCost").AsFloat();
      r.newStockCost = stock.FieldByName("NewStockCost").AsFloat();  // empty reads 0
      r.cost = stock.FieldByName(costField).AsFloat();
      r.consider = ConsiderFlag(stock.FieldByName("WhenToConsider").AsString());
      lookups.Fill(r);
      stocked.insert(rtl::UpperCase(r.code));
      list.push_back(std::move(r));
    }
  }
  if (!stockOnly) {
    for (const auto& [code, link] : defaultLinks) {
      if (stocked.count(rtl::UpperCase(code)) != 0) continue;
      TIngredientStockRec r;
      r.code = code;
      r.analysisLink = link;
      lookups.Fill(r);
      list.push_back(std::move(r));
    }
  }
  return list;
}

std::unique_ptr<TFormulationResult> LoadfromTable(double versionLink) {
  db::Table version(kFeed, "dietver");
  version.Open();
  if (!version.Locate("DietLink", {versionLink})) return nullptr;
  auto result = std::make_unique<TFormulationResult>();
  TFormulationResult& r = *result;
  auto v = [&version](const char* field) -> const db::Field& { return version.FieldByName(field); };
  r.versionLink = versionLink;
  r.clientCode = v("ClientCode").AsString();
  r.dietCode = v("DietCode").AsString();
  r.version = v("Version").AsFloat();
  r.versionDate = v("VersionDate").AsDateTime();
  r.mixWeight = v("MixWeight").AsFloat();
  r.savedCost = v("SavedCost").AsFloat();
  r.mixingCost = v("MixingCost").AsFloat();
  r.freightCost = v("FreightCost").AsFloat();
  r.comments = v("COMMENTS").AsString();
  if (v("Rounded").AsString() == "T") r.flags |= 4;
  if (v("ManualAdjust").AsString() == "T") r.flags |= 2;
  db::Table diet(kFeed, "diet");
  diet.Open();
  if (diet.Locate("ClientCode;DietCode", {r.clientCode, r.dietCode})) {
    r.sortCode = diet.FieldByName("DietSortCode").AsString();
    r.dietName = diet.FieldByName("DietName").AsString();
    r.description = diet.FieldByName("DietDescription").AsString();
    r.batchSize = diet.FieldByName("DietBatchSize").AsFloat();
  }
  db::Table ingredients(kFeed, "dieting");
  ingredients.Open();
  ingredients.SetRange({versionLink}, {versionLink});
  for (ingredients.First(); !ingredients.Eof(); ingredients.Next()) {
    auto f = [&ingredients](const char* field) { return ingredients.FieldByName(field).AsFloat(); };
    const double amount = f("Amount");
    const std::string code = ingredients.FieldByName("IngredientCode").AsString();
    const std::string sortCode = IngredientSortCode(r.clientCode, code).substr(0, 5);
    const double saved = f("SavedCost");
    if (amount > 0)
      r.included.push_back({sortCode, code, amount / 100, saved, saved, f("LowCost"), f("HighCost"), f("MarginalCost"), 0});
    else
      r.excluded.push_back({sortCode, code, saved, saved, f("LowCost"), f("HighCost") / 100});
  }
  return result;
}

void CalcDietAnalysis(TFormulationResult& result, std::vector<TIngredientStockRec>& ingredients,
                      const std::vector<TGroupRec>& nutrientGroups, std::string& missing, bool& ok,
                      bool dryMatterBasis, const std::string& costKind) {
  missing.clear();
  ok = true;
  const std::string costField = costKind == "C" ? "StockCost" : "NewStockCost";
  if (ingredients.empty()) ingredients = LoadIngredientAnalyses(result.clientCode, costField, false, true);
  if (ingredients.empty()) ingredients = LoadIngredientAnalyses(result.clientCode, costField, false);
  for (TDietNutrientRec& n : result.nutrients) {
    n.amount = 0;
    n.cost = 0;
    n.unitRatio = 0;
  }
  for (const TDietIngredientRec& ing : result.included) {
    if (ing.flag != 0) continue;
    const TIngredientStockRec* analysis = nullptr;
    for (const TIngredientStockRec& r : ingredients)
      if (r.code == ing.code) {
        analysis = &r;
        break;
      }
    if (analysis == nullptr) {
      missing += ing.code + ", ";
      ok = false;
      continue;
    }
    for (const TNutrientAmountRec& n : analysis->nutrients) {
      double value = ing.inclusion * n.amount;
      if (dryMatterBasis && analysis->dryMatter != 0) value = value / (analysis->dryMatter / 100);
      TDietNutrientRec& total = DietNutrient(result, n.code);
      total.amount += value;
      total.cost += ing.inclusion * ing.savedCost;
      total.unitCode = n.unitCode;
      total.unitRatio = n.unitRatio;
    }
  }
  for (const TDietNutrientRec& n : result.nutrients)
    if (n.code == "DRYMATTER") result.dietDryMatter = n.amount;

  // Nutrients the analyses gave no unit; one the tables give none is noted, not left to the row the
  // table stands on, and the others still get theirs.
  const UnitLookups units;
  for (TDietNutrientRec& n : result.nutrients) {
    if (!n.unitCode.empty()) continue;
    const UnitLookups::Unit u = units.OfNutrient(n.code);
    n.unitCode = u.code;
    n.unitRatio = u.ratio;
    if (!u.found) {
      missing += n.code + " (no unit in the formulation tables), ";
      ok = false;
    }
  }

  for (const TGroupRec& g : nutrientGroups) {
    double sum = 0;
    for (const TDietNutrientRec& n : result.nutrients)
      for (const std::string& m : g.members)
        if (!n.isGroup && rtl::SameText(n.code, m)) sum += n.amount;
    TDietNutrientRec& group = DietNutrient(result, g.code);
    group.unitCode = g.unitCode;
    group.unitRatio = g.unitRatio;
    group.isGroup = true;
    group.amount = sum;
  }
  for (TDietNutrientRec& n : result.nutrients)
    if (n.amount > 0) n.cost = result.savedCost / n.amount;

  // The nutrients in the nutrient table's display order at the front; the rest keep their places
  // after them, as the exchanges leave them.
  std::size_t placed = 0;
  for (const std::string& code : units.nutrientOrder)
    for (std::size_t i = placed; i < result.nutrients.size(); ++i)
      if (rtl::SameText(result.nutrients[i].code, code)) {
        std::swap(result.nutrients[i], result.nutrients[placed++]);
        break;
      }
}

}  // namespace sidra
