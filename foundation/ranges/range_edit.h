#pragma once
// What the range-checked edit TqvDBEdit does when a screen applies its range (setrange and
// setrangeusing), without the widget: the edit passes the table behind its data source, its DataField
// and its field object, and shows the hint it gets back.

#include <string>

#include "foundation/ranges/rcdm.h"
#include "platform/db/field.h"

namespace ranges {

struct TRangeHint {
  bool set = false;  // the edit's hint is replaced only when set
  std::string text;
};

// Applies the ranges row of (table upper-cased, dataField) to the field: its minimum and maximum
// (whole numbers for integer fields; a bound of exactly 0 is not assigned, the field keeps its own),
// the hint, and the row's display format as the field's display and edit format. table is empty when
// the edit has no data source; field is null when the field is not open. Creates the module of the
// given build (initunit) when there is none. Messages: "datafield blank", "qvdbedit.setrange
// TqvDBEdit.Field is Nil !" and the two "is not a valid number" ones; a maximum below the row's
// minimum is reported once and then treated as no maximum.
TRangeHint setrangeusing(const std::string& table, const std::string& dataField, db::Field* field,
                         TRangesBuild build = TRangesBuild::Programs);

// The bounds a field gets for (minimum, maximum) when either may be absent: an absent side bounds
// nothing, both absent leave the field unchecked.
void SetFieldBounds(db::Field& field, const db::Variant& minimum, const db::Variant& maximum);

// The largest value a field of the type can hold, for a field without a maximum.
double NoMaximum(db::FieldType type);

}  // namespace ranges
