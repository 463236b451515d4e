#include "setup/core/definitions.h"

#include <set>

#include "platform/db/inuse.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"
#include "setup/core/dbtools.h"

namespace setup {

namespace {

constexpr const char* kData = "pxwdata";
constexpr const char* kUnitCaptions = "base_units_1";

std::string Text(const db::Dataset& d, const char* f) { return d.FieldByName(f).AsString(); }

// Counts the rows of the dataset's view for which same() holds, read without moving it.
int CountRows(db::Dataset& d, const std::function<bool()>& same) {
  int n = 0;
  for (int r = 1; r <= d.RecordCount(); ++r) d.PeekRecord(r, [&] { n += same() ? 1 : 0; });
  return n;
}

}  // namespace

void SyncBaseUnits(db::Table& baseUnits) {
  baseUnits.DisableControls();
  struct Enable {
    db::Table& t;
    ~Enable() { t.EnableControls(); }
  } enable{baseUnits};
  const db::Bookmark at = baseUnits.GetBookmark();
  for (baseUnits.First(); !baseUnits.Eof(); baseUnits.Next()) {
    const std::string field = rtl::Trim(Text(baseUnits, "UnitFieldName"));
    if (field.empty()) continue;
    bool has = false;
    for (const auto& f : db::ReadFieldDefs(kData, kUnitCaptions)) has = has || rtl::SameText(f.name, field);
    if (!has) db::AddField(kData, kUnitCaptions, db::Field(field, db::FieldType::Alpha, 15));
    db::Table captions(kData, kUnitCaptions);
    captions.Open();
    if (captions.IsEmpty())
      captions.Append();
    else
      captions.Edit();
    captions.FieldByName(field).SetAsString(Text(baseUnits, "UserUnits"));
    captions.Post();
  }
  if (at != 0 && baseUnits.BookmarkValid(at)) baseUnits.GotoBookmark(at);
}

void DeleteObsoleteVariables(db::Table& modvars) {
  modvars.First();
  while (!modvars.Eof()) {
    if (Text(modvars, "Valid") == "No" && Text(modvars, "Name") != "0scanstamp") {
      dialogs::ShowMessage("Deleting record for obsolete variable " + Text(modvars, "Name"));
      modvars.Delete();
    } else {
      modvars.Next();
    }
  }
}

std::string FirstFreeDefinitionName() {
  db::Table all("pxwreportsetup", "outputtable.db");
  all.ReadOnly = true;
  all.Open();
  std::set<std::string> names;
  for (all.First(); !all.Eof(); all.Next()) names.insert(rtl::LowerCase(Text(all, "OutputTableName")));
  for (int i = 1;; ++i)
    if (!names.count("new" + std::to_string(i))) return "new" + std::to_string(i);
}

void NewDefinition(db::Table& outputTables, bool standard) {
  outputTables.CheckBrowseMode();
  const std::string name = FirstFreeDefinitionName();
  outputTables.Append();
  outputTables.FieldByName("OutputTableName").SetAsString(name);
  outputTables.FieldByName("TableAlias").SetAsString(name);
  outputTables.FieldByName("ReportType").SetAsString("Standard");
  outputTables.FieldByName("StandardorNonStandard").SetAsString(standard ? "Standard" : "Non-Standard");
  outputTables.FieldByName("Frequency").SetAsInteger(5);
  outputTables.FieldByName("Basis").SetAsString("days");
  outputTables.FieldByName("Enabled").SetAsBoolean(true);
  outputTables.FieldByName("SendInfoToRtField").SetAsBoolean(true);
  outputTables.FieldByName("UnitsofOutput").SetAsString("User");
  outputTables.Post();
  outputTables.Edit();
}

bool ConfirmDeleteDefinition() {
  return dialogs::MessageDlg(
             "Delete output table definition and list of requested variables ?\n"
             "Note that this will also delete the actual model output table of the same name. ",
             dialogs::mtConfirmation, dialogs::mbOKCancel) == dialogs::mrOk;
}

void DeleteDefinition(db::Table& outputTables, db::Table& columns) {
  if (!columns.Active())
    dialogs::ShowMessage(
        "DeleteOutputTableClick columns table is inactive : cant delete until put into some other "
        "mode eg edit");
  if (!outputTables.Active())
    dialogs::ShowMessage(
        "DeleteOutputTableClick outputtable table is inactive : cant delete until put into some "
        "other mode eg edit");
  outputTables.CheckBrowseMode();
  columns.CheckBrowseMode();
  while (!columns.IsEmpty()) {
    columns.First();
    columns.Delete();
  }
  const std::string report = Text(outputTables, "OutputTableName") + ".db";
  db::Table reportTable("pxwreports", report);
  if (IsReportTableName(report) && db::TableExists("pxwreports", report) && CheckExclusiveOrWarn(reportTable)) {
    dialogs::ShowMessage("Deleting " + report);
    db::ExclusiveUse use("pxwreports", report);
    if (use.Held())
      db::DeleteTable("pxwreports", report);
    else
      dialogs::ShowMessage(ExclusiveWarning("pxwreports", report));
  }
  outputTables.Delete();
}

bool CheckDuplicateStandardColumn(db::Table& columns) {
  const db::Variant vnum = columns.FieldByName("VNum").Value();
  if (db::VarIsNull(vnum)) return true;
  const int n = CountRows(columns, [&] { return columns.FieldByName("VNum").Value() == vnum; });
  if (n < 2) return true;
  std::string name;
  db::Table uv("pxwreportsetup", "uservars.db");
  uv.Open();
  if (uv.Locate("VNum", {vnum})) name = Text(uv, "Name");
  dialogs::ShowMessage("Current record has duplicate variable selected " + name +
                       ". A variable can only appear once in a table, please delete second copy");
  return false;
}

bool CheckDuplicateNonStandardColumn(db::Table& columns, const std::string& name) {
  const db::Variant anum = columns.FieldByName("ANum").Value();
  const db::Variant i1 = columns.FieldByName("NSIndex1").Value();
  const db::Variant i2 = columns.FieldByName("NSIndex2").Value();
  const int n = CountRows(columns, [&] {
    return columns.FieldByName("ANum").Value() == anum && columns.FieldByName("NSIndex1").Value() == i1 &&
           columns.FieldByName("NSIndex2").Value() == i2;
  });
  if (n < 2) return true;
  dialogs::ShowMessage("modvardm nonstd : Current record has duplicate variable selected " + name +
                       ". A variable, with a given array index, can only appear once in a table, please delete "
                       "second copy");
  return false;
}

std::string IndexHint(int dim) {
  if (dim < 1) return "No value required as variable is not an array";
  return "Please enter an index value between 1 and " + std::to_string(dim);
}

std::string IndexMessage(int value, int dim) {
  if (dim <= 0) return "";
  if (value > dim) return "Value entered exceeds maximum for index " + std::to_string(dim);
  if (value <= 0) return "Value entered is below minimum for index, 1";
  return "";
}

}  // namespace setup
