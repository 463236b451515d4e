#pragma once
// One wait for a write lock (a folder's, or a server's), as wait.h describes it. Internal to platform/db.

#include <chrono>
#include <string>
#include <thread>

#include "platform/db/wait.h"

namespace db::detail {

// The process's wait observer; null when none is set.
WaitObserver* CurrentWaitObserver();

// One wait for a folder's write lock, with the observer told once it has lasted long enough.
class LockWait {
public:
  LockWait(const std::string& folder, int timeoutMs)
      : folder_(folder), timeoutMs_(timeoutMs), start_(std::chrono::steady_clock::now()) {}
  ~LockWait() {
    if (shown_ && CurrentWaitObserver()) CurrentWaitObserver()->WaitEnds();
  }
  // Sleeps a little; false when the wait has to end (cancelled or past the busy timeout).
  bool Continue() {
    // Writers hold the lock for a few milliseconds at a time: a waiter that looks again soon takes it
    // soon after it is free; after a second, less often.
    std::this_thread::sleep_for(std::chrono::microseconds(tries_++ < 1000 ? 500 : 20000));
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    if (ms >= timeoutMs_) return false;
    if (!shown_ && CurrentWaitObserver() && ms >= kWaitIndicationMs) {
      shown_ = true;
      CurrentWaitObserver()->WaitBegins(folder_);
    }
    if (shown_ && CurrentWaitObserver() && !CurrentWaitObserver()->KeepWaiting()) {
      cancelled_ = true;
      return false;
    }
    return true;
  }
  bool cancelled() const { return cancelled_; }

private:
  std::string folder_;
  int timeoutMs_;
  std::chrono::steady_clock::time_point start_;
  int tries_ = 0;
  bool shown_ = false;
  bool cancelled_ = false;
};

}  // namespace db::detail
