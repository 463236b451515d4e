#include "model/outputs/write_batch.h"

#include <chrono>
#include <thread>

#include "platform/db/errors.h"
#include "platform/db/wait.h"

namespace sidra {

namespace {

// Stands between the engine and the program's observer for the whole of a long wait: the engine
// begins and ends a wait for each of its attempts, the indication shows once until the last ends.
class LongWait : public db::WaitObserver {
public:
  LongWait() : outer_(db::SetWaitObserver(this)) {}
  ~LongWait() override {
    db::SetWaitObserver(outer_);
    if (shown_ && outer_ != nullptr) outer_->WaitEnds();
  }
  LongWait(const LongWait&) = delete;
  LongWait& operator=(const LongWait&) = delete;

  void WaitBegins(const std::string& folder) override {
    if (shown_ || outer_ == nullptr) return;
    shown_ = true;
    outer_->WaitBegins(folder);
  }
  bool KeepWaiting() override {
    if (outer_ != nullptr && shown_ && !outer_->KeepWaiting()) stopped_ = true;
    return !stopped_;
  }
  void WaitEnds() override {}
  bool stopped() const { return stopped_; }

private:
  db::WaitObserver* outer_;
  bool shown_ = false;
  bool stopped_ = false;
};

// Tries `attempt` until it gets the lock, up to waitMs.
template <class Attempt>
auto WithLongWait(int waitMs, const Attempt& attempt) {
  const auto start = std::chrono::steady_clock::now();
  LongWait wait;
  for (;;) {
    try {
      return attempt();
    } catch (const rtl::EDatabaseError& e) {
      const auto waited =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
      if (e.ErrorCode() != db::errTableBusy || wait.stopped() || waited >= waitMs) throw;
    }
    // A shorter busy handler on the handle ends each attempt at once: no spinning meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

std::unique_ptr<db::BatchScope> BeginLongBatch(const std::string& alias, int waitMs) {
  return WithLongWait(waitMs, [&] { return std::make_unique<db::BatchScope>(alias); });
}

void PostWaitingLong(db::Dataset& dataset, int waitMs) {
  // A post that did not get the lock leaves the edit in hand, to be posted again.
  WithLongWait(waitMs, [&] { dataset.Post(); });
}

bool IsStorageFailure(const std::exception& e) {
  const auto* d = dynamic_cast<const rtl::EDatabaseError*>(&e);
  return d != nullptr && (d->ErrorCode() == db::errTableBusy || d->ErrorCode() == db::errIo);
}

}  // namespace sidra
