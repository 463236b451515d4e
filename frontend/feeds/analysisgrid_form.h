#pragma once
// "Ingredient Analysis (All)": the nutrient amounts of many ingredients in one string grid, or a
// formulated diet's contributions with their TOTAL, over the grid's state (TAnalysisGrid).

#include "frontend/feeds/engine/analysisgrid.h"
#include "frontend/feeds/modal.h"

class QAction;
class QMenuBar;

namespace ui {
class TStringGrid;
}

namespace feeds {

class TfrmAnalysisGrid : public TClosingDialog {
public:
  explicit TfrmAnalysisGrid(QWidget* parent = nullptr);

  void ShowAnalysisGrid(const std::string& clientCode, const TFormulationResult* result, bool allIngredients,
                        bool dryMatter, TMemoryLists& lists);
  TAnalysisGrid& Grid() { return grid_; }
  void Refresh();

  ui::TStringGrid* StringGrid1;
  QMenuBar* MainMenu1;
  QAction *PrinterSetup1, *PrintExport1, *Exit1, *Locked1, *Reverse1, *SignificantFigures1, *SaveChangesAlways1,
      *SaveChangesonExit1;

protected:
  void Closing() override;

private:
  // Every menu command first takes the cell being left.
  void Command(QAction* item, std::function<void()> fn);
  TAnalysisGrid grid_;
  bool loading_ = false;
};

}  // namespace feeds
