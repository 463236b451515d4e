// porvex-setup: the configuration program. With no parameter it opens its main window; with "porvex"
// the data-folder screen is locked; with an alias and a table name it empties that table and ends
// without a window, exiting 0 when the table was emptied and 1 otherwise. Without a display it runs on
// Qt's offscreen platform and answers every message box with its default.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "database/collection.h"
#include "platform/dialogs/batch.h"
#include "platform/dialogs/qt/qt_dialogs.h"
#include "platform/ui/lock_wait.h"
#include "setup/context.h"
#include "setup/core/clearing.h"
#include "setup/core/porvexreg.h"
#include "setup/mainform.h"

namespace {

bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

bool Unattended() {
  const QString name = QGuiApplication::platformName();
  return name == "offscreen" || name == "minimal";
}

}  // namespace

int main(int argc, char** argv) {
  setup::WriteSetupBuildValues();
  std::vector<std::string> params(argv + 1, argv + argc);
  if (!HasDisplay() || params.size() >= 2) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  app.setApplicationName("porvex-setup");
  std::unique_ptr<dialogs::DialogService> service;
  if (Unattended())
    service = std::make_unique<dialogs::BatchDialogs>();
  else
    service = std::make_unique<dialogs::QtDialogs>();
  dialogs::DialogServiceScope scope(*service);

  if (params.size() >= 2) {
    try {
      return setup::EmptyTableFromCommandLine(params[0], params[1]) ? 0 : 1;
    } catch (const std::exception& e) {
      dialogs::ShowMessage(e.what());
      return 1;
    }
  }
  // Its own tables are those of the report store: without them there is nothing to configure yet.
  if (const std::string missing = database::MissingCollectionMessage("pxwreportsetup", "modvars", false);
      !missing.empty()) {
    dialogs::ShowMessage(missing);
    return 1;
  }
  ui::TLockWaitIndicator lockWait;
  lockWait.Install();
  setup::TSetupContext context(params);
  setup::TMainFM main(context);
  main.showMaximized();
  return app.exec();
}
