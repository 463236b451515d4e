#pragma once
// Tables as wholes: creation from definitions, the definitions read back, restructure, empty, delete,
// copy to another folder, and the facts other programs read without opening a table for writing.
// A table is named by an alias and its file name ("simulations.db", "SIMULATIONS",
// "simulations" are one table); a table name that is a path names a table of that folder.
// Each operation runs in one transaction; rtl::EDatabaseError with errTableBusy when another program
// holds the folder's write lock past the busy timeout.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/rtl/datetime.h"

namespace db {

// Creates the table with the fields in order and the indexes. An existing table is replaced (its rows
// lost) when replace is set; otherwise it is an error (errTableExists).
void CreateTable(const std::string& alias, const std::string& tableName, const FieldDefs& fields,
                 const IndexDefs& indexes, bool replace);
bool TableExists(const std::string& alias, const std::string& tableName);
FieldDefs ReadFieldDefs(const std::string& alias, const std::string& tableName);  // errNoSuchTable
IndexDefs ReadIndexDefs(const std::string& alias, const std::string& tableName);
std::vector<std::string> TableNames(const std::string& alias);  // table keys, sorted

void DeleteTable(const std::string& alias, const std::string& tableName);
// Removes every row; the auto-increment counter keeps its value, so numbers are never given twice.
void EmptyTable(const std::string& alias, const std::string& tableName);

// Gives the table new definitions, keeping its rows: fields are matched by name (without case); a
// matched field keeps its values, converted when its kind changed (alpha values cut to a smaller
// size, values that do not convert become null); a new field starts null, and a new auto-increment
// field numbers the existing rows in their stored order. Indexes on dropped fields must not be given.
void Restructure(const std::string& alias, const std::string& tableName, const FieldDefs& fields,
                 const IndexDefs& indexes);

// Adds one field at the end of the table, keeping its rows (the field starts null). The name must be an
// identifier (a letter or "_", then letters, digits and "_"), else errFieldStructure; so must not
// already be a field of the table.
void AddField(const std::string& alias, const std::string& tableName, const FieldDef& field);

// Copies each named table with its definitions and rows into the database of another folder,
// replacing a table of the same name there.
void CopyTables(const std::string& fromAlias, const std::vector<std::string>& tableNames, const std::string& toFolder);
// A number that grows with every committed change of the table's rows or structure, by any program
// (0 when none is recorded): cheap enough for a screen to poll, refreshing when it moves.
long long TableChangeStamp(const std::string& alias, const std::string& tableName);
// The time of the table's last change ("file date"); 0 when the engine has none recorded.
rtl::TDateTime TableFileDate(const std::string& alias, const std::string& tableName);
// The last auto-increment number the table has given out (0 when none). Reads the folder's file
// without opening it for writing.
long long LastAutoIncValue(const std::string& alias, const std::string& tableName);
// Whether the folder's write lock can be had now (the exclusive-use check): false when another
// program holds it past the busy timeout.
bool CanGetExclusiveAccess(const std::string& alias, const std::string& tableName);

// Groups every post, delete and SQL change on the alias's database into one transaction, committed
// when the scope ends normally and rolled back when it ends by an exception. Scopes nest. Commit
// early to handle a failing commit (a full disk) as an error: it is then rolled back and raised.
//
// An outermost scope begun WhenWritten takes the folder's write lock only when it must, so that other
// programs write meanwhile: the rows of table appenders (appender.h) are held in memory and written
// by its commit, or as soon as anything else writes, or reads a table with rows held, on the
// database, waiting up to its lockWaitMs for the lock. When its commit cannot write them all (a full
// disk), as many of the scopes that ended directly inside it as fit are stored, in order, and the
// commit raises the failure (PartsStored says how many).
enum class WriteLock { AtBegin, WhenWritten };
class BatchScope {
public:
  // `lockWaitMs`: how long a WhenWritten scope waits for the lock whenever it takes it (the engine's
  // busy timeout by default).
  explicit BatchScope(const std::string& alias, WriteLock lock = WriteLock::AtBegin, int lockWaitMs = 0);
  ~BatchScope() noexcept(false);
  BatchScope(const BatchScope&) = delete;
  BatchScope& operator=(const BatchScope&) = delete;
  void Commit();  // ends the scope early, committing; a failed commit is rolled back and raised
  // Commits an outermost WhenWritten scope with `last` run inside its transaction after the held rows
  // are written, so that they and what `last` writes take the folder's write lock once. When they
  // cannot all be stored (a full disk), or `last` raises, what `last` wrote is undone, the held rows
  // are stored as Commit stores them, and the failure is raised. Any other scope runs `last` after
  // its commit.
  void CommitWith(const std::function<void()>& last);
  void Rollback();  // ends the scope early, undoing its changes
  // After a failed commit of a WhenWritten scope: the inner scopes whose rows it stored.
  size_t PartsStored() const;

private:
  void* conn_;
  bool done_ = false;
  int uncaught_;
};

}  // namespace db
