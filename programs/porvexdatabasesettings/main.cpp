// porvexdatabasesettings: shows, checks and writes the database engine's settings; closing the form
// ends the program. Without a display it runs on Qt's offscreen platform, answering every box with
// its default, and ends once the form has been shown.

#include <memory>

#include <QApplication>
#include <QTimer>

#include "platform/dialogs/qt/qt_dialogs.h"
#include "utilities/dbsettings/settings_form.h"

int main(int argc, char** argv) {
  dialogs::UseOffscreenWithoutDisplay();
  QApplication app(argc, argv);
  app.setApplicationName("porvexdatabasesettings");
  const auto service = dialogs::ProgramDialogService();
  dialogs::DialogServiceScope scope(*service);
  dbsettings::TfrmBDESettings form;
  QObject::connect(&form, &QDialog::finished, &app, &QApplication::quit);
  form.show();
  if (dialogs::Unattended()) QTimer::singleShot(0, &form, &QDialog::reject);
  return app.exec();
}
