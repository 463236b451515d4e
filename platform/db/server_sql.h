#pragma once
// The engine's statements as the database server reads them: $n parameters, the key column for the
// row's key, IS NOT DISTINCT FROM for IS, lower() for a case-insensitive order. What has no faithful
// form there yet is refused, naming the server, never sent changed in meaning. Internal to platform/db.

#include <map>
#include <string>
#include <vector>

#include "platform/db/definitions.h"

namespace db::detail {

// The server's form of an engine statement; EDatabaseError (errSql) naming `server` for one that the
// server cannot run as the engine means it.
std::string ServerSql(const std::string& sql, const std::string& server);

// Local SQL's column names as the server knows them: an unquoted name that is a column's, in any case,
// quoted in the column's own spelling (`columns`: lower case → spelling), as the disk reads names
// whatever their case. Words of SQL and function names stay as they are.
std::string ServerColumnNames(const std::string& sql, const std::map<std::string, std::string>& columns);

// The statements that make a table on a server (`table` its quoted, maybe qualified, name; `key` its
// name): the engine's key column, the fields in the server's types, the indexes.
std::vector<std::string> ServerTableDdl(const std::string& table, const std::string& key, const FieldDefs& fields,
                                        const IndexDefs& indexes);

// Raises the refusal of something the engine does not yet do on a server.
[[noreturn]] void NotOnServer(const std::string& server, const std::string& what);

}  // namespace db::detail
