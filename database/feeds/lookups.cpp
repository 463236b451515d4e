/*
 * Answers small questions about feed data by following codes from table to table: nutrient or
 * group to sub-class, sub-class to unit, unit to ratio or class. Most functions open the tables
 * they need for one call, so they share no cursor and keep nothing between calls. Group records
 * are filled from the composition tables, one record per group. Costs and mixed nutrient ratios
 * also depend on settings of the param table, with fixed fallbacks for costs when a setting is
 * missing. The remaining functions serve numbered names and messages and a registry value.
 */
#include "database/feeds/lookups.h"

#include "database/feeds/feedtab.h"
#include "platform/dialogs/dialogs.h"
#include "platform/registry/registry.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

// Position is meaning: number n is entry n - 1 here and in the Tables array of a set, so
// reordering changes what callers get for a number.
const char* const kFeedTableNames[kFeedTableCount] = {
    "Ingred",   "Nutrient", "stock",    "Analysis", "Param",    "DietSpec", "Diet",     "DietIng",
    "Nutgroup", "IngGroup", "DSNutrnt", "DSNutGrp", "DSIngred", "DSIngGrp", "IngGrCmp", "Client",
    "NutLsCmp", "NutClass", "NutSubCl", "NutGrCmp", "Units",    "Analdata", "NutList",  "DietVer",
    "DSVer",    "Result",   "StockHst", "MultFeed", "MFLine",   "MFIngred"};

// Callers ask by position, counted from 1, so new texts belong at the end. Several entries are
// fragments with a leading or trailing blank, or an open bracket, to be joined with other text.
// Adjacent literals without a comma form one message; a comma between them would shift all later
// numbers.
const char* const kMessages[] = {
    "To complete the file check, Rationix will now be closed.",
    "Rationix could not find the latest version of the Diet Specification. Possibly file corruption. You may need "
    "to restore a backup. (Client/Diet Spec./Version=",
    "This client is locked to you.\rClick OK to restore from your computer,\rClick CANCEL to remove the lock,\r"
    "Click ABORT to leave as is.",
    "When To Consider",
    "Delete this client? All stock records, diet specs and saved diets will be removed.",
    "Search for Ingredient ",
    "Enter the code you wish search for.",
    "Search for ",
    "Cannot delete client here. Delete client via Porvex",
    "Enter the Name you wish search for.",
    " Nutrient Units",
    "Enter the sort code you wish search for.",
    "New client cannot be created here. Enter new client via Porvex",
    " of main window.",
    "main page last used",
    "INGREDIENTSORTCODEINDEX",
    "CLIENTSORTINGREDIENTINDEX",
};

// The text of the field of the row whose key field holds key; found false when there is none.
std::string FieldOf(const char* table, const char* keyField, const std::string& key, const char* field, bool& found) {
  auto t = CreateFeedTable(table);
  found = t->Locate(keyField, {key});
  return found ? t->FieldByName(field).AsString() : std::string();
}

std::string FieldOrBlank(const char* table, const char* keyField, const std::string& key, const char* field) {
  bool found = false;
  std::string value = FieldOf(table, keyField, key, field, found);
  // The blank stands for a missing row only; a row whose field is empty gives an empty text.
  return found ? value : " ";
}

void BuildGroup(const std::string& groupCode, const char* compositionTable, const char* memberField, char kind,
                TGroupRecord& record) {
  record.GroupCode = groupCode;
  record.Members.clear();
  auto t = CreateFeedTable(compositionTable);
  // The same code at both ends limits the walk to the rows of this group, which relies on the
  // group code leading the table's active key.
  t->SetRange({groupCode}, {groupCode});
  for (t->First(); !t->Eof(); t->Next()) record.Members.push_back(t->FieldByName(memberField).AsString());
  // The unit fields are not touched here; BuildNutrientGroup sets them afterwards.
  record.Kind = kind;
}

// One side of a ratio: the class of the unit of the code's nutrient (or nutrient group) sub-class.
struct RatioSide {
  // Beginnings of messages, to which ClassOf appends the code. The braced lists in
  // RatioUnitsFromTables fill them by position, so the order of these fields matters.
  const char* noSubClassOfNutrient;
  const char* noCode;
  const char* noSubClassOfGroup;
};

bool ClassOf(const std::string& code, const RatioSide& texts, db::Table& nutrient, db::Table& nutgroup,
             db::Table& nutsubcl, db::Table& units, std::string& classCode) {
  std::string subClass;
  const char* noSubClass = nullptr;
  // A code is tried as a nutrient first and as a group only if that fails, so a nutrient wins when
  // both tables hold the code. The table that matched also picks the message for a missing
  // sub-class. classCode is set only when the whole chain succeeds.
  if (nutrient.Locate("NutrientCode", {code})) {
    subClass = nutrient.FieldByName("NutSubClassCode").AsString();
    noSubClass = texts.noSubClassOfNutrient;
  } else if (nutgroup.Locate("NutGroupCode", {code})) {
    subClass = nutgroup.FieldByName("NutSubClassCode").AsString();
    noSubClass = texts.noSubClassOfGroup;
  } else {
    dialogs::ShowMessage(texts.noCode + code);
    return false;
  }
  if (!nutsubcl.Locate("NutSubClassCode", {subClass})) {
    dialogs::ShowMessage(noSubClass + code);
    return false;
  }
  const std::string unit = nutsubcl.FieldByName("UnitCode").AsString();
  if (!units.Locate("UnitCode", {unit})) {
    dialogs::ShowMessage("Unable to locate Sub Class Unit Code \"" + unit + " for " + subClass +
                         "\" for Ratio Nutrient/Nutrient Group. Aborting.");
    return false;
  }
  classCode = units.FieldByName("NutClassCode").AsString();
  return true;
}

}  // namespace

const TGroupRecord* FindGroup(const TGroupList& list, const std::string& code) {
  // The pointer refers into the list and is valid only until the list is changed or destroyed.
  // With duplicate codes the first one is found.
  for (const TGroupRecord& g : list)
    if (g.GroupCode == code) return &g;
  return nullptr;
}

void FeedTableName(int number, std::string& name) {
  if (number >= 1 && number <= kFeedTableCount) name = kFeedTableNames[number - 1];
}

void CreateFeedTableSet(const std::string& databaseName, TFeedTableSet& set) {
  // A set that already exists is left alone even if another database name is given; it must be
  // freed first to move to another database.
  if (set.Created) return;
  for (int i = 0; i < kFeedTableCount; ++i)
    set.Tables[i] = std::make_unique<db::Table>(databaseName, kFeedTableNames[i]);
  set.Created = true;
}

void FreeFeedTableSet(TFeedTableSet& set) {
  for (auto& t : set.Tables) {
    // Closing first posts a pending edit, which a bare reset would bypass. Empty pointers are
    // passed over, so a set that was never created can be freed too.
    CloseFeedTable(t.get());
    t.reset();
  }
  set.Created = false;
}

void NewGroupRecord(TGroupRecord& record) { record = TGroupRecord{}; }

void BuildIngredientGroup(const std::string& groupCode, TGroupRecord& record) {
  BuildGroup(groupCode, "inggrcmp", "Ingredientcode", 'I', record);
}

void BuildNutrientGroup(const std::string& groupCode, TGroupRecord& record) {
  BuildGroup(groupCode, "nutgrcmp", "NutrientCode", 'N', record);
  bool found = false;
  // Neither result of found is examined: a missing row gives an empty text that the next look-up
  // simply fails to match.
  const std::string subClass = FieldOf("nutgroup", "NutGroupCode", groupCode, "NutSubClassCode", found);
  const std::string unit = FieldOf("nutsubcl", "NutSubClassCode", subClass, "UnitCode", found);
  auto units = CreateFeedTable("units");
  // A group whose sub-class or unit is missing has no unit and ratio 1.
  record.UnitCode = unit;
  record.UnitRatio = 1;
  // A unit code that is absent from the units table remains in UnitCode, with ratio 1.
  if (units->Locate("UnitCode", {unit})) {
    record.UnitCode = units->FieldByName("UnitCode").AsString();
    record.UnitRatio = units->FieldByName("UnitRatio").AsFloat();
  }
}

TGroupList LoadIngredientGroupList() {
  TGroupList list;
  auto t = CreateFeedTable("inggroup");
  for (t->First(); !t->Eof(); t->Next()) {
    TGroupRecord g;
    // The builder opens its own tables, so the walk over the groups keeps its place.
    BuildIngredientGroup(t->FieldByName("IngGroupCode").AsString(), g);
    list.push_back(std::move(g));
  }
  return list;
}

void LoadNutrientGroups(TGroupList& list) {
  list.clear();
  auto t = CreateFeedTable("nutgroup");
  for (t->First(); !t->Eof(); t->Next()) {
    TGroupRecord g;
    // BuildNutrientGroup reads nutgroup again through a separate table object; using this one
    // would move the cursor of the loop.
    BuildNutrientGroup(t->FieldByName("NutGroupCode").AsString(), g);
    list.push_back(std::move(g));
  }
}

void SplitUnitPair(const std::string& text, std::string& first, std::string& second) {
  // Both results are emptied before text is read, so text must not be the same string as first or
  // second.
  first.clear();
  second.clear();
  if (text == "%") return;
  const auto slash = text.find('/');
  // "g/MJ" gives "g" and "MJ", and "a/b/c" gives "a" and "b/c". Without a slash the whole text
  // becomes the first part and the second stays empty.
  first = text.substr(0, slash);
  if (slash != std::string::npos) second = text.substr(slash + 1);
}

bool RatioUnitsFromTables(const std::string& nutrientCode, const std::string& ratioCode, std::string& unitText,
                          double& factor) {
  // Set before anything can fail, so each early return leaves factor 1 and no unit text.
  factor = 1.0;
  unitText.clear();
  if (ratioCode.empty()) return false;
  auto nutrient = CreateFeedTable("nutrient.db");
  auto nutgroup = CreateFeedTable("nutgroup.db");
  auto nutsubcl = CreateFeedTable("nutsubcl.db");
  auto units = CreateFeedTable("units.db");
  std::string ratioClass, nutrientClass;
  // The ratio code is checked first, and a failure there skips the nutrient, so the user sees one
  // message at most.
  if (!ClassOf(ratioCode,
               {"Unable to locate Ratio Nutrient SubClassCode!. ", "Unable to locate Ratio Nutrient/Nutrient Group ",
                "Unable to locate Ratio Nutrient Group SubClassCode!. "},
               *nutrient, *nutgroup, *nutsubcl, *units, ratioClass) ||
      !ClassOf(nutrientCode,
               {"Unable to locate Nutrient SubClassCode!. ", "Unable to locate Nutrient/Nutrient Group ",
                "Unable to locate Nutrient Group SubClassCode!. "},
               *nutrient, *nutgroup, *nutsubcl, *units, nutrientClass))
    return false;
  // A unit that is not in the table counts as ratio 1.
  auto ratioOf = [&units](const std::string& code) {
    return units->Locate("UnitCode", {code}) ? units->FieldByName("UnitRatio").AsFloat() : 1.0;
  };
  // Two units of the same class need no conversion: the text is a colon and the factor stays 1.
  if (nutrientClass == ratioClass) {
    unitText = ":";
    return true;
  }
  const bool energyOverProportion = nutrientClass == "ENERGY" && ratioClass == "PROPORTION";
  const bool proportionOverEnergy = nutrientClass == "PROPORTION" && ratioClass == "ENERGY";
  if (!energyOverProportion && !proportionOverEnergy) {
    // Other pairs of classes still succeed, with factor 1 and a placeholder text. The literal is
    // split because two question marks followed by a slash form a trigraph, which older C++
    // standards read as a backslash.
    unitText =
        "??"
        "?/???";
    return true;
  }
  std::string text;
  if (!FindParam("RATIOPROPENERGY", text)) {
    dialogs::ShowMessage("Unable to locate RATIOPROPENERGY. Aborting.");
    return false;
  }
  std::string a, b;
  SplitUnitPair(text, a, b);
  unitText = text;
  // The first part of the setting is the unit of the numerator, the second that of the
  // denominator. For energy over proportion, "MJ/g" gives 1 / 10 = 0.1; for proportion over
  // energy, "g/MJ" gives 10 / 1 = 10. In both examples the table ratios cancel out, provided they
  // are not 0.
  factor = energyOverProportion ? (ratioOf("MJ") / ratioOf(a)) / (ratioOf("g") * 10 / ratioOf(b))
                                : (ratioOf("g") / ratioOf(a) * 10) / (ratioOf("MJ") / ratioOf(b));
  return true;
}

std::vector<std::string> SortListNutrients(const std::string& sortCode) {
  std::vector<std::string> list;
  auto t = CreateFeedTable("SRTLSTCM");
  // The whole table is walked because the comparison ignores case. Nutrients come out in table
  // order and duplicates are kept.
  for (t->First(); !t->Eof(); t->Next())
    if (rtl::SameText(t->FieldByName("SortCode").AsString(), sortCode))
      list.push_back(rtl::UpperCase(t->FieldByName("NutrientCode").AsString()));
  return list;
}

void LookupIngredientSortCode(const std::string& clientCode, const std::string& ingredientCode, std::string& sortCode) {
  auto stock = CreateFeedTable("Stock.db");
  // A stock row decides even when its sort code is empty; the ingredient's own code is used only
  // if the client has no such row.
  if (stock->FindKey({clientCode, ingredientCode})) {
    sortCode = stock->FieldByName("IngredientSortCode").AsString();
    return;
  }
  bool found = false;
  sortCode = FieldOf("Ingred.db", "IngredientCode", ingredientCode, "IngredientSortCode", found);
}

void FeedCostUnitText(std::string& text) {
  std::string weight, currency;
  // Without a cost weight the text is "$/t" even if a currency is set. With weight "kg" and no
  // currency it is "$/kg".
  if (!FindParam("FEEDCOSTWEIGHT", weight)) {
    text = "$/t";
    return;
  }
  text = (FindParam("CURRENCY", currency) ? currency : std::string("$")) + "/" + weight;
}

double FeedCostFactor() {
  std::string weight;
  if (!FindParam("FEEDCOSTWEIGHT", weight)) return 1;
  auto units = CreateFeedTable("units");
  if (!units->Locate("UnitCode", {weight})) return 1;
  const double c = units->FieldByName("UnitRatio").AsFloat();
  // A currency ratio of 2 and a weight ratio of 1000 give 0.002. A weight ratio of 0 or less is
  // returned as it is, so it never becomes a divisor.
  return c > 0 ? CurrencyUnitRatio() / c : c;
}

double CurrencyUnitRatio() {
  std::string currency;
  if (!FindParam("CURRENCY", currency)) return 1;
  return UnitRatioOfUnit(currency);
}

double UnitRatioOfUnit(const std::string& unitCode) {
  auto units = CreateFeedTable("units");
  // The fallback 1 covers only a missing row; a stored ratio is returned unchanged, even 0.
  return units->Locate("UnitCode", {unitCode}) ? units->FieldByName("UnitRatio").AsFloat() : 1;
}

void NutrientSubClass(const std::string& nutrientCode, std::string& code) {
  code = FieldOrBlank("nutrient", "NutrientCode", nutrientCode, "NutSubClassCode");
}

void SubClassUnitCode(const std::string& subClassCode, std::string& code) {
  code = FieldOrBlank("nutsubcl", "NutSubClassCode", subClassCode, "UnitCode");
}

void NutrientUnitCode(const std::string& nutrientCode, std::string& code) {
  std::string subClass;
  NutrientSubClass(nutrientCode, subClass);
  // For a missing nutrient the single blank is looked up as a sub-class, and unless a row has that
  // code the unit is a blank as well. NutrientUnitRatio then finds no such unit and gives 1.
  SubClassUnitCode(subClass, code);
}

double NutrientUnitRatio(const std::string& nutrientCode) {
  std::string unit;
  NutrientUnitCode(nutrientCode, unit);
  return UnitRatioOfUnit(unit);
}

void NutrientGroupUnitCode(const std::string& groupCode, std::string& code) {
  // A missing unit is a single blank here, whereas BuildNutrientGroup leaves an empty text, so
  // callers must not test the two alike.
  SubClassUnitCode(FieldOrBlank("nutgroup", "NutGroupCode", groupCode, "NutSubClassCode"), code);
}

void FeedMessageText(int number, std::string& text) {
  // The upper limit follows the array, so an added message can be reached without a change here.
  if (number >= 1 && number <= static_cast<int>(std::size(kMessages))) text = kMessages[number - 1];
}

void ReadPorvexRegString(const std::string& valueName, std::string& text) {
  registry::TRegistry reg(registry::RootKey::CurrentUser);
  // The text is overwritten in either case, so a default placed in it beforehand does not survive.
  text = reg.OpenKey("\\Porvex", true) ? reg.ReadString(valueName) : std::string();
}

}  // namespace feeds
