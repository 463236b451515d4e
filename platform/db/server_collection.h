#pragma once
// A collection's tables put on a database server: each alias's tables in a schema of its own, with
// the engine's record of their definitions, so that every program of an office reads the same rows.

#include <string>
#include <vector>

namespace db {

// The schema a server alias's tables live in: the alias name in lower case; aliases that name one
// server and one local folder share the schema of the first of them, as they share one folder's
// tables on a disk. Empty for an alias of another driver; EDatabaseError for an unknown alias.
std::string ServerSchema(const std::string& alias);

// Whether the server (a libpq connection string) holds the schema. EDatabaseError when it cannot be
// reached.
bool ServerSchemaExists(const std::string& server, const std::string& schema);

struct ServerCopy {
  std::string schema;     // made on the server
  std::string fromAlias;  // whose tables go into it
};
// Makes the schemas on the server and copies every table of each source alias into its schema, with
// the rows' keys and the auto-increment counters as they are, all in one transaction: all of it is
// stored, or nothing. A schema already there is refused, naming the server and the schema, unless
// replace is set (it is then dropped and made again in the same transaction).
void CopyToServer(const std::string& server, const std::vector<ServerCopy>& copies, bool replace = false);

// Removes the database files of a folder whose tables were copied to a server, closing this process's
// handles of them first; false, and nothing removed, while something of this process still uses them.
bool RemoveFolderTables(const std::string& folder);

}  // namespace db
