#include "model/run/rndiets.h"

#include <map>
#include <memory>

#include "database/feeds/feedtab.h"
#include "database/feeds/memlists.h"
#include "foundation/tools/tools.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/run/dietcodes.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace sidra {

namespace {

struct RetrievedDiet {
  double number = 0;  // dietver DietLink
  std::string clientCode, dietCode, name;
  double cost = 0;
  feeds::TFormulationResultPtr version;
};

struct Tables {
  std::unique_ptr<db::Table> dietver, dsver, diet, dieting, pxnutrnt;
  bool open = false;
};

struct RNLibState {
  RetrievedDiet diet;
  std::unique_ptr<feeds::TMemoryLists> lists;
  std::string loadedClient;
  bool clientLoaded = false;
  Tables tables;
};

RNLibState& State() {
  static RNLibState state;
  return state;
}

std::unique_ptr<db::Table> OpenTable(const char* alias, const char* name, const char* index) {
  auto t = std::make_unique<db::Table>(alias, name);
  if (index != nullptr) t->SetIndexName(index);
  t->Open();
  return t;
}

Tables& RNTables() {
  if (!State().tables.open) OpenRNDietTables();
  return State().tables;
}

feeds::TMemoryLists& Lists() {
  auto& lists = State().lists;
  if (!lists) {
    lists = std::make_unique<feeds::TMemoryLists>();
    feeds::CreateMemoryLists(*lists);
  }
  return *lists;
}

// The nutrients' units as the tables give them (nutrient, its subclass, the subclass's unit row), and
// the nutrient table's display order; read once for an analysis.
struct NutrientUnits {
  struct Unit {
    std::string code;
    double ratio = 1;
    bool found = false;
  };
  std::map<std::string, double> unitRatio;
  std::map<std::string, std::string> subclassUnit, nutrientSubclass;
  std::vector<std::string> order;

  NutrientUnits() {
    auto units = feeds::CreateFeedTable("units");
    for (units->First(); !units->Eof(); units->Next())
      unitRatio[units->FieldByName("UnitCode").AsString()] = units->FieldByName("UnitRatio").AsFloat();
    auto subclasses = feeds::CreateFeedTable("nutsubcl");
    for (subclasses->First(); !subclasses->Eof(); subclasses->Next())
      subclassUnit[subclasses->FieldByName("NutSubClassCode").AsString()] =
          subclasses->FieldByName("UnitCode").AsString();
    auto nutrients = feeds::CreateFeedTable("nutrient", "NutrientSortCodeIndex");
    for (nutrients->First(); !nutrients->Eof(); nutrients->Next()) {
      const std::string code = nutrients->FieldByName("NutrientCode").AsString();
      nutrientSubclass[code] = nutrients->FieldByName("NutSubClassCode").AsString();
      order.push_back(code);
    }
  }

  // Not found: no code, ratio 1.
  Unit Of(const std::string& nutrient) const {
    auto n = nutrientSubclass.find(nutrient);
    if (n == nutrientSubclass.end()) return {};
    auto s = subclassUnit.find(n->second);
    if (s == subclassUnit.end()) return {};
    auto u = unitRatio.find(s->second);
    if (u == unitRatio.end()) return {};
    return {s->second, u->second, true};
  }
};

feeds::TResultNutrient& DietNutrient(feeds::TFormulationResult& result, const std::string& code) {
  for (feeds::TResultNutrient& n : result.Nutrients)
    if (n.NutrientCode == code) return n;
  result.Nutrients.push_back(feeds::TResultNutrient{});
  result.Nutrients.back().NutrientCode = code;
  return result.Nutrients.back();
}

void RetrieveDiet(const std::string& client, const std::string& diet) {
  RetrievedDiet& r = State().diet;
  r = RetrievedDiet{};
  const std::string c = client.substr(0, 10);
  const std::string d = diet.substr(0, 10);
  Tables& t = RNTables();
  t.dietver->SetRange({c, d}, {c, d});
  if (t.dietver->IsEmpty()) {
    t.dietver->CancelRange();
    return;
  }
  t.dietver->Last();
  r.dietCode = t.dietver->FieldByName("DietCode").AsString();
  r.clientCode = t.dietver->FieldByName("ClientCode").AsString();
  const double link = t.dietver->FieldByName("DietLink").AsFloat();
  t.dietver->CancelRange();
  t.dieting->SetRange({link}, {link});
  double amount = 0;
  double cost = 0;
  for (t.dieting->First(); !t.dieting->Eof(); t.dieting->Next()) {
    const double a = t.dieting->FieldByName("Amount").AsFloat();
    amount += a;
    cost += a * t.dieting->FieldByName("SavedCost").AsFloat();
  }
  t.dieting->CancelRange();
  if (amount > 0) cost = cost / amount;
  // Mixing and freight of this diet's own row; a diet without one adds nothing.
  if (t.diet->Locate("ClientCode;DietCode", {c, d})) {
    cost += t.diet->FieldByName("MixingCost").AsFloat() + t.diet->FieldByName("FreightCost").AsFloat();
    r.name = t.diet->FieldByName("DietName").AsString();
  }
  r.cost = cost;
  r.number = link;
}

void RetrieveDietToMemory() {
  RetrievedDiet& r = State().diet;
  LoadStockCosts(r.clientCode, feeds::UseDefaultAnalysis());
  r.version = feeds::LoadfromTable(r.number);
  if (!r.version) {
    dialogs::ShowMessage("Warning. Diet # " + rtl::FloatToStr(r.number) +
                         " cound not be found.  Possible errors in data.  (pxrnlib.RetrieveDietToMemory)");
    return;
  }
  std::string missing;
  bool ok = true;
  feeds::TMemoryLists& lists = Lists();
  CalcDietAnalysis(*r.version, lists.ClientIngredients, lists.NutrientGroups, missing, ok, false, "C");
  if (!ok)
    dialogs::ShowMessage("Warning. Diet " + r.dietCode + " : formulation data missing for " + missing +
                         "its nutrients may be incomplete.  (pxrnlib.RetrieveDietToMemory)");
}

}  // namespace

void OpenRNDietTables() {
  Tables& t = State().tables;
  if (t.open) return;
  t.dietver = OpenTable("feeddata", "dietver", "ClientDietVersion");
  t.dsver = OpenTable("feeddata", "dsver", "ClientSpecVersionIndex");
  t.diet = OpenTable("feeddata", "diet", nullptr);
  t.dieting = OpenTable("feeddata", "dieting", nullptr);
  t.pxnutrnt = OpenTable("pxwsetup", "pxnutrnt", nullptr);
  t.open = true;
}

void CloseRNDietTables() {
  Tables& t = State().tables;
  if (!t.open) return;
  t = Tables{};
}

bool RNDietTablesOpen() { return State().tables.open; }

void PrepareRationixClient(const std::string& client) {
  Lists().ClientIngredients = feeds::LoadIngredientAnalyses(client, "StockCost", feeds::UseDefaultAnalysis(), true);
}

void LoadStockCosts(const std::string& client, bool defaultAnalysis) {
  RNLibState& s = State();
  if (s.clientLoaded && s.loadedClient == client) return;
  feeds::TIngredientStockList& ingredients = Lists().ClientIngredients;
  ingredients = feeds::LoadIngredientAnalyses(client, "StockCost", defaultAnalysis, true);
  for (feeds::TIngredientStockRec& r : ingredients) CalcAvPhos(r.Nutrients);
  s.loadedClient = client;
  s.clientLoaded = true;
}

void CalcAvPhos(std::vector<feeds::TNutrientAmountRec>& list) {
  auto value = [&list](const char* code) {
    for (const feeds::TNutrientAmountRec& n : list)
      if (n.NutrientCode == code) return n.Amount;
    return 0.0;
  };
  const double sum = value("PHOPHYTATE") + value("APHOSNPHY");
  for (feeds::TNutrientAmountRec& n : list)
    if (n.NutrientCode == "APHOS") {
      n.Amount = sum;
      break;
    }
}

void CalcDietAnalysis(feeds::TFormulationResult& result, feeds::TIngredientStockList& ingredients,
                      const feeds::TGroupList& nutrientGroups, std::string& missing, bool& ok, bool dryMatterBasis,
                      const std::string& costKind) {
  missing.clear();
  ok = true;
  const std::string costField = costKind == "C" ? "StockCost" : "NewStockCost";
  if (ingredients.empty()) ingredients = feeds::LoadClientIngredientList(result.ClientCode, costField);
  if (ingredients.empty()) ingredients = feeds::LoadIngredientAnalyses(result.ClientCode, costField, false, true);
  const NutrientUnits units;
  for (feeds::TResultNutrient& n : result.Nutrients) n.Amount = n.UnitCost = n.UnitRatio = 0;
  for (const feeds::TResultIngredient& ing : result.Included) {
    if (ing.IsGroupTotal) continue;
    const feeds::TIngredientStockRec* analysis = feeds::FindIngredient(ingredients, ing.IngredientCode);
    if (analysis == nullptr) {
      missing += ing.IngredientCode + ", ";
      ok = false;
      continue;
    }
    for (const feeds::TNutrientAmountRec& n : analysis->Nutrients) {
      double value = ing.Fraction * n.Amount;
      if (dryMatterBasis && analysis->DryMatter != 0) value = value / (analysis->DryMatter / 100);
      feeds::TResultNutrient& total = DietNutrient(result, n.NutrientCode);
      total.Amount += value;
      total.UnitCost += ing.Fraction * ing.SavedCost;
      const NutrientUnits::Unit u = units.Of(n.NutrientCode);
      total.UnitCode = u.code;
      total.UnitRatio = u.ratio;
    }
  }
  for (const feeds::TResultNutrient& n : result.Nutrients)
    if (n.NutrientCode == "DRYMATTER") result.DryMatterContent = n.Amount;

  // Nutrients the analyses gave no unit; one the tables give none is noted, not left to the row the
  // table stands on, and the others still get theirs.
  for (feeds::TResultNutrient& n : result.Nutrients) {
    if (!n.UnitCode.empty()) continue;
    const NutrientUnits::Unit u = units.Of(n.NutrientCode);
    n.UnitCode = u.code;
    n.UnitRatio = u.ratio;
    if (!u.found) {
      missing += n.NutrientCode + " (no unit in the formulation tables), ";
      ok = false;
    }
  }

  for (const feeds::TGroupRecord& g : nutrientGroups) {
    double sum = 0;
    for (const feeds::TResultNutrient& n : result.Nutrients)
      for (const std::string& m : g.Members)
        if (!n.IsGroup && rtl::SameText(n.NutrientCode, m)) sum += n.Amount;
    feeds::TResultNutrient& group = DietNutrient(result, g.GroupCode);
    group.UnitCode = g.UnitCode;
    group.UnitRatio = g.UnitRatio;
    group.IsGroup = true;
    group.Amount = sum;
  }
  for (feeds::TResultNutrient& n : result.Nutrients)
    if (n.Amount > 0) n.UnitCost = result.DietCost / n.Amount;

  // The nutrients in the nutrient table's display order at the front; the rest keep their places
  // after them, as the exchanges leave them.
  std::size_t placed = 0;
  for (const std::string& code : units.order)
    for (std::size_t i = placed; i < result.Nutrients.size(); ++i)
      if (rtl::SameText(result.Nutrients[i].NutrientCode, code)) {
        std::swap(result.Nutrients[i], result.Nutrients[placed++]);
        break;
      }
}

bool FindRNDiet(const std::string& client, const std::string& diet) {
  State().diet = RetrievedDiet{};
  RetrieveDiet(client, diet);
  // A diet with no saved version has no analysis to look for.
  if (State().diet.number != 0) RetrieveDietToMemory();
  return State().diet.number != 0;
}

double RNDietNutrient(const std::string& code) {
  const RetrievedDiet& r = State().diet;
  if (r.number == 0 || !r.version) return 0;
  Tables& t = RNTables();
  const std::string rncode = t.pxnutrnt->Locate("PorvexNutrientDescription", {code})
                                 ? t.pxnutrnt->FieldByName("RNNutrientCode").AsString()
                                 : std::string();
  for (const feeds::TResultNutrient& n : r.version->Nutrients)
    if (n.NutrientCode == rncode) return n.Amount;
  return 0;
}

double RNDietCost() { return State().diet.cost; }
double RNDietNumber() { return State().diet.number; }
const std::string& RNDietName() { return State().diet.name; }

void readdiet(TModelVar& mv, const std::string& code) {
  const int d = mv.mfd;
  if (FindRNDiet(mv.cltcod, code)) {
    mv.dtresult[d] = "S";
  } else {
    ModelError(mv, " filvar.readdiet client=" + mv.cltcod + " diet=" + code + " not found aborting");
    mv.dtresult[d] = "F";
  }
  mv.fdnam[d] = tools::StripCopy(code);
  auto c = [](int k) { return RNDietNutrient(kCompCodes[k]); };
  mv.comp[1][d] = RNDietCost();
  for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 10, 22}) mv.comp[k][d] = c(k);
  const double fat = c(6);
  mv.comp[18][d] = fat == 0 ? 0 : c(22) / fat;
  mv.comp[19][d] = c(19);
  mv.comp[20][d] = c(20);
  mv.comp[21][d] = 0.5;
  for (int k : {11, 12, 13}) mv.comp[k][d] = c(k);
  mv.comp[14][d] = c(14) * 1000;
  mv.phytatesystemenabled = true;
  mv.avphosexists = true;
  for (int j : kReadAminoAcids) mv.amn[j][d] = RNDietNutrient(AminoAcidNutrientNames()[j]);
  DeriveTyrosineAndCystine(mv, d);
}

void ClearRNDietState() {
  RNLibState& s = State();
  s.diet = RetrievedDiet{};
  s.lists.reset();
  s.loadedClient.clear();
  s.clientLoaded = false;
  s.tables = Tables{};
}

}  // namespace sidra
