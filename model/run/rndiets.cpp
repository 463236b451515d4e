#include "model/run/rndiets.h"

#include <memory>

#include "foundation/tools/tools.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/run/dietcodes.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

struct RetrievedDiet {
  double number = 0;  // dietver DietLink
  std::string clientCode, dietCode, name;
  double cost = 0;
  std::unique_ptr<TFormulationResult> version;
};

struct Tables {
  std::unique_ptr<db::Table> dietver, dsver, diet, dieting, pxnutrnt;
  bool open = false;
};

struct RNLibState {
  RetrievedDiet diet;
  std::unique_ptr<TMemoryLists> lists;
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

TMemoryLists& Lists() {
  auto& lists = State().lists;
  if (!lists) {
    lists = std::make_unique<TMemoryLists>();
    CreateMemoryLists(*lists);
  }
  return *lists;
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
  LoadStockCosts(r.clientCode, UseDefaultAnalysisSetting());
  r.version = LoadfromTable(r.number);
  if (!r.version) {
    dialogs::ShowMessage("Warning. Diet # " + rtl::FloatToStr(r.number) +
                         " cound not be found.  Possible errors in data.  (pxrnlib.RetrieveDietToMemory)");
    return;
  }
  std::string missing;
  bool ok = true;
  TMemoryLists& lists = Lists();
  CalcDietAnalysis(*r.version, lists.ingredients, lists.nutrientGroups, missing, ok, false, "C");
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
  TMemoryLists& lists = Lists();
  lists.ingredients = LoadIngredientAnalyses(client, "StockCost", UseDefaultAnalysisSetting());
}

void LoadStockCosts(const std::string& client, bool defaultAnalysis) {
  RNLibState& s = State();
  if (s.clientLoaded && s.loadedClient == client) return;
  TMemoryLists& lists = Lists();
  lists.ingredients = LoadIngredientAnalyses(client, "StockCost", defaultAnalysis);
  for (TIngredientStockRec& r : lists.ingredients) CalcAvPhos(r.nutrients);
  s.loadedClient = client;
  s.clientLoaded = true;
}

void CalcAvPhos(std::vector<TNutrientAmountRec>& list) {
  auto value = [&list](const char* code) {
    for (const TNutrientAmountRec& n : list)
      if (n.code == code) return n.amount;
    return 0.0;
  };
  const double sum = value("PHOPHYTATE") + value("APHOSNPHY");
  for (TNutrientAmountRec& n : list)
    if (n.code == "APHOS") {
      n.amount = sum;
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
  for (const TDietNutrientRec& n : r.version->nutrients)
    if (n.code == rncode) return n.amount;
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
