/*
 * Takes and frees row locks at the database server, beside a per-connection set of the rows this
 * process holds. Both directions look in that set first, so a repeated request or a stray unlock
 * sends the server no lock call. Table names pass through TableKey each time, so an unlock finds
 * the entry its lock made.
 */
#include "platform/db/record_locks.h"

#include <map>
#include <set>
#include <utility>

#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/server.h"

namespace db {

using namespace detail;

namespace {

// The rows this process holds, per connection: a server counts a lock taken twice by one session
// twice, where a row is locked or not.
std::map<const Connection*, std::set<std::pair<std::string, std::string>>>& Held() {
  static auto* held = new std::map<const Connection*, std::set<std::pair<std::string, std::string>>>;
  return *held;
}

Connection& LockingConnection(const std::string& alias) {
  Connection& c = Connection::ForAlias(alias);
  if (!c.OnServer()) DatabaseError("The collection of " + alias + " keeps no record locks of its own.");
  return c;
}

}  // namespace

bool KeepsRecordLocks(const std::string& alias) { return ServerOf(alias).has_value(); }

bool TryLockRecord(const std::string& alias, const std::string& tableName, const std::string& record) {
  Connection& c = LockingConnection(alias);
  auto row = std::make_pair(TableKey(tableName), record);
  auto& mine = Held()[&c];
  if (mine.count(row)) return true;
  if (!c.TryLockRecord(row.first, row.second)) return false;
  // Recorded only once the server has granted the lock; a refused row must not look held on the
  // next call.
  mine.insert(std::move(row));
  return true;
}

bool UnlockRecord(const std::string& alias, const std::string& tableName, const std::string& record) {
  Connection& c = LockingConnection(alias);
  auto& mine = Held()[&c];
  auto row = mine.find(std::make_pair(TableKey(tableName), record));
  if (row == mine.end()) return false;
  // Copied out first, since the erase destroys the pair the iterator points to.
  const auto [table, key] = *row;
  mine.erase(row);
  c.UnlockRecord(table, key);
  return true;
}

}  // namespace db
