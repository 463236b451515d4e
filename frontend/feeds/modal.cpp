#include "frontend/feeds/modal.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>

namespace feeds {

namespace {
TModalRunner& Runner() {
  static TModalRunner runner;
  return runner;
}
}  // namespace

int ShowModal(QDialog& dialog) { return Runner() ? Runner()(dialog) : dialog.exec(); }

TModalRunner SetModalRunner(TModalRunner runner) {
  TModalRunner previous = std::move(Runner());
  Runner() = std::move(runner);
  return previous;
}

QAction* AddMenuItem(QWidget& owner, QMenu* menu, const char* name, const char* caption, const char* key) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  if (key) a->setShortcut(QKeySequence(key));
  owner.addAction(a);
  return a;
}

void TClosingDialog::CloseOnce() {
  if (closed_) return;
  closed_ = true;
  Closing();
}

void TClosingDialog::closeEvent(QCloseEvent* event) {
  CloseOnce();
  QDialog::closeEvent(event);
}

void TClosingDialog::done(int result) {
  CloseOnce();
  QDialog::done(result);
}

}  // namespace feeds
