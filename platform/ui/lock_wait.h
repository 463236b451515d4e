#pragma once
// The busy indication of a wait for a data folder's write lock (db::WaitObserver): once the wait has
// lasted half a second, the wait cursor and a dialog saying what is waited for, with a Cancel button
// that ends the wait (the post or change then fails with the engine's busy error and the edit is kept).
// Events are handled while waiting, so windows repaint; the dialog keeps the user's input to itself.

#include <QPointer>
#include <QProgressDialog>

#include "platform/db/wait.h"

namespace ui {

class TLockWaitIndicator : public db::WaitObserver {
public:
  TLockWaitIndicator();
  ~TLockWaitIndicator() override;
  // Makes this the observer of the program's lock waits, until it goes.
  void Install();

  void WaitBegins(const std::string& folder) override;
  bool KeepWaiting() override;
  void WaitEnds() override;

private:
  QPointer<QProgressDialog> dialog_;
  bool waiting_ = false;
  bool installed_ = false;
  db::WaitObserver* previous_ = nullptr;
};

}  // namespace ui
