#pragma once
// Waits for a folder's write lock. A post, delete, batch or structure change that finds another
// program writing to the folder waits for it, up to the busy timeout. A wait observer set by the
// program (a busy indication on screen) is told when a wait has lasted kWaitIndicationMs and is asked
// every few tens of milliseconds whether to go on; a cancelled or timed-out wait fails with
// rtl::EDatabaseError errTableBusy, and what was being posted stays as it was.

#include <string>

namespace db {

inline constexpr int kWaitIndicationMs = 500;

class WaitObserver {
public:
  virtual ~WaitObserver() = default;
  // A wait for the write lock of the folder has lasted kWaitIndicationMs.
  virtual void WaitBegins(const std::string& folder) = 0;
  // Asked while the wait goes on, after WaitBegins; false cancels it.
  virtual bool KeepWaiting() = 0;
  // The wait that began has ended (lock obtained, cancelled or timed out).
  virtual void WaitEnds() = 0;
};

// The process's observer (none at first); returns the one it replaces.
WaitObserver* SetWaitObserver(WaitObserver* observer);

}  // namespace db
