#include "setup/core/generate.h"

#include "foundation/ranges/units.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace setup {

bool IsValidFlag(const std::string& valid) {
  return !valid.empty() && (valid[0] == 'T' || valid[0] == 't' || valid[0] == 'Y' || valid[0] == 'y');
}

namespace {

using dialogs::ShowMessage;

std::string Text(const db::Dataset& d, const char* field) { return d.FieldByName(field).AsString(); }
int Int(const db::Dataset& d, const char* field) { return int(d.FieldByName(field).AsInteger()); }

enum class Step { Next, NextTable, Stop };

// The units of a column whose model variable is current in modvars; Stop when its class is missing.
Step Units(TMiniModvarDMFM& dm, const std::string& unitsOfOutput, TColumnUnits& u) {
  const std::string cls = Text(dm.modvartbl, "UnitClassName");
  if (rtl::Trim(cls).empty()) {
    u.userUnits = " ";
    u.amount = 1.0;
    u.decimals = Text(dm.modvartbl, "DataType") == "Real" ? 5 : 0;
    return Step::Next;
  }
  if (!dm.baseunitstbl.Locate("UnitClassName", {db::Variant(cls)})) {
    ShowMessage("generatelist.generatevarlist cant find rec in baseunits unitclassname=:" + cls +
                ": current user variable is " + Text(dm.modvartbl, "Name"));
    return Step::Stop;
  }
  u.userUnits = Text(dm.baseunitstbl, "UserUnits");
  if (cls == "boolean" || cls == "string" || cls == "char") {
    u.decimals = 0;
    u.userUnits = " ";
    u.keepAmount = true;
    return Step::Next;
  }
  if (cls == "integer" || cls == "byte") {
    u.decimals = 0;
    u.keepAmount = true;
    return Step::Next;
  }
  const int decimals = Int(dm.baseunitstbl, "DecimalPlaces");
  u.decimals = decimals;
  u.amount = 1.0;
  if (rtl::SameText(unitsOfOutput, "Standard")) return Step::Next;
  if (rtl::SameText(unitsOfOutput, "User")) {
    if (dm.UnitsTbl.Locate("UnitText", {db::Variant(u.userUnits)})) {
      u.amount = dm.UnitsTbl.FieldByName("AmountInStandardUnit").AsFloat();
      u.decimals = ranges::AutoDecimalPlaces(decimals, u.amount);
    } else {
      ShowMessage("generatevarlist unitstbl rec not found " + u.userUnits + "amtinstd" +
                  dm.UnitsTbl.FieldByName("AmountInStandardUnit").AsString());
    }
    return Step::Next;
  }
  ShowMessage("generatelist.generatevarlist outputtabletblUnitsofOutput invalid at " + unitsOfOutput);
  return Step::Next;
}

void SetText(db::Dataset& d, const char* field, const std::string& v) { d.FieldByName(field).SetAsString(v); }
void SetInt(db::Dataset& d, const char* field, int v) { d.FieldByName(field).SetAsInteger(v); }

// One column: Next when prepared (or left as it was), NextTable when its variable is missing, Stop.
Step PrepareColumn(TMiniModvarDMFM& dm) {
  db::Table& out = dm.OutputTableTbl;
  db::Table& col = dm.ColumnsTblnoL;
  const std::string table = Text(out, "OutputTableName");
  const std::string where = " table is " + table + "_ columnnumber=" + Text(col, "ColumnNum") + "_";
  try {
    col.Edit();
  } catch (const std::exception&) {
    ShowMessage(
        "unable to lock columns record : record probably already locked by another form : please perform "
        "this operation again later" +
        where);
    return Step::Stop;
  }
  const bool standard = Text(out, "StandardorNonStandard") == "Standard";
  auto skip = [&](const std::string& message, Step step) {
    ShowMessage(message);
    col.Cancel();  // a column left in edit would be posted by the next move
    return step;
  };
  if (!standard) {
    if (!dm.modvartbl.Locate("ANum", {col.FieldByName("ANum").Value()}))
      return skip("generatelist.generatevarlist cant find rec in modvar columnsANum=" + Text(col, "ANum"),
                  Step::NextTable);
  } else {
    if (!dm.uservarstbl.Locate("VNum", {col.FieldByName("VNum").Value()}))
      return skip("generatelist.generatevarlist cant find rec in uservars vnum=" + Text(col, "VNum") + where,
                  Step::NextTable);
    if (!dm.modvartbl.Locate("Name", {db::Variant(Text(dm.uservarstbl, "Name"))}))
      return skip("generatelist.generatevarlist cant find rec in modvar name=" + Text(dm.uservarstbl, "Name"),
                  Step::NextTable);
  }
  const bool valid = IsValidFlag(Text(dm.modvartbl, "Valid"));
  if (out.FieldByName("Enabled").AsBoolean() && !valid)
    ShowMessage(
        "generatelist.generatevarlist variable selected for output is marked as invalid in MODVAR.DB --> name=" +
        Text(dm.modvartbl, "Name") + " Please correct selection in " + table + " , ignoring variable");
  TColumnUnits units;
  if (Units(dm, Text(out, "UnitsofOutput"), units) == Step::Stop) {
    col.Cancel();
    return Step::Stop;
  }
  const int memoryIndex = valid ? Int(dm.modvartbl, "MemoryIndex") : -1;
  if (standard) {
    SetText(col, "CName", Text(dm.uservarstbl, "Name"));
    SetInt(col, "CIndex1", Int(dm.uservarstbl, "Index1"));
    SetInt(col, "CIndex2", Int(dm.uservarstbl, "Index2"));
    SetText(col, "CDisplayLabel", Text(dm.uservarstbl, "DisplayLabel"));
    SetText(col, "CSourceUnit", Text(dm.modvartbl, "SourceUnit"));
    SetInt(col, "CMemoryIndex", memoryIndex);
    SetText(col, "CNSName", " ");
    SetText(col, "CNSSourceUnit", " ");
    SetText(col, "CNSDisplayLabel", " ");
    SetInt(col, "CNSMemoryIndex", 0);
    SetText(col, "CStandardArrayorIndivid", Text(dm.uservarstbl, "ArrayorIndividual"));
  } else {
    SetText(col, "CName", " ");
    SetInt(col, "CIndex1", 0);
    SetInt(col, "CIndex2", 0);
    SetText(col, "CDisplayLabel", " ");
    SetText(col, "CSourceUnit", " ");
    SetInt(col, "CMemoryIndex", 0);
    SetText(col, "CNSName", Text(dm.modvartbl, "Name"));
    SetText(col, "CNSSourceUnit", Text(dm.modvartbl, "SourceUnit"));
    SetText(col, "CNSDisplayLabel", Text(dm.modvartbl, "DisplayLabel"));
    SetInt(col, "CNSMemoryIndex", memoryIndex);
  }
  SetText(col, "CDataType", Text(dm.modvartbl, "DataType"));
  SetText(col, "CUserUnits", units.userUnits);
  SetInt(col, "CDecimalPlaces", units.decimals);
  if (!units.keepAmount) col.FieldByName("CAmountInStandardUnits").SetAsFloat(units.amount);
  col.Post();
  return Step::Next;
}

}  // namespace

bool generatevarlist(TMiniModvarDMFM& dm, TPleaseWaitView* wait, const std::function<void()>& dictionary) {
  if (wait) wait->Display("Preparing values in report setup tables for use by the Porvex Model");
  if (!dm.OutputTableTbl.Active()) ShowMessage("not open");
  dm.OpenTables();
  bool stopped = false;
  for (dm.OutputTableTbl.First(); !stopped && !dm.OutputTableTbl.Eof(); dm.OutputTableTbl.Next()) {
    for (dm.ColumnsTblnoL.First(); !dm.ColumnsTblnoL.Eof(); dm.ColumnsTblnoL.Next()) {
      const Step s = PrepareColumn(dm);
      if (s == Step::Stop) stopped = true;
      if (s != Step::Next) break;
    }
  }
  if (wait) wait->HideNotice();
  if (stopped) return false;
  if (dictionary) dictionary();
  return true;
}

}  // namespace setup
