#pragma once
// The storage layer under the datasets: one SQLite file per data folder, shared by every dataset of
// this process that works on that folder. Internal to platform/db.

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/db/value.h"

namespace db::detail {

// The file that holds a folder's tables.
inline constexpr const char* kDatabaseFile = "porvex.sqlite";
// The file of a folder's in-use locks beside its database (inuse.h).
inline constexpr const char* kInUseFile = "porvex.sqlite-inuse";
// How long a writer waits for another program's write lock before giving up.
inline constexpr int kBusyTimeoutMs = 10000;

struct TableMeta {
  std::string name;  // the table key (lower case, no extension)
  FieldDefs fields;
  IndexDefs indexes;
  int autoInc = -1;                                // position of the auto-increment field, -1 when none
  int FieldIndex(const std::string& field) const;  // -1 when absent
};

class Connection;
class Checkpointer;

class HeldRows;
class ServerSession;

// Something that follows the changes made to a table through this process's connection of its folder
// (an open dataset); told after the transaction that made them has ended.
class TableWatcher {
public:
  virtual void TableChanged() = 0;

protected:
  ~TableWatcher() = default;
};

// A prepared statement taken from the connection's cache; reset and given back when it goes.
class Stmt {
public:
  Stmt(Connection& c, const std::string& sql);
  ~Stmt();
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  void Bind(int i, const Variant& v);  // 1-based
  // A value of a field of that kind: a binary field's bytes go as bytes to a server.
  void Bind(int i, const Variant& v, FieldType kind);
  // A value of local SQL's: a text meeting a number there is read as one, as on the disk.
  void BindLoose(int i, const Variant& v);
  bool Step();                    // true while a row is there
  Variant Column(int i) const;    // 0-based, in the stored form
  int64_t Integer(int i) const;   // a whole-number column (a row's key), 0-based
  std::string Text(int i) const;  // a text column, 0-based; empty when null
  int ColumnCount() const;
  // A result column's name, and the table column it shows (empty parts when it is an expression).
  std::string ColumnName(int i) const;
  struct Origin {
    std::string schema, table, column;
  };
  Origin ColumnOrigin(int i) const;
  sqlite3_stmt* raw() const { return stmt_; }

private:
  Connection& conn_;
  sqlite3_stmt* stmt_ = nullptr;
  bool* busy_ = nullptr;  // the cache entry's flag; null when the statement is this object's own
  // On a server: the statement in its form there, run at the first step, its rows kept.
  struct OnServer {
    std::string sql;
    std::vector<Variant> params;
    std::vector<char> forms;  // how each param goes (ServerSession::ParamForm)
    std::vector<std::vector<Variant>> rows;
    std::vector<std::string> columns;
    std::vector<std::pair<uint32_t, int>> origins;
    size_t at = 0;  // the row after the current one
    bool ran = false;
    int rowKeys = 0;  // the key columns it asks for: those a "*" gives besides are not the tables' fields
  };
  std::unique_ptr<OnServer> server_;
  void RunOnServer() const;  // at the first step, or when its columns are first asked for
};

class Connection {
public:
  static Connection& ForFolder(const std::string& folder);
  static Connection& ForAlias(const std::string& alias);
  // The connection of a table named by an alias and a table name that may itself be a path.
  static Connection& ForTable(const std::string& alias, const std::string& tableName);
  // One private in-memory database for the process's memory tables.
  static Connection& Memory();
  ~Connection();

  // Whether the tables are on a database server (the alias's driver is the server's); the server as
  // named for messages. Anything the engine does not yet do there is refused through Refuse.
  bool OnServer() const { return shared_ != nullptr; }
  const std::string& server() const { return server_; }
  // The schema of its tables on a server; "main", the folder's own file, for a folder.
  std::string schema() const { return shared_ ? schema_ : "main"; }
  [[noreturn]] void Refuse(const std::string& what) const;
  // The next number of a table's auto-increment field on a server.
  int64_t NextAutoInc(const std::string& table, const std::string& field);
  // The next n of them, in order.
  std::vector<int64_t> NextAutoIncs(const std::string& table, const std::string& field, size_t n);
  // The last number it gave (0 when none yet).
  int64_t LastAutoInc(const std::string& table, const std::string& field);
  // A table's in-use lock on a server (inuse.h), shared or alone; never waits. Locks of this connection
  // never meet each other: this process's own uses are counted by inuse.cpp.
  bool TryUse(const std::string& tableKey, bool exclusive);
  // The shared marks of tables of server connections, one round trip for those of one server session:
  // whether each was had.
  static std::vector<bool> TryUseShared(const std::vector<std::pair<Connection*, std::string>>& tables);
  void EndUse(const std::string& tableKey, bool exclusive);
  // The whole-number first column of a reading statement's rows on a server (a view's keys), read at once.
  std::vector<int64_t> ServerKeys(const std::string& sql, const std::vector<Variant>& params);
  // A row's record lock on a server (record_locks.h), never waiting; taken once per row and process,
  // as one connection's advisory locks stack.
  bool TryLockRecord(const std::string& tableKey, const std::string& record);
  void UnlockRecord(const std::string& tableKey, const std::string& record);

  // The schema, table and column of a server table's column (its oid and number), "main" for this
  // connection's schema.
  Stmt::Origin ServerOrigin(uint32_t table, int column);
  // The server session for this connection's next statements, its search path this connection's
  // schema: the one its open transaction is on; else the server's session that all of the program's
  // schemas there share, unless another connection's transaction is open on it; else one of its own
  // (made then). Only for a connection on a server.
  ServerSession& Session();
  // The folder's SQLite handle, opened again when it was closed as idle.
  sqlite3* handle();
  const std::string& folder() const { return folder_; }
  // The file of the folder's in-use locks (inuse.h): beside its database, or in the NET DIR folder.
  const std::string& lockFile() const { return lockFile_; }
  // Something that keeps a statement of its own on the handle (a prepared appender): while any does,
  // the handle is not closed as idle.
  void Hold() { ++users_; }
  void Release() { --users_; }
  // How many folder connections keep their handles open (MaxFileHandles, engine_settings.h).
  // Closes the folder's handle when nothing of this process uses it, so that its files can go; false
  // when something does. It opens again when next used.
  static bool CloseFolder(const std::string& folder);
  static int ConnectionsKept();
  static int ConnectionsOpen();

  void Exec(const std::string& sql);
  // The rows the last finished INSERT, UPDATE or DELETE changed, and the key of the last row inserted.
  int64_t Changes();
  int64_t LastInsertKey();
  [[noreturn]] void Fail(int rc, const std::string& context) const;

  // Nested transactions: the outermost is BEGIN IMMEDIATE, inner ones are savepoints. An outermost
  // begun `deferred` takes the write lock only when it must, so that other programs can write
  // meanwhile: until then table appenders hold their rows (Holding), inner transactions are marks in
  // them, and nothing else is written. The lock is taken, waiting up to lockWaitMs, by the
  // outermost commit, which writes the held rows; anything else that uses the handle, but a read of tables
  // without held rows, has them written first (WriteHeld). When the commit cannot store them all
  // (a full disk), the rows of the transactions that ended directly inside the outermost (parts)
  // are stored in ever smaller runs of a commit each, as many as fit, and the failure raised
  // (PartsStored says how many were). Held rows that fail to be written otherwise fail the batch: every begin and commit in it
  // raises the failure, and nothing of it is stored.
  void Begin(bool deferred = false, int lockWaitMs = kBusyTimeoutMs);
  void Commit();
  // The outermost commit of a deferred batch with `last` run in its transaction, after the held rows
  // are written: the rows and what `last` writes take the write lock once. When that commit fails, or
  // `last` raises, what `last` wrote is undone and the held rows are stored as Commit stores them; the
  // failure is then raised. Anywhere else (CommitsWith false) `last` runs after Commit.
  void CommitWith(const std::function<void()>& last);
  bool CommitsWith() const;
  void Rollback();
  int depth() const { return depth_; }
  bool Holding() const { return deferred_ && !failed_; }
  void AddHeld(HeldRows* rows);
  void RemoveHeld(HeldRows* rows);
  void WriteHeld();
  // The parts the last failed commit of a deferred batch stored.
  size_t PartsStored() const { return partsStored_; }
  // The handle for preparing a statement: held rows stay held.
  sqlite3* PrepareHandle();
  // The kept statements not in use, finalized. After undoing a change of the tables SQLite would
  // prepare each again when next run, and one naming a table the undoing removed never runs again,
  // so an undone change of the tables drops them rather than keeping them.
  void FinalizeIdleStatements();

  // Table definitions kept by the engine; null when the table does not exist.
  const TableMeta* Meta(const std::string& tableKey);
  void ForgetMeta() {
    KeepMetaForUndo();
    metaVersion_ = -1;
    sequences_.clear();
    if (depth_ > 0) metaInTransaction_ = true;
    if (shared_) ForgetReadAhead(server_, schema_);
  }
  // Definitions read ahead for a server's schemas, no longer to be taken: its tables changed here.
  // An empty schema: all of the server's.
  static void ForgetReadAhead(const std::string& server, const std::string& schema);
  // Whether nobody else can change the folder's tables now: a transaction of this connection holds
  // its write lock.
  bool HoldsWriteLock() const { return !shared_ && depth_ > 0 && (!deferred_ || locked_); }
  // The engine's own change of one table made with the definitions `made` (none: dropped) under a
  // write lock held since its definitions were read (`locked`): only that table's definitions are
  // taken anew, so that the next table opened does not read every one. Without the lock all are
  // forgotten.
  void TableRedefined(const std::string& tableKey, bool locked, const TableMeta* made);
  std::vector<std::string> TableKeys();
  // Every table's definitions, checked once.
  const std::map<std::string, TableMeta>& AllMeta() {
    Meta("");
    return meta_;
  }
  // Record that a table changed; its "file date" and change stamp are set when the outermost
  // transaction commits, and then its watchers other than the one that made the change are told.
  void Touch(const std::string& tableKey, const TableWatcher* origin = nullptr);
  void Watch(const std::string& tableKey, TableWatcher* watcher);
  void Unwatch(const std::string& tableKey, TableWatcher* watcher);
  // Tells the table's watchers of a change made through another connection.
  void TellWatchers(const std::string& tableKey);

  // The schema name under which another folder's file is attached ("main" for this folder).
  std::string Attach(const std::string& folder);
  // The schema of another alias's tables as this connection's statements name them: an attached
  // folder's; on a server, the alias's schema when it is on the same server ("main" when it is this
  // connection's own). Refused, naming both, when this connection cannot reach them.
  std::string AliasSchema(const std::string& alias);

  sqlite3_stmt* TakeCached(const std::string& sql, bool*& busy);
  // Puts the statement, prepared, among the kept ones without running it, so that a later Stmt of
  // the same text parses nothing: a deferred batch's held rows stay held. False when it cannot be
  // prepared (it then fails where it runs); on a server nothing is done.
  bool PrepareAhead(const std::string& sql);
  // The thread that takes this connection's checkpoints (checkpoint.h); null when they are its own.
  const Checkpointer* checkpointer() const { return checkpointer_.get(); }

private:
  Connection(const std::string& folder, bool memory);
  Connection(const std::string& server, const std::string& schema);
  void LoadServerTables(std::map<std::string, TableMeta>& present);
  // Reads the definitions of all the server's schemas the aliases name in one look-up, for their
  // connections to take rather than each asking the server again.
  void ReadAheadSchemas();
  // Takes this schema's definitions read ahead, if they are recent; whether any were read (the
  // schema was there).
  bool TakeReadAhead();
  void ServerExec(const std::string& sql);
  // Whether a statement about to run on the server needs a deferred batch's held rows written first:
  // it writes, or names a table with rows held.
  bool ServerNeedsHeldRows(const std::string& sql) const;
  // A deferred batch's write lock on a server: the schema's advisory lock, waited for as a folder's
  // write lock is, then the server's transaction. The lock is kept until the outermost transaction ends.
  void BeginServerWrite(int waitMs);
  void RawExec(const std::string& sql);  // the batch's own statement, held rows left held
  void RawRollback();                    // ... its undoing, whatever became of the connection
  bool batchLock_ = false;               // the server's batch lock is held
  // Opens the handle and applies the engine's settings to it.
  void Open();
  // Whether the handle may be closed: nothing of this process uses it now.
  bool Idle() const;
  void CloseHandle();
  void CloseDb();                          // SQLite's handle, its log left or checkpointed
  uintmax_t logLimitBytes_ = UINTMAX_MAX;  // a log file larger than this is checkpointed on close
  // Closes the handles of idle connections, least recently used first, beyond the number kept.
  static void CloseIdleBeyondLimit(const Connection* keep);
  void LoadMeta();
  void BeginWrite(int waitMs = kBusyTimeoutMs);
  struct Touched {
    bool everyone = false;  // a change no watcher made (local SQL, a rollback)
    std::vector<const TableWatcher*> origins;
  };
  void Tell(const std::map<std::string, Touched>& touched);

  friend class Stmt;
  sqlite3* db_ = nullptr;
  std::shared_ptr<ServerSession> shared_;  // the server's session shared by its schemas' connections
  std::unique_ptr<ServerSession> own_;     // ... this one's while another's transaction is open there
  ServerSession* tx_ = nullptr;            // the session of this connection's open transaction
  // The session each advisory lock of this connection was taken on, where it must be freed.
  std::map<int64_t, ServerSession*> lockedOn_;
  ServerSession& Own();
  // The session a transaction begins on, taken for it until EndTx.
  ServerSession& TxSession();
  void EndTx();
  // Where an advisory lock is taken: the shared session, unless its transaction has failed.
  ServerSession& LockSession();
  void Unlock(int64_t key, bool shared, bool soon);
  std::string server_, schema_;
  int64_t serverChanges_ = 0;
  std::map<std::pair<uint32_t, int>, Stmt::Origin> serverOrigins_;
  // The sequence of a table's auto-increment field on the server, by table and field (lower case).
  const std::string& SequenceOf(const std::string& table, const std::string& field);
  std::map<std::pair<std::string, std::string>, std::string> sequences_;
  std::unique_ptr<Checkpointer> checkpointer_;
  std::string folder_;
  std::string lockFile_;
  bool memory_ = false;
  int users_ = 0;  // live statements and holders
  unsigned long long lastUse_ = 0;
  int depth_ = 0;
  struct Cached {
    sqlite3_stmt* stmt;
    bool busy;
    std::vector<std::string> tables;  // the tables it reads
  };
  std::vector<std::string>* readTables_ = nullptr;  // collecting while a statement is prepared
  static int Authorize(void* self, int action, const char* table, const char*, const char*, const char*);
  // Whether a statement about to run needs the held rows written first: it writes, or reads a table
  // with rows held.
  bool NeedsHeldRows(sqlite3_stmt* s, const std::vector<std::string>& tables) const;
  std::map<std::string, Cached> cache_;
  std::map<std::string, TableMeta> meta_;
  long long metaVersion_ = -1;
  // On a server: when the definitions were last checked against the server's (a round trip a check).
  std::chrono::steady_clock::time_point metaChecked_{};
  // The definitions were read or forgotten inside the open transaction: undoing it forgets them, as
  // they may hold what it undid. Definitions read before it stay good through its undoing.
  bool metaInTransaction_ = false;
  void ForgetUndoneMeta() {
    if (!metaInTransaction_) return;
    metaVersion_ = -1;
    sequences_.clear();
  }
  // A folder's definitions as each open transaction found them, from the outermost on, kept when
  // first changed inside it: undoing it gives them back rather than reading every table's anew. They
  // go with the schema version they were read at, so that a change another program made before the
  // transaction is still seen. Levels above those kept changed nothing.
  struct KeptMeta {
    std::shared_ptr<std::map<std::string, TableMeta>> meta;  // one map may stand for several levels
    long long version;
  };
  std::vector<KeptMeta> metaKept_;
  void KeepMetaForUndo();
  // The transaction just undone (the level depth_) had its definitions kept: they are back.
  bool RestoreKeptMeta();
  void DropKeptMeta() {
    if (metaKept_.size() > size_t(depth_)) metaKept_.resize(size_t(depth_));
  }
  std::map<std::string, Touched> touched_;
  std::map<std::string, std::string> attached_;
  bool deferred_ = false;  // a deferred outermost transaction whose rows are still held
  bool locked_ = false;    // ... whose write lock is taken
  bool failed_ = false;    // writing its held rows failed: failure_ is raised until it ends
  std::string failure_;
  int failureCode_ = 0;
  size_t partsStored_ = 0;
  int heldLockWaitMs_ = kBusyTimeoutMs;  // how long a deferred batch waits for the lock
  int keepHeld_ = 0;                     // while above 0 (the engine's own reads and writes), held rows stay held
  using Marks = std::vector<size_t>;     // the sizes of held_, in order
  std::vector<HeldRows*> held_;
  std::vector<Marks> levels_;  // where each inner transaction open began
  std::vector<Marks> parts_;   // where each part ended
  Marks HeldSizes() const;
  void WriteHeldUpTo(const Marks& m);
  // On a server: the held rows up to m that need auto-increment numbers get them, every table's
  // drawn from its sequence in one round trip.
  void NumberHeld(const Marks& m);
  void DropHeldFrom(const Marks& m);
  void ClearHeld();
  // The touched tables' change stamps, in the transaction about to commit; on a server `commit` sends
  // the COMMIT in the same round trip.
  void StampTouched(bool commit = false);
  void CommitStamped();                                          // the stamps, then the commit
  void CommitHeld(const std::function<void()>* last = nullptr);  // the outermost commit of a deferred batch
  void PrepareHeldWrites();  // before the lock is taken: SQLite's parsing is not done under it
  void EndDeferred();
  void EndOutermost();  // the outermost transaction has ended: its watchers are told
  [[noreturn]] void RaiseFailure() const;
  void NoteFailure(const std::exception& e);  // held rows dropped; raised until the batch ends
  bool waiting_ = false;                      // for the write lock
  bool beginning_ = false;
  bool askedToWait_ = false;
  static int Busy(void* self, int count);
};

// An outermost or nested transaction, rolled back unless committed.
class Transaction {
public:
  explicit Transaction(Connection& c) : c_(c) { c_.Begin(); }
  ~Transaction();
  void Commit();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

private:
  Connection& c_;
  bool done_ = false;
};

// The first server alias whose local folder this is (its tables are on the server, not in the
// folder); empty when none is.
std::string ServerAliasOfFolder(const std::string& folder);

// Whether a field kind holds bytes rather than text.
inline bool IsBinary(FieldType t) { return t == FieldType::Bytes || t == FieldType::VarBytes || t == FieldType::Blob; }

// Binds a stored value to a statement's parameter i (1-based); SQLite's result code.
int BindVariant(sqlite3_stmt* stmt, int i, const Variant& v);

// Declared SQLite type of a field kind.
std::string DeclType(const FieldDef& f);
// CREATE TABLE and CREATE INDEX statements for a definition, physical table name given.
std::string CreateTableSql(const std::string& physical, const FieldDefs& fields);
std::vector<std::string> CreateIndexSql(const std::string& physical, const std::string& key, const FieldDefs& fields,
                                        const IndexDefs& indexes);
// Writes the engine's record of a table's definitions (replacing the old one), in the connection's own
// file or in an attached one.
void StoreMeta(Connection& c, const std::string& key, const FieldDefs& fields, const IndexDefs& indexes,
               const std::string& schema = "main");
// The same for a table that has no records left (they went with its old self).
void WriteMeta(Connection& c, const std::string& key, const FieldDefs& fields, const IndexDefs& indexes,
               const std::string& schema = "main");
void CheckDefinitions(const FieldDefs& fields, const IndexDefs& indexes);

}  // namespace db::detail
