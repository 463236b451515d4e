/*
 * Builds the shared look-up lists and settings from the feed tables and answers searches on them.
 * CreateMemoryLists fills a TMemoryLists in one go: groups, nutrients, units, then the settings,
 * whose weight and currency ratios are taken from the unit list just built. The nutrient list
 * joins three tables in memory, so a nutrient record carries its unit code and ratio without
 * further table access. The find functions return pointers into the caller's vector, which stay
 * good only until that vector is changed or rebuilt. RatioUnitsFromLists works on records found
 * this way together with the settings and the unit list.
 */
#include "database/feeds/memlists.h"

#include <map>

#include "database/feeds/feedtab.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

// "x,y"; a part that is not a whole number reads 0.
TPoint PointOf(const std::string& text) {
  // Both parts start at 0, so text without a comma sets x alone and leaves y at 0: "640,480" gives
  // 640 and 480, "640" gives 640 and 0.
  TPoint p;
  const auto comma = text.find(',');
  rtl::TryStrToInt(rtl::Trim(text.substr(0, comma)), p.x);
  if (comma != std::string::npos) rtl::TryStrToInt(rtl::Trim(text.substr(comma + 1)), p.y);
  return p;
}

// Sub-class -> unit code, unit -> ratio, for the nutrient list.
struct SubClassUnits {
  // Both maps are filled once by the constructor and then only read, so one object can serve a
  // whole run over the nutrients without a table search per record.
  std::map<std::string, std::string> unitOf;
  std::map<std::string, double> ratioOf;
  SubClassUnits() {
    auto s = CreateFeedTable("nutsubcl");
    for (s->First(); !s->Eof(); s->Next())
      unitOf[s->FieldByName("NutSubClassCode").AsString()] = s->FieldByName("UnitCode").AsString();
    auto u = CreateFeedTable("units");
    for (u->First(); !u->Eof(); u->Next())
      ratioOf[u->FieldByName("UnitCode").AsString()] = u->FieldByName("UnitRatio").AsFloat();
  }
  // A nutrient whose sub-class or unit is missing has no unit code and ratio 1.
  void Fill(TNutrientAnalysisRecord& r) const {
    // Two steps: sub-class to unit code, then unit code to ratio. NutSubClassCode must therefore
    // be set in the record before this is called.
    auto s = unitOf.find(r.NutSubClassCode);
    r.UnitCode = s == unitOf.end() ? std::string() : s->second;
    auto u = ratioOf.find(r.UnitCode);
    r.UnitRatio = u == ratioOf.end() ? 1.0 : u->second;
  }
};

// An unknown unit gives 0 here, whereas UnitRatioOf gives 1.0 for an unknown nutrient.
double UnitRatioIn(const std::vector<TUnitRecord>& units, const std::string& code) {
  const TUnitRecord* u = FindUnit(units, code);
  return u == nullptr ? 0 : u->UnitRatio;
}

}  // namespace

// Linear search with an exact, case-sensitive match. The first hit wins, so in a list from
// BuildNutrientList a nutrient comes before a group of the same code.
const TNutrientAnalysisRecord* FindNutrient(const std::vector<TNutrientAnalysisRecord>& list, const std::string& code) {
  for (const TNutrientAnalysisRecord& r : list)
    if (r.Code == code) return &r;
  return nullptr;
}

// The same kind of search by unit code; callers must test for null before using the record.
const TUnitRecord* FindUnit(const std::vector<TUnitRecord>& list, const std::string& code) {
  for (const TUnitRecord& r : list)
    if (r.UnitCode == code) return &r;
  return nullptr;
}

std::vector<TNutrientAnalysisRecord> BuildNutrientList() {
  const SubClassUnits units;
  std::vector<TNutrientAnalysisRecord> list;
  // The index sets the order of the list, as records are appended in the order they are read.
  auto n = CreateFeedTable("nutrient", "NutrientSortCodeIndex");
  for (n->First(); !n->Eof(); n->Next()) {
    TNutrientAnalysisRecord r;
    r.Code = n->FieldByName("NutrientCode").AsString();
    r.NutSubClassCode = n->FieldByName("NutSubClassCode").AsString();
    r.NutClassCode = n->FieldByName("NutClassCode").AsString();
    units.Fill(r);
    list.push_back(std::move(r));
  }
  // Groups follow the nutrients and get their unit through their own sub-class in the same way;
  // IsGroup is what tells the two kinds apart afterwards.
  auto g = CreateFeedTable("nutgroup");
  for (g->First(); !g->Eof(); g->Next()) {
    TNutrientAnalysisRecord r;
    r.Code = g->FieldByName("NutGroupCode").AsString();
    r.NutSubClassCode = g->FieldByName("NutSubClassCode").AsString();
    r.NutClassCode = g->FieldByName("NutClassCode").AsString();
    r.IsGroup = 1;
    units.Fill(r);
    list.push_back(std::move(r));
  }
  return list;
}

std::vector<TUnitRecord> BuildUnitList() {
  std::vector<TUnitRecord> list;
  auto u = CreateFeedTable("units");
  for (u->First(); !u->Eof(); u->Next())
    list.push_back({u->FieldByName("UnitCode").AsString(), u->FieldByName("UnitRatio").AsFloat(),
                    u->FieldByName("NutClassCode").AsString()});
  return list;
}

void CreateMemoryLists(TMemoryLists& lists) {
  // Assigning a fresh record drops the old contents, ingredient lists included, so pointers found
  // earlier in these lists must not be used after this call.
  lists = TMemoryLists{};
  lists.IngredientGroups = LoadIngredientGroupList();
  LoadNutrientGroups(lists.NutrientGroups);
  lists.NutrientList = BuildNutrientList();
  lists.UnitList = BuildUnitList();

  RNParameters& p = lists.Parameters;
  p.MegaWeightUnit = ReadParamString("MEGAWEIGHTUNIT", "t", "mega weight unit code");
  p.MacroWeightUnit = ReadParamString("MACROWEIGHTUNIT", "kg", "macro weight unit code");
  p.RatioPropEnergyUnit = ReadParamString("RATIOPROPENERGY", "MJ/kg", "energy to proportion ratio unit code");
  p.RatioEnergyPropUnit = ReadParamString("RATIOENERGYPROP", "g/MJ", "proportion to energy ratio unit code");
  p.CurrencyUnit = ReadParamString("CURRENCY", "$", "currency units");
  p.DietViewIngIncOrder = ReadParamString("DIETVIEWINGINCORDER", "IMAXLCRTOSHDGNZ", "diet viewer ingred incl order");
  p.DietViewIngExcOrder = ReadParamString("DIETVIEWINGEXCORDER", "IMAXRTUOSNZ", "diet viewer ingred excl order");
  p.DietViewIngGrpOrder = ReadParamString("DIETVIEWINGGRPORDER", "GMAXRTOIZ", "diet viewer ingred group order");
  p.DietViewNutOrder = ReadParamString("DIETVIEWNUTORDER", "NMAXURTIOZCG", "diet viewer nut order");
  // Only the exact text "TRUE" switches the option on; "true" or "T" reads as off.
  p.SaveSpecOnExit = ReadParamString("SAVESPECONEXIT", "FALSE", "save spec when exiting view") == "TRUE";
  p.SaveDietOnExit = ReadParamString("SAVEDIETONEXIT", "FALSE", "save diet when exiting view") == "TRUE";
  p.DietViewSize = PointOf(ReadParamString("DIETVIEWSIZE", "1,1", "open size of diet viewer"));
  p.DietViewPos = PointOf(ReadParamString("DIETVIEWPOS", "1,1", "open pos of diet viewer"));
  // Needs both UnitList and the three unit codes above. A code that matches no unit leaves its
  // ratio at 0, and one unit may serve several settings.
  for (const TUnitRecord& u : lists.UnitList) {
    if (u.UnitCode == p.MegaWeightUnit) p.MegaWeightRatio = u.UnitRatio;
    if (u.UnitCode == p.MacroWeightUnit) p.MacroWeightRatio = u.UnitRatio;
    if (u.UnitCode == p.CurrencyUnit) p.CurrencyRatio = u.UnitRatio;
  }
  p.FeedCostWeightUnit = ReadParamString("FEEDCOSTWEIGHT", "t", "feed cost by weight");
  p.FeedCostWeightRatio = FeedCostFactor();
  p.FeedCostEnergyUnit = ReadParamString("FEEDCOSTENERGY", "$/MJ", "feed cost by energy");
  p.FeedCostEnergyRatio = 1.0;
}

// The fallback of 1.0 leaves a value unchanged when it is multiplied or divided by the ratio.
double UnitRatioOf(const TMemoryLists& lists, const std::string& code) {
  const TNutrientAnalysisRecord* r = FindNutrient(lists.NutrientList, code);
  return r == nullptr ? 1.0 : r->UnitRatio;
}

bool RatioUnitsFromLists(const TNutrientAnalysisRecord* nutrient, const TNutrientAnalysisRecord* ratio,
                         const RNParameters& parameters, const std::vector<TUnitRecord>& unitList, double& factor,
                         std::string& unitText) {
  // Both outputs are set before the first return, so the caller never sees values left from an
  // earlier call.
  factor = 1.0;
  unitText.clear();
  if (nutrient == nullptr || ratio == nullptr) return false;
  auto ur = [&unitList](const std::string& u) { return UnitRatioIn(unitList, u); };
  std::string a, b;
  // Within one class the ratio is a plain proportion, so the factor stays 1.0 and the text is just
  // a colon.
  if (nutrient->NutClassCode == ratio->NutClassCode) {
    unitText = ":";
  } else if (nutrient->NutClassCode == "ENERGY" && ratio->NutClassCode == "PROPORTION") {
    unitText = parameters.RatioEnergyPropUnit;
    SplitUnitPair(unitText, a, b);
    factor = (ur("MJ") / ur(a)) / (ur("g") * 10 / ur(b));
  } else if (nutrient->NutClassCode == "PROPORTION" && ratio->NutClassCode == "ENERGY") {
    unitText = parameters.RatioPropEnergyUnit;
    SplitUnitPair(unitText, a, b);
    factor = (ur("g") / ur(a) * 10) / (ur("MJ") / ur(b));
  } else {
    // Other pairs of classes get a placeholder text and factor 1.0, yet still return true, since
    // false is kept for a missing record. The literal is split because two question marks followed
    // by a slash form a trigraph, which older language standards turn into a backslash.
    unitText =
        "??"
        "?/???";
  }
  return true;
}

}  // namespace feeds
