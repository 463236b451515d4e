#pragma once
// The main data module over the demo collection, with helpers that reach the stored rows around the
// module's cursors: a ranges row's standard bounds, a row of the user's data, a unit class shown in
// another unit.

#include <string>

#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {

class RulesTest : public ModuleTest {
protected:
  void GoToDataSet(int64_t dsnum) { ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(dsnum)})); }

  // The stored standard bounds of a ranges row.
  struct Bounds {
    double min, max;
  };
  static Bounds StoredBounds(const std::string& table, const std::string& field) {
    db::Table ranges("pxwreportsetup", "ranges");
    ranges.Open();
    if (!ranges.Locate("RtTableName;RtFieldName", {db::Variant(table), db::Variant(field)})) return {-1, -1};
    return {ranges.FieldByName("StdMinValue").AsFloat(), ranges.FieldByName("StdMaxValue").AsFloat()};
  }
  static void StoreBounds(const std::string& table, const std::string& field, double min, double max) {
    db::Table ranges("pxwreportsetup", "ranges");
    ranges.Open();
    ASSERT_TRUE(ranges.Locate("RtTableName;RtFieldName", {db::Variant(table), db::Variant(field)}));
    ranges.Edit();
    ranges.FieldByName("StdMinValue").SetAsFloat(min);
    ranges.FieldByName("StdMaxValue").SetAsFloat(max);
    ranges.Post();
  }

  // Sets fields of the stored row found by the key, through a cursor of its own.
  static void SetStored(const std::string& table, const std::string& keyFields, const std::vector<db::Variant>& key,
                        const std::vector<std::pair<std::string, db::Variant>>& values) {
    db::Table t("pxwdata", table);
    t.Open();
    ASSERT_TRUE(t.Locate(keyFields, key)) << table;
    Set(t, values);
  }
  static db::Variant Stored(const std::string& table, const std::string& keyFields, const std::vector<db::Variant>& key,
                            const std::string& field) {
    db::Table t("pxwdata", table);
    t.Open();
    if (!t.Locate(keyFields, key)) return db::Null;
    return t.FieldByName(field).Value();
  }

  static std::string StoredText(const std::string& table, const std::string& keyFields,
                                const std::vector<db::Variant>& key, const std::string& field) {
    db::Table t("pxwdata", table);
    t.Open();
    return t.Locate(keyFields, key) ? t.FieldByName(field).AsString() : "<no row>";
  }

  // A unit class shown in another unit of it.
  static void ShowClassIn(const std::string& unitClass, const std::string& unit, double amountInStandard) {
    db::Table classes("pxwreportsetup", "baseunits.db");
    classes.Open();
    ASSERT_TRUE(classes.Locate("UnitClassName", {db::Variant(unitClass)}));
    classes.Edit();
    classes.FieldByName("UserUnits").SetAsString(unit);
    classes.FieldByName("AmountInStandardUnit").SetAsFloat(amountInStandard);
    classes.Post();
  }
};

inline db::Variant I(int64_t v) { return db::Variant(v); }
inline db::Variant S(const std::string& v) { return db::Variant(v); }

}  // namespace shelltest
