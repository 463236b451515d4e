#include "setup/core/clearing.h"

#include <set>

#include "database/schema.h"
#include "foundation/tools/tools.h"
#include "platform/db/inuse.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"
#include "setup/core/datafolders.h"
#include "setup/core/dbtools.h"
#include "setup/core/setuptools.h"

namespace setup {

namespace {

constexpr const char* kReports = "pxwreports";
constexpr const char* kData = "pxwdata";

bool ReportNameOrWarn(const std::string& name) {
  if (IsReportTableName(name)) return true;
  dialogs::ShowMessage(ReportTableNameRefused(name));
  return false;
}

void Point(db::Table& t, const std::string& alias, const std::string& tableName) {
  if (t.Active()) t.Close();
  t.DatabaseName = alias;
  t.TableName = tableName;
}

// Empties under exclusive use held for the whole operation, so nobody opens the table meanwhile.
void EmptyExclusively(const std::string& alias, const std::string& tableName) {
  db::ExclusiveUse use(alias, tableName);
  if (!use.Held()) db::DatabaseError("The table " + tableName + " is in use.", db::errTableBusy);
  db::EmptyTable(alias, tableName);
}

void DeleteExclusively(const std::string& alias, const std::string& tableName) {
  db::ExclusiveUse use(alias, tableName);
  if (!use.Held()) db::DatabaseError("The table " + tableName + " is in use.", db::errTableBusy);
  db::DeleteTable(alias, tableName);
}

}  // namespace

const std::vector<std::string>& TarvixTables() {
  static const std::vector<std::string> tables{"tvruns.db",           "rgrower.db",    "rbuyers.db",   "rsales.db",
                                               "RSALESTOBUYER.db",    "tvrunses.db",   "rgroweres.db", "rbuyerses.db",
                                               "marketstrategyes.db", "stabilityes.db"};
  return tables;
}

bool EmptyTableOrWarn(db::Table& table) {
  try {
    if (table.Active()) table.Close();
    EmptyExclusively(table.DatabaseName, table.TableName);
    return true;
  } catch (const std::exception&) {
    dialogs::ShowMessage("Unable to delete all records in " + table.TableName);
    return false;
  }
}

bool TryExclusiveOpen(db::Table& table) {
  if (!db::TableExists(table.DatabaseName, table.TableName))
    dialogs::ShowMessage("table does not exist alias" + table.DatabaseName + " table name=" + table.TableName);
  try {
    if (table.Active()) table.Close();
    return db::TableExists(table.DatabaseName, table.TableName) &&
           db::CanUseExclusively(table.DatabaseName, table.TableName);
  } catch (const std::exception&) {
    return false;
  }
}

bool TryExclusiveOpenOrWarn(db::Table& table) {
  if (TryExclusiveOpen(table)) return true;
  dialogs::ShowMessage(ExclusiveWarning(table.DatabaseName, table.TableName));
  return false;
}

bool EmptyAllPorvexReportTables(db::Table& outputTable, const std::function<void(const std::string&)>& memo) {
  auto table = CreateTableObject(kReports, " ");
  if (!outputTable.Active()) outputTable.Open();
  for (outputTable.First(); !outputTable.Eof(); outputTable.Next()) {
    const std::string name = outputTable.FieldByName("OutputTableName").AsString() + ".db";
    memo("Deleting records in " + name);
    Point(*table, kReports, name);
    if (!db::TableExists(kReports, name)) continue;
    if (!ReportNameOrWarn(name) || !CheckExclusiveOrWarn(*table) || !EmptyTableOrWarn(*table)) return false;
  }
  for (const char* name : {"tarvixtrf.db", "simulations.db"}) {
    Point(*table, kData, name);
    memo("Deleting records in " + std::string(name));
    if (db::TableExists(kData, name) && CheckExclusiveOrWarn(*table)) EmptyTableOrWarn(*table);
  }
  return true;
}

TReportTableUtility::TReportTableUtility() : outputTbl("pxwreportsetup", "outputtable.DB") {
  Table1.Name = "Table1";
  outputTbl.Name = "outputTbl";
}

bool TReportTableUtility::EmptyNamedTable(const std::string& alias, const std::string& tableName) {
  Point(Table1, alias, tableName);
  if (!TryExclusiveOpenOrWarn(Table1)) return false;
  return EmptyTableOrWarn(Table1);
}

bool TReportTableUtility::DeleteReportTableFile(const std::string& tableName) {
  try {
    DeleteExclusively(kReports, tableName);
    return true;
  } catch (const std::exception&) {
    dialogs::ShowMessage("Unable to delete table from disk " + tools::JoinPath(ReportsAliasDirectory(), tableName));
    return false;
  }
}

bool TReportTableUtility::TarvixTableReady(const std::string& alias, const std::string& tableName) {
  Point(Table1, alias, tableName);
  if (!db::TableExists(alias, tableName)) return true;
  return TryExclusiveOpenOrWarn(Table1);
}

bool TReportTableUtility::CheckTarvixTables() {
  bool ready = true;
  for (const auto& t : TarvixTables()) ready = TarvixTableReady(kData, t) && ready;
  return ready;
}

bool TReportTableUtility::EmptyTarvixTables() {
  bool done = true;
  for (const auto& t : TarvixTables())
    if (db::TableExists(kData, t)) done = EmptyNamedTable(kData, t) && done;
  return done;
}

bool TReportTableUtility::excl() {
  if (!outputTbl.Active()) outputTbl.Open();
  bool allReady = true;
  for (outputTbl.First(); !outputTbl.Eof(); outputTbl.Next()) {
    const std::string name = outputTbl.FieldByName("OutputTableName").AsString() + ".db";
    Point(Table1, kReports, name);
    if (db::TableExists(kReports, name) && !TryExclusiveOpenOrWarn(Table1)) allReady = false;
  }
  Point(Table1, kReports, "simulations.db");
  const bool a = TryExclusiveOpenOrWarn(Table1);
  const bool b = CheckTarvixTables();
  const bool ok = a && b && allReady;
  dialogs::ShowMessage(ok ? "ok : able to obtain exclusive access to all output tables"
                          : "Not able to obtain exclusive access to all output tables");
  return ok;
}

bool TReportTableUtility::DeleteAll(bool tarvixToo) {
  if (!outputTbl.Active()) outputTbl.Open();
  bool allDone = true;
  for (outputTbl.First(); !outputTbl.Eof(); outputTbl.Next()) {
    const std::string name = outputTbl.FieldByName("OutputTableName").AsString() + ".db";
    Point(Table1, kReports, name);
    if (!db::TableExists(kReports, name)) continue;
    if (!ReportNameOrWarn(name) || !TryExclusiveOpenOrWarn(Table1)) {
      allDone = false;
    } else if (!rtl::SameText(name, "factor.db")) {
      allDone = DeleteReportTableFile(name) && allDone;
    } else {
      allDone = EmptyNamedTable(kReports, "factor.db") && allDone;
    }
  }
  const bool a = EmptyNamedTable(kReports, "simulations.db");
  const bool result = tarvixToo ? (a && EmptyTarvixTables() && allDone) : (a && allDone);
  dialogs::ShowMessage(result ? "ok : able to delete all tables" : "Not able to obtain delete all output tables");
  const std::string archive = FindSubfolderNoCase(ReportsAliasDirectory(), "Archive");
  if (rtl::DirectoryExists(archive)) DeleteMatchingFiles(archive, "*.raf");
  return result;
}

void DeleteFileAsk(const std::string& path, bool confirm) {
  if (!rtl::FileExists(path)) return;
  if (confirm && dialogs::MessageDlg("Do you really want to delete " + rtl::ExtractFileName(path) + "?",
                                     dialogs::mtInformation, dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return;
  if (!rtl::DeleteFile(path)) dialogs::ShowMessage("unable to delete " + path);
}

void DeleteMatchingFiles(const std::string& folder, const std::string& mask) {
  for (const auto& name : rtl::ListFiles(folder, mask)) DeleteFileAsk(tools::JoinPath(folder, name), true);
}

bool EmptyTableFromCommandLine(const std::string& alias, const std::string& tableName) {
  const std::string key = database::TableKey(tableName);
  bool allowed = (rtl::SameText(alias, kData) || rtl::SameText(alias, kReports)) &&
                 tableName.find_first_of("/\\") == std::string::npos && tableName.find("..") == std::string::npos &&
                 !key.empty();
  if (allowed) {
    std::set<std::string> names{"simulations", "tarvixtrf"};
    for (const auto& t : TarvixTables()) names.insert(database::TableKey(t));
    db::Table defs("pxwreportsetup", "outputtable.db");
    defs.Open();
    for (defs.First(); !defs.Eof(); defs.Next()) {
      std::string name = defs.FieldByName("OutputTableName").AsString();
      if (IsReportTableName(name)) names.insert(database::TableKey(name));
    }
    allowed = names.count(key) > 0;
  }
  if (!allowed) {
    dialogs::ShowMessage("The table " + alias + ":" + tableName +
                         " is not one that setup empties (report, optimiser result, simulations and tarvixtrf "
                         "tables of pxwdata and pxwreports).");
    return false;
  }
  TReportTableUtility utility;
  return utility.EmptyNamedTable(alias, tableName);
}

}  // namespace setup
