/*
 * Keeps the diet viewer's four grids as text and carries the user's edits back to the diet. Result
 * holds shares of the mix and Spec the limits; ShowResult rebuilds the cells from both in the
 * units of ViewMode. Typed text is merely noted by CellTyped; commands commit it before they
 * change Result, Spec or a setting, and redraw through ShowResult where the cells are affected. In
 * the other direction GridsToSpec reads a whole specification out of the cells, and a
 * TDietSpecEditor formulates or saves it. Columns are found by header text and rows by code, since
 * the user can move columns.
 */
#include "frontend/feeds/engine/dietview.h"

#include <algorithm>
#include <cstdio>

#include "database/feeds/feedprocs.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/lookups.h"
#include "frontend/feeds/engine/specedit.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

// Blank or unreadable text counts as 0, so a cell without a figure adds nothing to a sum.
double NumberOrZero(const std::string& text) {
  double v = 0;
  return rtl::TryStrToFloat(rtl::Trim(text), v) ? v : 0;
}

std::string Fixed2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

bool Confirmed(const std::string& text) {
  return dialogs::MessageDlg(text, dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) == dialogs::mrYes;
}

void ErrorBox(const std::string& text) { dialogs::MessageDlg(text, dialogs::mtError, dialogs::mbCancel); }

// Clears a flag when the scope ends, however it ends.
struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};

// The letter is what a saved column order stores for the column. Letters are unique within one
// grid only: 'O' is the ratio units here and "Oppor." among the excluded. A null header is filled
// in when the grid is built, 'S' from PriceTitle() and 'A' from the amount title.
const std::vector<TViewColumn> kIncluded = {
    {'I', "Ingredient"}, {'M', "Minimum"},      {'A', nullptr},       {'X', "Maximum"},     {'L', "Low Cost"},
    {'C', "Low Amount"}, {'S', nullptr},        {'H', "High Cost"},   {'D', "High Amount"}, {'G', "Marginal"},
    {'R', "Ratio To"},   {'T', "Ratio Amount"}, {'O', "Ratio Units"}, {'N', "Ratio Min"},   {'Z', "Ratio Max"}};
const std::vector<TViewColumn> kExcluded = {{'I', "Ingredient"}, {'M', "Minimum"},      {'A', nullptr},
                                            {'X', "Maximum"},    {'O', "Oppor."},       {'S', nullptr},
                                            {'R', "Ratio To"},   {'T', "Ratio Amount"}, {'U', "Ratio Units"},
                                            {'N', "Ratio Min"},  {'Z', "Ratio Max"}};
const std::vector<TViewColumn> kGroups = {{'G', "Group"},       {'M', "Minimum"},   {'A', "Amount"},
                                          {'X', "Maximum"},     {'R', "Ratio To"},  {'T', "Ratio Amount"},
                                          {'O', "Ratio Units"}, {'I', "Ratio Min"}, {'Z', "Ratio Max"}};
const std::vector<TViewColumn> kNutrients = {{'N', "Nutrient"},     {'M', "Minimum"},     {'A', "Amount"},
                                             {'X', "Maximum"},      {'U', "Units"},       {'R', "Ratio To"},
                                             {'T', "Ratio Amount"}, {'O', "Ratio Units"}, {'C', "Cost / Unit"},
                                             {'G', "Marginal"},     {'I', "Ratio Min"},   {'Z', "Ratio Max"}};

}  // namespace

// Rows that stay keep their cells, new ones are blank and ColCount wide, and a negative count
// gives none. ColCount must therefore be set before the first row is made.
void TViewGrid::SetRowCount(int rows) {
  Cells.resize(size_t(std::max(rows, 0)), std::vector<std::string>(size_t(ColCount)));
}
// -1 means not found, also while there are no rows. Callers may hand it straight to Get and Set,
// which ignore a position outside the grid.
int TViewGrid::ColOf(const std::string& header) const {
  if (Cells.empty()) return -1;
  for (int c = 0; c < ColCount; ++c)
    if (Cells[0][size_t(c)] == header) return c;
  return -1;
}
// The search starts below the header row, so a hit is 1 or more. With equal codes the first row is
// returned.
int TViewGrid::RowOf(const std::string& code) const {
  for (int r = 1; r < RowCount(); ++r)
    if (Cells[size_t(r)][0] == code) return r;
  return -1;
}
std::string TViewGrid::Get(int col, int row) const {
  if (col < 0 || col >= ColCount || row < 0 || row >= RowCount()) return {};
  return Cells[size_t(row)][size_t(col)];
}
void TViewGrid::Set(int col, int row, const std::string& text) {
  if (col < 0 || col >= ColCount || row < 0 || row >= RowCount()) return;
  Cells[size_t(row)][size_t(col)] = text;
}
void TViewGrid::AppendRow() { Cells.emplace_back(size_t(ColCount)); }
void TViewGrid::DeleteRow(int row) {
  if (row > 0 && row < RowCount()) Cells.erase(Cells.begin() + row);
}

const std::vector<TViewColumn>& ViewColumns(TViewGridIndex grid) {
  switch (grid) {
    case vgIncluded: return kIncluded;
    case vgExcluded: return kExcluded;
    case vgGroups: return kGroups;
    default: return kNutrients;
  }
}

const char* DefaultColumnOrder(TViewGridIndex grid) {
  static const char* const orders[kViewGridCount] = {"IMAXLCSHDGRTONZ", "IMAXOSRTUNZ", "GMAXRTOIZ", "NMAXURTOCGIZ"};
  return orders[grid];
}

// Letters missing from the stored order are added at the end in default order: for the groups,
// "GAM" becomes "GAMXRTOIZ". An empty order becomes the default one. Unknown or double letters are
// left in, and BuildGridHeaders passes over a position beyond the last column.
std::string CompleteColumnOrder(const std::string& stored, TViewGridIndex grid) {
  std::string order = stored;
  for (const char* p = DefaultColumnOrder(grid); *p; ++p)
    if (order.find(*p) == std::string::npos) order += *p;
  return order;
}

// The panel keeps between a tenth and nine tenths of the area: for 500 that is 50 to 450, so 20
// gives 50. A negative area would put high below low, which std::clamp does not allow, hence the
// max.
int ClampSidePanel(int size, int area) {
  const int low = int(rtl::Round(area * 0.1)), high = int(rtl::Round(area * 0.9));
  return std::clamp(size, low, std::max(low, high));
}

TDietView::TDietView() {
  for (int g = 0; g < kViewGridCount; ++g) Grids[size_t(g)].ColCount = int(ViewColumns(TViewGridIndex(g)).size());
}

// This is also the key by which the cost column is found, so the header row must have been built
// for the PriceList in force before ColOf(PriceTitle()) can find it.
std::string TDietView::PriceTitle() const {
  return PriceList == 'N' ? "New Cost" : PriceList == 'S' ? "Saved Cost" : "Current Cost";
}

std::string TDietView::FormatSig(double value) const { return FormatSignificant(SigFigures, value); }

// Turns a share of the mix into the figure of the view. With MixWeight 2 and MacroRatio 1000 the
// factor is 2000, so a share of 0.25 shows as 500. Group composition gets 0 here; AmountText and
// FormatBound deal with that view before they ask for the factor.
double TDietView::ViewWeightFactor() const {
  const double mix = Result ? Result->MixWeight : 0;
  switch (ViewMode) {
    case dvMega: return mix * MegaRatio;
    case dvMacro: return mix * MacroRatio;
    case dvPercent: return 100;
    case dvBatch: return BatchWeight() * MacroRatio;
    default: return 0;
  }
}

double TDietView::SelectedGroupAmount() const {
  const TViewGrid& g = Grids[vgGroups];
  return NumberOrZero(g.Get(g.ColOf("Amount"), g.Row));
}

std::vector<std::string> TDietView::SelectedGroupMembers() const {
  const TViewGrid& g = Grids[vgGroups];
  const TGroupRecord* group = Lists ? FindGroup(Lists->IngredientGroups, g.Get(0, g.Row)) : nullptr;
  return group ? group->Members : std::vector<std::string>{};
}

// Takes a limit in percent of the mix: with a view factor of 2000 a limit of 25 shows as 2000 * 25
// / 100 = 500. The text must be formatted as the amounts are, because limit and amount are
// compared as text to see whether an ingredient sits at its bound.
std::string TDietView::FormatBound(double value) const {
  if (value == 0) return "0";
  switch (ViewMode) {
    case dvPercent: return FormatSig(value);
    case dvGroupComposition: {
      const double g = SelectedGroupAmount();
      return g == 0 ? std::string() : FormatSig(value * 100 / g);
    }
    default: return FormatSig(ViewWeightFactor() * value / 100);
  }
}

std::string TDietView::AmountText(double fraction, double groupAmount) const {
  switch (ViewMode) {
    case dvPercent: return FormatSig(fraction * 100);
    case dvGroupComposition: return groupAmount == 0 ? std::string() : FormatSig(fraction * 10000 / groupAmount);
    default: return FormatSig(ViewWeightFactor() * fraction);
  }
}

// A letter's place in the stored order is the column number, so this decides where each figure
// goes. Groups and nutrients get one row per list entry here, while the included and excluded rows
// are added later by FillIncluded and FillExcluded. Lists must be set.
void TDietView::BuildGridHeaders() {
  RNParameters& p = Lists->Parameters;
  std::string* stored[kViewGridCount] = {&p.DietViewIngIncOrder, &p.DietViewIngExcOrder, &p.DietViewIngGrpOrder,
                                         &p.DietViewNutOrder};
  for (int g = 0; g < kViewGridCount; ++g) {
    const auto grid = TViewGridIndex(g);
    TViewGrid& v = Grids[size_t(g)];
    *stored[g] = CompleteColumnOrder(*stored[g], grid);
    if (grid == vgIncluded || grid == vgExcluded) v.SetRowCount(2);
    if (v.Cells.empty()) v.SetRowCount(1);
    v.Cells[0].assign(size_t(v.ColCount), std::string());
    for (const TViewColumn& c : ViewColumns(grid)) {
      const auto at = stored[g]->find(c.letter);
      if (at == std::string::npos || int(at) >= v.ColCount) continue;
      std::string header = c.header ? c.header : "";
      if (!c.header) header = c.letter == 'S' ? PriceTitle() : grid == vgExcluded ? ExcludedAmountTitle : AmountTitle;
      v.Cells[0][at] = header;
    }
    LastEditableCol[size_t(g)] = int(stored[g]->find('M'));
  }
  TViewGrid& groups = Grids[vgGroups];
  groups.Cells.resize(1);
  for (const TGroupRecord& g : Lists->IngredientGroups) {
    groups.AppendRow();
    groups.Cells.back()[0] = g.GroupCode;
  }
  groups.Enabled = GroupViewEnabled = !Lists->IngredientGroups.empty();
  if (!groups.Enabled) groups.SetRowCount(2);
  if (groups.Row >= groups.RowCount()) groups.Row = 1;
  TViewGrid& nutrients = Grids[vgNutrients];
  nutrients.Cells.resize(1);
  const int units = nutrients.ColOf("Units");
  for (const TNutrientAnalysisRecord& n : Lists->NutrientList) {
    nutrients.AppendRow();
    nutrients.Cells.back()[0] = n.Code;
    nutrients.Set(units, nutrients.RowCount() - 1, n.UnitCode);
  }
}

// A null argument keeps what is held, so the commands pass three nulls after changing Result or
// Spec. The order matters: headers before cells, costs and bulk balance before amounts, amounts
// before group sums and limits, and the shortening of the nutrients last, since it decides by the
// limits just written.
void TDietView::ShowResult(const TFormulationResult* result, const TDietSpecification* spec, TMemoryLists* lists) {
  // A call that arrives while a display is under way is dropped, as it would clear rows the outer
  // one is still filling.
  if (Displaying) return;
  FlagScope displaying(Displaying);
  if (lists) Lists = lists;
  if (!Lists) return;
  // BuildGridHeaders and FillGroupAmounts both move the cursor of the groups grid; the row is kept
  // here and put back near the end.
  const int groupRow = Grids[vgGroups].Row;
  const RNParameters& p = Lists->Parameters;
  MegaUnit = p.MegaWeightUnit;
  MacroUnit = p.MacroWeightUnit;
  CurrencySymbol = p.CurrencyUnit;
  // Weights are divided by these ratios when typed figures are read back, so a zero or negative
  // one becomes 1.
  MegaRatio = p.MegaWeightRatio > 0 ? p.MegaWeightRatio : 1;
  MacroRatio = p.MacroWeightRatio > 0 ? p.MacroWeightRatio : 1;
  CurrencyRatio = p.CurrencyRatio > 0 ? p.CurrencyRatio : 1;
  BuildGridHeaders();
  Grids[vgGroups].Row = std::min(groupRow, Grids[vgGroups].RowCount() - 1);
  CostFactor = FeedCostFactor();
  MacroCaption = "View as Macro Weight (" + MacroUnit + ")";
  MegaCaption = "View as Mega Weight (" + MegaUnit + ")";
  StockList = &Lists->ClientIngredients;

  if (result && result != Result.get()) CopyFormulationResult(*result, Result);
  if (!Result) return;
  // A newly given result is sorted and has its sort code and name remembered for SaveNewDiet; a
  // plain redraw leaves the order as it is.
  if (result) {
    SavedSortCode = Result->DietSortCode;
    SavedDietName = Result->DietName;
    ApplySort();
  }
  if (spec && spec != Spec.get()) CopyDietSpecification(*spec, Spec);
  if (Spec) {
    PriceList = Spec->PriceList;
    OptimiseMethod = Spec->OptimiseMethod;
    OptimiseNutrient = Spec->OptimiseNutrientCode;
  }
  // Until the view settings have been restored the basis follows the optimising method; afterwards
  // it changes through ToggleDryMatter.
  if (!Shown) DryMatterChecked = OptimiseMethod == 'D' && Spec;
  // Costs and balance must be settled before the rows are filled: FillIncluded adds up the diet
  // cost from these shares and costs.
  SwitchPriceListTo(PriceList);
  if (!DontUseBulkChecked) BalanceBulkIngredient(*Result);
  UpdateAmountCaption();
  // FillGroupAmounts appends a total entry per group at a redraw, so the earlier ones are taken
  // out here or they would pile up.
  if (ViewMode != dvGroupComposition)
    std::erase_if(Result->Included, [](const TResultIngredient& i) { return i.IsGroupTotal; });

  TViewGrid& included = Grids[vgIncluded];
  TViewGrid& excluded = Grids[vgExcluded];
  included.Editable = ViewMode != dvGroupComposition && !Result->Included.empty();
  excluded.Editable = ViewMode != dvGroupComposition && !Result->Excluded.empty();
  // FillIncluded adds to this sum row by row. In group composition it lists the members only, so
  // the cost of the whole diet is left as it was.
  if (ViewMode != dvGroupComposition) Result->DietCost = 0;
  included.SetRowCount(1);
  excluded.SetRowCount(1);
  double g = 0;
  std::vector<std::string> members;
  if (ViewMode == dvGroupComposition) {
    g = SelectedGroupAmount();
    members = SelectedGroupMembers();
  }
  FillIncluded(g, ViewMode == dvGroupComposition ? &members : nullptr);
  FillExcluded(g, ViewMode == dvGroupComposition ? &members : nullptr);

  std::string missing;
  CalculateNutrientContent(*Result, *StockList, NutrientGroupList, missing, AnalysisComplete, DryMatterChecked,
                           PriceList);
  // The warning is shown once; later redraws with the same gap stay silent.
  if (!AnalysisComplete && !IncompleteWarned) {
    dialogs::MessageDlg("Note that the Nutrient Analysis for the diet " + Result->DietCode +
                            " is incomplete because some ingredients are not marked as being available." +
                            " To correct, mark the ingredients responsible (" + missing +
                            ") in this diet as available (eg. Unlimited Supply)",
                        dialogs::mtWarning, dialogs::mbOK);
    IncompleteWarned = true;
  }
  const double w = ViewMode == dvBatch ? BatchWeight() : Result->MixWeight;
  FillNutrients(w);
  if (ViewMode != dvGroupComposition && Result->MixWeight != 0) FillGroupAmounts();
  OverlayBounds(w);
  RatioNutrients();
  if (OptimiseMethod == 'W' || OptimiseMethod == 'D') {
    CostPerTonne(OptimiseMethod);
  } else {
    AsFedMethodChecked = DryMatterMethodChecked = false;
    OptimalChecked = true;
    OptimalCaption = "Optimal Nutrient (" + OptimiseNutrient + ")";
  }
  // A grid without ingredients keeps one blank row. GridsToSpec and UpdateAllStockPrices pass over
  // it because its code is empty.
  if (included.RowCount() < 2) included.SetRowCount(2);
  if (excluded.RowCount() < 2) excluded.SetRowCount(2);
  Grids[vgGroups].Row = std::min(std::max(groupRow, 1), std::max(Grids[vgGroups].RowCount() - 1, 1));
  Edited[vgIncluded] = Edited[vgExcluded] = false;
  DoShortenNutrientList(Result->DietSortCode);
}

void TDietView::FillIncluded(double groupAmount, const std::vector<std::string>* members) {
  TViewGrid& grid = Grids[vgIncluded];
  const int amountCol = grid.ColOf(AmountTitle), price = grid.ColOf(PriceTitle());
  const int lowCost = grid.ColOf("Low Cost"), lowAmount = grid.ColOf("Low Amount"), highCost = grid.ColOf("High Cost"),
            highAmount = grid.ColOf("High Amount"), marginal = grid.ColOf("Marginal");
  for (const TResultIngredient& i : Result->Included) {
    if (i.IsGroupTotal) continue;
    if (members && std::find(members->begin(), members->end(), i.IngredientCode) == members->end()) continue;
    grid.AppendRow();
    const int r = grid.RowCount() - 1;
    grid.Set(0, r, i.IngredientCode);
    const std::string amount = AmountText(i.Fraction, groupAmount);
    grid.Set(amountCol, r, amount);
    const TDietSpecConstraint* bound = nullptr;
    if (Spec)
      for (const TDietSpecConstraint& c : Spec->Constraints)
        if (c.Code == i.IngredientCode) {
          bound = &c;
          break;
        }
    // Equality is tested on the formatted text, so an amount counts as being at its bound when the
    // two look alike at the present number of figures. A cost limit beyond 5e35 either way is read
    // as no limit on that side.
    const bool atMin = (bound && FormatBound(bound->Minimum) == amount) || i.HighCost > 5e35;
    const bool atMax = (bound && FormatBound(bound->Maximum) == amount) || i.LowCost < -5e35;
    // A lower cost would raise the share, which an ingredient at its maximum cannot do, so its low
    // amount stays blank. The high amount is left out likewise at the minimum.
    if (!atMax && i.IncreaseAmount < 5e35)
      grid.Set(lowAmount, r, AmountText(i.Fraction + i.IncreaseAmount, groupAmount));
    // DecreaseAmount is added, so a fall is a negative number: 0.25 with -0.05 gives 0.20. A share
    // that would reach zero or less is not shown.
    if (!atMin && i.Fraction + i.DecreaseAmount > 0)
      grid.Set(highAmount, r, AmountText(i.Fraction + i.DecreaseAmount, groupAmount));
    if (i.LowCost > -5e35) grid.Set(lowCost, r, Fixed2(i.LowCost * CostFactor));
    grid.Set(price, r, Fixed2(i.Cost * CostFactor));
    if (i.HighCost < 5e35) grid.Set(highCost, r, Fixed2(i.HighCost * CostFactor));
    if (i.MarginalCost != 0) grid.Set(marginal, r, Fixed2(i.MarginalCost * CostFactor));
    if (ViewMode != dvGroupComposition) Result->DietCost += i.Fraction * i.Cost;
  }
}

void TDietView::FillExcluded(double groupAmount, const std::vector<std::string>* members) {
  TViewGrid& grid = Grids[vgExcluded];
  const int amountCol = grid.ColOf(ExcludedAmountTitle), price = grid.ColOf(PriceTitle()), oppor = grid.ColOf("Oppor.");
  for (const TExcludedIngredient& e : Result->Excluded) {
    if (members && std::find(members->begin(), members->end(), e.IngredientCode) == members->end()) continue;
    grid.AppendRow();
    const int r = grid.RowCount() - 1;
    grid.Set(0, r, e.IngredientCode);
    grid.Set(amountCol, r, AmountText(e.InclusionAmount, groupAmount));
    grid.Set(oppor, r, FormatSig(e.OpportunityCost * CostFactor));
    grid.Set(price, r, FormatSig(e.Cost * CostFactor));
  }
}

bool TDietView::UnitRatioOrTold(const std::string& unitCode, double& ratio) {
  const TUnitRecord* unit = FindUnit(Lists->UnitList, unitCode);
  if (unit) {
    ratio = unit->UnitRatio;
    return true;
  }
  dialogs::ShowMessage("didn't find " + unitCode + "(" + rtl::IntToStr(int64_t(Lists->UnitList.size())) + ")");
  ratio = 1;
  return false;
}

// Besides returning the text it rewrites the row's unit, because the weight views show totals and
// not concentrations. The percent and group views also write the cost per unit.
std::string TDietView::FormatNutrientValue(const TResultNutrient& e, double w) {
  TViewGrid& grid = Grids[vgNutrients];
  const int r = grid.RowOf(e.NutrientCode);
  const double v = e.Amount * e.UnitRatio;
  if (ViewMode == dvPercent || ViewMode == dvGroupComposition) {
    grid.Set(grid.ColOf("Cost / Unit"), r, FormatSig(e.UnitCost));
    grid.Set(grid.ColOf("Units"), r, e.UnitCode);
    return FormatSig(v);
  }
  // A percentage becomes a weight: 18 % of weight 2 with MacroRatio 1000 is 2 * 18 / 100 * 1000 =
  // 360.
  if (e.UnitCode == "%") {
    grid.Set(grid.ColOf("Units"), r, MacroUnit);
    return FormatSig(w * v / 100 * MacroRatio);
  }
  // A unit such as MJ/kg is split at the slash. The part before it becomes the unit shown, and the
  // ratio of the part after it scales the weight: 12 MJ/kg at weight 2 and a ratio of 1000 is
  // 24000 MJ. An unknown unit gives an empty text.
  const auto slash = e.UnitCode.find('/');
  double ratio = 1;
  if (slash != std::string::npos) {
    grid.Set(grid.ColOf("Units"), r, e.UnitCode.substr(0, slash));
    if (!UnitRatioOrTold(e.UnitCode.substr(slash + 1), ratio)) return {};
    return FormatSig(ratio * w * v);
  }
  // A unit of its own (neither a share nor a ratio of units) is looked up by its code.
  UnitRatioOrTold(e.UnitCode, ratio);
  return FormatSig(ratio * w * v);
}

// The limit is put into a result nutrient so that it takes the same path as the amount. Both texts
// can then be compared, which RatioNutrients relies on to find binding limits. A nutrient that the
// result lacks takes its unit from the nutrient list and a unit cost of 1.
std::string TDietView::FormatBoundNutrient(const std::string& code, double value, double w) {
  TResultNutrient e;
  e.NutrientCode = code;
  e.Amount = value;
  e.UnitRatio = UnitRatioOf(*Lists, code);
  const auto held = std::find_if(Result->Nutrients.begin(), Result->Nutrients.end(),
                                 [&code](const TResultNutrient& n) { return n.NutrientCode == code; });
  if (held != Result->Nutrients.end()) {
    e.UnitCost = held->UnitCost;
    e.UnitCode = held->UnitCode;
  } else {
    e.UnitCost = 1;
    const TNutrientAnalysisRecord* n = FindNutrient(Lists->NutrientList, code);
    if (n) e.UnitCode = n->UnitCode;
  }
  return FormatNutrientValue(e, w);
}

void TDietView::FillNutrients(double w) {
  TViewGrid& grid = Grids[vgNutrients];
  const int marginal = grid.ColOf("Marginal"), amount = grid.ColOf("Amount");
  for (int r = 1; r < grid.RowCount(); ++r) grid.Set(marginal, r, "");
  for (const TResultNutrient& e : Result->Nutrients) {
    const int r = grid.RowOf(e.NutrientCode);
    if (r < 0) continue;
    grid.Set(amount, r, FormatNutrientValue(e, w));
  }
}

// Sums the members' amounts as they stand in the included grid, so the figure is in the units of
// the view and built from rounded texts; it must run after FillIncluded. A member that is not
// included adds nothing. The entries appended to Result carry the group's code and IsGroupTotal,
// and loops over Included have to skip them by that flag.
void TDietView::FillGroupAmounts() {
  TViewGrid& groups = Grids[vgGroups];
  const TViewGrid& included = Grids[vgIncluded];
  const int amount = groups.ColOf("Amount"), includedAmount = included.ColOf(AmountTitle);
  for (const TGroupRecord& g : Lists->IngredientGroups) {
    const int r = groups.RowOf(g.GroupCode);
    if (r < 0) continue;
    groups.Row = r;
    groups.Set(amount, r, "0");
    for (const std::string& member : g.Members) {
      const int m = included.RowOf(member);
      if (m < 0) continue;
      groups.Set(amount, r,
                 FormatSig(NumberOrZero(groups.Get(amount, r)) + NumberOrZero(included.Get(includedAmount, m))));
    }
    TResultIngredient total;
    total.IngredientCode = g.GroupCode;
    total.IsGroupTotal = true;
    Result->Included.push_back(std::move(total));
  }
}

// Gives the amount as a percentage of the reference's amount: 30 against 120 gives 25. The
// reference may be an included ingredient or a group, and the group wins if the code is in both.
std::string TDietView::RatioAmount(const std::string& amountText, const std::string& code) const {
  const TViewGrid& included = Grids[vgIncluded];
  const TViewGrid& groups = Grids[vgGroups];
  std::string x = included.Get(included.ColOf(AmountTitle), included.RowOf(code));
  if (groups.RowOf(code) > 0) x = groups.Get(groups.ColOf("Amount"), groups.RowOf(code));
  double v = 0;
  if (rtl::TryStrToFloat(x, v) && v != 0) return FormatSig(NumberOrZero(amountText) / v * 100);
  return x;
}

// Runs once the amounts are in place, because the limits are compared with them. Without a Spec
// the columns are cleared and nothing more is written.
void TDietView::OverlayBounds(double w) {
  for (TViewGrid* grid : {&Grids[vgIncluded], &Grids[vgExcluded], &Grids[vgGroups], &Grids[vgNutrients]}) {
    std::vector<int> cols;
    for (const char* h : {"Ratio To", "Ratio Min", "Ratio Max", "Ratio Amount", "Ratio Units"})
      cols.push_back(grid->ColOf(h));
    if (grid == &Grids[vgNutrients]) cols.push_back(grid->ColOf("Minimum")), cols.push_back(grid->ColOf("Maximum"));
    for (int r = 1; r < grid->RowCount(); ++r)
      for (int c : cols) grid->Set(c, r, "");
  }
  if (!Spec) return;
  auto ratioFactor = [this](const std::string& code, const std::string& ratio, std::string& text) {
    double f = 1;
    RatioUnitsFromLists(FindNutrient(Lists->NutrientList, code), FindNutrient(Lists->NutrientList, ratio),
                        Lists->Parameters, Lists->UnitList, f, text);
    return f;
  };
  for (const TDietSpecConstraint& c : Spec->Constraints) {
    // Kinds 0 and 1 are a nutrient and a nutrient group, 2 and 3 an ingredient and an ingredient
    // group; GridsToSpec writes the same numbers. A code without a row is passed over.
    if (c.ConstraintKind == 0 || c.ConstraintKind == 1) {
      TViewGrid& grid = Grids[vgNutrients];
      const int r = grid.RowOf(c.Code);
      if (r < 0) continue;
      // A limit on a ratio goes to the ratio columns, times the factor that GridsToSpec divides
      // out again.
      if (!c.RatioCode.empty()) {
        std::string text;
        const double f = ratioFactor(c.Code, c.RatioCode, text);
        grid.Set(grid.ColOf("Ratio Min"), r, FormatSig(c.Minimum * f));
        // A maximum of 0, or of 5e34 and more, counts as none, and its cell stays blank.
        if (c.Maximum != 0 && c.Maximum < 5e34) grid.Set(grid.ColOf("Ratio Max"), r, FormatSig(c.Maximum * f));
        grid.Set(grid.ColOf("Ratio To"), r, c.RatioCode);
      } else if (c.ConstraintKind == 0) {
        grid.Set(grid.ColOf("Minimum"), r, FormatBoundNutrient(c.Code, c.Minimum, w));
        if (c.Maximum > 1e-10 && c.Maximum < 5e34)
          grid.Set(grid.ColOf("Maximum"), r, FormatBoundNutrient(c.Code, c.Maximum, w));
      } else {
        const TGroupRecord* group = FindGroup(NutrientGroupList, c.Code);
        const double f = group ? group->UnitRatio : 1;
        grid.Set(grid.ColOf("Minimum"), r, FormatSig(c.Minimum * f));
        if (c.Maximum != 0 && c.Maximum < 5e34) grid.Set(grid.ColOf("Maximum"), r, FormatSig(c.Maximum * f));
      }
    } else if (c.ConstraintKind == 2 || c.ConstraintKind == 3) {
      const bool ingredient = c.ConstraintKind == 2;
      TViewGrid* grid = nullptr;
      bool withAmount = true;
      // The included grid is searched first, then the excluded one. For an excluded ingredient no
      // ratio amount is worked out.
      if (ingredient && Grids[vgIncluded].RowOf(c.Code) > 0)
        grid = &Grids[vgIncluded];
      else if (ingredient && Grids[vgExcluded].RowOf(c.Code) > 0)
        grid = &Grids[vgExcluded], withAmount = false;
      else if (!ingredient && Grids[vgGroups].RowOf(c.Code) > 0)
        grid = &Grids[vgGroups];
      if (!grid) continue;
      const int r = grid->RowOf(c.Code);
      const int minCol = grid->ColOf("Minimum"), maxCol = grid->ColOf("Maximum");
      const std::string amount = grid->Get(grid->ColOf(grid == &Grids[vgIncluded] ? AmountTitle : "Amount"), r);
      if (ingredient) {
        if (c.Minimum > 0) grid->Set(minCol, r, FormatBound(c.Minimum));
        if (c.Maximum < 5e35) grid->Set(maxCol, r, FormatBound(c.Maximum));
      } else {
        grid->Set(minCol, r, FormatBound(c.Minimum));
        if (c.Maximum != 0 && c.Maximum < 5e34) grid->Set(maxCol, r, FormatBound(c.Maximum));
      }
      // FillIncluded already leaves out the amount on the side where the ingredient is at its
      // bound; here the cost on the same side goes as well.
      if (grid == &Grids[vgIncluded]) {
        if (!grid->Get(maxCol, r).empty() && grid->Get(maxCol, r) == amount)
          grid->Set(grid->ColOf("Low Amount"), r, ""), grid->Set(grid->ColOf("Low Cost"), r, "");
        if (!grid->Get(minCol, r).empty() && grid->Get(minCol, r) == amount)
          grid->Set(grid->ColOf("High Amount"), r, ""), grid->Set(grid->ColOf("High Cost"), r, "");
      }
      // A ratio limit was written as a plain one just above. It is moved here to the ratio
      // columns, as a percentage of the reference and unscaled by the view.
      if (!c.RatioCode.empty()) {
        grid->Set(grid->ColOf("Ratio To"), r, c.RatioCode);
        grid->Set(minCol, r, "");
        grid->Set(grid->ColOf("Ratio Min"), r, FormatSig(c.Minimum));
        if (c.Maximum < 5e35) {
          grid->Set(maxCol, r, "");
          grid->Set(grid->ColOf("Ratio Max"), r, FormatSig(c.Maximum));
        }
        grid->Set(grid->ColOf("Ratio Units"), r, "%");
        if (withAmount) grid->Set(grid->ColOf("Ratio Amount"), r, RatioAmount(amount, c.RatioCode));
      }
    }
  }
}

// Completes the rows that have a reference in "Ratio To" and blanks the ratio cells of the rest.
// The ratio is worked out from the amounts as shown: 12 against 6 with a unit factor of 1 gives 2.
// A reference that is zero or has no row leaves the ratio amount unset.
void TDietView::RatioNutrients() {
  TViewGrid& grid = Grids[vgNutrients];
  const int ratioTo = grid.ColOf("Ratio To"), units = grid.ColOf("Ratio Units"),
            ratioAmount = grid.ColOf("Ratio Amount"), amount = grid.ColOf("Amount"), ratioMin = grid.ColOf("Ratio Min"),
            ratioMax = grid.ColOf("Ratio Max");
  for (int r = 1; r < grid.RowCount(); ++r) {
    const std::string to = grid.Get(ratioTo, r);
    if (to.empty()) {
      for (int c : {units, ratioAmount, ratioMin, ratioMax}) grid.Set(c, r, "");
      continue;
    }
    double f = 1;
    std::string text;
    RatioUnitsFromLists(FindNutrient(Lists->NutrientList, grid.Get(0, r)), FindNutrient(Lists->NutrientList, to),
                        Lists->Parameters, Lists->UnitList, f, text);
    grid.Set(units, r, text);
    const double base = NumberOrZero(grid.Get(amount, grid.RowOf(to)));
    if (!grid.Get(amount, r).empty() && base != 0)
      grid.Set(ratioAmount, r, FormatSig(NumberOrZero(grid.Get(amount, r)) * f / base));
    // The limits of such a row live in Ratio Min and Ratio Max; a figure left here would be taken
    // first by GridsToSpec.
    grid.Set(grid.ColOf("Minimum"), r, "");
    grid.Set(grid.ColOf("Maximum"), r, "");
  }
  // A marginal cost is shown where the amount, as text, equals one of the limits, that is, where
  // the limit is binding.
  for (const TResultNutrient& e : Result->Nutrients) {
    if (e.MarginalCost == 0) continue;
    const int r = grid.RowOf(e.NutrientCode);
    if (r < 0) continue;
    const std::string a = grid.Get(amount, r);
    if (a == grid.Get(grid.ColOf("Minimum"), r) || a == grid.Get(grid.ColOf("Maximum"), r))
      grid.Set(grid.ColOf("Marginal"), r, FormatSig(e.MarginalCost * CostFactor));
  }
}

// An empty list means no selection and keeps all rows. A row with a limit or a reference stays
// even if it is not listed, because GridsToSpec takes the constraints from the rows and a deleted
// one would drop out of the specification.
void TDietView::DoShortenNutrientList(const std::string& sortCode) {
  const std::vector<std::string> list = SortListNutrients(sortCode);
  if (list.empty()) return;
  TViewGrid& grid = Grids[vgNutrients];
  const int minCol = grid.ColOf("Minimum"), maxCol = grid.ColOf("Maximum"), ratioCol = grid.ColOf("Ratio To");
  // Backwards, so that a deletion does not shift the rows still to be looked at.
  for (int r = grid.RowCount() - 1; r >= 1; --r) {
    const bool listed = std::find(list.begin(), list.end(), rtl::UpperCase(grid.Get(0, r))) != list.end();
    const bool bounded = !rtl::Trim(grid.Get(minCol, r)).empty() || !rtl::Trim(grid.Get(maxCol, r)).empty() ||
                         !rtl::Trim(grid.Get(ratioCol, r)).empty();
    if (!listed && !bounded) grid.DeleteRow(r);
  }
}

// The part in brackets names the client and then the diet with its version, as in [C1:GROWER:v3].
// A diet without a code shows its specification's code, or "unnamed" if that is empty too.
std::string TDietView::Caption() const {
  if (!Result) return "Diet Viewer";
  const TFormulationResult& r = *Result;
  std::string text = "Rationix  DIET VIEWER - ";
  if (r.Flags & rfFormulated) {
    text += (r.Flags & rfFailed) ? "Failed Formulation " : "Successful Formulation ";
    if (AsFedMethodChecked)
      text += "(Least-cost As-Fed) ";
    else if (DryMatterMethodChecked)
      text += "(Least-cost Dry Matter) ";
    else if (OptimalChecked)
      text += "(Optimal cost of " + OptimiseNutrient + ") ";
  } else {
    text += r.DietCode.empty() ? "New Diet " : "Saved Diet ";
  }
  text += "[" + r.ClientCode + ":";
  if (r.DietCode.empty() && r.DietSpecCode.empty())
    text += "unnamed";
  else if (!r.DietCode.empty())
    text += r.DietCode + ":" + "v" + rtl::FloatToStr(r.Version);
  else
    text += r.DietSpecCode;
  text += "]";
  if (r.Flags & rfManualAdjust) text += "  (Manually Adjusted)";
  if (r.Flags & rfRounded) text += "  (Rounded Off)";
  std::string unit;
  FeedCostUnitText(unit);
  text += "  " + Fixed2(CostFactor * r.DietCost) + " " + unit;
  text += DryMatterChecked ? " (Dry Matter)" : " (As Fed)";
  return text;
}

std::string TDietView::StatusLine() const {
  if (!Result) return {};
  const TFormulationResult& r = *Result;
  std::string unit;
  FeedCostUnitText(unit);
  std::string text = "Cost: " + Fixed2(CostFactor * r.DietCost) + " " + unit;
  text += "   Weight: " + Fixed(r.MixWeight * MegaRatio, 3) + "  " + MegaUnit;
  if (OptimiseMethod == 'D') {
    text += "   Formulation Method: Least-cost Dry Matter";
  } else if (OptimiseMethod == 'W') {
    text += "   Formulation Method: Least-cost As-Fed";
  } else {
    text += "   Formulation Method: Optimal Nutrient (" + OptimiseNutrient + ")";
    const auto entry = std::find_if(r.Nutrients.begin(), r.Nutrients.end(),
                                    [this](const TResultNutrient& n) { return n.NutrientCode == OptimiseNutrient; });
    const TNutrientAnalysisRecord* n = Lists ? FindNutrient(Lists->NutrientList, OptimiseNutrient) : nullptr;
    // The cost per unit of nutrient needs a unit with a slash. The diet's cost is divided by the
    // amount of the nutrient: with a CurrencyRatio of 1, 240 over 12000 MJ is 0.02, shown as
    // 2.00000 c/MJ when the currency is $.
    if (entry != r.Nutrients.end() && n && n->UnitCode.find('/') != std::string::npos) {
      const auto slash = n->UnitCode.find('/');
      const TUnitRecord* per = FindUnit(Lists->UnitList, n->UnitCode.substr(slash + 1));
      const double v = entry->Amount * entry->UnitRatio * (per ? per->UnitRatio : 1);
      const double c = v > 0 ? r.DietCost * CurrencyRatio / v : v;
      const std::string before = n->UnitCode.substr(0, slash);
      if (CurrencySymbol == "$" && before.find("MJ") != std::string::npos)
        text += "   " + Fixed(c * 100, 5) + " c/MJ";
      else
        text += "   " + Fixed(c, 5) + " " + CurrencySymbol + "/" + before;
    }
  }
  text += std::string("   ") + (PriceList == 'N'   ? "Cost Source: NEW"
                                : PriceList == 'C' ? "Cost Source: CURRENT"
                                                   : "Cost Source: SAVED");
  text += "  Diet Sort Code:" + r.DietSortCode;
  return text;
}

// For example "(%DM)" for percent on dry matter. In group composition the bracket holds just the
// basis. The nutrients heading carries no unit, since the rows have their own.
std::array<std::string, kViewGridCount> TDietView::TabHeadings() const {
  const std::string b = DryMatterChecked ? "DM" : "AF";
  std::string u = "(";
  if (ViewMode == dvPercent)
    u = "(%";
  else if (ViewMode == dvMega)
    u = "(" + MegaUnit;
  else if (ViewMode == dvMacro || ViewMode == dvBatch)
    u = "(" + MacroUnit;
  return {"Ingredients Included " + u + b + ")", "Ingredients Excluded " + u + b + ")",
          "Ingredient Groups " + u + b + ")", "Nutrients Content (" + b + ")"};
}

void TDietView::UpdateAmountCaption() {
  const double mix = Result ? Result->MixWeight : 0;
  if (ViewMode == dvMacro || ViewMode == dvBatch)
    AmountCaption = "&Amount (" + FormatSig(mix * MacroRatio) + MacroUnit + ")";
  else
    AmountCaption = "&Amount (" + FormatSig(mix * MegaRatio) + MegaUnit + ")";
}

void TDietView::UpdateMenuCaptions() {
  if (!Result) return;
  MixingCaption = "Change Mixing Cost (" + rtl::FloatToStr(Result->MixingCost) + ")";
  FreightCaption = "Change Freight Cost (" + rtl::FloatToStr(Result->FreightCost) + ")";
}

// Settings.

void TDietView::RestoreViewSettings() {
  // The stored mode is set through the same commands as the menu uses, so a stored "Batch" asks
  // for the batch weight again. An unknown text leaves the mode as it was.
  const std::string viewAs = ReadParamString("DietViewAs", "Percent", "");
  NutrientGridPos = std::clamp(ReadParamInt("DVNutrientPos", 0, ""), 0, 4);
  ExcludedGridPos = std::clamp(ReadParamInt("DVExcludedPos", 0, ""), 0, 4);
  NutrientPanelHeight = ReadParamInt("DVNutrientHeight", 200, "");
  NutrientPanelWidth = ReadParamInt("DVNutrientWidth", 200, "");
  ExcludedPanelHeight = ReadParamInt("DVExcludedHeight", 200, "");
  ExcludedPanelWidth = ReadParamInt("DVExcludedWidth", 200, "");
  if (viewAs == "Percent")
    ViewAsPercentage();
  else if (viewAs == "Mega")
    ViewAsMegaWeight();
  else if (viewAs == "Macro")
    ViewAsMacroWeight();
  else if (viewAs == "Batch")
    ViewAsBatchWeight();
  const std::string sortBy = ReadParamString("DietSortBy", "Percent", "");
  if (sortBy == "IngredientSort")
    SortBy(sbIngredientSort);
  else if (sortBy == "IngredientCode")
    SortBy(sbIngredientCode);
  else if (sortBy == "Weight")
    SortBy(sbWeight);
  // A stored value that is no whole number from 1 to 18 gives the default.
  const int figures = ReadParamInt("DietSigFigures", 4, "");
  SigFigures = figures >= 1 && figures <= 18 ? figures : 4;
  const std::string spec = ReadParamString("SaveSpecOnExit", "NoSave", "");
  SaveSpecOnExit = spec == "SaveVersion";
  ReplaceSpecOnExit = spec == "Replace";
  const std::string diet = ReadParamString("SaveDietOnExit", "NoSave", "");
  SaveDietOnExit = diet == "SaveVersion";
  ReplaceDietOnExit = diet == "Replace";
  // Set after the view mode and sort order, so that the redraws above still let the optimising
  // method choose the dry-matter basis, while later ones leave the basis alone.
  Shown = true;
  UpdateMenuCaptions();
  ShowResult(nullptr, nullptr, nullptr);
}

void TDietView::SaveViewSettings() {
  // Indexed by ViewMode. Group composition has no name here, so while it is in view the stored
  // value is left as it was.
  const char* viewAs[] = {"Mega", "Macro", "Percent", nullptr, "Batch"};
  if (viewAs[ViewMode]) WriteParam("DietViewAs", viewAs[ViewMode], "");
  const char* sortBy[] = {"IngredientSort", "IngredientCode", "Weight"};
  WriteParam("DietSortBy", sortBy[SortChecked], "");
  WriteParam("DietSigFigures", rtl::IntToStr(SigFigures), "");
  WriteParam("DVNutrientPos", rtl::IntToStr(NutrientGridPos), "");
  WriteParam("DVExcludedPos", rtl::IntToStr(ExcludedGridPos), "");
  WriteParam("DVNutrientHeight", rtl::IntToStr(NutrientPanelHeight), "");
  WriteParam("DVNutrientWidth", rtl::IntToStr(NutrientPanelWidth), "");
  WriteParam("DVExcludedHeight", rtl::IntToStr(ExcludedPanelHeight), "");
  WriteParam("DVExcludedWidth", rtl::IntToStr(ExcludedPanelWidth), "");
  WriteParam("SaveSpecOnExit", SaveSpecOnExit ? "SaveVersion" : ReplaceSpecOnExit ? "Replace" : "NoSave", "");
  WriteParam("SaveDietOnExit", SaveDietOnExit ? "SaveVersion" : ReplaceDietOnExit ? "Replace" : "NoSave", "");
}

// The reverse of BuildGridHeaders: the titles are read from left to right and turned back into
// letters. For the groups, "Group", "Amount", "Minimum" at the front give "GAM". The order goes to
// the parameters in memory as well, from which the next redraw takes it.
void TDietView::SaveColumnOrders() {
  if (!Lists) return;
  RNParameters& p = Lists->Parameters;
  std::string* stored[kViewGridCount] = {&p.DietViewIngIncOrder, &p.DietViewIngExcOrder, &p.DietViewIngGrpOrder,
                                         &p.DietViewNutOrder};
  const char* keys[kViewGridCount][2] = {{"DIETVIEWINGINCORDER", "order of columns in dietview.ingredinc"},
                                         {"DIETVIEWINGEXCORDER", "order of columns in dietview.ingredexc"},
                                         {"DIETVIEWINGGRPORDER", "order of columns in dietview.ingredgrp"},
                                         {"DIETVIEWNUTORDER", "order of columns in dietview.nut"}};
  for (int g = 0; g < kViewGridCount; ++g) {
    const auto grid = TViewGridIndex(g);
    const TViewGrid& v = Grids[size_t(g)];
    std::string order;
    for (int c = 0; c < v.ColCount; ++c) {
      const std::string header = v.Get(c, 0);
      for (const TViewColumn& col : ViewColumns(grid)) {
        const std::string h = col.header           ? col.header
                              : col.letter == 'S'  ? PriceTitle()
                              : grid == vgExcluded ? ExcludedAmountTitle
                                                   : AmountTitle;
        if (h == header && !header.empty()) {
          order += col.letter;
          break;
        }
      }
    }
    *stored[g] = order;
    WriteParam(keys[g][0], order, keys[g][1]);
  }
}

void TDietView::SaveWindowPlace(int left, int top, int width, int height) {
  const std::string pos = rtl::IntToStr(left) + "," + rtl::IntToStr(top);
  const std::string size = rtl::IntToStr(width) + "," + rtl::IntToStr(height);
  WriteParam("DIETVIEWPOS", pos, "Position of diet viewer window");
  WriteParam("DIETVIEWSIZE", size, "Size of diet viewer window");
  if (Lists) {
    Lists->Parameters.DietViewPos = {left, top};
    Lists->Parameters.DietViewSize = {width, height};
  }
  SaveColumnOrders();
}

// Views.

void TDietView::SetViewMode(TDietViewMode mode, bool bulkAllowed) {
  // Typed text is in the units of the old mode, so it must be read before ViewMode changes: 25
  // typed as a percentage would otherwise be taken as a weight.
  CommitPendingEdits();
  DontUseBulkEnabled = bulkAllowed;
  if (!bulkAllowed) DontUseBulkChecked = false;
  ViewMode = mode;
  for (TViewGrid& g : Grids) g.Editable = mode != dvGroupComposition;
  ShowResult(nullptr, nullptr, nullptr);
}

void TDietView::ViewAsPercentage() { SetViewMode(dvPercent, false); }
void TDietView::ViewAsMegaWeight() { SetViewMode(dvMega, true); }
void TDietView::ViewAsMacroWeight() { SetViewMode(dvMacro, true); }

void TDietView::ViewAsBatchWeight() {
  CommitPendingEdits();
  DontUseBulkChecked = false;
  DontUseBulkEnabled = false;
  std::string text = rtl::FloatToStr(BatchWeight() * MacroRatio);
  if (!dialogs::InputQuery("Batch Weight", "Enter the amount in a batch (" + MacroUnit + ").", text)) return;
  BatchCaption = "View as &Batch Weight(" + text + " " + MacroUnit + ")";
  // The batch is held in the same unit as the mix: 500 typed with a MacroRatio of 1000 becomes
  // 0.5.
  if (Result) Result->BatchWeight = NumberOrZero(text) / MacroRatio;
  SetViewMode(dvBatch, false);
}

void TDietView::ViewIngredientGroupComposition() {
  CommitPendingEdits();
  // Shares within a group are figured by dividing by its amount, so a group with none is refused.
  // Passing DontUseBulkEnabled back below leaves the bulk option as it was.
  if (SelectedGroupAmount() == 0) {
    dialogs::ShowMessage("Error: There is none of this group present.");
    return;
  }
  SetViewMode(dvGroupComposition, DontUseBulkEnabled);
}

// A later test overwrites an earlier one, so a limit cell equal to the amount is marked as at its
// bound whatever came before. Being outside a bound is judged by number, being at one by equal
// text. The header row and positions outside the grid give cpNone.
TDietView::TCellPaint TDietView::CellPaint(TViewGridIndex grid, int col, int row) const {
  const TViewGrid& g = Grids[grid];
  if (row < 1 || row >= g.RowCount() || col < 0 || col >= g.ColCount) return cpNone;
  TCellPaint paint = cpNone;
  std::string amountTitle = grid == vgIncluded ? AmountTitle : grid == vgExcluded ? ExcludedAmountTitle : "Amount";
  int amountCol = g.ColOf(amountTitle);
  if (amountCol < 0) amountCol = g.ColOf(AmountTitle);
  const int minCol = g.ColOf("Minimum"), maxCol = g.ColOf("Maximum");
  const std::string amount = g.Get(amountCol, row), min = g.Get(minCol, row), max = g.Get(maxCol, row);
  if (col == amountCol && !amount.empty() && (!min.empty() || !max.empty())) {
    const double a = NumberOrZero(amount);
    if ((!min.empty() && NumberOrZero(min) > a) || (!max.empty() && NumberOrZero(max) < a)) paint = cpOutOfBound;
  }
  if (DryMatterChecked && col == g.ColOf(PriceTitle())) paint = cpDryMatterPrice;
  if (grid == vgIncluded && col == 0 && Result && !Result->BulkIngredientCode.empty() &&
      g.Get(0, row) == Result->BulkIngredientCode)
    paint = cpBulk;
  if (col > 0) {
    if (grid == vgExcluded)
      paint = cpExcluded;
    else if (grid == vgNutrients)
      paint = cpNutrient;
    else if (grid == vgGroups)
      paint = cpGroup;
  }
  if ((col == maxCol && !max.empty() && max == amount) || (col == minCol && !min.empty() && min == amount))
    paint = cpAtBound;
  return paint;
}

bool TDietView::LeftAligned(TViewGridIndex grid, int col) const {
  if (col == 0) return true;
  const std::string header = Grids[grid].Get(col, 0);
  return header == "Ratio To" || header == "Ratio Units" || header == "Units";
}

// Among the groups and nutrients, a row with a reference takes its limits in Ratio Min and Ratio
// Max, a row without one in Minimum and Maximum, and the other pair is closed. In the excluded
// grid this rule holds for the mouse only, so StepColumn, which passes false, may stop on those
// cells. The code column is closed everywhere.
bool TDietView::ReadOnlyCell(TViewGridIndex grid, int col, int row, bool byMouse) const {
  const TViewGrid& g = Grids[grid];
  if (col <= 0 || col >= g.ColCount) return true;
  const std::string h = g.Get(col, 0);
  const bool ratio = !rtl::Trim(g.Get(g.ColOf("Ratio To"), row)).empty();
  const bool bound = h == "Minimum" || h == "Maximum", ratioBound = h == "Ratio Min" || h == "Ratio Max";
  switch (grid) {
    case vgIncluded:
      return h == "Low Cost" || h == "Low Amount" || h == "Marginal" || h == "High Amount" || h == "High Cost";
    case vgExcluded:
      if (h == "Oppor.") return true;
      return byMouse && (h == "Ratio Amount" || h == "Ratio Units" || (bound && ratio) || (ratioBound && !ratio));
    case vgGroups:
      return h == AmountTitle || h == "Ratio Amount" || h == "Ratio Units" || (bound && ratio) ||
             (ratioBound && !ratio);
    default: return !(h == "Ratio To" || (ratio ? ratioBound : bound));
  }
}

// Moves by direction, 1 or -1, past closed cells and around the ends without stopping on column 0:
// from column 8 of 9 a step right goes to 1. The count of steps ends the loop when the row has no
// open cell.
int TDietView::StepColumn(TViewGridIndex grid, int row, int col, int direction) {
  const int cols = Grids[grid].ColCount;
  if (cols < 2) return -1;
  int c = col;
  for (int steps = 0; steps <= cols; ++steps) {
    c += direction;
    if (c < 1) c = cols - 1;
    if (c >= cols) c = 1;
    if (!ReadOnlyCell(grid, c, row, false)) {
      LastEditableCol[grid] = c;
      return c;
    }
  }
  if (grid == vgNutrients) dialogs::ShowMessage("Error: No available fields.");
  return -1;
}

// Sends a click on a closed cell to the column last edited. A nutrient row is then switched to the
// pair of limits it uses: Minimum becomes Ratio Min if the row has a reference, and the reverse if
// not.
int TDietView::ClickColumn(TViewGridIndex grid, int row, int col) {
  const TViewGrid& g = Grids[grid];
  const std::string h = g.Get(col, 0);
  int c = col;
  if (grid == vgNutrients) {
    if (h == "Amount" || h == "Units" || h == "Ratio Amount" || h == "Ratio Units" || h == "Cost / Unit" ||
        h == "Marginal")
      c = LastEditableCol[grid];
    const std::string at = g.Get(c, 0);
    const bool ratio = !rtl::Trim(g.Get(g.ColOf("Ratio To"), row)).empty();
    if (ratio && at == "Minimum")
      c = g.ColOf("Ratio Min");
    else if (ratio && at == "Maximum")
      c = g.ColOf("Ratio Max");
    else if (!ratio && at == "Ratio Min")
      c = g.ColOf("Minimum");
    else if (!ratio && at == "Ratio Max")
      c = g.ColOf("Maximum");
  } else if (col > 0 && ReadOnlyCell(grid, col, row, true)) {
    c = LastEditableCol[grid];
  }
  if (c < 0) c = col;
  LastEditableCol[grid] = c;
  return c;
}

// The header row moves with the rest, which keeps the lookups by header valid. The target counts
// after the removal: moving 1 to 3 turns A B C D into A C D B. The code column cannot be moved or
// displaced.
void TDietView::MoveColumn(TViewGridIndex grid, int from, int to) {
  TViewGrid& g = Grids[grid];
  if (from < 1 || to < 1 || from >= g.ColCount || to >= g.ColCount || from == to) return;
  for (auto& row : g.Cells) {
    std::string moved = std::move(row[size_t(from)]);
    row.erase(row.begin() + from);
    row.insert(row.begin() + to, std::move(moved));
  }
  SaveColumnOrders();
}

void TDietView::SetPlace(TViewGridIndex grid, int place) {
  place = std::clamp(place, 0, 4);
  if (grid == vgNutrients)
    NutrientGridPos = place;
  else if (grid == vgExcluded)
    ExcludedGridPos = place;
}

double TDietView::StockAnalysisLink(const std::string& code) const {
  if (!Result) return 0;
  auto stock = CreateFeedTable("stock");
  return stock->FindKey({Result->ClientCode, code}) ? stock->FieldByName("AnalysisLink").AsFloat() : 0;
}

void TDietView::GroupMembersEdited(const std::string& groupCode) {
  if (!Lists) return;
  for (TGroupRecord& g : Lists->IngredientGroups)
    if (g.GroupCode == groupCode) BuildIngredientGroup(groupCode, g);
  ShowResult(nullptr, nullptr, nullptr);
  if (ViewMode == dvGroupComposition) ViewIngredientGroupComposition();
}

// The list's contents are replaced, so pointers to its records taken earlier must not be used
// afterwards. Price lists other than 'C' load the new cost.
void TDietView::ReloadStockList() {
  if (!Result || !Lists) return;
  Lists->ClientIngredients = LoadClientIngredientList(Result->ClientCode,
                                                      PriceList == 'C' ? "StockCost" : "NewStockCost");
  StockList = &Lists->ClientIngredients;
  ShowResult(nullptr, nullptr, nullptr);
}

void TDietView::ToggleViewUnit() {
  if (ViewMode == dvPercent)
    ViewAsMacroWeight();
  else
    ViewAsPercentage();
}

// Typed text belongs to the basis in force, so it is committed first. SaveDietAsFed and Formulate
// call this in pairs to work on the other basis for a while and then return.
void TDietView::ToggleDryMatter() {
  CommitPendingEdits();
  DryMatterChecked = !DryMatterChecked;
  if (Result) {
    if (DryMatterChecked)
      ConvertToDryMatter(*Result, *StockList);
    else
      ConvertToAsFed(*Result, *StockList);
  }
  for (TViewGrid& g : Grids) g.Editable = true;
  ShowResult(nullptr, nullptr, nullptr);
}

// Changes the letter, the specification and the costs together, so that they agree. It must not
// redraw, because ShowResult itself calls it.
void TDietView::SwitchPriceListTo(char letter) {
  PriceList = letter;
  if (Spec) Spec->PriceList = letter;
  if (Result && StockList) SetIngredientCosts(*Result, letter, *StockList, DryMatterChecked);
}

void TDietView::ChoosePriceList(char letter) {
  CommitPendingEdits();
  SwitchPriceListTo(letter);
  ShowResult(nullptr, nullptr, nullptr);
}

void TDietView::SortBy(TSortBy by) {
  CommitPendingEdits();
  SortChecked = by;
  ApplySort();
  ShowResult(nullptr, nullptr, nullptr);
}

void TDietView::ApplySort() {
  if (!Result) return;
  switch (SortChecked) {
    case sbIngredientSort:
      SortIncludedByIngredientSort(*Result);
      SortExcludedByIngredientSort(*Result);
      break;
    case sbIngredientCode:
      SortIncludedByIngredientCode(*Result);
      SortExcludedByIngredientCode(*Result);
      break;
    case sbWeight:
      SortIncludedByAmount(*Result, false);
      SortExcludedByAmount(*Result, false);
      break;
  }
}

void TDietView::AskSignificantFigures() {
  CommitPendingEdits();
  if (feeds::AskSignificantFigures(SigFigures)) ShowResult(nullptr, nullptr, nullptr);
}

// Editing.

void TDietView::CellTyped(TViewGridIndex grid, int col, int row, const std::string& text) {
  // One cell per grid is remembered, so typing in a second one before a commit moves the mark
  // there. Nutrient cells have no commit step: their limits are picked up when GridsToSpec reads
  // the grid.
  Grids[grid].Set(col, row, text);
  if (Result) Result->Flags |= rfManualAdjust;
  Edited[grid] = true;
  EditCol[grid] = col;
  EditRow[grid] = row;
}

TIngredientStockRec* TDietView::StockOf(const std::string& code) {
  return StockList ? FindIngredient(*StockList, code) : nullptr;
}

// The reverse of AmountText: with MacroRatio 1000 and a mix of 2, 500 is 500 / 1000 / 2 = 0.25.
// The result is 0 when there is no weight to divide by.
double TDietView::NewShare(double a) const {
  const double mix = Result->MixWeight;
  switch (ViewMode) {
    case dvMega: return mix > 0 ? a / MegaRatio / mix : 0;
    case dvMacro: return mix > 0 ? a / MacroRatio / mix : 0;
    case dvPercent: return a / 100;
    case dvBatch: return BatchWeight() > 0 ? a / MacroRatio / BatchWeight() : 0;
    default: return 0;
  }
}

// Handles the one noted cell by its column: an amount changes the shares, a price changes the
// cost, and a limit goes to Spec. Amount and price end in a redraw, a limit does not. The flag is
// cleared first, so a commit reached again during the work does nothing.
void TDietView::CommitIncludedEdit() {
  if (!Edited[vgIncluded] || !Result) return;
  Edited[vgIncluded] = false;
  TViewGrid& grid = Grids[vgIncluded];
  const int c = EditCol[vgIncluded], r = EditRow[vgIncluded];
  const std::string code = grid.Get(0, r), text = grid.Get(c, r);
  auto entry = std::find_if(Result->Included.begin(), Result->Included.end(), [&code](const TResultIngredient& i) {
    return !i.IsGroupTotal && i.IngredientCode == code;
  });
  if (c == grid.ColOf(AmountTitle) && entry != Result->Included.end()) {
    // Zero, blank or unreadable text takes the ingredient out of the mix. Its codes and costs are
    // copied before the erase makes entry invalid.
    if (NumberOrZero(text) == 0) {
      TExcludedIngredient out;
      out.IngredientSortCode = entry->IngredientSortCode;
      out.IngredientCode = entry->IngredientCode;
      out.Cost = entry->Cost;
      out.SavedCost = entry->SavedCost;
      Result->Excluded.push_back(out);
      if (DontUseBulkChecked) Result->MixWeight -= Result->MixWeight * entry->Fraction;
      Result->Included.erase(entry);
      for (TExcludedIngredient& e : Result->Excluded) e.OpportunityCost = e.InclusionAmount = 0;
      ShowResult(nullptr, nullptr, nullptr);
      return;
    }
    const double a = NumberOrZero(text);
    if (ViewMode != dvGroupComposition) {
      if (DontUseBulkChecked && (ViewMode == dvMega || ViewMode == dvMacro)) {
        // The mix weight follows the typed weight; the others keep theirs.
        const double ratio = ViewMode == dvMega ? MegaRatio : MacroRatio;
        // With MacroRatio 1000, a mix of 2 and a share of 0.25, typing 1000 is weight 1: the mix
        // becomes 2 - 0.5 + 1 = 2.5, the others are scaled by 2 / 2.5 = 0.8, from 0.75 to 0.6
        // together, and this one gets 0.4. The weights of the others stay the same and the shares
        // still add up to 1.
        const double old = Result->MixWeight;
        double mix = old - old * entry->Fraction;
        const double weight = ratio > 0 ? a / ratio : 0;
        mix += weight;
        Result->MixWeight = mix;
        for (TResultIngredient& j : Result->Included)
          if (&j != &*entry) j.Fraction = mix != 0 ? old / mix * j.Fraction : 0;
        entry->Fraction = mix != 0 ? weight / mix : 0;
      } else if (!BulkCannotAbsorb(*entry, a)) {
        // If the bulk ingredient cannot make up for the change, the share is not set and the
        // redraw puts the old amount back.
        entry->Fraction = NewShare(a);
      }
      if (!DontUseBulkChecked) BalanceBulkIngredient(*Result);
    }
    ShowResult(nullptr, nullptr, nullptr);
    return;
  }
  if (c == grid.ColOf(PriceTitle()) && entry != Result->Included.end()) {
    entry->Cost = CostFactor != 0 ? NumberOrZero(text) / CostFactor : 0;
    // SaveStock reads the price from the cell, so it has to run before the redraw. A price typed
    // on the dry-matter basis is not written to the stock.
    if (!DryMatterChecked) SaveStock(Result->ClientCode, vgIncluded, r);
    ShowResult(nullptr, nullptr, nullptr);
    return;
  }
  if (Spec && (c == grid.ColOf("Minimum") || c == grid.ColOf("Maximum")))
    UpdateBound(2, code, c == grid.ColOf("Minimum"), text);
}

// Tests whether the rise is more than the bulk ingredient has left: from 0.2 to 0.55 needs 0.35,
// too much for a bulk share of 0.3. In the percent and batch views the bulk ingredient's own
// amount is refused too, as it is the remainder. Without a bulk ingredient nothing is refused.
bool TDietView::BulkCannotAbsorb(const TResultIngredient& entry, double a) const {
  const TResultIngredient* bulk = nullptr;
  for (const TResultIngredient& i : Result->Included)
    if (!i.IsGroupTotal && i.IngredientCode == Result->BulkIngredientCode) bulk = &i;
  if ((ViewMode == dvPercent || ViewMode == dvBatch) && bulk == &entry) return true;
  return bulk && NewShare(a) - entry.Fraction > bulk->Fraction;
}

void TDietView::CommitExcludedEdit() {
  if (!Edited[vgExcluded] || !Result) return;
  TViewGrid& grid = Grids[vgExcluded];
  const int c = EditCol[vgExcluded], r = EditRow[vgExcluded];
  const std::string code = grid.Get(0, r), text = grid.Get(c, r);
  auto entry = std::find_if(Result->Excluded.begin(), Result->Excluded.end(),
                            [&code](const TExcludedIngredient& e) { return e.IngredientCode == code; });
  if (c == grid.ColOf(ExcludedAmountTitle)) {
    Edited[vgExcluded] = false;
    const double a = NumberOrZero(text);
    if (a == 0) return;
    if (entry == Result->Excluded.end()) {
      dialogs::ShowMessage("Error: Couldn't find excluded in list");
      return;
    }
    // An empty mix gets a weight of one MegaUnit, since without one NewShare gives 0 in the mega
    // and macro views.
    if (!DontUseBulkChecked && Result->MixWeight == 0) Result->MixWeight = 1 / MegaRatio;
    const double old = Result->MixWeight;
    TResultIngredient in;
    in.IngredientSortCode = entry->IngredientSortCode;
    in.IngredientCode = entry->IngredientCode;
    in.Cost = entry->Cost;
    in.SavedCost = entry->SavedCost;
    // The mix has to grow before NewShare is called, so that the share is taken of the new total:
    // weight 0.5 added to 2 gives 0.5 / 2.5 = 0.2, and the others are scaled by 0.8.
    if (DontUseBulkChecked && (ViewMode == dvMega || ViewMode == dvMacro))
      Result->MixWeight += a / (ViewMode == dvMega ? MegaRatio : MacroRatio);
    in.Fraction = NewShare(a);
    if (DontUseBulkChecked)
      for (TResultIngredient& j : Result->Included)
        j.Fraction = Result->MixWeight != 0 ? old / Result->MixWeight * j.Fraction : 0;
    Result->Included.push_back(in);
    Result->Excluded.erase(entry);
    for (TExcludedIngredient& e : Result->Excluded) e.OpportunityCost = e.InclusionAmount = 0;
    ShowResult(nullptr, nullptr, nullptr);
    return;
  }
  if (c == grid.ColOf(PriceTitle()) && entry != Result->Excluded.end()) {
    const double value = NumberOrZero(text);
    entry->Cost = CostFactor != 0 ? value / CostFactor : 0;
    if (!DryMatterChecked && (PriceList == 'C' || PriceList == 'N')) {
      auto stock = CreateFeedTable("stock");
      if (!stock->FindKey({Result->ClientCode, code})) {
        dialogs::ShowMessage("ERROR: stock not found. fatal error.");
        return;
      }
      stock->Edit();
      stock->FieldByName(PriceList == 'C' ? "StockCost" : "NewStockCost").SetAsFloat(entry->Cost);
      stock->Post();
      if (TIngredientStockRec* rec = StockOf(code)) rec->Price = entry->Cost;
    }
  }
  Edited[vgExcluded] = false;
}

void TDietView::CommitGroupEdit() {
  if (!Edited[vgGroups]) return;
  Edited[vgGroups] = false;
  const TViewGrid& grid = Grids[vgGroups];
  const int c = EditCol[vgGroups], r = EditRow[vgGroups];
  if (Spec && (c == grid.ColOf("Minimum") || c == grid.ColOf("Maximum")))
    UpdateBound(3, grid.Get(0, r), c == grid.ColOf("Minimum"), grid.Get(c, r));
}

// Has to come before a change of view, basis or price list, because typed text is read by the
// settings in force. With nothing typed it does nothing.
void TDietView::CommitPendingEdits() {
  CommitIncludedEdit();
  CommitExcludedEdit();
  CommitGroupEdit();
}

// The reverse of FormatBound for the weight views: with MacroRatio 1000 and a mix of 2, 500 is 500
// / 1000 / 2 * 100 = 25 percent of the mix. In the percent view the figure is taken as it is.
double TDietView::BoundFromView(const std::string& text) const {
  const double v = NumberOrZero(text);
  const double mix = Result ? Result->MixWeight : 0;
  switch (ViewMode) {
    case dvMega: return mix > 0 ? v / MegaRatio / mix * 100 : 0;
    case dvMacro: return mix > 0 ? v / MacroRatio / mix * 100 : 0;
    case dvBatch: return BatchWeight() > 0 ? v / MacroRatio / BatchWeight() * 100 : 0;
    default: return v;
  }
}

// Finds the constraint by code and kind and sets one side. For one that exists, an emptied minimum
// becomes 0 if there is a maximum to keep, and an emptied maximum becomes kNoMaximum if there is a
// minimum; with neither left the constraint is removed.
void TDietView::UpdateBound(int kind, const std::string& code, bool minimum, const std::string& text) {
  const bool empty = rtl::Trim(text).empty();
  const double v = BoundFromView(text);
  auto& cs = Spec->Constraints;
  auto it = std::find_if(cs.begin(), cs.end(),
                         [&](const TDietSpecConstraint& c) { return c.Code == code && c.ConstraintKind == kind; });
  if (it == cs.end()) {
    TDietSpecConstraint c;
    NewDietSpecConstraint(c);
    c.Code = code;
    c.ConstraintKind = kind;
    if (minimum)
      c.Minimum = empty ? 0 : v;
    else
      c.Maximum = empty ? kNoMaximum : v;
    cs.push_back(c);
    return;
  }
  if (minimum) {
    if (!empty)
      it->Minimum = v;
    else if (it->Maximum < 5e34)
      it->Minimum = 0;
    else
      cs.erase(it);
  } else {
    if (!empty)
      it->Maximum = v;
    else if (it->Minimum != 0)
      it->Maximum = kNoMaximum;
    else
      cs.erase(it);
  }
}

// The reverse of FormatNutrientValue: 360 at weight 2, MacroRatio 1000 and unit ratio 1 is 360 *
// 100 / 2 / 1000 = 18 %. In the weight views a weight of 0, or an unknown unit after the slash,
// gives 0.
double TDietView::NutrientValueFromView(const std::string& code, double value, double w) {
  const double r = UnitRatioOf(*Lists, code);
  const TNutrientAnalysisRecord* n = FindNutrient(Lists->NutrientList, code);
  const std::string u = n ? n->UnitCode : std::string();
  const double d = r > 0 ? value / r : 0;
  if (ViewMode == dvPercent || ViewMode == dvGroupComposition) return d;
  if (w == 0) return 0;
  if (u == "%") return value * 100 / r / w / MacroRatio;
  const auto slash = u.find('/');
  double ratio = 1;
  if (slash != std::string::npos) {
    if (!UnitRatioOrTold(u.substr(slash + 1), ratio)) return 0;
    return d / w / ratio;
  }
  UnitRatioOrTold(u, ratio);
  return d / w / ratio;
}

// The constraints come from the cells alone, so a limit without a row in a grid does not survive.
// Code, client, link, version and sort code are carried over from the old Spec, which is read here
// and replaced at the very end. Lists must be set.
void TDietView::GridsToSpec() {
  TDietSpecPtr spec;
  NewDietSpecification(spec);
  if (Spec) {
    spec->DietSpecCode = Spec->DietSpecCode;
    spec->ClientCode = Spec->ClientCode;
    spec->DietSpecLink = Spec->DietSpecLink;
    spec->Version = Spec->Version;
    spec->DietSpecSortCode = Spec->DietSpecSortCode;
  } else if (Result) {
    spec->ClientCode = Result->ClientCode;
  }
  spec->MixWeight = Result ? Result->MixWeight : 1;
  spec->PriceList = PriceList;
  spec->OptimiseMethod = OptimiseMethod;
  spec->OptimiseNutrientCode = OptimiseNutrient;
  const double w = ViewMode == dvBatch ? BatchWeight() : spec->MixWeight;

  const TViewGrid& nut = Grids[vgNutrients];
  for (int r = 1; r < nut.RowCount(); ++r) {
    TDietSpecConstraint c;
    NewDietSpecConstraint(c);
    c.Code = nut.Get(0, r);
    c.RatioCode = rtl::Trim(nut.Get(nut.ColOf("Ratio To"), r));
    c.ConstraintKind = FindGroup(Lists->NutrientGroups, c.Code) ? 1 : 0;
    std::string minText = rtl::Trim(nut.Get(nut.ColOf("Minimum"), r));
    // RatioNutrients blanks the plain limit cells of a row with a reference, so the ratio cells
    // fill in.
    if (minText.empty()) minText = rtl::Trim(nut.Get(nut.ColOf("Ratio Min"), r));
    std::string maxText = rtl::Trim(nut.Get(nut.ColOf("Maximum"), r));
    if (maxText.empty()) maxText = rtl::Trim(nut.Get(nut.ColOf("Ratio Max"), r));
    double f = 1;
    if (!c.RatioCode.empty()) {
      std::string text;
      RatioUnitsFromLists(FindNutrient(Lists->NutrientList, c.Code), FindNutrient(Lists->NutrientList, c.RatioCode),
                          Lists->Parameters, Lists->UnitList, f, text);
    }
    auto value = [&](const std::string& t) {
      // OverlayBounds multiplied ratio limits by f for display; dividing restores the stored
      // ratio. Plain limits go back through the units of the view.
      return c.RatioCode.empty() ? NutrientValueFromView(c.Code, NumberOrZero(t), w) : NumberOrZero(t) / f;
    };
    if (!minText.empty()) c.Minimum = value(minText);
    if (!maxText.empty()) c.Maximum = value(maxText);
    // A row without a real limit yields no constraint, or the rows that merely show an amount
    // would all end up in the specification.
    if (c.Minimum > 0 || c.Maximum < kNoMaximum) spec->Constraints.push_back(c);
  }
  for (TViewGridIndex g : {vgIncluded, vgExcluded, vgGroups}) {
    const TViewGrid& grid = Grids[g];
    for (int r = 1; r < grid.RowCount(); ++r) {
      if (grid.Get(0, r).empty()) continue;
      TDietSpecConstraint c;
      NewDietSpecConstraint(c);
      c.Code = grid.Get(0, r);
      c.ConstraintKind = g == vgGroups ? 3 : 2;
      const std::string minText = grid.Get(grid.ColOf("Minimum"), r), maxText = grid.Get(grid.ColOf("Maximum"), r);
      if (!rtl::Trim(minText).empty()) c.Minimum = BoundFromView(minText);
      if (!rtl::Trim(maxText).empty()) c.Maximum = BoundFromView(maxText);
      const std::string ratio = rtl::Trim(grid.Get(grid.ColOf("Ratio To"), r));
      if (!ratio.empty()) c.RatioCode = ratio;
      const std::string ratioMax = grid.Get(grid.ColOf("Ratio Max"), r),
                        ratioMin = grid.Get(grid.ColOf("Ratio Min"), r);
      // The ratio limits come last and overwrite the plain ones. They are percentages of the
      // reference and need no conversion by the view.
      if (!rtl::Trim(ratioMax).empty()) c.Maximum = NumberOrZero(ratioMax);
      if (!rtl::Trim(ratioMin).empty()) c.Minimum = NumberOrZero(ratioMin);
      const double limit = g == vgGroups ? kNoMaximum : 5e35;
      if (c.Minimum > 0 || c.Maximum < limit) spec->Constraints.push_back(c);
    }
  }
  Spec = std::move(spec);
}

// Returns false if the cost column is missing, the saved prices are in view or the client has no
// stock record. Unreadable text is reported, writes nothing and still gives true. An empty cell is
// stored as 0. The record in StockList gets the same price, so that table and memory agree.
bool TDietView::SaveStock(const std::string& clientCode, TViewGridIndex grid, int row) {
  const TViewGrid& g = Grids[grid];
  const int priceCol = g.ColOf(PriceTitle());
  if (priceCol < 0 || PriceList == 'S') return false;
  const std::string code = g.Get(0, row), text = rtl::Trim(g.Get(priceCol, row));
  double x = 0;
  if (!text.empty() && !rtl::TryStrToFloat(text, x)) {
    dialogs::ShowMessage("Value of " + code + " is not a floating point (" + text);
    return true;
  }
  auto stock = CreateFeedTable("stock");
  if (!stock->FindKey({clientCode, code})) return false;
  const double price = CostFactor != 0 ? x / CostFactor : 0;
  stock->Edit();
  stock->FieldByName(PriceList == 'C' ? "StockCost" : "NewStockCost").SetAsFloat(price);
  stock->Post();
  if (TIngredientStockRec* rec = StockOf(code)) {
    rec->Price = price;
    (PriceList == 'C' ? rec->StockCost : rec->NewStockCost) = price;
  }
  return true;
}

void TDietView::UpdateAllStockPrices() {
  if (DryMatterChecked || !Result) return;
  for (TViewGridIndex g : {vgIncluded, vgExcluded})
    for (int r = 1; r < Grids[g].RowCount(); ++r)
      if (!Grids[g].Get(0, r).empty()) SaveStock(Result->ClientCode, g, r);
}

// Changes the list in memory, not the stock table. A letter other than C or N changes nothing, and
// a price that cannot be read leaves its record as it was.
void TDietView::UpdatePriceListWithPriceInGrid(TIngredientStockList& list, char letter, TViewGridIndex grid) {
  if (DryMatterChecked) return;
  const TViewGrid& g = Grids[grid];
  const int priceCol = g.ColOf(PriceTitle());
  const char l = char(std::toupper(static_cast<unsigned char>(letter)));
  for (int r = 1; r < g.RowCount(); ++r) {
    double p = 0;
    if (!rtl::TryStrToFloat(rtl::Trim(g.Get(priceCol, r)), p)) continue;
    const double price = CostFactor != 0 ? p / CostFactor : 0;
    for (TIngredientStockRec& rec : list) {
      if (rec.IngredientCode != g.Get(0, r)) continue;
      if (l == 'C' && rec.StockCost != price) rec.StockCost = rec.Price = price;
      if (l == 'N' && rec.NewStockCost != price) rec.NewStockCost = rec.Price = price;
    }
  }
}

// The shares change at the next redraw, when BalanceBulkIngredient runs. Choosing a bulk
// ingredient also switches balancing on again, as DontUseBulkChecked would keep it from running.
void TDietView::SetAsBulkIngredient(int row) {
  if (!Result) return;
  const std::string code = Grids[vgIncluded].Get(0, row);
  if (code.empty()) return;
  Result->BulkIngredientCode = code;
  for (size_t n = 0; n < Result->Included.size(); ++n)
    if (Result->Included[n].IngredientCode == code) Result->BulkIndex = int(n);
  DontUseBulkChecked = false;
}

// Percentages and batch amounts have to add up to a fixed total, so balancing cannot be switched
// off in these views.
void TDietView::ToggleDontUseBulk() {
  if (ViewMode == dvPercent || ViewMode == dvBatch) {
    DontUseBulkChecked = false;
    return;
  }
  DontUseBulkChecked = !DontUseBulkChecked;
}

// Commands.

void TDietView::SaveDietAsFed() {
  // SaveDiet gets as-fed figures: a dry-matter diet is converted for the call and back afterwards.
  // The caller must have set ReplaceOnSave, which decides between replacing and a new version.
  const bool dryMatter = DryMatterChecked;
  if (dryMatter) ToggleDryMatter();
  SaveDiet(*Result, ReplaceOnSave, Spec.get());
  if (dryMatter) ToggleDryMatter();
}

bool TDietView::ReplaceDiet() {
  CommitPendingEdits();
  if (!Result) return false;
  if (Result->DietLink < 1 && Result->DietCode.empty()) {
    if (!Spec || Spec->DietSpecCode.empty()) {
      ErrorBox("Error: Cannot REPLACE because this diet is unnamed.");
      return false;
    }
    Result->DietCode = Spec->DietSpecCode.substr(0, 10);
  }
  ReplaceOnSave = true;
  SaveDietAsFed();
  return true;
}

bool TDietView::SaveAsDietVersion() {
  CommitPendingEdits();
  if (!Result || Result->ClientCode.empty()) return false;
  if (Result->DietCode.empty()) {
    if (!Spec) return false;
    if (Spec->DietSpecCode.empty()) {
      ErrorBox("Error: Cannot SAVE AS NEW VERSION as this diet is unnamed.");
      return false;
    }
    Result->DietCode = Spec->DietSpecCode.substr(0, 10);
  }
  ReplaceOnSave = false;
  SaveDietAsFed();
  return true;
}

// The code is upper-cased before the lookup and saved that way. Sort code and name come from the
// result last handed to ShowResult, not from the diet's present fields.
bool TDietView::SaveNewDiet() {
  CommitPendingEdits();
  if (!Result) return false;
  std::string code;
  if (!dialogs::InputQuery("Diet Code", "Enter the diet code", code)) return false;
  code = rtl::UpperCase(code);
  if (CreateFeedTable("diet")->FindKey({Result->ClientCode, code})) {
    ErrorBox("Error: Diet already exists");
    return false;
  }
  ReplaceOnSave = false;
  Result->DietCode = code;
  Result->DietSortCode = SavedSortCode;
  Result->DietName = SavedDietName;
  SaveDietAsFed();
  return true;
}

// The cells are the source: GridsToSpec reads them, the editor takes the specification from memory
// and saves it, and BuildDietSpec gives back what the editor then holds. An exception must not
// leave the busy cursor on, so the normal one is restored before the exception is passed on.
bool TDietView::SaveSpecThroughEditor(bool replace, bool newCode) {
  ShowBusyCursor();
  bool saved = false;
  try {
    GridsToSpec();
    if (newCode) Spec->DietSpecCode.clear();
    TDietSpecEditor editor;
    editor.DSInitFromMemory(*Spec, false, *Lists);
    saved = editor.SaveDietSpec(Spec->DietSpecCode, replace);
    Spec = editor.BuildDietSpec();
  } catch (...) {
    ShowNormalCursor();
    throw;
  }
  ShowNormalCursor();
  return saved;
}

bool TDietView::SaveSpecVersion() {
  CommitPendingEdits();
  return SaveSpecThroughEditor(false, false);
}

bool TDietView::SaveNewSpec() {
  CommitPendingEdits();
  return SaveSpecThroughEditor(false, true);
}

bool TDietView::ReplaceSpec() {
  CommitPendingEdits();
  if (!Spec) return false;
  // The editor's replace removes the old version in the same write transaction as it writes the new.
  if (Spec->DietSpecLink >= 1) return SaveSpecThroughEditor(true, false);
  dialogs::MessageDlg("Spec has not been saved before.", dialogs::mtInformation, dialogs::mbOK);
  return SaveNewSpec();
}

void TDietView::Formulate() {
  CommitPendingEdits();
  if (!Lists) return;
  ShowBusyCursor();
  try {
    if (Result && Spec) Spec->OptimiseMethod = OptimiseMethod;
    // Least cost on dry matter is formulated with dry-matter figures, the other two methods with
    // as-fed ones. If the view is on the other basis it is switched for the run and back at the
    // end. GridsToSpec must come after the switch, as it reads the cells.
    const bool switchBasis = (AsFedMethodChecked && DryMatterChecked) ||
                             (DryMatterMethodChecked && !DryMatterChecked) || (OptimalChecked && DryMatterChecked);
    if (switchBasis) ToggleDryMatter();
    GridsToSpec();
    TDietSpecEditor editor;
    editor.DSInitFromMemory(*Spec, false, *Lists);
    // Prices in the grids count for this run: they go into the stock list first, and the price
    // list is applied after them.
    UpdatePriceListWithPriceInGrid(Lists->ClientIngredients, PriceList, vgIncluded);
    UpdatePriceListWithPriceInGrid(Lists->ClientIngredients, PriceList, vgExcluded);
    ApplyPriceList(Lists->ClientIngredients, PriceList);
    TFormulationResultPtr fresh = editor.Formulate();
    if (fresh) {
      // The batch weight is carried over before the old Result is dropped. If the editor gives no
      // result, the old one stays.
      fresh->BatchWeight = BatchWeight();
      Result.reset();
      ShowResult(fresh.get(), Spec.get(), nullptr);
    }
    if (switchBasis) ToggleDryMatter();
  } catch (...) {
    ShowNormalCursor();
    throw;
  }
  ShowNormalCursor();
  if (Spec) DoShortenNutrientList(Spec->DietSpecSortCode);
}

// Sets the method and its three marks together and clears the nutrient, which a least-cost method
// does not use. AskOptimalNutrient calls it with 'N' for the common part and must set mark and
// nutrient again afterwards.
void TDietView::CostPerTonne(char method) {
  AsFedMethodChecked = method == 'W';
  DryMatterMethodChecked = method == 'D';
  OptimalChecked = false;
  OptimiseNutrient.clear();
  OptimalCaption = "Optimal Nutrient ()";
  OptimiseMethod = method;
}

void TDietView::AskOptimalNutrient() {
  CommitPendingEdits();
  std::string text;
  if (!dialogs::InputQuery("Optimal Nutrient", "Enter the nutrient that you wish to optimize on.", text)) return;
  CostPerTonne('N');
  OptimalChecked = true;
  OptimiseNutrient = text;
  OptimalCaption = "Optimal Nutrient (" + text + ")";
}

void TDietView::AskAmount() {
  CommitPendingEdits();
  if (!Result) return;
  std::string text = FormatSig(Result->MixWeight);
  if (!dialogs::InputQuery("Enter Mix weight", "Enter weight in " + MegaUnit + ".", text)) return;
  Result->MixWeight = NumberOrZero(text) / MegaRatio;
  if (Spec) Spec->MixWeight = Result->MixWeight;
  ShowResult(nullptr, nullptr, nullptr);
}

// cost refers to a field of Result, so Result must not be replaced while the question is open. It
// is set after the text has been read as a number; cancelling or a bad text leaves the old cost.
void TDietView::AskCost(const char* title, const char* prompt, double& cost) {
  CommitPendingEdits();
  if (!Result) return;
  std::string text = rtl::FloatToStr(cost);
  if (!dialogs::InputQuery(title, prompt, text)) return;
  double v = 0;
  if (!rtl::TryStrToFloat(text, v)) {
    ErrorBox("Error: " + text + " is not a valid cost");
    return;
  }
  cost = v;
  UpdateMenuCaptions();
}

void TDietView::AskMixingCost() {
  if (Result) AskCost("Mixing Cost", "Enter the cost to mix this diet", Result->MixingCost);
}

void TDietView::AskFreightCost() {
  if (Result) AskCost("Freight Cost", "Enter the cost to deliver this diet", Result->FreightCost);
}

// Serves the diet record and the client record alike; a missing record ends it without a message.
// The costs are read before the question so that it can name them.
void TDietView::ResetMixingAndFreight(const char* table, const std::vector<db::Variant>& key, const char* label,
                                      const char* freightField, const char* mixingField) {
  CommitPendingEdits();
  if (!Result) return;
  auto t = CreateFeedTable(table);
  if (!t->FindKey(key)) return;
  const double mixing = t->FieldByName(mixingField).AsFloat(), freight = t->FieldByName(freightField).AsFloat();
  if (!Confirmed(std::string("Do you wish to update Mixing and Freight costs with those on ") + label + " Record (" +
                 rtl::FloatToStr(mixing) + " and " + rtl::FloatToStr(freight) + ")"))
    return;
  Result->MixingCost = mixing;
  Result->FreightCost = freight;
  UpdateMenuCaptions();
}

void TDietView::ResetMixingAndFreightFromDiet() {
  if (Result)
    ResetMixingAndFreight("diet", {Result->ClientCode, Result->DietCode}, "Saved Diet", "FreightCost", "MixingCost");
}

void TDietView::ResetMixingAndFreightFromClient() {
  if (Result)
    ResetMixingAndFreight("client", {Result->ClientCode}, "Client", "StandardFreightCost", "StandardMixingCost");
}

void TDietView::MixThisDiet() {
  CommitPendingEdits();
  if (!Result) return;
  if (ViewMode == dvGroupComposition) {
    dialogs::MessageDlg("ERROR: Cannot mix in Ingredient Group View", dialogs::mtWarning, dialogs::mbCancel);
    return;
  }
  if (Confirmed("Are you sure you wish to reduce the feed inventory by one batch of this diet"))
    SubtractFromInventory(*Result);
}

void TDietView::AddIngredients(const std::vector<std::string>& codes) {
  CommitPendingEdits();
  if (!Result || !StockList) return;
  AddIngredientsToResult(codes, {}, {}, PriceList == 'C' ? psStockCost : psNewStockCost, *Result, *StockList);
  ShowResult(nullptr, nullptr, nullptr);
}

bool TDietView::CreateIngredientFromDiet() {
  CommitPendingEdits();
  if (!Result) return false;
  std::string source = rtl::Trim(Result->DietSpecCode);
  if (source.empty()) source = Result->DietCode;
  std::string code = source, sortCode, name = "Ingredient Name", dmCode;
  if (!dialogs::InputQuery("New Ingredient Code", "Enter the code of the new Ingredient", code)) return false;
  if (!dialogs::InputQuery("Sort Code", "Enter the sort code for new Ingredient", sortCode)) return false;
  if (!dialogs::InputQuery("New Ingredient Name", "Enter the name of the new Ingredient", name)) return false;
  // Proposes a dry matter code by looking for typical parts of the name; the last match wins, and
  // the user can correct it.
  for (const TResultNutrient& n : Result->Nutrients)
    if (n.NutrientCode.find("DM") != std::string::npos || n.NutrientCode.find("DRY") != std::string::npos ||
        n.NutrientCode.find("MATTER") != std::string::npos)
      dmCode = n.NutrientCode;
  if (!dialogs::InputQuery("Dry Matter Nutrient", "Enter the Dry Matter Nutrient Code", dmCode)) return false;
  // 100 stands when the entered code is not among the diet's nutrients.
  double dryMatter = 100;
  for (const TResultNutrient& n : Result->Nutrients)
    if (n.NutrientCode == dmCode) dryMatter = n.Amount;
  double link = 0;
  if (!NewIngredient(code, sortCode, name, "Ingredient created from " + source, dryMatter, link)) return false;
  {
    // NewIngredient has set link, which ties the nutrient rows to the new analysis. The block ends
    // the batch before the message box waits for the user.
    db::BatchScope batch(kFeedAlias);
    auto analdata = CreateFeedTable("analdata");
    for (const TResultNutrient& n : Result->Nutrients) analdata->AppendRecord({link, n.NutrientCode, n.Amount});
  }
  dialogs::MessageDlg("It is recommended that you re-start Rationix before formulating with the new ingredient",
                      dialogs::mtInformation, dialogs::mbOK);
  return true;
}

bool TDietView::SaveAsTextFile() {
  CommitPendingEdits();
  if (!Result) return false;
  const auto file = dialogs::SaveFile({"Save as Text File", "Text Files|*.txt|All Files|*.*", "", "", "txt"});
  if (!file) return false;
  WriteResultText(*file, *Result);
  return true;
}

bool TDietView::SaveAsCSVFile() {
  CommitPendingEdits();
  if (!Result) return false;
  const auto file = dialogs::SaveFile({"Save as CSV File", "CSV Files|*.csv|All Files|*.*", "", "", "csv"});
  if (!file) return false;
  WriteResultCSV(*file, *Result);
  return true;
}

// Takes the rounded diet over without a copy. Redrawing with null arguments leaves its order and
// the remembered sort code and name untouched.
void TDietView::TakeRoundedResult(TFormulationResultPtr rounded) {
  if (!rounded) return;
  Result = std::move(rounded);
  ShowResult(nullptr, nullptr, nullptr);
}

// Saving a version and replacing exclude each other: switching one on switches the other off, and
// switching it off leaves both off. The specification and the diet have a pair each.
void TDietView::ToggleOnExit(bool spec, bool replace) {
  bool& mine = spec ? (replace ? ReplaceSpecOnExit : SaveSpecOnExit) : (replace ? ReplaceDietOnExit : SaveDietOnExit);
  bool& other = spec ? (replace ? SaveSpecOnExit : ReplaceSpecOnExit) : (replace ? SaveDietOnExit : ReplaceDietOnExit);
  mine = !mine;
  if (mine) other = false;
}

// Typed text is committed before prices and versions are written, so that they include it. The
// specification is saved before the diet because SaveDiet is given Spec, which by then has been
// rebuilt by the editor that saved it.
void TDietView::Close() {
  SaveViewSettings();
  CommitPendingEdits();
  UpdateAllStockPrices();
  if (SaveSpecOnExit) SaveSpecVersion();
  if (ReplaceSpecOnExit) ReplaceSpec();
  if (SaveDietOnExit) SaveAsDietVersion();
  if (ReplaceDietOnExit) ReplaceDiet();
}

}  // namespace feeds
