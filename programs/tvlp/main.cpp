// tvlp: the piggery optimiser. "porvex" (any case), the client number and the piggery number: optimise
// that piggery at once and close, exit code 0 on success; "kelto": the manual mode with its grids. Any
// other first word, or none, refuses to run. Without a display it runs on Qt's offscreen platform and
// answers every message box with its default, logging it.

#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "database/collection.h"
#include "optimiser/qt/tvlp_forms.h"
#include "platform/dialogs/qt/qt_dialogs.h"

int main(int argc, char** argv) {
  dialogs::UseOffscreenWithoutDisplay();
  QApplication app(argc, argv);
  app.setApplicationName("tvlp");

  std::vector<std::string> params(argv + 1, argv + argc);
  const auto service = dialogs::ProgramDialogService();
  dialogs::DialogServiceScope scope(*service);

  const std::string mode = tvlp::FirstParameter(params);
  if (mode != "porvex" && mode != "kelto") {
    dialogs::MessageBeep();
    dialogs::MessageDlg("Tarvix formulation fails to run", dialogs::mtError, dialogs::mbAbort);
    return 2;
  }
  if (const std::string missing = database::MissingCollectionMessage("pxwdata", "tvruns"); !missing.empty()) {
    dialogs::MessageDlg(missing, dialogs::mtError, dialogs::mbOK);
    return 1;
  }
  std::unique_ptr<tvlp::TCallLPFM> form;
  try {
    form = std::make_unique<tvlp::TCallLPFM>(params);
  } catch (const std::exception& e) {
    dialogs::MessageDlg(std::string("Tarvix could not open its data: ") + e.what(), dialogs::mtError, dialogs::mbOK);
    return 1;
  }
  form->show();
  app.exec();
  const int code = form->ExitCode();
  form.reset();
  return code;
}
