#pragma once
// The reference list screens in the main window on the demo collection: opened by their commands,
// modal dialogs driven when they show, printed pages read back as the text of a PDF.

#include <QApplication>
#include <QTimer>

#include <functional>

#include "frontend/datasets/screens.h"
#include "platform/report/qt/output.h"
#include "tests/frontend/shell/mainwin_fixture.h"
#include "tests/platform/report/report_fixture.h"

namespace reflisttest {

class RefListScreenTest : public mainwintest::MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    datasets::RegisterDataSetScreens(context);
    datasets::RegisterReferenceListScreens();
    window->UpdateCommands();
    Show();
  }
  template <class T>
  T* Open(const char* item, const char* className) {
    Trigger(item);
    return dynamic_cast<T*>(window->ScreenWindow(className));
  }
  // The next modal dialog, once it shows, is handed to act (which closes it).
  template <class T>
  void WhenModal(std::function<void(T&)> act) {
    QTimer::singleShot(0, [act] {
      auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no such dialog";
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
        return;
      }
      act(*dialog);
    });
  }
  // The text of the pages as a PDF shows it.
  std::string PdfText(const report::Pages& pages, const std::string& name) {
    const std::string path = (home.path() / (name + ".pdf")).string();
    report::WritePdf(pages, path);
    return reporttest::CommandOutput("pdftotext -layout '" + path + "' -");
  }
};

}  // namespace reflisttest
