#pragma once
// A small collection for the ranges module: the report-setup tables of the schema catalogue with the
// unit classes kg (kg or lb), °C (°C or °F) and $, a package-layout ranges table on pxwsetup, and a
// data table "pig" on pxwdata with fields of each kind a ranges row can bound.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "tests/support/temp_home.h"

namespace rangestest {

using Bound = std::optional<double>;

inline db::Variant B(Bound b) { return b ? db::Variant(*b) : db::Null; }

class RangesTest : public testsupport::HomeTest {
protected:
  RangesTest() {
    for (const char* alias : {"pxwreportsetup", "pxwsetup", "pxwdata"})
      db::AddSessionAlias(alias, home.folder(alias).string());
    for (const char* t : {"baseunits", "units", "ranges"}) {
      const database::TableDef* def = database::FindTable("pxwreportsetup", t);
      db::CreateTable("pxwreportsetup", def->name, def->fields, def->indexes, true);
    }
    using FT = db::FieldType;
    db::CreateTable(
        "pxwsetup", "ranges.DB",
        {db::Field("RtTableName", FT::Alpha, 30), db::Field("RtFieldName", FT::Alpha, 30),
         db::Field("RtFldNum", FT::AutoInc), db::Field("RtHint", FT::Alpha, 100), db::Field("RtMinValue", FT::Number),
         db::Field("RtMaxValue", FT::Number), db::Field("RtDisplayFormat", FT::Alpha, 20),
         db::Field("RtDisplayLabel", FT::Alpha, 20), db::Field("RtErrorMessage", FT::Alpha, 80)},
        {db::Primary("RtTableName;RtFieldName")}, true);
    db::CreateTable("pxwdata", "pig.db",
                    {db::Field("Count", FT::Short), db::Field("Weight", FT::Number), db::Field("Price", FT::Money),
                     db::Field("Temp", FT::Number), db::Field("Name", FT::Alpha, 10), db::Field("Day", FT::Date)},
                    {}, true);
    AddClass(1, "kg", 1, {{"kg", 1}, {"lb", 2.2046}});
    AddClass(2, "°C", 1, {{"°C", 1}, {"°F", 1}});
    AddClass(3, "$", 2, {{"$", 1}});
    pig.DatabaseName = "pxwdata";
    pig.TableName = "pig.db";
    pig.Open();
    pig.AppendRecord({int64_t(10), 20.0, 3.5, 20.0, "Ann"});
  }
  ~RangesTest() override {
    ranges::doneunit();
    pig.Close();
    for (const char* alias : {"pxwreportsetup", "pxwsetup", "pxwdata"}) db::RemoveSessionAlias(alias);
  }

  struct UnitRow {
    const char* text;
    double amount;
  };
  // Classes are numbered in the order they are added, from 1.
  void AddClass(int number, const char* name, int decimals, std::initializer_list<UnitRow> units) {
    db::Table classes("pxwreportsetup", "baseunits"), unitTbl("pxwreportsetup", "units");
    classes.Open();
    classes.AppendRecord({db::Null, name, "", name, units.begin()->text, units.begin()->amount, int64_t(decimals), ""});
    unitTbl.Open();
    for (const auto& u : units) unitTbl.AppendRecord({int64_t(number), db::Null, u.text, u.amount});
  }
  // The user's unit of a class, as the setup program chooses it: the unit and its amount.
  void ChooseUnit(const char* unitClass, const char* unit, double amount) {
    db::Table classes("pxwreportsetup", "baseunits");
    classes.Open();
    ASSERT_TRUE(classes.Locate("UnitClassName", {unitClass}));
    classes.Edit();
    classes.FieldByName("UserUnits").SetAsString(unit);
    classes.FieldByName("AmountInStandardUnit").SetAsFloat(amount);
    classes.Post();
  }
  void AddRange(const char* table, const char* field, const char* unitClass, Bound min, Bound max,
                const char* hint = "") {
    db::Table r("pxwreportsetup", "ranges");
    r.Open();
    r.Append();
    r.FieldByName("RtTableName").SetAsString(table);
    r.FieldByName("RtFieldName").SetAsString(field);
    r.FieldByName("UnitClassName").SetAsString(unitClass);
    r.FieldByName("StdMinValue").SetValue(B(min));
    r.FieldByName("StdMaxValue").SetValue(B(max));
    r.FieldByName("RtHint").SetAsString(hint);
    r.Post();
  }
  void AddPackageRange(const char* table, const char* field, Bound min, Bound max, const char* format,
                       const char* hint = "") {
    db::Table r("pxwsetup", "ranges.DB");
    r.Open();
    r.AppendRecord({table, field, db::Null, hint, B(min), B(max), format});
  }

  dialogs::ScriptedDialogs dialogs;
  dialogs::DialogServiceScope dialogScope{dialogs};
  db::Table pig;
};

}  // namespace rangestest
