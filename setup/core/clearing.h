#pragma once
// Emptying and deleting old results: every model report table named by outputtable.db (alias
// pxwreports), the optimiser's result tables and the list of runs (pxwdata), and the one-table mode of
// the command line. A table is emptied or deleted only while nobody else has it open (exclusive use,
// held for the operation), and a report table only when its name is not one of the suite's own tables.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace setup {

// The optimiser's result tables in pxwdata, in the order they are checked and emptied.
const std::vector<std::string>& TarvixTables();

// Empties the table under exclusive use; on any failure "Unable to delete all records in " + name, false.
bool EmptyTableOrWarn(db::Table& table);
// The exclusive check: a missing table says "table does not exist alias..." and is not ready.
bool TryExclusiveOpen(db::Table& table);
// TryExclusiveOpen; on failure the warning naming alias:table.
bool TryExclusiveOpenOrWarn(db::Table& table);

// Empty All Porvex Report Tables, after the user confirmed: each definition's table in order (a memo
// line for each), stopping at the first that cannot be had exclusively (or whose name is refused);
// then tarvixtrf and simulations of pxwdata, each skipped alone when it cannot be had. False when
// stopped at a report table.
bool EmptyAllPorvexReportTables(db::Table& outputTable, const std::function<void(const std::string&)>& memo);

// The deletion utility's operations, on its one table object re-pointed before each use.
class TReportTableUtility {
public:
  TReportTableUtility();
  db::Table Table1;
  db::Table outputTbl;

  // Points Table1 at the table; when it can be had exclusively, empties it.
  bool EmptyNamedTable(const std::string& alias, const std::string& tableName);
  // Deletes a report table of pxwreports; on failure "Unable to delete table from disk " + name.
  bool DeleteReportTableFile(const std::string& tableName);
  // A missing optimiser table is skipped: it is ready, and there is nothing to empty.
  bool TarvixTableReady(const std::string& alias, const std::string& tableName);
  bool CheckTarvixTables();
  bool EmptyTarvixTables();
  // "Check for Exclusive Access ...": the report tables, simulations and the optimiser tables.
  bool excl();
  // "Delete All Porvex Output Tables ...": every report table dropped but factor (emptied),
  // simulations emptied, the optimiser tables emptied too when tarvixToo; then each archived report
  // (*.raf in the Archive folder of pxwreports) deleted on the user's Yes.
  bool DeleteAll(bool tarvixToo);
};

// Asks "Do you really want to delete <name>?" (when confirm) and deletes; "unable to delete " + path.
void DeleteFileAsk(const std::string& path, bool confirm);
void DeleteMatchingFiles(const std::string& folder, const std::string& mask);

// The command line's one-table mode: empties alias:table. Only pxwdata and pxwreports, and only the
// tables setup empties (the report tables of outputtable.db, the optimiser's result tables,
// simulations, tarvixtrf) given as a plain name; any other is refused with a message. True when the
// table was emptied.
bool EmptyTableFromCommandLine(const std::string& alias, const std::string& tableName);

}  // namespace setup
