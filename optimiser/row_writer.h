#pragma once
// The optimiser's writers: their tables' set-up (alias pxwdata, master-detail links), and field
// assignments by the storage code of each field: the value converted to the user's unit of a unit
// class and formatted with its decimals (assigned as text), a whole number as text, two decimals cut,
// an integer, or the raw value.

#include <string>

#include "foundation/ranges/unitconv.h"
#include "foundation/tools/tools.h"
#include "platform/db/table.h"
#include "platform/rtl/numtext.h"

namespace tvlp {

// A data module's table on alias pxwdata.
inline void DataModuleTable(db::Table& t, const char* name, const char* file) {
  t.Name = name;
  t.DatabaseName = "pxwdata";
  t.TableName = file;
}

// A detail of master: its rows are those whose detailFields equal the master row's masterFields, in
// the order of detailFields.
inline void DetailOf(db::Table& detail, db::DataSource& master, const char* masterFields, const char* detailFields) {
  detail.SetMasterSource(&master);
  detail.SetMasterFields(masterFields);
  detail.SetDetailFields(detailFields);
  detail.SetIndexFieldNames(detailFields);
}

class TRowWriter {
public:
  explicit TRowWriter(db::Dataset& table) : t_(table) {}
  void raw(const char* field, double v) { t_.FieldByName(field).SetAsFloat(v); }
  void raw(const char* field, const std::string& v) { t_.FieldByName(field).SetAsString(v); }
  void flag(const char* field, bool v) { t_.FieldByName(field).SetAsBoolean(v); }
  void cls(const char* field, const char* unitClass, double v) {
    t_.FieldByName(field).SetAsString(ranges::FormatInUserUnits(unitClass, v));
  }
  void money(const char* field, double v) { cls(field, "$", v); }
  // Rounded to a whole number (halves to even) as text; "0" below 1.
  void whole(const char* field, double v) { t_.FieldByName(field).SetAsString(tools::FloatToStr0DP(v)); }
  // Cut after two decimals; "0" below 0.01.
  void dp2(const char* field, double v) { t_.FieldByName(field).SetAsString(tools::FloatToStr2DP(v)); }
  // Rounded to the nearest integer (halves to even), as a number.
  void integer(const char* field, double v) { t_.FieldByName(field).SetAsFloat(double(rtl::Round(v))); }

private:
  db::Dataset& t_;
};

}  // namespace tvlp
