#pragma once
// "Edit Diet Specification": the specification editor's four grids of bounds in a notebook, its menu
// and the Close and Cancel buttons, over the editor's state and commands (TDietSpecEditor). Formulate
// (F7) shows the diet viewer on the grids' formulation.

#include <array>
#include <string>

#include <QDialog>

#include "frontend/feeds/engine/specedit.h"

class QAction;
class QMenuBar;
class QPushButton;
class QTabWidget;

namespace ui {
class TStringGrid;
}

namespace feeds {

class TEditDietSpec : public QDialog {
public:
  explicit TEditDietSpec(QWidget* parent = nullptr);
  ~TEditDietSpec() override;

  bool InitUnit(const std::string& clientCode, bool freeOnClose, TMemoryLists& lists, double link);
  void DSInitFromMemory(const TDietSpecification& spec, bool freeOnClose, TMemoryLists& lists);
  TDietSpecEditor& Editor() { return editor_; }
  // The grids shown again from the editor's state, with the menu and caption.
  void Refresh();

  QTabWidget* TabbedNotebook1;
  std::array<ui::TStringGrid*, kSpecGridCount> Grids{};  // dsnut, dsnutgrp, dsing, dsinggrp
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QMenuBar* MainMenu1;
  QAction *New1, *mnuReplaceCurrentDietSpec, *SaveNewVersion, *SaveasnewdietSpec1, *Deletethisversion1, *PrinterSetup1,
      *PrintDietSpecification1, *PrintDietSpec1, *ExporttoCSV1, *Cancel1, *Amount1, *CurrentCost1, *NewCost1,
      *Leastcostpertonneasfed1, *CostpertonneDryMatter1, *OptimalNutrient1, *WillThisFormulate1, *Formulate2,
      *nextpage1;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void Formulate();
  void ExportToCSV();
  void CellEdited(int grid, int row, int col);
  TDietSpecEditor editor_;
  bool loading_ = false;
};

}  // namespace feeds
