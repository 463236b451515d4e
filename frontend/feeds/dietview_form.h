#pragma once
// The diet viewer form: the status panel, the notebook of the four grids (included, excluded,
// ingredient groups, nutrient content) and the menus, over the viewer's state and commands
// (TDietView). Typed cells are handed to the state and committed when the cursor leaves them; the
// excluded and nutrient grids can stand in side panels; a heading dragged along the header row
// moves its column.

#include <array>
#include <map>
#include <string>

#include "frontend/feeds/engine/dietview.h"
#include "frontend/feeds/modal.h"

class QAction;
class QLabel;
class QMenuBar;
class QTabWidget;
class QFrame;
class QBoxLayout;
class QMenu;
class QKeyEvent;

namespace ui {
class TStringGrid;
}

namespace feeds {

class TDietViewer : public TClosingDialog {
public:
  explicit TDietViewer(QWidget* parent = nullptr);

  void ShowResult(const TFormulationResult* result, const TDietSpecification* spec, TMemoryLists* lists);
  TDietView& View() { return view_; }
  // Every control shown again from the state.
  void Refresh();
  // The menu item of that name.
  QAction* Item(const std::string& name) const;

  QFrame* PanelStatus;
  QLabel* statusdietcost;
  QWidget* PanelDV;
  QTabWidget* TabbedNotebook1;
  // The side panels that can hold the excluded and the nutrient grid, and the labels their pages
  // show meanwhile.
  QTabWidget* TabbedNotebookExcluded;
  QTabWidget* TabbedNoteBookNutrient;
  QLabel* Label1;
  QLabel* Label2;
  QMenu* PopupMenu1;
  std::array<ui::TStringGrid*, kViewGridCount> Grids{};

  // The excluded or nutrient grid put in its tab page (0) or its side panel (1 bottom, 2 right,
  // 3 top, 4 left).
  void SetViewPosition(TViewGridIndex grid);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void Closing() override;

private:
  QAction* Add(QMenu* menu, const char* name, const char* caption, const char* key = nullptr);
  void Command(const char* name, std::function<void()> fn);
  void CellEdited(int grid, int row, int col);
  void CellLeft(int grid);
  void PlaceWindow();
  void Paint(int grid);
  void EditGroupOfRow(int row);
  // The arrows and Tab step over read-only columns; F3 switches between percentage and macro weight.
  bool GridKey(TViewGridIndex grid, const QKeyEvent& key);
  void ShowAnalysisOfRow(int row);
  // A right-button drag in a side panel's grid: its panel's size changed by the movement.
  void ResizeSidePanel(TViewGridIndex grid, QPoint movement);
  QTabWidget* PanelOf(TViewGridIndex grid) const;
  int GridOfViewport(QObject* viewport) const;
  std::array<QWidget*, kViewGridCount> pages_{};
  QBoxLayout *top_ = nullptr, *bottom_ = nullptr, *left_ = nullptr, *right_ = nullptr;
  int pressGrid_ = -1;
  QPoint pressAt_;
  int dragGrid_ = -1, dragFrom_ = -1;
  TDietView view_;
  QMenuBar* menu_;
  std::map<std::string, QAction*> items_;
  bool loading_ = false;
  bool placed_ = false;
};

}  // namespace feeds
