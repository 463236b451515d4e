#include "platform/db/probe.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/db/engine.h"
#include "platform/db/names.h"

namespace db {

namespace {

namespace fs = std::filesystem;

// Counts the folder's tables (named: that one only); -1 when there is no database to read.
int CountTables(const std::string& folder, const std::string* tableKey) {
  std::error_code ec;
  const fs::path file = fs::path(folder) / detail::kDatabaseFile;
  if (!fs::is_regular_file(file, ec)) return -1;
  // With no write-ahead log beside it the file is read as it stands (immutable): SQLite then makes
  // no shared-memory file. A log means another program has the database open, or left the log on
  // close, and its files exist.
  const bool logged = fs::exists(file.string() + "-wal", ec);
  std::string uri = "file:" + file.string() + (logged ? "?mode=ro" : "?mode=ro&immutable=1");
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  int count = -1;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, detail::kBusyTimeoutMs);
    const char* sql = tableKey
                          ? "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND lower(name) = ?1"
                          : "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE '\\_px\\_%' "
                            "ESCAPE '\\' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
      if (tableKey) sqlite3_bind_text(st, 1, tableKey->c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) count = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return count;
}

}  // namespace

bool FolderHoldsTables(const std::string& folder) { return CountTables(folder, nullptr) > 0; }

bool FolderHasTable(const std::string& folder, const std::string& tableName) {
  const std::string key = detail::TableKey(tableName);
  return CountTables(folder, &key) > 0;
}

}  // namespace db
