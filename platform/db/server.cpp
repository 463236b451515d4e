/*
 * Runs the engine's statements on a PostgreSQL session through a libpq loaded at run time.
 * Statements with parameters go through Send, scripts through ExecScript and bulk rows through
 * CopyStart and CopyFinish; their failures end in Fail, which turns the server's SQLSTATE into an
 * engine error. These paths share lazily sent state: the wanted search path, a BEGIN not yet sent,
 * pipelined statements whose replies are unread, and unlocks kept back during a failed
 * transaction. Each path calls Drain before it uses the connection, because unread pipeline
 * replies would get in its way. The free functions at the end build COPY data and lock keys.
 */
#include "platform/db/server.h"

#include <dlfcn.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/db/aliases.h"
#include "platform/db/errors.h"
#include "platform/db/lock_wait.h"
#include "platform/db/names.h"
#include "platform/db/server_collection.h"

namespace db::detail {

namespace {

// libpq is loaded the first time a server is named, so that programs on a collection in folders do not
// load it and the libraries it needs at every start.
struct Libpq {
  // decltype only reads the header's declaration, so the calls are type-checked while the program
  // needs no link against libpq.
  decltype(&::PQclear) clear;
  decltype(&::PQcmdTuples) cmdTuples;
  decltype(&::PQconnectdbParams) connectdbParams;
  decltype(&::PQconninfoFree) conninfoFree;
  decltype(&::PQconninfoParse) conninfoParse;
  decltype(&::PQerrorMessage) errorMessage;
  decltype(&::PQexecParams) execParams;
  decltype(&::PQfinish) finish;
  decltype(&::PQfname) fname;
  decltype(&::PQfreemem) freemem;
  decltype(&::PQftype) ftype;
  decltype(&::PQgetResult) getResult;
  decltype(&::PQgetisnull) getisnull;
  decltype(&::PQgetlength) getlength;
  decltype(&::PQgetvalue) getvalue;
  decltype(&::PQnfields) nfields;
  decltype(&::PQntuples) ntuples;
  decltype(&::PQresultErrorField) resultErrorField;
  decltype(&::PQresultErrorMessage) resultErrorMessage;
  decltype(&::PQresultStatus) resultStatus;
  decltype(&::PQsendQuery) sendQuery;
  decltype(&::PQsetNoticeProcessor) setNoticeProcessor;
  decltype(&::PQstatus) status;
  decltype(&::PQunescapeBytea) unescapeBytea;
  decltype(&::PQconnectPoll) connectPoll;
  decltype(&::PQconnectStart) connectStart;
  decltype(&::PQexec) exec;
  decltype(&::PQftable) ftable;
  decltype(&::PQftablecol) ftablecol;
  decltype(&::PQputCopyData) putCopyData;
  decltype(&::PQputCopyEnd) putCopyEnd;
  decltype(&::PQsocket) socket;
  decltype(&::PQenterPipelineMode) enterPipelineMode;
  decltype(&::PQexitPipelineMode) exitPipelineMode;
  decltype(&::PQpipelineSync) pipelineSync;
  decltype(&::PQsendQueryParams) sendQueryParams;
  decltype(&::PQtransactionStatus) transactionStatus;
};

// Its symbols, and its two dozen libraries', are looked up among themselves first: the program's own
// libraries (Qt's) then need not be searched for each of their ten thousand relocations, which halves
// the load. Not under the address sanitizer, which must see every allocation and refuses the flag.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif
// RTLD_NOW makes an unresolvable symbol fail in dlopen, where it can be reported, rather than in
// some later call.
constexpr int kLibpqOpen = RTLD_NOW | RTLD_LOCAL | (kAddressSanitizer ? 0 : RTLD_DEEPBIND);

const Libpq& Pq() {
  // The static is filled once, on the first call. If the lambda raises, it stays unset and the
  // next call tries the load again.
  static const Libpq loaded = [] {
    void* lib = dlopen("libpq.so.5", kLibpqOpen);
    if (lib == nullptr) {
      // Read once into a variable, because dlerror clears its message when it returns it.
      const char* why = dlerror();
      DatabaseError(
          std::string("The database server's client library libpq.so.5 cannot be loaded: ") + (why ? why : "not found"),
          errIo);
    }
    Libpq pq{};
    auto Load = [lib](auto& fn, const char* name) {
      // The cast takes its type from the field alone, so the compiler cannot notice a name paired
      // with the wrong field. A new function needs both its field and its Load line; without the
      // latter the pointer stays null.
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      if (fn == nullptr) DatabaseError(std::string("The database server's client library lacks ") + name + ".", errIo);
    };
    Load(pq.clear, "PQclear");
    Load(pq.cmdTuples, "PQcmdTuples");
    Load(pq.connectdbParams, "PQconnectdbParams");
    Load(pq.conninfoFree, "PQconninfoFree");
    Load(pq.conninfoParse, "PQconninfoParse");
    Load(pq.errorMessage, "PQerrorMessage");
    Load(pq.execParams, "PQexecParams");
    Load(pq.finish, "PQfinish");
    Load(pq.fname, "PQfname");
    Load(pq.freemem, "PQfreemem");
    Load(pq.ftype, "PQftype");
    Load(pq.getResult, "PQgetResult");
    Load(pq.getisnull, "PQgetisnull");
    Load(pq.getlength, "PQgetlength");
    Load(pq.getvalue, "PQgetvalue");
    Load(pq.nfields, "PQnfields");
    Load(pq.ntuples, "PQntuples");
    Load(pq.resultErrorField, "PQresultErrorField");
    Load(pq.resultErrorMessage, "PQresultErrorMessage");
    Load(pq.resultStatus, "PQresultStatus");
    Load(pq.sendQuery, "PQsendQuery");
    Load(pq.setNoticeProcessor, "PQsetNoticeProcessor");
    Load(pq.status, "PQstatus");
    Load(pq.unescapeBytea, "PQunescapeBytea");
    Load(pq.connectPoll, "PQconnectPoll");
    Load(pq.connectStart, "PQconnectStart");
    Load(pq.exec, "PQexec");
    Load(pq.ftable, "PQftable");
    Load(pq.ftablecol, "PQftablecol");
    Load(pq.putCopyData, "PQputCopyData");
    Load(pq.putCopyEnd, "PQputCopyEnd");
    Load(pq.socket, "PQsocket");
    Load(pq.enterPipelineMode, "PQenterPipelineMode");
    Load(pq.exitPipelineMode, "PQexitPipelineMode");
    Load(pq.pipelineSync, "PQpipelineSync");
    Load(pq.sendQueryParams, "PQsendQueryParams");
    Load(pq.transactionStatus, "PQtransactionStatus");
    return pq;
  }();
  return loaded;
}

}  // namespace

namespace {

// Type oids of the server's built-in types the engine reads and binds.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kNumeric = 1700;

struct ResultFree {
  void operator()(PGresult* r) const { Pq().clear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultFree>;

// Strips the line end that libpq puts on its messages, so that they can be set inside a longer
// sentence.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// Expects a result in text format; ExecKeys decodes its binary one itself. Whole numbers and oids
// become int64_t, booleans become 1 or 0 ('t' gives 1), and numeric becomes a double. Types not
// listed come back as their text.
Variant ReadValue(const PGresult* r, int row, int col) {
  if (Pq().getisnull(r, row, col)) return Null;
  const char* text = Pq().getvalue(r, row, col);
  switch (Pq().ftype(r, col)) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return int64_t(std::strtoll(text, nullptr, 10));
    case kBool: return int64_t(text[0] == 't');
    case kFloat4:
    case kFloat8:
    case kNumeric: return std::strtod(text, nullptr);
    case kBytea: {
      size_t n = 0;
      unsigned char* bytes = Pq().unescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
      if (!bytes) DatabaseError("The server sent bytes that cannot be read.", errIo);
      // Copied by length, since the bytes may hold zeros, and before the buffer that libpq
      // allocated is freed.
      std::string out(reinterpret_cast<const char*>(bytes), n);
      Pq().freemem(bytes);
      return out;
    }
    default: return std::string(text, size_t(Pq().getlength(r, row, col)));
  }
}

}  // namespace

bool IsServerDriver(const std::string& driver) { return SameText(driver, kServerDriver); }

std::string SchemaOf(const std::string& alias) { return Lower(alias); }

std::string QuoteServerIdent(const std::string& ident) { return Quote(ident); }

namespace {

// The keywords a connection string gives values to.
std::vector<std::pair<std::string, std::string>> ConnInfoValues(const std::string& conninfo) {
  char* err = nullptr;
  PQconninfoOption* opts = Pq().conninfoParse(conninfo.c_str(), &err);
  // A null list with no message is how libpq reports that memory ran out. The message is libpq's
  // allocation too, so its text is copied before it is freed.
  if (!opts) {
    std::string why = err ? Trimmed(err) : "out of memory";
    Pq().freemem(err);
    DatabaseError("The server name '" + conninfo + "' cannot be read: " + why, errIo);
  }
  std::vector<std::pair<std::string, std::string>> out;
  // The array ends at an entry with a null keyword. It lists every option libpq knows, so those
  // without a value are left out.
  for (PQconninfoOption* o = opts; o->keyword; ++o)
    if (o->val && *o->val) out.emplace_back(o->keyword, o->val);
  Pq().conninfoFree(opts);
  return out;
}

std::string ConnInfoValue(const std::string& conninfo, const std::string& keyword) {
  for (auto& [k, v] : ConnInfoValues(conninfo))
    if (k == keyword) return v;
  return "";
}

}  // namespace

// The check works on the parsed options, so it finds a password in the keyword form and in the URI
// form alike.
void CheckConnInfo(const std::string& conninfo) {
  bool password = false;
  for (const auto& [k, v] : ConnInfoValues(conninfo)) password = password || k == "password";
  // Said without the string itself, which holds the password.
  if (password)
    DatabaseError("A server name must not hold a password: keep it in ~/.pgpass (or the file PGPASSFILE names).",
                  errIo);
}

// Gives no target for an alias with another driver, but raises for a server alias without a name,
// so a half-configured alias is not taken for a folder. It reads settings only and opens no
// connection.
std::optional<ServerTarget> ServerOf(const std::string& alias) {
  if (!IsServerDriver(AliasParam(alias, "DRIVER"))) return std::nullopt;
  ServerTarget t{AliasParam(alias, "SERVER NAME"), ServerSchema(alias)};
  if (t.conninfo.empty())
    DatabaseError("The database alias " + alias + " has the driver " + kServerDriver + " but no SERVER NAME.",
                  errUnknownAlias);
  CheckConnInfo(t.conninfo);
  return t;
}

ServerSession::ServerSession(const std::string& conninfo) : conninfo_(conninfo) {
  CheckConnInfo(conninfo);
  // The session's settings go in the connection's start-up message, not in a round trip after it; the
  // server name's own options (or PGOPTIONS, which an options keyword would hide) go with them.
  std::string options = ConnInfoValue(conninfo, "options");
  if (options.empty())
    if (const char* env = std::getenv("PGOPTIONS")) options = env;
  // Makes the server print floats with enough digits to read back as the same double. It goes last
  // so that it outranks a value given earlier in the options.
  options += " -c extra_float_digits=3";
  const char* const keys[] = {"dbname", "client_encoding", "options", nullptr};
  const char* const values[] = {conninfo.c_str(), "UTF8", options.c_str(), nullptr};
  // The final 1 lets libpq expand dbname as a whole connection string. Keywords after it override
  // the string's own, which is why the string's options were merged into ours above instead of
  // being lost.
  conn_ = Pq().connectdbParams(keys, values, 1);
  if (!conn_ || Pq().status(conn_) != CONNECTION_OK) {
    // The message belongs to the connection, so it is copied before PQfinish. The connection must
    // be freed here because a constructor that raises never gets its destructor run.
    std::string why = conn_ ? Trimmed(Pq().errorMessage(conn_)) : "out of memory";
    Pq().finish(conn_);
    conn_ = nullptr;
    DatabaseError("Cannot connect to the database server " + conninfo + ": " + why, errIo);
  }
  // Notices (a schema that already exists) are the engine's business, not the terminal's.
  Pq().setNoticeProcessor(
      conn_, [](void*, const char*) {}, nullptr);
}

ServerSession::~ServerSession() { Pq().finish(conn_); }

// Looks at libpq's local state without a round trip, so a server that has gone shows only after a
// call has failed on it.
bool ServerSession::Alive() const { return conn_ && Pq().status(conn_) == CONNECTION_OK; }

bool ServerSession::InFailedTransaction() const { return conn_ && Pq().transactionStatus(conn_) == PQTRANS_INERROR; }

// Gives the statement that brings the server's search path to wanted_, or an empty string when
// none is needed. The caller sends it and sets schema_ to wanted_ only after it has succeeded; an
// empty schema_ means the server's path is unknown, so the next statement sets it again.
std::string ServerSession::SchemaChange() const {
  // A failed transaction refuses the change too: what follows is its undoing, or fails as it would.
  if (wanted_.empty() || wanted_ == schema_ || InFailedTransaction()) return "";
  return "SET search_path = " + QuoteServerIdent(wanted_);
}

// Takes ownership of the result, which may be null, and does not return: every path raises.
// Without a message in the result, the connection's own is used.
void ServerSession::Fail(void* result, const std::string& context) const {
  auto* r = static_cast<PGresult*>(result);
  const char* state = r ? Pq().resultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  // Copied, because the pointer leads into the result that is cleared below.
  std::string code = state ? state : "";
  std::string msg = Trimmed(r && *Pq().resultErrorMessage(r) ? Pq().resultErrorMessage(r) : Pq().errorMessage(conn_));
  Pq().clear(r);
  // A failure may undo the transaction that set the search path.
  schema_.clear();
  // rfind with position 0 tests for a prefix. A lost connection is tested first, since it matters
  // more than whatever code the statement ended with.
  if (!Alive() || code.rfind("08", 0) == 0 || code.rfind("57P", 0) == 0)
    DatabaseError("The connection to the database server " + conninfo_ + " was lost: " + msg, errIo);
  if (code == "23505") DatabaseError("Key violation.", errKeyViolation);
  if (code == "23502") DatabaseError(msg, errRequired);
  if (code == "40001" || code == "40P01" || code == "55P03" || code == "57014")
    DatabaseError("Cannot get exclusive access: another program is writing to " + conninfo_ + ".", errTableBusy);
  // The two exact codes must come before the test for the whole class 42 below, which would turn
  // them into errSql. An undefined column, 42703, passes both and does end there.
  if (code == "42P01") DatabaseError("Table does not exist.", errNoSuchTable);
  if (code == "42P07") DatabaseError("Table already exists.", errTableExists);
  if (code.rfind("42", 0) == 0 || code.rfind("22", 0) == 0) DatabaseError(msg + " (" + context + ")", errSql);
  DatabaseError(msg, errIo);
}

ServerSession::Result ServerSession::Exec(const std::string& sql, const std::vector<Variant>& params,
                                          const std::vector<char>* forms, bool guarded) {
  return Run(sql, params, true, forms, false, guarded);
}

// The statement and its COMMIT travel in one round trip. If the statement fails, the server skips
// the COMMIT, and Send raises the statement's error.
void ServerSession::ExecAndCommit(const std::string& sql, const std::vector<Variant>& params) {
  ResultPtr r(Send(sql, params, true, false, nullptr, false, false, "COMMIT"));
}

// Parameters go without a type, so the server infers each from its place in the statement, where
// Exec would bind a whole number as bigint and a string as text.
ServerSession::Result ServerSession::ExecUntyped(const std::string& sql, const std::vector<Variant>& params) {
  return Run(sql, params, false);
}

ServerSession::Result ServerSession::Run(const std::string& sql, const std::vector<Variant>& params, bool typed,
                                         const std::vector<char>* forms, bool anySchema, bool guarded) {
  ResultPtr r(Send(sql, params, typed, false, forms, anySchema, guarded));
  Result out;
  const int rows = Pq().ntuples(r.get()), cols = Pq().nfields(r.get());
  out.rows.reserve(size_t(rows));
  for (int j = 0; j < cols; ++j) {
    out.columns.emplace_back(Pq().fname(r.get(), j));
    // The table's oid and the column's number in it; both are 0 for a computed column, which comes
    // from no table.
    out.origins.emplace_back(uint32_t(Pq().ftable(r.get(), j)), Pq().ftablecol(r.get(), j));
  }
  for (int i = 0; i < rows; ++i) {
    std::vector<Variant> row;
    row.reserve(size_t(cols));
    for (int j = 0; j < cols; ++j) row.push_back(ReadValue(r.get(), i, j));
    out.rows.push_back(std::move(row));
  }
  const char* affected = Pq().cmdTuples(r.get());
  // libpq gives an empty string for commands that count no rows, which becomes 0.
  out.affected = affected && *affected ? std::strtoll(affected, nullptr, 10) : 0;
  return out;
}

// Reads the first column in binary form, which spares the text conversion that Run does for each
// value. The rows keep their order, and a null key comes back as 0.
std::vector<int64_t> ServerSession::ExecKeys(const std::string& sql, const std::vector<Variant>& params, bool guarded) {
  ResultPtr r(Send(sql, params, true, true, nullptr, false, guarded));
  const int rows = Pq().ntuples(r.get());
  // The type is checked even when there are no rows; the decoding below relies on eight-byte
  // integers.
  if (Pq().nfields(r.get()) < 1 || Pq().ftype(r.get(), 0) != kInt8)
    DatabaseError("The server sent keys that are not whole numbers (" + sql + ")", errIo);
  std::vector<int64_t> keys(size_t(rows), 0);
  for (int i = 0; i < rows; ++i) {
    if (Pq().getisnull(r.get(), i, 0) || Pq().getlength(r.get(), i, 0) != 8) continue;
    // Sent in network byte order.
    const auto* b = reinterpret_cast<const unsigned char*>(Pq().getvalue(r.get(), i, 0));
    uint64_t v = 0;
    // The most significant byte comes first: bytes 0 0 0 0 0 0 1 2 give 1 * 256 + 2 = 258.
    for (int k = 0; k < 8; ++k) v = v << 8 | b[k];
    keys[size_t(i)] = int64_t(v);
  }
  return keys;
}

// Reads the replies to pipelined statements and leaves pipeline mode, in which libpq refuses its
// synchronous calls. It must therefore run before any other use of the connection.
void ServerSession::Drain() {
  if (!pending_) return;
  // An unlock's failure is a lost server, which the next statement reports.
  for (int nulls = 0; pending_ > 0 && nulls < 2;) {
    PGresult* r = Pq().getResult(conn_);
    // One null ends each statement's results, while a sync has none after it. For a single unlock
    // the reads are its row, null, sync. Two nulls in a row mean nothing more will come, so the
    // loop also ends on a broken connection.
    nulls = r ? 0 : nulls + 1;
    if (r && Pq().resultStatus(r) == PGRES_PIPELINE_SYNC) --pending_;
    Pq().clear(r);
  }
  pending_ = 0;
  Pq().exitPipelineMode(conn_);
}

// A failed transaction refuses everything but its undoing, so the unlock is put aside for
// FreeKept. True means it was kept and the caller must not send it. Drain comes first because the
// transaction's state is only known once all replies are read.
bool ServerSession::KeepUnlock(int64_t key, bool shared) {
  Drain();
  if (!InFailedTransaction()) return false;
  kept_.emplace_back(key, shared);
  return true;
}

void ServerSession::FreeKept() {
  if (kept_.empty() || InFailedTransaction()) return;
  std::string sql;
  for (const auto& [key, shared] : kept_)
    sql += std::string(shared ? "SELECT pg_advisory_unlock_shared(" : "SELECT pg_advisory_unlock(") +
           std::to_string(key) + ");";
  // Emptied before sending, so that no key is unlocked twice: the server counts repeated locks,
  // and a second unlock could release one taken since.
  kept_.clear();
  // Waited for, so that another program's look right after the undoing finds them free. A lost
  // server has freed them itself.
  if (!Pq().sendQuery(conn_, sql.c_str())) return;
  while (PGresult* r = Pq().getResult(conn_)) Pq().clear(r);
}

void ServerSession::UnlockSoon(int64_t key, bool shared) {
  // Unlocks in a row go one after another in a pipeline, none waiting for the reply to the one before;
  // nothing else was sent meanwhile, so the transaction is as the first of them found it.
  if (!pending_ && KeepUnlock(key, shared)) return;
  // The key is written into the text because SendPipelined passes no parameters.
  const std::string sql = std::string(shared ? "SELECT pg_advisory_unlock_shared(" : "SELECT pg_advisory_unlock(") +
                          std::to_string(key) + ")";
  SendPipelined(sql);
}

// Sends a statement whose outcome nobody waits for: Drain discards its result, failures included.
// Outside an idle session it is dropped silently, so it suits only work that may be left undone.
void ServerSession::SendSoon(const std::string& sql) {
  if (!conn_ || beginPending_) return;
  // Once statements are in the pipeline, libpq's status describes them and not the session before
  // them, so the answer noted when the pipeline was entered is used.
  if (pending_ ? !pendingIdle_ : Pq().transactionStatus(conn_) != PQTRANS_IDLE) return;
  SendPipelined(sql);
}

void ServerSession::SendPipelined(const std::string& sql) {
  if (!pending_) {
    pendingIdle_ = Pq().transactionStatus(conn_) == PQTRANS_IDLE;
    if (Pq().enterPipelineMode(conn_) != 1) return;
  }
  // Each statement gets its own sync, so a failure does not make the server skip the next one.
  // pending_ counts these syncs, which Drain then waits for.
  if (Pq().sendQueryParams(conn_, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
      Pq().pipelineSync(conn_) == 1)
    ++pending_;
  // If the first statement could not be queued, there is nothing for Drain to end, so pipeline
  // mode is left here.
  if (!pending_) Pq().exitPipelineMode(conn_);
}

bool ServerSession::Guards(bool guarded) const {
  // Outside a transaction a statement is its own; a failed one refuses the savepoint anyway.
  return guarded && conn_ && (beginPending_ || Pq().transactionStatus(conn_) == PQTRANS_INTRANS);
}

void ServerSession::UndoStatement() {
  // A server gone has undone everything itself; the statement's own failure is the one to raise.
  try {
    // ROLLBACK TO keeps the savepoint itself, so the RELEASE removes it; otherwise they would pile
    // up in a long transaction. Going through ExecScript also frees kept unlocks and forgets the
    // search path.
    if (Alive()) ExecScript("ROLLBACK TO px_statement; RELEASE px_statement");
  } catch (const rtl::EDatabaseError&) {
  }
}

// Returns a successful result that the caller must clear, or raises. The parameters' texts live in
// local vectors of fixed size, so the pointers handed to libpq stay valid until the statement is
// sent. A type left at 0 lets the server infer it, as for nulls.
pg_result* ServerSession::Send(const std::string& sql, const std::vector<Variant>& params, bool typed,
                               bool binaryResult, const std::vector<char>* forms, bool anySchema, bool guarded,
                               const char* then) {
  Drain();
  std::vector<Oid> types(params.size());
  std::vector<std::string> texts(params.size());
  std::vector<const char*> values(params.size());
  std::vector<int> lengths(params.size(), 0), formats(params.size(), 0);
  bool anyBytes = false;
  char buf[64];
  for (size_t i = 0; i < params.size(); ++i) {
    const Variant& v = params[i];
    if (auto* n = std::get_if<int64_t>(&v)) {
      types[i] = kInt8;
      texts[i] = std::to_string(*n);
    } else if (auto* d = std::get_if<double>(&v)) {
      types[i] = kFloat8;
      // 17 significant digits are enough for any double to come back exactly.
      std::snprintf(buf, sizeof buf, "%.17g", *d);
      texts[i] = buf;
    } else if (auto* s = std::get_if<std::string>(&v)) {
      types[i] = kText;
      texts[i] = *s;
    }
    values[i] = VarIsNull(v) ? nullptr : texts[i].c_str();
    // A missing or shorter forms list leaves the remaining parameters at kTyped.
    const char form = forms && i < forms->size() ? (*forms)[i] : char(kTyped);
    // Bytes go as they are, in bytea's binary form: no text encoding checks them.
    if (form == kBytes) {
      anyBytes = true;
      types[i] = kBytea;
      formats[i] = 1;
      lengths[i] = int(texts[i].size());
    } else if (form == kLooseText && std::holds_alternative<std::string>(v)) {
      types[i] = 0;
    }
  }
  // Parameters in binary form keep their type, because their bytes only make sense as bytea.
  if (!typed)
    for (size_t i = 0; i < params.size(); ++i)
      if (!formats[i]) types[i] = 0;
  const std::string change = anySchema ? std::string() : SchemaChange();
  // Must come before the exchange on the next line: Guards counts a BEGIN still to be sent as
  // being in a transaction, and that line clears the flag.
  const bool guard = Guards(guarded);
  const bool begin = std::exchange(beginPending_, false);
  ResultPtr r;
  if (change.empty() && !guard && !begin && !then) {
    r.reset(Pq().execParams(conn_, sql.c_str(), int(params.size()), types.data(), values.data(),
                            anyBytes ? lengths.data() : nullptr, anyBytes ? formats.data() : nullptr,
                            binaryResult ? 1 : 0));
  } else {
    // In one round trip: the search path's change, a sync after it so that the statement's failure
    // does not undo it outside a transaction; then the transaction's BEGIN when still to be sent, the
    // statement, in its savepoint when guarded, and what goes after it.
    auto plain = [this](const char* q) {
      return Pq().sendQueryParams(conn_, q, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    };
    bool sent = Pq().enterPipelineMode(conn_) == 1;
    int syncs = 1;
    if (!change.empty()) {
      sent = sent && plain(change.c_str()) && Pq().pipelineSync(conn_) == 1;
      ++syncs;
    }
    if (begin) sent = sent && plain("BEGIN");
    if (guard) sent = sent && plain("SAVEPOINT px_statement");
    sent = sent && Pq().sendQueryParams(conn_, sql.c_str(), int(params.size()), types.data(), values.data(),
                                        anyBytes ? lengths.data() : nullptr, anyBytes ? formats.data() : nullptr,
                                        binaryResult ? 1 : 0) == 1;
    if (guard) sent = sent && plain("RELEASE px_statement");
    if (then) sent = sent && plain(then);
    sent = sent && Pq().pipelineSync(conn_) == 1;
    // One result a command, those skipped after a failure too (PGRES_PIPELINE_ABORTED).
    std::vector<ResultPtr> got;
    int synced = 0, nulls = 0;
    while (sent && synced < syncs && nulls < 2) {
      PGresult* one = Pq().getResult(conn_);
      if (!one) {
        ++nulls;
        continue;
      }
      nulls = 0;
      if (Pq().resultStatus(one) == PGRES_PIPELINE_SYNC) {
        Pq().clear(one);
        ++synced;
        continue;
      }
      got.emplace_back(one);
    }
    Pq().exitPipelineMode(conn_);
    // With everything but a trailing command this is 2 + 1 + 2 = 5: SET, BEGIN, SAVEPOINT, the
    // statement, RELEASE. The indexes below rely on this count, so a shorter answer, from a failed
    // send or a lost server, is raised first.
    const size_t commands = (change.empty() ? 1 : 2) + (begin ? 1 : 0) + (guard ? 2 : 0) + (then ? 1 : 0);
    if (synced < syncs || got.size() != commands) Fail(got.empty() ? nullptr : got.front().release(), sql);
    size_t at = 0;
    if (!change.empty()) {
      if (Pq().resultStatus(got[0].get()) != PGRES_COMMAND_OK) Fail(got[0].release(), change);
      // Noted only after the server confirmed the change, and before the statement's own result is
      // looked at, since the sync between them lets the change stand when the statement fails.
      schema_ = wanted_;
      at = 1;
    }
    if (begin) {
      if (Pq().resultStatus(got[at].get()) != PGRES_COMMAND_OK) Fail(got[at].release(), "BEGIN");
      ++at;
    }
    if (guard) {
      // A savepoint refused leaves the statement unsent: the transaction had failed already.
      if (Pq().resultStatus(got[at].get()) != PGRES_COMMAND_OK) Fail(got[at].release(), sql);
      const ExecStatusType st = Pq().resultStatus(got[at + 1].get());
      if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        // Done before Fail raises, so that the transaction can go on after the caller has handled
        // the error.
        UndoStatement();
        Fail(got[at + 1].release(), sql);
      }
      if (Pq().resultStatus(got[at + 2].get()) != PGRES_COMMAND_OK) Fail(got[at + 2].release(), sql);
      // Moves from the savepoint to the statement. In the example of five results, at goes 0, 1, 2
      // and ends at 3, the statement's result.
      ++at;
    }
    if (then) {
      // The statement's own failure comes first; what went after it was skipped.
      const size_t last = at + (guard ? 2 : 1);
      const ExecStatusType st = Pq().resultStatus(got[at].get());
      if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK) {
        if (Pq().resultStatus(got[last].get()) != PGRES_COMMAND_OK) Fail(got[last].release(), then);
      }
    }
    r = std::move(got[at]);
  }
  // execParams gives null when it could not send or ran out of memory; Fail then takes the
  // connection's message.
  const ExecStatusType st = r ? Pq().resultStatus(r.get()) : PGRES_FATAL_ERROR;
  if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) Fail(r.release(), sql);
  return r.release();
}

// Sends several statements as one text without parameters, with the search path's change and a
// pending BEGIN ahead of them. Empty parts are left out, so an empty sql sends just that prefix.
void ServerSession::ExecScript(const std::string& sql) {
  Drain();
  const std::string change = SchemaChange();
  std::string script = change;
  for (const std::string& part : {std::string(std::exchange(beginPending_, false) ? "BEGIN" : ""), sql})
    if (!part.empty()) script += (script.empty() ? "" : "; ") + part;
  // A script's results come one per statement; the first failure is the script's.
  if (!Pq().sendQuery(conn_, script.c_str())) Fail(nullptr, sql);
  PGresult* failed = nullptr;
  // Read until null even after a failure, since libpq takes no new statement while results are
  // outstanding. Only the first failed result is kept; Fail clears it.
  while (PGresult* r = Pq().getResult(conn_)) {
    const ExecStatusType st = Pq().resultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK && !failed)
      failed = r;
    else
      Pq().clear(r);
  }
  // An undoing (or a savepoint's) lets the session take statements again.
  FreeKept();
  if (failed) Fail(failed, sql);
  if (!Alive()) Fail(nullptr, sql);
  // An undoing takes back a change of the search path made inside what it undid.
  if (sql.find("ROLLBACK") != std::string::npos)
    schema_.clear();
  else if (!change.empty())
    schema_ = wanted_;
}

void ServerSession::CopyIn(const std::string& sql, const std::string& data) { CopyFinish(sql, CopyStart(sql, data)); }

// Asks for the next batch while the server still works on the previous one. For two batches: next,
// start A, next, finish A, start B, next, finish B. Because a COPY may be unfinished while next
// runs, next must not use this session.
void ServerSession::CopyInEach(const std::function<bool(std::string& sql, std::string& data)>& next) {
  std::string sql, data, open;  // open: the COPY whose rows were sent, its result not read yet
  bool sent = true;
  for (;;) {
    bool more = false;
    try {
      more = next(sql, data);
    } catch (...) {
      // The COPY sent before is read to its end, so that the session takes statements again.
      try {
        if (!open.empty()) CopyFinish(open, sent);
      } catch (const rtl::EDatabaseError&) {
      }
      // The error from next is the one passed on; a failure of the open COPY was swallowed above.
      throw;
    }
    if (!open.empty()) CopyFinish(std::exchange(open, std::string()), sent);
    if (!more) return;
    sent = CopyStart(sql, data);
    open = sql;
  }
}

bool ServerSession::CopyStart(const std::string& sql, const std::string& data) {
  Drain();
  // The COPY is sent by itself, so the search path's change and a pending BEGIN must go ahead of
  // it. The empty script carries only these, which is why it is sent only when there is one.
  if (!SchemaChange().empty() || beginPending_) ExecScript("");
  ResultPtr start(Pq().exec(conn_, sql.c_str()));
  if (!start || Pq().resultStatus(start.get()) != PGRES_COPY_IN) Fail(start.release(), sql);
  bool sent = Pq().putCopyData(conn_, data.data(), int(data.size())) == 1;
  // A message in place of null makes the server fail the COPY, so that a part of the rows is not
  // stored. The outcome is read later by CopyFinish, which also needs the returned flag.
  if (Pq().putCopyEnd(conn_, sent ? nullptr : "the rows could not be sent") != 1) Fail(nullptr, sql);
  return sent;
}

void ServerSession::CopyFinish(const std::string& sql, bool sent) {
  PGresult* failed = nullptr;
  while (PGresult* r = Pq().getResult(conn_)) {
    if (Pq().resultStatus(r) != PGRES_COMMAND_OK && !failed)
      failed = r;
    else
      Pq().clear(r);
  }
  if (failed) Fail(failed, sql);
  if (!sent || !Alive()) Fail(nullptr, sql);
}

// Appends one value in COPY's text format, with a tab before all but the first. The line end after
// a row is the caller's to add.
void CopyText(std::string& out, const Variant& v, bool first, bool bytes) {
  if (!first) out += '\t';
  if (bytes && !VarIsNull(v)) {
    static const char* hex = "0123456789abcdef";
    // A number in a bytes column is stored as the characters of its decimal text: 12 becomes the
    // bytes 31 32 in hex.
    const std::string s = std::holds_alternative<std::string>(v) ? std::get<std::string>(v)
                          : std::holds_alternative<int64_t>(v)   ? std::to_string(std::get<int64_t>(v))
                                                                 : std::to_string(std::get<double>(v));
    out += "\\\\x";  // COPY's escaped backslash, then bytea's hex form
    for (unsigned char ch : s) {
      out += hex[ch >> 4];
      out += hex[ch & 15];
    }
    return;
  }
  if (auto* n = std::get_if<int64_t>(&v)) {
    out += std::to_string(*n);
  } else if (auto* d = std::get_if<double>(&v)) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", *d);
    out += buf;
  } else if (auto* s = std::get_if<std::string>(&v)) {
    // Tabs and line ends separate columns and rows, and the backslash starts an escape, so inside
    // a value they are escaped.
    for (char ch : *s) switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += ch;
      }
  } else {
    // Null has its own mark, which keeps it apart from an empty string.
    out += "\\N";
  }
}

namespace {

// Writes the low bytes of v, highest first: 258 in four bytes gives 0 0 1 2.
void Put(std::string& out, uint64_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xff);  // network byte order
}

void PutBytes(std::string& out, const std::string& bytes) {
  Put(out, bytes.size(), 4);
  out += bytes;
}

// Only for a value that holds a number; std::get raises for anything else.
std::string NumberText(const Variant& v) {
  if (const auto* n = std::get_if<int64_t>(&v)) return std::to_string(*n);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(v));
  return buf;
}

}  // namespace

void CopyBinaryStart(std::string& out) {
  // The length is given because the signature ends in a zero byte, at which a plain C string would
  // stop.
  out.append("PGCOPY\n\377\r\n\0", 11);
  Put(out, 0, 4);  // flags
  Put(out, 0, 4);  // no header extension
}

// Must be followed by exactly this many CopyBinary calls, as the server reads the row by this
// count.
void CopyBinaryRow(std::string& out, size_t values) { Put(out, values, 2); }

// Appends one value as a four-byte length and its bytes. False means that this kind of value has
// no binary form for the column, and nothing was appended for it.
bool CopyBinary(std::string& out, const Variant& v, FieldType column) {
  if (VarIsNull(v)) {
    // The length -1 marks a null, and no bytes follow it.
    Put(out, 0xffffffffu, 4);
    return true;
  }
  const auto* n = std::get_if<int64_t>(&v);
  const auto* d = std::get_if<double>(&v);
  const auto* s = std::get_if<std::string>(&v);
  switch (column) {
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Word:
    case FieldType::Logical:
    case FieldType::AutoInc:
      if (!n) return false;
      // Binary COPY converts nothing, so the narrow types go as eight bytes too and the receiving
      // column must be a bigint.
      Put(out, 8, 4);
      Put(out, uint64_t(*n), 8);
      return true;
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD: {
      if (s) return false;
      // A whole number is converted first, so 3 goes out as the bits of 3.0, hex 4008000000000000.
      const double x = d ? *d : double(*n);
      uint64_t bits;
      std::memcpy(&bits, &x, sizeof bits);
      Put(out, 8, 4);
      Put(out, bits, 8);
      return true;
    }
    case FieldType::Bytes:
    case FieldType::VarBytes:
    case FieldType::Blob:  // as CopyText gives them
      PutBytes(out, s ? *s : n ? std::to_string(*n) : std::to_string(*d));
      return true;
    default: PutBytes(out, s ? *s : NumberText(v)); return true;
  }
}

// A field count of -1 in place of a row's count ends the data.
void CopyBinaryEnd(std::string& out) { Put(out, 0xffff, 2); }

// Asks without waiting. The lock belongs to the session, so it outlasts a transaction, and each
// success needs its own unlock. The last argument skips the search path's change, which lock calls
// do not depend on.
bool ServerSession::TryLock(int64_t key) {
  Result r = Run("SELECT pg_try_advisory_lock($1)", {key}, true, nullptr, true);
  return !r.rows.empty() && r.rows[0][0] == Variant(int64_t(1));
}

bool ServerSession::TryLockShared(int64_t key) {
  Result r = Run("SELECT pg_try_advisory_lock_shared($1)", {key}, true, nullptr, true);
  return !r.rows.empty() && r.rows[0][0] == Variant(int64_t(1));
}

std::vector<bool> ServerSession::TryLocksShared(const std::vector<int64_t>& keys) {
  std::string list;
  // Builds an array literal, so that one statement takes all the locks: 5 and -7 give {5,-7}. The
  // ordinality in the query keeps the answers in the order of the keys.
  for (int64_t key : keys) list += (list.empty() ? "{" : ",") + std::to_string(key);
  Result r = Run(
      "SELECT pg_try_advisory_lock_shared(k) FROM unnest($1::bigint[]) WITH ORDINALITY AS u(k, i) ORDER BY i",
      {list + "}"}, true, nullptr, true);
  std::vector<bool> got(keys.size(), false);
  for (size_t i = 0; i < got.size() && i < r.rows.size(); ++i) got[i] = r.rows[i][0] == Variant(int64_t(1));
  return got;
}

void ServerSession::UnlockShared(int64_t key) {
  if (!KeepUnlock(key, true)) Run("SELECT pg_advisory_unlock_shared($1)", {key}, true, nullptr, true);
}

// Polls with TryLock rather than blocking in the server, so LockWait can end the wait on time or
// on cancellation. Both endings raise errTableBusy, with different texts.
void ServerSession::Lock(int64_t key, int waitMs) {
  if (TryLock(key)) return;
  LockWait wait(conninfo_, waitMs);
  while (wait.Continue())
    if (TryLock(key)) return;
  if (wait.cancelled())
    DatabaseError("Waiting for another program to finish writing to " + conninfo_ + " was cancelled.", errTableBusy);
  DatabaseError("Cannot get exclusive access: another program is writing to " + conninfo_ + ".", errTableBusy);
}

void ServerSession::Unlock(int64_t key) {
  if (!KeepUnlock(key, false)) Run("SELECT pg_advisory_unlock($1)", {key}, true, nullptr, true);
}

// Programs share a record lock only by computing the same key, so the constants, the order of the
// parts and the lower-casing of the table must stay the same in all of them. The record's text
// counts exactly as given.
int64_t RecordLockKey(const std::string& schema, const std::string& table, const std::string& record) {
  // FNV-1a over the parts with a separator that none of them holds, so "a|bc" and "ab|c" differ.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](const std::string& s) {
    for (unsigned char ch : s) {
      h ^= ch;
      h *= 1099511628211ull;
    }
    h ^= 0xff;
    h *= 1099511628211ull;
  };
  mix(schema);
  mix(Lower(table));
  mix(record);
  // The server's lock functions take a signed bigint, so the upper half of the hashes becomes
  // negative keys.
  return int64_t(h);
}

}  // namespace db::detail
