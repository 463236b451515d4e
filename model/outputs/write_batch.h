#pragma once
// The run's writes that must not be lost while another program holds a data folder's write lock: a
// batch on the folder whose start waits much longer than the engine's own busy timeout, the program's
// busy indication shown throughout the wait and able to stop it. Rows that still cannot be stored
// end the run as failed, never silently.

#include <memory>
#include <string>

#include "platform/db/dataset.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

// How long a run waits for a folder's write lock before it gives up.
inline constexpr int kLongWriteWaitMs = 60000;

// A run's rows could not be stored (the lock not had in time or the wait stopped, a full disk, a
// failed commit). The message names the tables; the run ends as failed.
class EOutputWriteError : public rtl::Exception {
public:
  using Exception::Exception;
};

// Starts a batch on the alias's folder, waiting up to waitMs for its write lock; rtl::EDatabaseError
// errTableBusy when it was not had in time or the wait was stopped.
std::unique_ptr<db::BatchScope> BeginLongBatch(const std::string& alias, int waitMs = kLongWriteWaitMs);
// Posts the dataset's edit in a transaction of its own, with the same wait: the lock is held for the
// post alone, not while the dataset finds its row again.
void PostWaitingLong(db::Dataset& dataset, int waitMs = kLongWriteWaitMs);

// Whether an engine failure means the rows could not be stored at all (the write lock, the disk),
// rather than a value the table refused.
bool IsStorageFailure(const std::exception& e);

}  // namespace sidra
