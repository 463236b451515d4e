#include "platform/db/inuse.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <thread>

#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"

namespace db {

using namespace detail;

namespace {

std::string LockPath(const std::string& folder) { return Connection::ForFolder(folder).lockFile(); }

// The byte of a table: a 64-bit FNV-1a hash of its key, kept below 2^62 so every offset is valid.
off_t LockByte(const std::string& key) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : key) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  return off_t(h & ((uint64_t(1) << 62) - 1));
}

// true when the lock was set; false when another open file description holds a conflicting one.
bool TryLock(int fd, short type, off_t byte) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = byte;
  fl.l_len = 1;
  if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  DatabaseError("Cannot lock the table's in-use mark: " + std::string(strerror(errno)), errIo);
}

void Unlock(int fd, off_t byte) {
  struct flock fl {};
  fl.l_type = F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = byte;
  fl.l_len = 1;
  fcntl(fd, F_OFD_SETLK, &fl);
}

// This process's shared locks of one folder: one open lock file and a count of the datasets of each table.
struct Holder {
  int fd = -1;
  std::map<std::string, int> counts;
};

std::map<std::string, Holder>& Holders() {
  static auto* holders = new std::map<std::string, Holder>;
  return *holders;
}

// A fresh open file description of the folder's lock file, so its locks meet those of this process's
// holder too; -1 when there is no lock file (and so no lock) and create is not set.
int OpenOwn(const std::string& folder, bool create) {
  int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0);
  return open(LockPath(folder).c_str(), flags, 0666);
}

// This process's in-use locks of each server connection's tables: the open datasets of each, and
// the tables used exclusively.
struct ServerUses {
  std::map<std::string, int> shared;
  std::map<std::string, int> exclusive;
};
std::map<const Connection*, ServerUses>& ServerHolders() {
  static auto* holders = new std::map<const Connection*, ServerUses>;
  return *holders;
}
bool UsedHere(const Connection& c, const std::string& key) {
  auto it = ServerHolders().find(&c);
  if (it == ServerHolders().end()) return false;
  auto s = it->second.shared.find(key);
  auto e = it->second.exclusive.find(key);
  return (s != it->second.shared.end() && s->second > 0) || (e != it->second.exclusive.end() && e->second > 0);
}

std::string FolderOf(const std::string& alias, const std::string& tableName) {
  Connection& c = Connection::ForTable(alias, tableName);
  if (c.OnServer()) c.Refuse("the in-use locks of table " + tableName);
  return c.folder();
}

}  // namespace

bool TableInUse(const std::string& alias, const std::string& tableName) {
  if (!TableExists(alias, tableName)) return false;
  if (Connection& c = Connection::ForTable(alias, tableName); c.OnServer()) {
    const std::string key = TableKey(tableName);
    if (UsedHere(c, key)) return true;
    if (!c.TryUse(key, true)) return true;
    c.EndUse(key, true);
    return false;
  }
  int fd = OpenOwn(FolderOf(alias, tableName), false);
  if (fd < 0) return false;
  off_t byte = LockByte(TableKey(tableName));
  bool free = TryLock(fd, F_WRLCK, byte);
  if (free) Unlock(fd, byte);
  close(fd);
  return !free;
}

ExclusiveUse::ExclusiveUse(const std::string& alias, const std::string& tableName) {
  if (Connection& c = Connection::ForTable(alias, tableName); c.OnServer()) {
    key_ = TableKey(tableName);
    if (UsedHere(c, key_) || !c.TryUse(key_, true)) return;
    server_ = &c;
    held_ = true;
    ++ServerHolders()[&c].exclusive[key_];
    return;
  }
  int fd = OpenOwn(FolderOf(alias, tableName), true);
  if (fd < 0) {
    // A folder where no lock file can be made holds no in-use marks to meet.
    held_ = true;
    return;
  }
  if (TryLock(fd, F_WRLCK, LockByte(TableKey(tableName)))) {
    fd_ = fd;
    held_ = true;
  } else {
    close(fd);
  }
}

ExclusiveUse::~ExclusiveUse() {
  if (server_) {
    --ServerHolders()[server_].exclusive[key_];
    server_->EndUse(key_, true);
    return;
  }
  if (fd_ >= 0) close(fd_);  // closing the description drops its lock
}

bool CanUseExclusively(const std::string& alias, const std::string& tableName) {
  ExclusiveUse use(alias, tableName);
  return use.Held() && CanGetExclusiveAccess(alias, tableName);
}

UsesAhead::UsesAhead(const std::string& alias, const std::vector<std::string>& tableNames,
                     const std::function<bool(size_t)>& wanted) {
  try {
    std::vector<std::pair<Connection*, std::string>> marks;
    for (size_t i = 0; i < tableNames.size(); ++i) {
      Connection& c = Connection::ForTable(alias, tableNames[i]);
      const std::string key = TableKey(tableNames[i]);
      if (c.OnServer() && c.Meta(key) && (!wanted || wanted(i))) marks.emplace_back(&c, key);
    }
    held_ = SharedUse::TakeAhead(marks);
  } catch (const rtl::Exception&) {
    // The open it concerns meets it again, and says so where it would have.
  }
}

UsesAhead::~UsesAhead() = default;

namespace detail {

SharedUse::SharedUse(Connection& c, const std::string& tableKey) : key_(tableKey) {
  if (!c.OnServer()) {
    folder_ = c.folder();
    Take();
    return;
  }
  ServerUses& uses = ServerHolders()[&c];
  int& count = uses.shared[key_];
  if (count == 0) {
    const std::string busy = "Cannot open table " + key_ + ": another program uses it exclusively.";
    if (uses.exclusive[key_] > 0) DatabaseError(busy, errTableBusy);
    const auto start = std::chrono::steady_clock::now();
    while (!c.TryUse(key_, false)) {
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      if (ms.count() >= kBusyTimeoutMs) DatabaseError(busy, errTableBusy);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ++count;
  server_ = &c;
}

SharedUse::SharedUse(Connection& c, std::string tableKey, bool) : key_(std::move(tableKey)), server_(&c) {
  ++ServerHolders()[&c].shared[key_];
}

std::vector<std::unique_ptr<SharedUse>> SharedUse::TakeAhead(
    const std::vector<std::pair<Connection*, std::string>>& tables) {
  std::vector<std::pair<Connection*, std::string>> wanted;
  for (const auto& table : tables) {
    ServerUses& uses = ServerHolders()[table.first];
    if (uses.shared[table.second] == 0 && uses.exclusive[table.second] == 0 &&
        std::find(wanted.begin(), wanted.end(), table) == wanted.end())
      wanted.push_back(table);
  }
  std::vector<std::unique_ptr<SharedUse>> taken;
  if (wanted.empty()) return taken;
  const std::vector<bool> got = Connection::TryUseShared(wanted);
  for (size_t i = 0; i < wanted.size(); ++i)
    if (got[i]) taken.push_back(std::unique_ptr<SharedUse>(new SharedUse(*wanted[i].first, wanted[i].second, true)));
  return taken;
}

SharedUse::SharedUse(const std::string& folder, const std::string& tableKey) : folder_(folder), key_(tableKey) {
  Take();
}

void SharedUse::Take() {
  Holder& h = Holders()[folder_];
  if (h.fd < 0) h.fd = OpenOwn(folder_, true);
  if (h.fd < 0) return;  // a read-only folder: no in-use marks
  int& count = h.counts[key_];
  if (count == 0) {
    const off_t byte = LockByte(key_);
    auto start = std::chrono::steady_clock::now();
    while (!TryLock(h.fd, F_RDLCK, byte)) {
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      if (ms.count() >= kBusyTimeoutMs) {
        h.counts.erase(key_);
        DatabaseError("Cannot open table " + key_ + ": another program uses it exclusively.", errTableBusy);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ++count;
}

SharedUse::~SharedUse() {
  if (server_) {
    if (--ServerHolders()[server_].shared[key_] == 0) server_->EndUse(key_, false);
    return;
  }
  auto it = Holders().find(folder_);
  if (it == Holders().end() || it->second.fd < 0) return;
  auto c = it->second.counts.find(key_);
  if (c == it->second.counts.end()) return;
  if (--c->second == 0) {
    Unlock(it->second.fd, LockByte(key_));
    it->second.counts.erase(c);
  }
}

}  // namespace detail
}  // namespace db
