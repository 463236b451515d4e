#pragma once
// Fields shown in the user's units and typed back in them: the text handlers that the base
// data-entry forms put on the fields of range-checked edits, and the typing rule the data modules
// use for fields bound by a named range. Values are stored in standard units.

#include <string>

#include "platform/db/field.h"

namespace ranges {

// TqvForm (the data-set screens) honours the program's conversion switch and writes thousands
// separators; TqvFormUTVX (the optimiser screens) ignores the switch and writes none.
enum class TUnitForm { qvForm, qvFormUTVX };

// Typed number text as the screens show it: "$", "," and every byte above 127 removed, so "$1,250"
// reads 1250.
std::string CleanTypedNumber(const std::string& text);

// The field's text: for a numeric field of a table whose ranges row has a unit class, the value in the
// user's units with the class's decimals (empty for an empty value); otherwise the value's own text.
// TqvForm gives no text while conversion is off.
void UnitFieldGetText(TUnitForm form, db::Field& field, std::string& text);

// Typed text: a text field takes it as it stands; a numeric field with a ranges row takes the number,
// checked against its bounds in the user's units, then, when the row's unit differs from the standard
// one, converted and checked against the row's standard bounds. A text that is not a number, or a
// value out of either range, is refused with the field's error and the field keeps its value and its
// bounds. Numeric fields without a row, and other kinds, ignore the text; TqvForm ignores all typing
// while conversion is off.
void UnitFieldSetText(TUnitForm form, db::Field& field, const std::string& text);

// The data modules' rule for a field bound by the range name rangeName of table tableName: without
// the row, or while conversion is off, the number as typed; otherwise checked in the user's units,
// then converted and checked in standard units, as above.
void SetTextInUserUnits(db::Field& field, const std::string& text, const std::string& tableName,
                        const std::string& rangeName);

}  // namespace ranges
