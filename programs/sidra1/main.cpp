// sidra1: the growth model. Started by the front end with "porvex" (or with no parameter) it runs the
// data set of the position file once and ends; any other first parameter opens it for a developer.
// Without a display it runs on Qt's offscreen platform and answers every message box with its default.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "model/run/qt/progress_form.h"
#include "model/run/startup.h"
#include "platform/db/checkpoint.h"
#include "platform/dialogs/qt/qt_dialogs.h"

int main(int argc, char** argv) {
  dialogs::UseOffscreenWithoutDisplay();
  // A run commits every simulated day: its log's checkpoints are not to hold up the days.
  db::CheckpointInBackground(true);
  QApplication app(argc, argv);
  app.setApplicationName("sidra1");

  std::vector<std::string> params(argv + 1, argv + argc);
  const auto service = dialogs::ProgramDialogService();
  dialogs::DialogServiceScope scope(*service);
  sidra::InitialiseStartupLog();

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
