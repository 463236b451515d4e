#include "frontend/feeds/modal.h"

#include <QDialog>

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

}  // namespace feeds
