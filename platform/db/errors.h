#pragma once
// Error codes of the engine. An engine failure raises rtl::EDatabaseError with one of these codes;
// misuse of a dataset (a field that does not exist, a closed dataset) raises it with code 0,
// so callers can tell an engine error by a code other than 0.

#include <string>

#include "platform/rtl/exceptions.h"

namespace db {

enum ErrorCode : int {
  errRecordDeleted = 8708,   // "Record/Key deleted.": the row was deleted since it was read
  errRecordNotFound = 8710,  // "Could not find record." (a bookmark of a row no longer in view)
  errKeyViolation = 9729,    // "Key violation."
  errMinValue = 9730,
  errMaxValue = 9731,
  errRequired = 9732,         // a required field has no value
  errTableBusy = 10243,       // another program held the folder's write lock past the busy timeout, or the
                              // wait for it was cancelled
  errRecordChanged = 10259,   // "Couldn't perform the edit because another user changed the record."
  errNoSuchTable = 10024,     // "Table does not exist."
  errTableExists = 13060,     // creating a table that exists without asking to replace it
  errUnknownAlias = 10255,    // "Unknown database."
  errFieldStructure = 10036,  // a definition or restructure that cannot be carried out
  errSql = 15878,             // local SQL that cannot be parsed or run
  errIo = 11010,              // the database file cannot be opened or written
};

[[noreturn]] void DatabaseError(const std::string& message, int code = 0);

}  // namespace db
