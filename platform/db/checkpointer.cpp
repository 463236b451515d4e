#include "platform/db/checkpointer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/db/checkpoint.h"

namespace db {

namespace {
std::atomic<bool> g_background{false};
}  // namespace

void CheckpointInBackground(bool on) { g_background = on; }
bool CheckpointsInBackground() { return g_background; }

namespace detail {

Checkpointer::~Checkpointer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

int Checkpointer::AfterCommit(void* self, sqlite3* db, const char* schema, int pages) {
  auto* c = static_cast<Checkpointer*>(self);
  if (pages >= c->pages_ / 4 && std::strcmp(schema, "main") == 0) c->StartWriteOut();
  if (pages < c->pages_) return SQLITE_OK;
  bool here = std::strcmp(schema, "main") != 0;  // an attached folder's file has no thread of its own
  if (!here) {
    std::lock_guard<std::mutex> lock(c->mutex_);
    here = c->failed_;
    if (!here) {
      c->asked_ = true;
      if (!c->thread_.joinable()) c->thread_ = std::thread(&Checkpointer::Run, c);
    }
  }
  if (here)
    sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  else
    c->wake_.notify_one();
  return SQLITE_OK;
}

void Checkpointer::StartWriteOut() const {
  const int fd = open((file_ + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);  // starts the writes, waits for none
  close(fd);
}

int Checkpointer::Taken() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return taken_;
}

void Checkpointer::Run() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    std::lock_guard<std::mutex> lock(mutex_);
    failed_ = true;
    return;
  }
  // The connection it serves is open while this one is, and decides what the last close does.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return asked_ || stop_; });
    if (stop_) break;
    asked_ = false;
    lock.unlock();
    // Passive: never waits for, nor holds up, a writer or a reader; what it cannot copy now waits for
    // the next one, or for the last connection's close.
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
    taken_ += rc == SQLITE_OK;
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace detail
}  // namespace db
