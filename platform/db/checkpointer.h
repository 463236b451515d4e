#pragma once
// The thread that checkpoints one database file's log for a connection (checkpoint.h). Internal to
// platform/db.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace db::detail {

// SQLite's own threshold: a checkpoint is asked for once the log holds this many pages (the engine
// gives its own, from SharedMemSize: engine_settings.h).
inline constexpr int kCheckpointPages = 1000;

class Checkpointer {
public:
  explicit Checkpointer(std::string file, int pages = kCheckpointPages) : file_(std::move(file)), pages_(pages) {}
  ~Checkpointer();  // waits for a checkpoint under way
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Installed as the connection's log hook: after a commit that left the log with `pages` pages, a
  // checkpoint is asked of the thread (started the first time); where the thread has no connection
  // of its own, the committing connection checkpoints, as it would without this. Once the log holds a
  // quarter of those pages, each commit also starts the disk's writes of the log's new pages, so that
  // the checkpoint's sync of the log (on the thread, or at the last program's close) has little left
  // to wait for; SQLite syncs the log only there.
  static int AfterCommit(void* self, sqlite3* db, const char* schema, int pages);
  // Checkpoints taken on the thread so far.
  int Taken() const;
  // The log's size in pages at which a checkpoint is asked for.
  int Pages() const { return pages_; }

private:
  void Run();
  void StartWriteOut() const;
  std::string file_;
  int pages_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool asked_ = false;
  bool stop_ = false;
  bool failed_ = false;  // the thread could not open the file
  int taken_ = 0;
};

}  // namespace db::detail
