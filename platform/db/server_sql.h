#pragma once
// The engine's statements as the database server reads them: $n parameters, the key column for the
// row's key, IS NOT DISTINCT FROM for IS, lower() for a case-insensitive order. What has no faithful
// form there yet is refused, naming the server, never sent changed in meaning. Internal to platform/db.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/db/value.h"

namespace db::detail {

// The server's form of an engine statement; EDatabaseError (errSql) naming `server` for one that the
// server cannot run as the engine means it.
// rowKeys, when given, is set to how many rows' keys (rowid) its select lists name.
std::string ServerSql(const std::string& sql, const std::string& server, int* rowKeys = nullptr);

// The server's key column of every table: the row's key, as the datasets' bookmarks and the
// record-changed checks use it (SQLite's rowid on a disk); never one of the table's fields.
inline constexpr const char* kServerKeyColumn = "_px_key";

// A table's columns: lower case → the spelling it was made with.
using ColumnSpellings = std::map<std::string, std::string>;
// The columns of a table a statement names (its schema, empty for the statement's own, and its name);
// null for none.
using TableColumns = std::function<const ColumnSpellings*(const std::string& schema, const std::string& table)>;

// Local SQL's column names as the server knows them, as the disk reads names whatever their case: an
// unquoted name, or a quoted one after its table's name or alias, that is a column of a table the
// statement's FROM names (the innermost SELECT's first), else of any table (`others`), is quoted in the
// column's own spelling. Words of SQL, tables' names and aliases, and function names stay as they are.
std::string ServerColumnNames(const std::string& sql, const TableColumns& tables, const ColumnSpellings& others);

// The statements that make a table on a server (`table` its quoted, maybe qualified, name; `key` its
// name): the engine's key column, the fields in the server's types, the indexes.
std::vector<std::string> ServerTableDdl(const std::string& table, const std::string& key, const FieldDefs& fields,
                                        const IndexDefs& indexes);

// A schema's definitions' stamp among its tables' change stamps, under a name no table can have: every
// change to the definitions moves it in the change's own transaction, with the tables' stamps at the
// commit (Connection::Touch), so that the version never moves before the definitions do and the row
// is held only while the transaction commits.
inline constexpr const char* kDefinitionsStamp = "_px_definitions";
// The statement that sets it in `schema` (quoted) made anew, for a transaction of the server's own.
std::string DefinitionsChangedSql(const std::string& schema);

// A binary field compared with a value in a condition on a server: a text parameter cannot meet bytes
// there, so the value goes as the hex text of its bytes (ServerBytesHex, null as null), read back by this
// parameter's SQL. Bytes then compare as on the disk: byte by byte as unsigned, then by length.
inline constexpr const char* kServerBytesParam = "decode(?, 'hex')";
Variant ServerBytesHex(const Variant& stored);

// Raises the refusal of something the engine does not yet do on a server.
[[noreturn]] void NotOnServer(const std::string& server, const std::string& what);

}  // namespace db::detail
