#pragma once
// The diet viewer's state, display and commands without its widgets (the form of frontend/feeds
// shows them): one formulation result with the specification it came from, laid out in four grids of
// text (ingredients included, excluded, ingredient groups, nutrient content) with bounds, cost
// ranging and ratios; view modes (percentage, mega, macro and batch weight, a group's composition)
// on an as-fed or dry-matter basis; price lists and sorts; editing in the grids; saving the diet or
// the specification, formulating again, and the other menu commands. Settings live in param.
//
// Every command first commits a pending grid edit, so a redraw never drops what was typed.

#include <array>
#include <string>
#include <vector>

#include "database/feeds/dietspec.h"
#include "database/feeds/memlists.h"
#include "database/feeds/result.h"
#include "platform/db/value.h"

namespace feeds {

enum TDietViewMode { dvMega = 0, dvMacro = 1, dvPercent = 2, dvGroupComposition = 3, dvBatch = 4 };
enum TViewGridIndex { vgIncluded = 0, vgExcluded = 1, vgGroups = 2, vgNutrients = 3 };
inline constexpr int kViewGridCount = 4;

// A grid of texts: row 0 the headers, column 0 the codes. Writes outside the grid are ignored.
struct TViewGrid {
  std::vector<std::vector<std::string>> Cells;
  int ColCount = 0;
  int Row = 1, Col = 1;  // the current cell
  bool Editable = true;
  bool Enabled = true;

  int RowCount() const { return int(Cells.size()); }
  void SetRowCount(int rows);
  // The first column whose header is text; -1 when none.
  int ColOf(const std::string& header) const;
  // The data row whose column 0 is code; -1 when none.
  int RowOf(const std::string& code) const;
  std::string Get(int col, int row) const;
  void Set(int col, int row, const std::string& text);
  void AppendRow();
  void DeleteRow(int row);
};

// Each grid's column letters with their headers, and the order used to complete a stored one.
struct TViewColumn {
  char letter;
  const char* header;  // null: the grid's amount or price title
};
const std::vector<TViewColumn>& ViewColumns(TViewGridIndex grid);
const char* DefaultColumnOrder(TViewGridIndex grid);
// The stored order with every missing letter appended in the default order.
std::string CompleteColumnOrder(const std::string& stored, TViewGridIndex grid);
// A side panel's size after a resize, kept between 10 % and 90 % of the area.
int ClampSidePanel(int size, int area);

class TDietView {
public:
  TDietView();

  // Shows a result (copies of what is given; none given: a redraw of what is held).
  void ShowResult(const TFormulationResult* result, const TDietSpecification* spec, TMemoryLists* lists);
  std::string FormatSig(double value) const;
  std::string FormatBound(double value) const;
  double ViewWeightFactor() const;
  std::string Caption() const;
  std::string StatusLine() const;
  bool StatusFailed() const { return Result && (Result->Flags & rfFailed); }
  std::array<std::string, kViewGridCount> TabHeadings() const;
  std::string PriceTitle() const;

  // Settings.
  void RestoreViewSettings();
  void SaveViewSettings();
  void SaveColumnOrders();
  void SaveWindowPlace(int left, int top, int width, int height);

  // View, basis, price list, sort, figures.
  void ViewAsPercentage();
  void ViewAsMegaWeight();
  void ViewAsMacroWeight();
  void ViewAsBatchWeight();
  void ViewIngredientGroupComposition();
  void ToggleDryMatter();
  void SwitchPriceListTo(char letter);
  void ChoosePriceList(char letter);
  enum TSortBy { sbIngredientSort, sbIngredientCode, sbWeight };
  void SortBy(TSortBy by);
  void AskSignificantFigures();
  void ToggleViewUnit();  // F3

  // The grids' painting: what a cell is painted as (later rules of the list over earlier ones) and
  // whether its text starts at the left.
  enum TCellPaint { cpNone, cpOutOfBound, cpDryMatterPrice, cpBulk, cpExcluded, cpNutrient, cpGroup, cpAtBound };
  TCellPaint CellPaint(TViewGridIndex grid, int col, int row) const;
  bool LeftAligned(TViewGridIndex grid, int col) const;
  // The cursor never rests on a read-only cell; by mouse the excluded and group grids refuse a few
  // more (the ratio cells of a row without a ratio, its bounds with one).
  bool ReadOnlyCell(TViewGridIndex grid, int col, int row, bool byMouse) const;
  // The column one step left (-1) or right (+1) of col that is not read-only, wrapping over column 0;
  // -1 when none (in the nutrient grid with "Error: No available fields.").
  int StepColumn(TViewGridIndex grid, int row, int col, int direction);
  // Where a click on (col, row) puts the cursor; the column becomes the grid's last editable one.
  int ClickColumn(TViewGridIndex grid, int row, int col);
  // A column dragged to another place (column 0 stays where it is); the orders are stored at once, so
  // the next display keeps it there.
  void MoveColumn(TViewGridIndex grid, int from, int to);
  // The excluded or nutrient grid's place: 0 its tab, 1 bottom, 2 right, 3 top, 4 left.
  void SetPlace(TViewGridIndex grid, int place);
  // The client's own analysis of an ingredient (its stock row's link; 0 when it has no stock row).
  double StockAnalysisLink(const std::string& code) const;
  // A group's members read again after the group editor wrote them, and shown (in the group
  // composition view, that group's composition again).
  void GroupMembersEdited(const std::string& groupCode);
  // The client's stock list read again (after an analysis was edited) and shown.
  void ReloadStockList();

  // Editing. A key typed into a cell: its new text; the grid's edit is pending until committed.
  void CellTyped(TViewGridIndex grid, int col, int row, const std::string& text);
  void CommitIncludedEdit();
  void CommitExcludedEdit();
  void CommitGroupEdit();
  void CommitPendingEdits();
  void GridsToSpec();
  bool SaveStock(const std::string& clientCode, TViewGridIndex grid, int row);
  void UpdateAllStockPrices();
  void UpdatePriceListWithPriceInGrid(TIngredientStockList& list, char letter, TViewGridIndex grid);
  void SetAsBulkIngredient(int row);
  void ToggleDontUseBulk();

  // Commands.
  bool ReplaceDiet();
  bool SaveAsDietVersion();
  bool SaveNewDiet();
  bool SaveSpecVersion();
  bool SaveNewSpec();
  bool ReplaceSpec();
  void Formulate();
  void CostPerTonne(char method);
  void AskOptimalNutrient();
  void AskAmount();
  void AskMixingCost();
  void AskFreightCost();
  void ResetMixingAndFreightFromDiet();
  void ResetMixingAndFreightFromClient();
  void MixThisDiet();
  void AddIngredients(const std::vector<std::string>& codes);
  bool CreateIngredientFromDiet();
  // A text or CSV report to a file the user chooses; false when none was chosen.
  bool SaveAsTextFile();
  bool SaveAsCSVFile();
  void TakeRoundedResult(TFormulationResultPtr rounded);
  void ToggleOnExit(bool spec, bool replace);
  // Closing: the settings, the pending edits and prices, then the on-exit saves.
  void Close();

  // State.
  TFormulationResultPtr Result;
  TDietSpecPtr Spec;
  TMemoryLists* Lists = nullptr;
  TIngredientStockList* StockList = nullptr;
  TGroupList NutrientGroupList;
  TDietViewMode ViewMode = dvPercent;
  int SigFigures = 4;
  char PriceList = 'C';
  char OptimiseMethod = 'W';
  std::string OptimiseNutrient;
  std::string MegaUnit, MacroUnit, CurrencySymbol;
  double MegaRatio = 1, MacroRatio = 1, CurrencyRatio = 1;
  double CostFactor = 1;
  std::string AmountTitle = "Amount";
  std::string ExcludedAmountTitle = "[Oppor. Amount]";
  std::string SavedSortCode, SavedDietName;
  bool Displaying = false;
  bool AnalysisComplete = true;
  bool IncompleteWarned = false;
  bool Shown = false;  // the form has been shown
  std::array<bool, kViewGridCount> Edited{};
  std::array<int, kViewGridCount> EditCol{}, EditRow{};
  std::array<int, kViewGridCount> LastEditableCol{};
  bool ReplaceOnSave = false;
  int NutrientGridPos = 0, ExcludedGridPos = 0;
  int NutrientPanelHeight = 200, NutrientPanelWidth = 200, ExcludedPanelHeight = 200, ExcludedPanelWidth = 200;
  std::array<TViewGrid, kViewGridCount> Grids;

  // What the menu shows.
  bool DryMatterChecked = false;
  bool DontUseBulkChecked = false, DontUseBulkEnabled = false;
  TSortBy SortChecked = sbIngredientSort;
  bool AsFedMethodChecked = true, DryMatterMethodChecked = false, OptimalChecked = false;
  std::string OptimalCaption = "&Optimal Nutrient ()";
  std::string AmountCaption = "&Amount";
  std::string MacroCaption = "View as M&acro Weight", MegaCaption = "View as &Mega Weight";
  std::string BatchCaption = "View as &Batch Weight";
  std::string MixingCaption = "Change Mixing &Cost", FreightCaption = "Change Freight Cost";
  bool GroupViewEnabled = true;
  bool SaveSpecOnExit = false, ReplaceSpecOnExit = false, SaveDietOnExit = false, ReplaceDietOnExit = false;
  double BatchWeight() const { return Result ? Result->BatchWeight : 0; }

private:
  void BuildGridHeaders();
  void FillIncluded(double groupAmount, const std::vector<std::string>* members);
  void FillExcluded(double groupAmount, const std::vector<std::string>* members);
  void FillNutrients(double w);
  void FillGroupAmounts();
  void OverlayBounds(double w);
  void RatioNutrients();
  void DoShortenNutrientList(const std::string& sortCode);
  std::string AmountText(double fraction, double groupAmount) const;
  // A nutrient content (or a bound of code) in the view's terms, setting the row's units and cost per
  // unit as the view shows them.
  std::string FormatNutrientValue(const TResultNutrient& entry, double w);
  std::string FormatBoundNutrient(const std::string& code, double value, double w);
  double NutrientValueFromView(const std::string& code, double value, double w);
  std::string RatioAmount(const std::string& amountText, const std::string& code) const;
  // The ratio of a unit code from the units list; 1 and false, with "didn't find" told, when missing.
  bool UnitRatioOrTold(const std::string& unitCode, double& ratio);
  // The share a typed amount gives with the bulk absorbing the change.
  double NewShare(double typed) const;
  bool BulkCannotAbsorb(const TResultIngredient& entry, double typed) const;
  void ResetMixingAndFreight(const char* table, const std::vector<db::Variant>& key, const char* label,
                             const char* freightField, const char* mixingField);
  double SelectedGroupAmount() const;
  std::vector<std::string> SelectedGroupMembers() const;
  void UpdateAmountCaption();
  void ApplySort();
  void AskCost(const char* title, const char* prompt, double& cost);
  void UpdateMenuCaptions();
  void SetViewMode(TDietViewMode mode, bool bulkAllowed);
  void UpdateBound(int kind, const std::string& code, bool minimum, const std::string& text);
  double BoundFromView(const std::string& text) const;
  void SaveDietAsFed();
  bool SaveSpecThroughEditor(bool replace, bool newCode);
  TIngredientStockRec* StockOf(const std::string& code);
};

}  // namespace feeds
