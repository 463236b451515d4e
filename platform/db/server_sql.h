#pragma once
// The engine's statements as the database server reads them: $n parameters, the key column for the
// row's key, IS NOT DISTINCT FROM for IS, lower() for a case-insensitive order. What has no faithful
// form there yet is refused, naming the server, never sent changed in meaning. Internal to platform/db.

#include <string>

namespace db::detail {

// The server's form of an engine statement; EDatabaseError (errSql) naming `server` for one that the
// server cannot run as the engine means it.
std::string ServerSql(const std::string& sql, const std::string& server);

// Raises the refusal of something the engine does not yet do on a server.
[[noreturn]] void NotOnServer(const std::string& server, const std::string& what);

}  // namespace db::detail
