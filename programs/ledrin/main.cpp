// ledrin: the report explorer and designer over the report store. The store's tables are opened
// before any window: one that is missing (or a pxwreportsetup alias that is not set) ends the
// program with the database's message and exit code 1. Without a display it runs on Qt's offscreen
// platform, answering every box with its default, and ends once its window has been shown.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QTimer>

#include "database/collection.h"
#include "platform/dialogs/qt/qt_dialogs.h"
#include "platform/ui/lock_wait.h"
#include "utilities/ledrin/explorer_store.h"
#include "utilities/ledrin/main_form.h"

int main(int argc, char** argv) {
  dialogs::UseOffscreenWithoutDisplay();
  QApplication app(argc, argv);
  app.setApplicationName("ledrin");
  const auto service = dialogs::ProgramDialogService();
  dialogs::DialogServiceScope scope(*service);
  if (const std::string missing = database::MissingCollectionMessage("pxwreportsetup", "rbItem"); !missing.empty()) {
    if (!dialogs::Unattended()) std::fprintf(stderr, "ledrin: %s\n", missing.c_str());
    dialogs::ShowMessage(missing);
    return 1;
  }
  try {
    ledrin::OpenReportStore();
  } catch (const std::exception& e) {
    // The batch service writes the message to stderr itself.
    if (!dialogs::Unattended()) std::fprintf(stderr, "ledrin: %s\n", e.what());
    dialogs::ShowMessage(e.what());
    return 1;
  }
  ui::TLockWaitIndicator lockWait;
  lockWait.Install();
  ledrin::TeuG1Form form;
  form.show();
  if (dialogs::Unattended()) QTimer::singleShot(0, &form, &QWidget::close);
  return app.exec();
}
