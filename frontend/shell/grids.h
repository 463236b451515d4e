#pragma once
// The screens' string-grid editing and the record delete of their lists.

#include <QString>

#include "platform/db/dataset.h"
#include "platform/ui/lists.h"

class QWidget;

namespace shell {

// Row 0 .. RowCount - 1 removed: its cells cleared, the rows below moved up, one row fewer. Any
// other row changes nothing.
void GridDeleteRow(ui::TStringGrid& grid, int row);
// One row more, with text in its first column (a column made when there is none).
void GridAppendRow(const QString& text, ui::TStringGrid& grid);
// Every row of source, all its columns, below target's rows (target widened when narrower).
void GridAppendGrid(const ui::TStringGrid* source, ui::TStringGrid& target);

// DeleteCurrentRecord of a list whose delete button is button: the question is left to the client
// screen (ClientManageFM), which asks its own; the focus goes back to the button.
void DeleteCurrentRecord(db::Dataset& dataset, QWidget* button);

}  // namespace shell
