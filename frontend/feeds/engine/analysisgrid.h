#pragma once
// The ingredient analysis grid's state and commands without its widgets: the nutrient amounts of
// many ingredients at once, one line per ingredient and one per nutrient (or the reverse), two fixed
// lines on each side. For a formulated diet each included ingredient's contribution and a TOTAL
// line; without a diet the ingredients of a working list, whose analyses can be edited cell by cell.
// Only cells the user typed into are written, so a walk through the grid rounds nothing stored.

#include <string>
#include <vector>

#include "database/feeds/memlists.h"
#include "database/feeds/result.h"

namespace feeds {

class TAnalysisGrid {
public:
  // Fills the grid (also the redraw); false when a value could not be placed (its message shown).
  bool ShowAnalysisGrid(const std::string& clientCode, const TFormulationResult* result, bool allIngredients,
                        bool dryMatter, TMemoryLists& lists);
  bool Refill();

  int RowCount() const { return int(Cells.size()); }
  int ColCount() const { return Cells.empty() ? 0 : int(Cells[0].size()); }
  std::string Get(int col, int row) const;
  bool HasDiet() const { return bool(diet_); }

  // Settings menu.
  void ToggleLocked();
  void Reverse();
  void AskSignificantFigures();
  void SaveChangesAlways();
  void SaveChangesOnExit();

  // Editing: a typed cell's text; leaving a cell records it (saved at once when saving always).
  void CellTyped(int col, int row, const std::string& text);
  void CellLeft(int col, int row);
  void SaveWaitingCells();
  void Close();

  std::string Caption = "Ingredient Analysis (All)";
  std::vector<std::vector<std::string>> Cells;  // [row][col]
  bool Locked = true;
  bool Reversed = false;
  bool SaveAlways = true;
  int SigFigures = 4;

private:
  struct TCellEdit {
    std::string IngredientCode, NutrientCode, SubClassCode;
    double UnitRatio = 1;
    double Value = 0;
  };
  void Set(int col, int row, const std::string& text);
  TIngredientStockList& Source();
  void SaveCell(const TCellEdit& edit);

  std::string client_;
  TFormulationResultPtr diet_;
  bool all_ = false, dryMatter_ = false;
  TMemoryLists* lists_ = nullptr;
  std::vector<std::string> subClasses_;  // per nutrient line
  std::vector<double> unitRatios_;       // per nutrient line
  std::vector<TCellEdit> waiting_;
  std::vector<std::pair<int, int>> typed_;  // (col, row) typed since last left
};

}  // namespace feeds
