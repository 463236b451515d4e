#pragma once
// The diet viewer form: the status panel, the notebook of the four grids (included, excluded,
// ingredient groups, nutrient content) and the menus, over the viewer's state and commands
// (TDietView). Typed cells are handed to the state and committed when the cursor leaves them.

#include <array>
#include <map>
#include <string>

#include <QDialog>

#include "frontend/feeds/engine/dietview.h"

class QAction;
class QLabel;
class QMenuBar;
class QTabWidget;
class QFrame;

namespace ui {
class TStringGrid;
}

namespace feeds {

class TDietViewer : public QDialog {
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
  QTabWidget* TabbedNotebook1;
  std::array<ui::TStringGrid*, kViewGridCount> Grids{};

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  QAction* Add(QMenu* menu, const char* name, const char* caption, const char* key = nullptr);
  void Command(const char* name, std::function<void()> fn);
  void CellEdited(int grid, int row, int col);
  void CellLeft(int grid);
  void PlaceWindow();
  TDietView view_;
  QMenuBar* menu_;
  std::map<std::string, QAction*> items_;
  bool loading_ = false;
  bool placed_ = false;
  bool closed_ = false;
};

}  // namespace feeds
