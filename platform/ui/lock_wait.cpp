#include "platform/ui/lock_wait.h"

#include <QApplication>
#include <QCoreApplication>

namespace ui {

TLockWaitIndicator::TLockWaitIndicator() = default;

TLockWaitIndicator::~TLockWaitIndicator() {
  WaitEnds();
  if (installed_) db::SetWaitObserver(previous_);
}

void TLockWaitIndicator::Install() {
  if (installed_) return;
  previous_ = db::SetWaitObserver(this);
  installed_ = true;
}

void TLockWaitIndicator::WaitBegins(const std::string& folder) {
  WaitEnds();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  waiting_ = true;
  dialog_ = new QProgressDialog(
      QString::fromStdString("Waiting for another program to finish writing to " + folder + " ..."), "Cancel", 0, 0,
      QApplication::activeWindow());
  dialog_->setObjectName("LockWaitDialog");
  dialog_->setWindowTitle("Please wait");
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->setMinimumDuration(0);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->show();
}

bool TLockWaitIndicator::KeepWaiting() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return dialog_ && !dialog_->wasCanceled();
}

void TLockWaitIndicator::WaitEnds() {
  if (!waiting_) return;
  waiting_ = false;
  delete dialog_.data();
  QApplication::restoreOverrideCursor();
}

}  // namespace ui
