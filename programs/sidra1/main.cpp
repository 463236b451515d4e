// sidra1: the growth model. Started by the front end with "porvex" (or with no parameter) it runs the
// data set of the position file once and ends ("porvex FILE": the data set of the position file FILE);
// any other first parameter opens it for a developer. Without a display it runs on Qt's offscreen
// platform and answers every message box with its default; an automatic run there builds no window
// and starts no GUI at all.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>

#include "database/collection.h"
#include "model/run/qt/progress_form.h"
#include "model/run/startup.h"
#include "model/run/unattended.h"
#include "platform/db/checkpoint.h"
#include "platform/dialogs/batch.h"
#include "platform/dialogs/qt/qt_dialogs.h"

namespace {

// The platform chosen before Qt starts is one without a screen.
bool NoScreen() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr) return false;
  const std::string name = std::string(platform).substr(0, std::string(platform).find(':'));
  return name == "offscreen" || name == "minimal";
}

// Without a collection there is nothing to run: say what is missing before any data module opens.
bool CollectionMissing() {
  const std::string missing = database::MissingCollectionMessage("pxwdata", "DataSet");
  if (missing.empty()) return false;
  dialogs::ShowMessage(missing);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  dialogs::UseOffscreenWithoutDisplay();
  // A run commits every simulated day: its log's checkpoints are not to hold up the days.
  db::CheckpointInBackground(true);
  std::vector<std::string> params(argv + 1, argv + argc);

  if (sidra::IsAutoMode(params) && NoScreen()) {
    QCoreApplication app(argc, argv);
    app.setApplicationName("sidra1");
    dialogs::BatchDialogs service;
    dialogs::DialogServiceScope scope(service);
    sidra::InitialiseStartupLog();
    if (CollectionMissing()) return 1;
    return sidra::RunUnattended(params);
  }

  QApplication app(argc, argv);
  app.setApplicationName("sidra1");
  const auto service = dialogs::ProgramDialogService();
  dialogs::DialogServiceScope scope(*service);
  sidra::InitialiseStartupLog();
  if (CollectionMissing()) return 1;

  std::unique_ptr<sidra::TSidraProgressFm> form;
  try {
    form = std::make_unique<sidra::TSidraProgressFm>(params);
  } catch (const std::exception& e) {
    dialogs::ShowMessage(std::string("Porvex could not open its data: ") + e.what());
    return 1;
  }
  form->show();
  app.exec();
  const int code = form->ExitCode();
  form.reset();
  return code;
}
