#pragma once
// What the data-set pages share: the placement of the Close button and the client and data-set edits
// on a page's status panel, and the order key of a copied row.

#include <optional>
#include <string>

#include "platform/db/dataset.h"

class QLabel;
class QWidget;

namespace datasets {

// Moves the button, the client-code edit, the separator label and the data-set edit onto the panel
// (nothing when one is missing). Horizontally: button at panel width - its width - 30, client edit
// at 10, separator right after the client edit, data-set edit right after the separator. Vertically
// by mode: 0 the button's top 5, nothing else; 1 each bottom-aligned 5 up; 2 each centred (truncating
// toward zero); any other mode no vertical change.
void PutStatusPanelControls(QWidget* panel, QWidget* button, QWidget* clientEdit, QLabel* separator,
                            QWidget* dataSetEdit, unsigned char mode);

// The order key of a copy inserted right after the row keyed current: the current key + 1 when it is
// the last row, else midway to the next row's key.
double OrderKeyAfter(double current, std::optional<double> next);
// The order key of a copy of the dataset's current row (rows in the order of keyField); the dataset
// is left on that row.
double OrderKeyOfCopy(db::Dataset& rows, const std::string& keyField);

}  // namespace datasets
