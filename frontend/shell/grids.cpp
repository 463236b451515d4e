#include "frontend/shell/grids.h"

#include <QAbstractButton>
#include <QWidget>

#include "frontend/shell/data/utils.h"

namespace shell {

void GridDeleteRow(ui::TStringGrid& grid, int row) {
  if (row < 0 || row >= grid.RowCount()) return;
  for (int r = row; r < grid.RowCount() - 1; ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, grid.Cell(c, r + 1));
  grid.SetRowCount(grid.RowCount() - 1);
}

void GridAppendRow(const QString& text, ui::TStringGrid& grid) {
  if (grid.ColCount() < 1) grid.SetColCount(1);
  grid.SetRowCount(grid.RowCount() + 1);
  grid.SetCell(0, grid.RowCount() - 1, text);
}

void GridAppendGrid(const ui::TStringGrid* source, ui::TStringGrid& target) {
  if (!source) return;
  if (target.ColCount() < source->ColCount()) target.SetColCount(source->ColCount());
  const int first = target.RowCount();
  target.SetRowCount(first + source->RowCount());
  for (int r = 0; r < source->RowCount(); ++r)
    for (int c = 0; c < source->ColCount(); ++c) target.SetCell(c, first + r, source->Cell(c, r));
}

void DeleteCurrentRecord(db::Dataset& dataset, QWidget* button) {
  bool clientScreen = false;
  if (auto* b = qobject_cast<QAbstractButton*>(button))
    clientScreen = b->window()->objectName().toLower() == "clientmanagefm";
  DeleteCurrentRecord(dataset, !clientScreen);
  if (button) button->setFocus();
}

}  // namespace shell
