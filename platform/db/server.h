#pragma once
// The database server backend's connection layer (PostgreSQL through libpq). A collection on a server
// keeps each alias's tables in a schema of its own, named after the alias (lower case). The server is
// named by a libpq connection string (host or socket folder, port, database, user); a password never
// travels in it: libpq reads it from the user's ~/.pgpass or PGPASSFILE. Internal to platform/db.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/db/value.h"

struct pg_conn;
struct pg_result;

namespace db::detail {

// The alias driver of the server backend ("POSTGRESQL", any case).
inline constexpr const char* kServerDriver = "POSTGRESQL";
bool IsServerDriver(const std::string& driver);

// Where an alias's tables live on a server.
struct ServerTarget {
  std::string conninfo;  // the alias's SERVER NAME
  std::string schema;    // the alias name in lower case
};
// The server and schema of an alias whose driver is the server's; nothing for any other alias.
// EDatabaseError for an unknown alias, one with no SERVER NAME, or one whose SERVER NAME holds a password.
std::optional<ServerTarget> ServerOf(const std::string& alias);
// The schema of an alias: its name in lower case.
std::string SchemaOf(const std::string& alias);
// Refuses (EDatabaseError) a connection string that cannot be read or carries a password.
void CheckConnInfo(const std::string& conninfo);

// One connection to a server. Failures raise EDatabaseError with the engine's codes: a duplicate key is
// errKeyViolation, a lock or serialization conflict errTableBusy, a missing table errNoSuchTable, a
// statement the server refuses errSql, a server that cannot be reached or went away errIo.
// The schemas of one server share a session (one server process, its catalogue read once): each
// statement runs in the schema last asked for with Use, the search path changed in the same round trip
// when it differs.
class ServerSession {
public:
  explicit ServerSession(const std::string& conninfo);
  ~ServerSession();
  ServerSession(const ServerSession&) = delete;
  ServerSession& operator=(const ServerSession&) = delete;

  struct Result {
    std::vector<std::vector<Variant>> rows;
    std::vector<std::string> columns;  // the result's column names
    int64_t affected = 0;              // rows an INSERT, UPDATE or DELETE changed
    // The table column each result column shows: the table's oid (0 for an expression), the column's number.
    std::vector<std::pair<uint32_t, int>> origins;
  };
  // One statement with $1.. parameters: whole numbers go as bigint, reals as double precision,
  // texts as text; results come back in the same forms (bytea as its bytes).
  // How a parameter goes, when `forms` says otherwise: to a binary column, as bytea byte for byte; a text
  // of no stated type, read as the column or expression it meets needs, as the disk compares a text
  // with a number.
  enum ParamForm : char { kTyped = 0, kBytes = 1, kLooseText = 2 };
  // `guarded`: inside an open transaction the statement runs in a savepoint of its own, sent in the same
  // round trip, so that its failure undoes it alone and the transaction goes on, as on the disk (only
  // a failure undoes the savepoint, in a round trip of its own).
  Result Exec(const std::string& sql, const std::vector<Variant>& params = {}, const std::vector<char>* forms = nullptr,
              bool guarded = false);
  // The statement, then COMMIT, in one round trip: a failure of the statement leaves the transaction
  // open and failed, as it would be had COMMIT not been sent.
  void ExecAndCommit(const std::string& sql, const std::vector<Variant>& params);
  // Opens a transaction: its BEGIN goes in the round trip of the next statement sent.
  void BeginSoon() { beginPending_ = true; }
  // A BEGIN not sent yet is dropped: the transaction ends with nothing having gone in it.
  void DropBegin() { beginPending_ = false; }
  // The same with every parameter sent as text of no stated type, read by the server as the column or
  // expression it meets needs (a whole number into a real column, a text of digits into a number).
  Result ExecUntyped(const std::string& sql, const std::vector<Variant>& params);
  // A statement (typed parameters) whose one column is a bigint, such as rows' keys, read in the
  // server's binary form: for many rows at once.
  std::vector<int64_t> ExecKeys(const std::string& sql, const std::vector<Variant>& params, bool guarded = false);
  // Several statements without parameters, in one round trip.
  void ExecScript(const std::string& sql);
  // COPY ... FROM STDIN with `data` in COPY's text form (CopyText): many rows in one round trip.
  void CopyIn(const std::string& sql, const std::string& data);
  // COPYs one after another: `next` gives each one's statement and rows (false when none is left),
  // and makes them while the server stores the rows sent before. It sends no statement itself.
  void CopyInEach(const std::function<bool(std::string& sql, std::string& data)>& next);

  // Session advisory locks: held until unlocked or until this connection ends (its holder's program
  // stopping or losing the server frees them). TryLock never waits. An unlock asked for while a failed
  // transaction refuses every statement is kept, and sent as soon as that transaction is undone.
  bool TryLock(int64_t key);
  void Unlock(int64_t key);
  // The same lock shared: any number of sessions hold it at once, none while one holds it alone.
  bool TryLockShared(int64_t key);
  // Each of the keys' shared locks, all in one round trip: whether each was had.
  std::vector<bool> TryLocksShared(const std::vector<int64_t>& keys);
  void UnlockShared(int64_t key);
  // Sends the unlock without waiting for its reply, which the next statement reads first: the server
  // frees the lock as soon as it reads it, before anything this session sends after it.
  void UnlockSoon(int64_t key, bool shared);
  // A statement without parameters sent the same way, for work the server can do while this program
  // does its own; only where nothing sent before it is inside a transaction, so that its failure can
  // undo nothing. Dropped when it cannot be sent so.
  void SendSoon(const std::string& sql);
  // Waits up to waitMs for the lock as a folder's write lock is waited for (wait.h): the wait observer
  // is told and may cancel it; errTableBusy, with a folder's texts naming the server, when it is not had.
  void Lock(int64_t key, int waitMs);

  // The schema whose tables the statements from now on name (its search path); empty: any.
  void Use(const std::string& schema) { wanted_ = schema; }
  // Who has a transaction open on it (a connection of the engine's); null when none has. Others'
  // statements meanwhile go elsewhere, so that they are not part of it.
  const void* owner() const { return owner_; }
  void SetOwner(const void* owner) { owner_ = owner; }
  // Whether a failed statement has left its open transaction refusing every statement until undone.
  bool InFailedTransaction() const;

  // The server as the user named it, for messages (the connection string).
  const std::string& server() const { return conninfo_; }
  // Whether the connection is still up.
  bool Alive() const;

private:
  Result Run(const std::string& sql, const std::vector<Variant>& params, bool typed,
             const std::vector<char>* forms = nullptr, bool anySchema = false, bool guarded = false);
  // The statement's result, which the caller frees; a failure raised. anySchema: it names no table.
  // then: a command sent after it in the same round trip, its failure raised.
  pg_result* Send(const std::string& sql, const std::vector<Variant>& params, bool typed, bool binaryResult,
                  const std::vector<char>* forms = nullptr, bool anySchema = false, bool guarded = false,
                  const char* then = nullptr);
  // Whether a guarded statement needs its savepoint: a transaction is open and takes statements.
  bool Guards(bool guarded) const;
  // Undoes a guarded statement's failure, so that the transaction takes statements again.
  void UndoStatement();
  [[noreturn]] void Fail(void* result, const std::string& context) const;
  // Sends it in the pipeline of statements whose replies are read by the next one.
  void SendPipelined(const std::string& sql);
  // A COPY's statement and rows sent, its result not read: whether the rows went; then its result.
  bool CopyStart(const std::string& sql, const std::string& data);
  void CopyFinish(const std::string& sql, bool sent);
  // Reads the replies of statements sent without waiting.
  void Drain();
  // Frees the kept locks (key, shared) once the session takes statements again.
  void FreeKept();
  // Keeps an unlock when a failed transaction would refuse it; whether it was kept.
  bool KeepUnlock(int64_t key, bool shared);
  std::vector<std::pair<int64_t, bool>> kept_;
  // The search path's change that must go before the next statement naming tables; empty when none.
  std::string SchemaChange() const;
  int pending_ = 0;           // statements sent in a pipeline whose replies are not read yet
  bool pendingIdle_ = false;  // the first of them was sent outside a transaction
  bool beginPending_ = false;
  pg_conn* conn_ = nullptr;
  std::string conninfo_;
  std::string wanted_;
  // The search path's schema as the server has it; empty when not known (a transaction that set it undone).
  mutable std::string schema_;
  const void* owner_ = nullptr;
};

// Appends a value to a row of COPY's text form (\N for null, texts escaped), a tab before it unless first;
// `bytes`: for a binary column (bytea's hex form).
void CopyText(std::string& out, const Variant& v, bool first, bool bytes = false);

// COPY's binary form ("... FROM STDIN (FORMAT binary)"), which the server reads without parsing numbers
// from text: CopyBinaryStart, then for each row CopyBinaryRow and each of its values, then CopyBinaryEnd.
void CopyBinaryStart(std::string& out);
void CopyBinaryRow(std::string& out, size_t values);
// A value of a column of that field type; false for one of another kind (a number in a text column is
// its digits, as in COPY's text form, but a text in a number column is left to the text form).
bool CopyBinary(std::string& out, const Variant& v, FieldType column);
void CopyBinaryEnd(std::string& out);

// The advisory lock key of a record of a table in a schema (a stable 64-bit hash of the three).
int64_t RecordLockKey(const std::string& schema, const std::string& table, const std::string& record);

// "name" with inner quotes doubled: an identifier on the server.
std::string QuoteServerIdent(const std::string& ident);

}  // namespace db::detail
