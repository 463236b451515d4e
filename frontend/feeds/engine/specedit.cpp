#include "frontend/feeds/engine/specedit.h"

#include <algorithm>

#include "database/feeds/feedprocs.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/lookups.h"
#include "frontend/feeds/engine/formulate.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

struct GridTable {
  const char* table;
  const char* codeField;
  const char* lookupTable;  // where a missing code is looked for when a version is loaded
  const char* what;         // in the message of a missing code
};
const GridTable kGridTables[kSpecGridCount] = {{"dsnutrnt", "NutrientCode", "nutrient", "Nutrient"},
                                               {"dsnutgrp", "NutGroupCode", "nutgroup", "Nutrient Group"},
                                               {"dsingred", "IngredientCode", "ingred", "Ingredient"},
                                               {"dsinggrp", "IngGroupCode", "inggroup", "Ingredient Group"}};

bool IsNutrientGrid(TSpecGrid grid) { return grid == sgNutrient || grid == sgNutrientGroup; }

double NumberOrZero(const std::string& text) {
  double v = 0;
  return rtl::TryStrToFloat(text, v) ? v : 0;
}

bool CodeExists(const char* table, const std::string& code) { return CreateFeedTable(table)->FindKey({code}); }

}  // namespace

const TSpecGridRow& SpecGridTitles(TSpecGrid grid) {
  static const TSpecGridRow titles[kSpecGridCount] = {{"Minimum", "Nutrient", "Maximum", "Units", "Ratio To"},
                                                      {"Minimum", "Nut Group", "Maximum", "Units", "Ratio To"},
                                                      {"Minimum", "Ingredient", "Maximum", "Units", "Ratio To"},
                                                      {"Minimum", "Ing Group", "Maximum", "Units", "Ratio To"}};
  return titles[grid];
}

const std::array<const char*, kSpecGridCount>& SpecGridPageNames() {
  static const std::array<const char*, kSpecGridCount> names = {"Nutrients", "Nutrient Groups", "Ingredients",
                                                                "Ingredient Groups"};
  return names;
}

std::string TDietSpecEditor::FormatValue(double value) { return rtl::FloatToStr(value); }

std::string TDietSpecEditor::Caption() const {
  std::string text = "Edit Diet Specification [" + ClientCode + ":";
  text += DietSpecCode.empty() ? std::string("NEW V1]")
                               : DietSpecCode + " V" + rtl::IntToStr(rtl::Round(Version)) + "]";
  return text + "  Internal Link # " + rtl::FloatToStr(DietSpecLink);
}

void TDietSpecEditor::BuildGrids() {
  for (auto& g : Grids) g.clear();
  AvailableIngredients.clear();
  AvailableCount = 0;
  for (const TNutrientAnalysisRecord& n : Lists->NutrientList)
    if (n.IsGroup == 0) Grids[sgNutrient].push_back({"", n.Code, "", n.UnitCode, ""});
  Grids[sgNutrientGroup].assign(Lists->NutrientGroups.size(), TSpecGridRow{});
  size_t row = 0;
  for (const TNutrientAnalysisRecord& n : Lists->NutrientList)
    if (n.IsGroup == 1 && row < Grids[sgNutrientGroup].size())
      Grids[sgNutrientGroup][row++] = {"", n.Code, "", n.UnitCode, ""};

  std::vector<std::string> others;
  {
    auto ingred = CreateFeedTable("ingred", "IngredientSortCodeIndex");
    auto stock = CreateFeedTable("stock");
    for (ingred->First(); !ingred->Eof(); ingred->Next()) {
      const std::string code = ingred->FieldByName("IngredientCode").AsString();
      const bool available = stock->FindKey({ClientCode, code}) &&
                             (stock->FieldByName("StockAmount").AsFloat() > 0 ||
                              stock->FieldByName("WhenToConsider").AsString() == "ALWAYS");
      (available ? AvailableIngredients : others).push_back(code);
    }
  }
  AvailableCount = int(AvailableIngredients.size());
  for (const auto* list : {&AvailableIngredients, &others})
    for (const std::string& code : *list) Grids[sgIngredient].push_back({"", code, "", "%", ""});
  for (const TGroupRecord& g : Lists->IngredientGroups)
    Grids[sgIngredientGroup].push_back({"", g.GroupCode, "", "%", ""});
}

bool TDietSpecEditor::InitUnit(const std::string& clientCode, bool freeOnClose, TMemoryLists& lists, double link) {
  Lists = &lists;
  FreeOnClose = freeOnClose;
  ClientCode = clientCode.empty() ? "DEFAULT" : clientCode;
  BuildGrids();
  bool loaded = true;
  if (link >= 0) {
    loaded = GetDietSpec(link);
  } else {
    ReplaceEnabled = NewVersionEnabled = false;
    DietSpecCode.clear();
    MixWeight = 1.0;
    OptimiseMethod = 'W';
    OptimiseNutrientCode.clear();
    DietSpecSortCode.clear();
    PriceList = 'C';
  }
  NewSpecSortCode.clear();
  DietSpecName.clear();
  return loaded;
}

int TDietSpecEditor::FindRow(TSpecGrid grid, const std::string& code) const {
  const auto& rows = Grids[grid];
  for (size_t r = 0; r < rows.size(); ++r)
    if (rtl::SameText(rows[r][colCode], code)) return int(r);
  return -1;
}

void TDietSpecEditor::NutrientFactor(TSpecGrid grid, const std::string& code, const std::string& ratio, double& factor,
                                     std::string& unitText) const {
  if (!ratio.empty()) {
    RatioUnitsFromTables(code, ratio, unitText, factor);
    return;
  }
  if (grid == sgNutrient)
    NutrientUnitCode(code, unitText);
  else
    NutrientGroupUnitCode(code, unitText);
  factor = UnitRatioOfUnit(unitText);
}

bool TDietSpecEditor::GetDietSpec(double link) {
  auto dsver = CreateFeedTable("dsver");
  if (!dsver->FindKey({link})) return false;
  DietSpecLink = link;
  Version = dsver->FieldByName("Version").AsFloat();
  DietSpecCode = dsver->FieldByName("DietSpecCode").AsString();
  ClientCode = dsver->FieldByName("ClientCode").AsString();
  MixWeight = dsver->FieldByName("MixWeight").AsFloat();
  auto first = [&dsver](const char* field, char otherwise) {
    const std::string s = dsver->FieldByName(field).AsString();
    return s.empty() ? otherwise : s[0];
  };
  OptimiseMethod = first("OptimiseMethod", 'W');
  PriceList = first("PriceList", 'C');
  OptimiseNutrientCode = dsver->FieldByName("OptimiseNutrientCode").AsString();
  AmountCaption = "Amount (" + rtl::FloatToStr(MixWeight) + "t)";
  auto dietspec = CreateFeedTable("dietspec");
  if (!dietspec->FindKey({ClientCode, DietSpecCode})) return false;
  DietSpecSortCode = dietspec->FieldByName("DietSpecSortCode").AsString();

  if (OptimiseMethod == 'D' || OptimiseMethod == 'W') {
    SetCostPerTonne(OptimiseMethod);
  } else if (OptimiseMethod == 'N') {
    AsFedChecked = DryMatterChecked = false;
    OptimalChecked = true;
    OptimalCaption = "Optimal Nutrient (" + OptimiseNutrientCode + ")";
  }

  for (TSpecGrid grid : {sgNutrient, sgNutrientGroup, sgIngredient, sgIngredientGroup}) {
    const GridTable& gt = kGridTables[grid];
    auto t = CreateFeedTable(gt.table);
    t->SetRange({link}, {link});
    for (t->First(); !t->Eof(); t->Next()) {
      const std::string code = t->FieldByName(gt.codeField).AsString();
      const int row = FindRow(grid, code);
      if (row < 0) {
        dialogs::MessageDlg(
            std::string("Error. ") + gt.what + " \"" + code + "\" can no longer be found in " + gt.what + " list.",
            dialogs::mtError, dialogs::mbCancel);
        return false;
      }
      TSpecGridRow& cells = Grids[grid][size_t(row)];
      const db::Field& min = t->FieldByName("Minimum");
      const db::Field& max = t->FieldByName("Maximum");
      const std::string ratio = t->FieldByName("RatioCode").AsString();
      double factor = 1;
      if (IsNutrientGrid(grid)) {
        std::string unitText;
        NutrientFactor(grid, code, ratio, factor, unitText);
        cells[colRatio] = ratio;
        cells[colUnits] = unitText;
      } else if (!ratio.empty()) {
        cells[colRatio] = ratio;
      }
      if (!min.IsNull()) cells[colMinimum] = FormatValue(min.AsFloat() * factor);
      if (!max.IsNull() && max.AsFloat() < 5e35) cells[colMaximum] = FormatValue(max.AsFloat() * factor);
    }
    if (grid == sgNutrient) RemoveNutrientsifNotShortListed();
  }
  return true;
}

void TDietSpecEditor::DSInitFromMemory(const TDietSpecification& spec, bool freeOnClose, TMemoryLists& lists) {
  InitUnit(spec.ClientCode, freeOnClose, lists, -1);
  DietSpecLink = spec.DietSpecLink;
  Version = spec.Version;
  DietSpecCode = spec.DietSpecCode;
  ClientCode = spec.ClientCode;
  DietSpecName = spec.DietSpecName.substr(0, 40);
  DietSpecSortCode = spec.DietSpecSortCode;
  MixWeight = spec.MixWeight == 0 ? 1.0 : spec.MixWeight;
  OptimiseMethod = spec.OptimiseMethod;
  PriceList = spec.PriceList;
  OptimiseNutrientCode = spec.OptimiseNutrientCode;
  AmountCaption = "Amount (" + rtl::FloatToStr(spec.MixWeight) + "t)";
  for (const TDietSpecConstraint& c : spec.Constraints) {
    if (c.ConstraintKind < 0 || c.ConstraintKind >= kSpecGridCount) continue;
    const TSpecGrid grid = TSpecGrid(c.ConstraintKind);
    const int row = FindRow(grid, c.Code);
    if (row < 0) continue;
    TSpecGridRow& cells = Grids[grid][size_t(row)];
    double factor = 1;
    if (IsNutrientGrid(grid)) NutrientFactor(grid, c.Code, c.RatioCode, factor, cells[colUnits]);
    if (c.Minimum > 0) cells[colMinimum] = FormatValue(c.Minimum * factor);
    if (c.Maximum < 5e35) cells[colMaximum] = FormatValue(c.Maximum * factor);
    cells[colRatio] = c.RatioCode;
  }
}

void TDietSpecEditor::RemoveNutrientsifNotShortListed() {
  const std::vector<std::string> shortList = SortListNutrients(DietSpecSortCode);
  if (shortList.empty()) return;
  auto& rows = Grids[sgNutrient];
  for (size_t r = rows.size(); r-- > 0;) {
    const TSpecGridRow& cells = rows[r];
    const bool listed = std::find(shortList.begin(), shortList.end(), rtl::UpperCase(cells[colCode])) !=
                        shortList.end();
    if (!listed && cells[colMinimum].empty() && cells[colMaximum].empty() && cells[colRatio].empty())
      rows.erase(rows.begin() + std::ptrdiff_t(r));
  }
}

TDietSpecPtr TDietSpecEditor::BuildDietSpec() const {
  TDietSpecPtr spec;
  NewDietSpecification(spec);
  spec->ClientCode = ClientCode;
  spec->DietSpecCode = DietSpecCode;
  spec->DietSpecLink = DietSpecLink;
  spec->Version = Version;
  spec->DietSpecName = DietSpecName;
  spec->DietSpecSortCode = DietSpecSortCode;
  spec->MixWeight = MixWeight == 0 ? 1.0 : MixWeight;
  spec->PriceList = PriceList;
  spec->OptimiseMethod = OptimiseMethod;
  spec->OptimiseNutrientCode = OptimiseNutrientCode;
  for (TSpecGrid grid : {sgIngredient, sgIngredientGroup, sgNutrient, sgNutrientGroup}) {
    for (const TSpecGridRow& cells : Grids[grid]) {
      if (cells[colMinimum].empty() && cells[colMaximum].empty()) continue;
      TDietSpecConstraint c;
      NewDietSpecConstraint(c);
      c.Code = cells[colCode];
      c.ConstraintKind = grid;
      c.RatioCode = cells[colRatio];
      double factor = 1;
      std::string unitText;
      if (IsNutrientGrid(grid)) NutrientFactor(grid, c.Code, c.RatioCode, factor, unitText);
      if (!cells[colMinimum].empty()) c.Minimum = NumberOrZero(cells[colMinimum]) / factor;
      if (!cells[colMaximum].empty()) c.Maximum = NumberOrZero(cells[colMaximum]) / factor;
      spec->Constraints.push_back(std::move(c));
    }
  }
  return spec;
}

bool TDietSpecEditor::SaveDietSpec(const std::string& code, bool replace) {
  if (!code.empty()) DietSpecCode = code;
  const std::string previousCode = DietSpecCode;
  if (DietSpecCode.empty()) {
    std::string typed;
    if (!dialogs::InputQuery("Save Diet Specification", "Enter the code you for this Diet Specification", typed))
      return false;
    DietSpecCode = typed;
  }
  if (DietSpecCode.empty()) {
    dialogs::MessageDlg("You must give a code for the specification", dialogs::mtError, dialogs::mbOK);
    return false;
  }
  bool specRowExists = false;
  try {
    specRowExists = CreateFeedTable("dietspec")->FindKey({ClientCode, DietSpecCode});
  } catch (const rtl::Exception&) {
    dialogs::MessageDlg("Cannot save diet spec at this time.", dialogs::mtError, dialogs::mbOK);
    return false;
  }
  if (specRowExists && previousCode.empty() &&
      dialogs::MessageDlg("A diet spec with this code already exists. Save as new version?", dialogs::mtConfirmation,
                          dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return false;

  // The link, the removal of the replaced version and the new rows are one write transaction.
  db::BatchScope batch(kFeedAlias);
  const double nextLink = NewLink("dsver", "DietSpecLink");
  double newVersion = 1;
  auto dietspec = CreateFeedTable("dietspec");
  if (dietspec->FindKey({ClientCode, DietSpecCode})) {
    auto dsver = CreateFeedTable("dsver", "ClientDietSpecIndex");
    dsver->SetRange({ClientCode, DietSpecCode}, {ClientCode, DietSpecCode});
    double highest = 1;
    for (dsver->First(); !dsver->Eof(); dsver->Next())
      highest = std::max(highest, dsver->FieldByName("Version").AsFloat());
    newVersion = highest + 1;
  } else {
    dietspec->AppendRecord({ClientCode, DietSpecCode, NewSpecSortCode, DietSpecName});
  }
  double version = newVersion, link = nextLink;
  if (replace) {
    version = Version == 0 ? 1 : Version;
    // A specification never stored gets a link of its own.
    if (DietSpecLink > 0) link = DietSpecLink;
    if (CreateFeedTable("dsver")->FindKey({link}) && !DeleteDietSpecVersion(link)) {
      batch.Rollback();
      return false;
    }
  }
  CreateFeedTable("dsver")->AppendRecord({link, ClientCode, DietSpecCode, version, rtl::Date(), rtl::Frac(rtl::Now()),
                                          std::string(), std::string(), MixWeight, std::string(1, PriceList),
                                          std::string(1, OptimiseMethod), OptimiseNutrientCode});
  for (TSpecGrid grid : {sgIngredient, sgIngredientGroup, sgNutrient, sgNutrientGroup}) {
    auto t = CreateFeedTable(kGridTables[grid].table);
    for (const TSpecGridRow& cells : Grids[grid]) {
      if (cells[colMinimum].empty() && cells[colMaximum].empty()) continue;
      double factor = 1;
      std::string unitText;
      if (IsNutrientGrid(grid)) NutrientFactor(grid, cells[colCode], cells[colRatio], factor, unitText);
      auto bound = [factor](const std::string& text) -> db::Variant {
        if (text.empty()) return db::Null;
        return NumberOrZero(text) / factor;
      };
      t->AppendRecord({link, cells[colCode], bound(cells[colMinimum]), bound(cells[colMaximum]), cells[colRatio]});
    }
  }
  batch.Commit();
  DietSpecLink = link;
  Version = version;
  ReplaceEnabled = NewVersionEnabled = true;
  return true;
}

TFormulationResultPtr TDietSpecEditor::Formulate() {
  ShowBusyCursor();
  TDietSpecPtr spec = BuildDietSpec();
  TFormulationResultPtr engineResult, copy;
  try {
    FormulateDietSpecInMemoryWithResult(*spec, engineResult, Lists);
  } catch (...) {
    ShowNormalCursor();
    throw;
  }
  if (engineResult) CopyFormulationResult(*engineResult, copy);
  ShowNormalCursor();
  return copy;
}

void TDietSpecEditor::FormulateForViewer(TDietSpecPtr& spec, TFormulationResultPtr& result) {
  ShowBusyCursor();
  try {
    spec = BuildDietSpec();
    ApplyPriceList(Lists->ClientIngredients, PriceList);
    FormulateDietSpecInMemoryWithResult(*spec, result, Lists);
  } catch (...) {
    ShowNormalCursor();
    throw;
  }
  ShowNormalCursor();
}

void TDietSpecEditor::ClearAllConstraints() {
  for (auto& grid : Grids)
    for (TSpecGridRow& cells : grid) cells[colMinimum].clear(), cells[colMaximum].clear(), cells[colRatio].clear();
}

bool TDietSpecEditor::ReplaceCurrentDietSpec() { return SaveDietSpec(DietSpecCode, true); }
bool TDietSpecEditor::SaveAsNewVersion() { return SaveDietSpec(DietSpecCode, false); }
bool TDietSpecEditor::SaveAsNewDietSpec() {
  DietSpecCode.clear();
  return SaveDietSpec("", false);
}

bool TDietSpecEditor::DeleteThisVersion() {
  if (dialogs::MessageDlg("Do you wish to delete this Diet Specification version?", dialogs::mtConfirmation,
                          dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return false;
  if (!DeleteDietSpecVersion(DietSpecLink)) return false;
  Deleted = true;
  return true;
}

void TDietSpecEditor::AskAmount() {
  std::string answer = "1.0";
  for (;;) {
    if (!dialogs::InputQuery("Amount to formulate", "Enter the mix weight you wish to assign this diet (in tonnes).",
                             answer))
      return;
    double weight = 0;
    if (rtl::TryStrToFloat(answer, weight)) {
      MixWeight = weight;
      AmountCaption = "Amount (" + answer + "t)";
      return;
    }
    dialogs::MessageDlg(answer + " is not a valid weight", dialogs::mtError, dialogs::mbOK);
  }
}

void TDietSpecEditor::SetPriceList(char letter) {
  PriceList = letter;
  CurrentCostChecked = letter == 'C';
  NewCostChecked = letter == 'N';
}

void TDietSpecEditor::SetCostPerTonne(char method) {
  OptimiseMethod = method;
  AsFedChecked = method == 'W';
  DryMatterChecked = method == 'D';
  OptimalChecked = false;
  OptimiseNutrientCode.clear();
  OptimalCaption = "&Optimal Nutrient ()";
}

void TDietSpecEditor::AskOptimalNutrient() {
  std::string answer;
  if (!dialogs::InputQuery("Optimal Nutrient", "Enter the nutrient that you wish to optimize on.", answer)) return;
  AsFedChecked = DryMatterChecked = false;
  OptimalChecked = true;
  OptimiseMethod = 'N';
  OptimiseNutrientCode = answer;
  OptimalCaption = "Optimal Nutrient (" + answer + ")";
}

void TDietSpecEditor::WillThisFormulate() {
  TDietSpecPtr spec = BuildDietSpec();
  const int32_t flags = FormulateDietSpecInMemory(*spec, Lists);
  if (flags & rfFailed)
    dialogs::MessageDlg("Formulation Failed", dialogs::mtError, dialogs::mbOK);
  else
    dialogs::MessageDlg("Formulate OK", dialogs::mtInformation, dialogs::mbOK);
}

bool TDietSpecEditor::CanClose() {
  if (Deleted || !Modified) return true;
  switch (dialogs::MessageDlg("Do you wish to save this Diet Specification?", dialogs::mtConfirmation,
                              dialogs::mbYesNoCancel)) {
    case dialogs::mrYes:
      // A save that did not happen keeps the form open, with its edits.
      return ReplaceEnabled ? ReplaceCurrentDietSpec() : SaveAsNewDietSpec();
    case dialogs::mrNo: return true;
    default: return false;
  }
}

bool TDietSpecEditor::AcceptKey(TSpecGrid grid, int col, const std::string& cellText, char& key) {
  if (col == colCode || col == colUnits) return false;
  if (col == colMinimum || col == colMaximum) {
    const bool digit = key >= '0' && key <= '9';
    const bool point = key == '.';
    const bool minus = key == '-' && grid == sgNutrient;
    if (!(digit || point || minus || key == 8 || key == 127)) return false;
    if (point && cellText.find('.') != std::string::npos) return false;
  }
  if (key >= 'a' && key <= 'z') key = char(key - 'a' + 'A');
  const auto code = static_cast<unsigned char>(key);
  if (code == 8 || (code >= 32 && code <= 127)) Modified = true;
  return true;
}

bool TDietSpecEditor::CheckRatioCell(TSpecGrid grid, int row, bool setUnits) {
  if (row < 0 || row >= int(Grids[grid].size())) return true;
  TSpecGridRow& cells = Grids[grid][size_t(row)];
  const std::string& code = cells[colRatio];
  if (code.empty()) return true;
  const bool found = IsNutrientGrid(grid) ? CodeExists("nutrient", code) || CodeExists("nutgroup", code)
                                          : CodeExists("ingred", code) || CodeExists("inggroup", code);
  if (!found) {
    const char* texts[kSpecGridCount] = {
        "Cannot find nutrient ratio.", "Cannot find nutrient group ratio.", "Cannot find ingredient ratio.",
        setUnits ? "Cannot find ingredient ratio." : "Cannot find ingredient group ratio."};
    dialogs::MessageDlg(texts[grid], dialogs::mtError, dialogs::mbCancel);
    return false;
  }
  if (setUnits && grid == sgNutrient) {
    double factor = 1;
    std::string unitText;
    RatioUnitsFromTables(cells[colCode], code, unitText, factor);
    cells[colUnits] = unitText;
  }
  return true;
}

}  // namespace feeds
