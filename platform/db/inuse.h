#pragma once
// Tables in use. Every open table dataset holds a shared in-use lock on its table, seen by every
// program on the machine; an exclusive use of a table (emptying it, deleting it, restructuring it while
// nobody reads it) takes the exclusive lock without waiting, and so fails while any other dataset, of
// this program or another, has the table open. That is what an exclusive open means here: it
// fails while another user has the table open, not only while he is writing to it.
//
// The locks are byte-range locks of the open file description in the file "porvex.sqlite-inuse"
// beside a folder's database (or the folder's own file in the engine's NET DIR folder, when set:
// engine_settings.h), one byte per table (placed by a hash of its name); a program that ends
// loses its locks with it. A folder whose lock file cannot be made (read-only) has no in-use locks.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace db {

namespace detail {
class Connection;
}

// On a database server the locks are the server's advisory locks, freed when their holder's connection
// ends, and seen by every machine.
//
// Whether a dataset (of any program) has the table open; never waits. A table that does not exist is
// not in use.
bool TableInUse(const std::string& alias, const std::string& tableName);

// Exclusive use of a table while the object lives: nobody else can open it meanwhile, and it is had
// only when nobody has it open now. Held() tells whether it was had; it is never waited for.
class ExclusiveUse {
public:
  ExclusiveUse(const std::string& alias, const std::string& tableName);
  ~ExclusiveUse();
  ExclusiveUse(const ExclusiveUse&) = delete;
  ExclusiveUse& operator=(const ExclusiveUse&) = delete;
  bool Held() const { return held_; }

private:
  int fd_ = -1;
  bool held_ = false;
  detail::Connection* server_ = nullptr;  // on a server: its connection, and the table's key
  std::string key_;
};

// The exclusive-use check of a table: nobody has it open and the folder's write lock can be had.
bool CanUseExclusively(const std::string& alias, const std::string& tableName);

namespace detail {

// The shared lock an open table dataset holds; released when it goes. Opening waits up to the busy
// timeout while another program uses the table exclusively, then fails with errTableBusy.
class SharedUse {
public:
  SharedUse(const std::string& folder, const std::string& tableKey);
  // The table of a connection: its folder's lock, or the server's.
  SharedUse(Connection& c, const std::string& tableKey);
  ~SharedUse();
  SharedUse(const SharedUse&) = delete;
  SharedUse& operator=(const SharedUse&) = delete;
  // The marks of tables of server connections not held here yet, taken ahead of their opens in one round
  // trip a connection; a table whose mark is refused gets none, and its open waits for it as usual.
  static std::vector<std::unique_ptr<SharedUse>> TakeAhead(
      const std::vector<std::pair<Connection*, std::string>>& tables);

private:
  SharedUse(Connection& c, std::string tableKey, bool taken);
  void Take();  // the folder's lock
  std::string folder_, key_;
  Connection* server_ = nullptr;
};

}  // namespace detail

// The in-use marks of tables about to be opened, held while the object lives: on a server taken
// together in one round trip, where each open would take its own. A table whose mark is refused, or
// that does not exist, gets none here, and its open meets that as it would have. In a folder, where a
// mark costs no round trip, it takes none. wanted, when given, is asked of each table (by its place
// in tableNames) only where a mark would be taken.
class UsesAhead {
public:
  UsesAhead(const std::string& alias, const std::vector<std::string>& tableNames,
            const std::function<bool(size_t)>& wanted = nullptr);
  ~UsesAhead();
  UsesAhead(const UsesAhead&) = delete;
  UsesAhead& operator=(const UsesAhead&) = delete;

private:
  std::vector<std::unique_ptr<detail::SharedUse>> held_;
};

}  // namespace db
