#pragma once
// The diet specification editor's state and commands without its widgets (the form of
// frontend/feeds shows them): one version of a client's specification as four grids of bounds
// (nutrients, nutrient groups, ingredients, ingredient groups) in the units the user reads, built from
// the working lists, filled from a saved version or a specification in memory, turned back into a
// TDietSpecification, saved as a version and formulated. The diet viewer and the client copies use it
// without a form.
//
// Bounds are shown in the unit of the row (a nutrient's sub-class unit, or the unit of its ratio)
// and stored in standard units: shown = stored x the unit's factor.

#include <array>
#include <string>
#include <vector>

#include "database/feeds/dietspec.h"
#include "database/feeds/memlists.h"
#include "database/feeds/result.h"

namespace feeds {

enum TSpecGrid { sgNutrient = 0, sgNutrientGroup = 1, sgIngredient = 2, sgIngredientGroup = 3 };
inline constexpr int kSpecGridCount = 4;
// Columns of every grid: Minimum, code, Maximum, Units, Ratio To.
inline constexpr int colMinimum = 0, colCode = 1, colMaximum = 2, colUnits = 3, colRatio = 4;
using TSpecGridRow = std::array<std::string, 5>;
// The title row of a grid.
const TSpecGridRow& SpecGridTitles(TSpecGrid grid);
// The notebook pages' names, in grid order.
const std::array<const char*, kSpecGridCount>& SpecGridPageNames();

class TDietSpecEditor {
public:
  // Prepares a new specification (link below 0) or loads the version of link. False when the version
  // could not be loaded whole (its row is missing, or it names a code the grids do not hold, which
  // is told); the rows read before stay filled.
  bool InitUnit(const std::string& clientCode, bool freeOnClose, TMemoryLists& lists, double link);
  // Prepares the grids from a specification in memory; constraints on codes the grids do not hold are
  // passed over.
  void DSInitFromMemory(const TDietSpecification& spec, bool freeOnClose, TMemoryLists& lists);
  // Fills the state and grids from the saved version; false as InitUnit.
  bool GetDietSpec(double link);
  // The specification of the state and grids (rows with a bound only).
  TDietSpecPtr BuildDietSpec() const;
  // Saves the grids as a version of code (asked for when none): a new version, or with replace the
  // shown one rewritten under its link. Every question and check comes first; the old version is then
  // removed and the new one written in one write transaction, so a refusal leaves the old version.
  // False when nothing was saved.
  bool SaveDietSpec(const std::string& code, bool replace);
  // A formulation of the grids; the caller owns the result.
  TFormulationResultPtr Formulate();
  void RemoveNutrientsifNotShortListed();
  std::string Caption() const;
  static std::string FormatValue(double value);

  // Commands of the menu. Each returns whether it did something the form must show.
  void ClearAllConstraints();
  bool ReplaceCurrentDietSpec();
  bool SaveAsNewVersion();
  bool SaveAsNewDietSpec();
  // True when the version was deleted (the form then closes).
  bool DeleteThisVersion();
  void AskAmount();
  void SetPriceList(char letter);
  void SetCostPerTonne(char method);
  void AskOptimalNutrient();
  void WillThisFormulate();
  // The specification and its formulation for the viewer, the price list applied first.
  void FormulateForViewer(TDietSpecPtr& spec, TFormulationResultPtr& result);
  // Asks about saving a modified version; false when the form stays open.
  bool CanClose();
  void CancelEdits() { Modified = false; }

  // The grids' key rules. A key press in a cell holding text: false when refused (an accepted letter
  // is made upper case). A Ratio To cell checked when left: false, with its message, when the code is
  // unknown; a known ratio of the nutrient grid sets the row's unit text when setUnits.
  bool AcceptKey(TSpecGrid grid, int col, const std::string& cellText, char& key);
  bool CheckRatioCell(TSpecGrid grid, int row, bool setUnits);
  bool IsAvailableIngredientRow(int row) const { return row < AvailableCount; }

  // State.
  double DietSpecLink = 0;
  double Version = 0;
  std::string DietSpecCode;
  std::string DietSpecSortCode;
  std::string ClientCode;
  double MixWeight = 0;
  char OptimiseMethod = 'W';
  char PriceList = 'C';
  std::string OptimiseNutrientCode;
  int AvailableCount = 0;
  std::vector<std::string> AvailableIngredients;
  bool FreeOnClose = false;
  TMemoryLists* Lists = nullptr;
  bool Deleted = false;
  std::string NewSpecSortCode;
  std::string DietSpecName;
  bool Modified = false;
  std::array<std::vector<TSpecGridRow>, kSpecGridCount> Grids;

  // What the menu shows.
  bool ReplaceEnabled = true;
  bool NewVersionEnabled = true;
  std::string AmountCaption = "&Amount";
  std::string OptimalCaption = "&Optimal Nutrient ()";
  bool CurrentCostChecked = true, NewCostChecked = false;
  bool AsFedChecked = true, DryMatterChecked = false, OptimalChecked = false;

private:
  void BuildGrids();
  // The display factor and unit text of a nutrient (group) bound, with or without a ratio.
  void NutrientFactor(TSpecGrid grid, const std::string& code, const std::string& ratio, double& factor,
                      std::string& unitText) const;
  int FindRow(TSpecGrid grid, const std::string& code) const;
};

}  // namespace feeds
