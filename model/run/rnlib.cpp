#include "model/run/rnlib.h"

#include <map>
#include <set>

#include "platform/db/table.h"
#include "platform/rtl/strutils.h"

namespace sidra {

namespace {

const char* const kFeed = "feeddata";

// Every row of the table, in its primary order.
template <class F>
void ForEachRow(const char* table, F&& f) {
  db::Table t(kFeed, table);
  t.Open();
  for (t.First(); !t.Eof(); t.Next()) f(t);
}

struct AnalysisLookups {
  std::set<std::string> nutrients;
  std::map<double, double> dryMatter;
  std::multimap<double, TNutrientAmountRec> amounts;

  AnalysisLookups() {
    ForEachRow("nutrient", [this](db::Table& t) { nutrients.insert(t.FieldByName("NutrientCode").AsString()); });
    ForEachRow("analysis", [this](db::Table& t) {
      dryMatter[t.FieldByName("AnalysisLink").AsFloat()] = t.FieldByName("DryMatter").AsFloat();
    });
    ForEachRow("analdata", [this](db::Table& t) {
      TNutrientAmountRec n{t.FieldByName("NutrientCode").AsString(), t.FieldByName("Amount").AsFloat()};
      if (nutrients.count(n.code) != 0) amounts.emplace(t.FieldByName("AnalysisLink").AsFloat(), n);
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
  result.nutrients.push_back({code, 0, 0, false});
  return result.nutrients.back();
}

}  // namespace

bool FeedParamIsYes(const std::string& name) {
  db::Table param(kFeed, "param");
  param.Open();
  return param.Locate("ParameterCode", {name}) && param.FieldByName("ParameterData").AsString() == "Y";
}

bool UseDefaultAnalysisSetting() { return FeedParamIsYes("USEDEFAULTANALYSIS"); }

void CreateMemoryLists(TMemoryLists& lists) {
  lists.nutrientGroups.clear();
  std::multimap<std::string, std::string> members;
  ForEachRow("nutgrcmp", [&members](db::Table& t) {
    members.emplace(t.FieldByName("NutGroupCode").AsString(), t.FieldByName("NutrientCode").AsString());
  });
  ForEachRow("nutgroup", [&](db::Table& t) {
    TGroupRec g;
    g.code = t.FieldByName("NutGroupCode").AsString();
    auto [from, to] = members.equal_range(g.code);
    for (auto it = from; it != to; ++it) g.members.push_back(it->second);
    lists.nutrientGroups.push_back(std::move(g));
  });
}

std::vector<TIngredientStockRec> LoadIngredientAnalyses(const std::string& client, const std::string& costField,
                                                        bool skipStock, bool stockOnly) {
  const AnalysisLookups lookups;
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
  result->versionLink = versionLink;
  result->clientCode = version.FieldByName("ClientCode").AsString();
  result->dietCode = version.FieldByName("DietCode").AsString();
  result->savedCost = version.FieldByName("SavedCost").AsFloat();
  result->mixingCost = version.FieldByName("MixingCost").AsFloat();
  result->freightCost = version.FieldByName("FreightCost").AsFloat();
  db::Table diet(kFeed, "diet");
  diet.Open();
  if (diet.Locate("ClientCode;DietCode", {result->clientCode, result->dietCode}))
    result->dietName = diet.FieldByName("DietName").AsString();
  db::Table ingredients(kFeed, "dieting");
  ingredients.Open();
  ingredients.SetRange({versionLink}, {versionLink});
  for (ingredients.First(); !ingredients.Eof(); ingredients.Next()) {
    const double amount = ingredients.FieldByName("Amount").AsFloat();
    const std::string code = ingredients.FieldByName("IngredientCode").AsString();
    if (amount > 0)
      result->included.push_back({code, amount / 100, ingredients.FieldByName("SavedCost").AsFloat(), 0});
    else
      result->excluded.push_back(code);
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
    }
  }
  for (const TDietNutrientRec& n : result.nutrients)
    if (n.code == "DRYMATTER") result.dietDryMatter = n.amount;
  for (const TGroupRec& g : nutrientGroups) {
    double sum = 0;
    for (const TDietNutrientRec& n : result.nutrients)
      for (const std::string& m : g.members)
        if (!n.isGroup && rtl::SameText(n.code, m)) sum += n.amount;
    TDietNutrientRec& group = DietNutrient(result, g.code);
    group.isGroup = true;
    group.amount = sum;
  }
  for (TDietNutrientRec& n : result.nutrients)
    if (n.amount > 0) n.cost = result.savedCost / n.amount;
}

}  // namespace sidra
