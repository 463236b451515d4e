#pragma once
// "Ingredient Analysis": one analysis's comment, dry matter and nutrient amounts, with the reference
// nutrient, the dry-matter view, the lock, the ratio and the grid, over the editor's state
// (TIngredientAnalysis).

#include "frontend/feeds/engine/analysis.h"
#include "frontend/feeds/modal.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QAction;

namespace ui {
class TStringGrid;
}

namespace feeds {

class TIngredientAnalysisForm : public TClosingDialog {
public:
  explicit TIngredientAnalysisForm(QWidget* parent = nullptr);

  bool ShowAnalysis(const std::string& ingredientCode, const std::string& clientCode,
                    TIngredientStockList* ingredientList, double analysisLink);
  TIngredientAnalysis& Analysis() { return analysis_; }
  // The controls shown again from the state.
  void Refresh();

  QLineEdit* CommentEdit;
  QLineEdit* DryMatterEdit;
  QComboBox* ReferenceNutrientCombo;
  QCheckBox* ViewAsDryMatterCheck;
  QCheckBox* LockedCheck;
  QLineEdit* RatioEdit;
  QPushButton* AdjustBtn;
  QPushButton* CloseBtn;
  ui::TStringGrid* AnalysisGrid;
  QMenuBar* MainMenu1;
  QAction *Print1, *PrinterSetup1, *Exit1, *SignificantFigures1;

protected:
  void showEvent(QShowEvent* event) override;
  void Closing() override;

private:
  void ReferenceLeft();
  void RowLeft(int row);
  TIngredientAnalysis analysis_;
  bool loading_ = false;
  bool captioned_ = false;
};

}  // namespace feeds
