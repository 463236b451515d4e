#pragma once
// The report tables: each request list writes into the table named after its output table in the
// alias given to the set-up (pxwreports). A table holds simnum, rrnday and recnum (primary index
// "simnum;rrnday;recnum"), then one field per request item in item order. Before a run each table is
// made to match its list: created, restructured in part (rows kept) or re-created in full; during the
// run one row is appended whenever the list fires.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/core/arr.h"
#include "platform/db/definitions.h"

namespace db {
class UsesAhead;
}

namespace sidra {

class TAddDelFieldFM;
class TfrmPleaseWait;
class TRequestItem;
class TRequestList;

// Whether a name may become a table or field name: letters, digits and '_' only, at most maxLength
// characters (a table name at most the 20 of OutputTableName). Table names come from the output
// definitions that users edit.
bool IsReportIdentifier(const std::string& name, std::size_t maxLength = 20);

// The report field an item needs: float, integer, alpha of the item's size, logical, bytes of 1,
// alpha 1 or short by its data type; for an unknown type, after a message, a float.
db::FieldDef ReportFieldDef(const TRequestItem& item);

// Whether the table can be had for exclusive use now; false, after a message, when it does not
// exist.
bool checkexclusive(const std::string& alias, const std::string& tableName);

// What an existing table needs to serve a list. action 0: nothing; 1: restructure from the first
// mismatching field (rows kept); 2: re-create in full. matched is the position of the last field
// that matches (2 when only simnum, rrnday and recnum do); extrafields are the table's fields after
// it.
struct TStructureMatch {
  int action = 0;
  int matched = 0;
  std::vector<std::string> extrafields;
};
TStructureMatch fstructurematches(const TRequestList& list, const std::string& alias);

// The in-use marks of the lists' tables that already serve them as they are, taken together ahead of
// their set-up (see db::UsesAhead) and held while the result lives: the set-up of each then finds its
// mark held. A table that needs a change, or that two lists name, is left to its own set-up.
std::unique_ptr<db::UsesAhead> TakeServingTablesAhead(const std::vector<const TRequestList*>& lists,
                                                      const std::string& alias);

// Makes the list's table ready in the alias and leaves it open in the list for writing; a restructure
// in part goes through the field add/drop form, and the please-wait form (may be null) says what is
// done. False, after a message, when it cannot: the run must then not go on.
bool CreateTable(TRequestList& list, TAddDelFieldFM* form, TfrmPleaseWait* wait, const std::string& alias);

// Appends today's row of the list and records its day and basis value (the age of pig type
// pigtypeindex for a "days" basis, else its live weight). A row whose values the table refuses is
// reported and skipped; one the folder cannot store (IsStorageFailure) raises the engine's error.
void outputtotable(TRequestList& list, int16_t runday, char allp6p, int32_t simnum, int32_t pigtypeindex,
                   const Arr<double, 2>& lwt, const Arr<int32_t, 2>& aged);

}  // namespace sidra
