#pragma once
// Finished pages to PDF and to the printer.

#include <string>

#include <QPrinter>
#include <QWidget>

#include "platform/report/pages.h"

namespace report {

// Where and how to print: the Qt print dialog in the programs, a script in tests. Setup gets a
// printer set to the report's paper; false means the user cancelled.
class PrintDialogService {
public:
  virtual ~PrintDialogService() = default;
  virtual bool Setup(QPrinter& printer, QWidget* parent) = 0;
};

// A report's name as a file name a desktop user would type: no path separators, colons or other
// characters file dialogs refuse ("G1:Daily growth" gives "G1 Daily growth").
std::string PlainFileName(const std::string& name);

class QtPrintDialog : public PrintDialogService {
public:
  bool Setup(QPrinter& printer, QWidget* parent) override;
};

// A PDF with its fonts embedded, so it reads and looks the same elsewhere; rtl::EInOutError
// "Cannot create file <path>" when it cannot be written.
void WritePdf(const Pages& pages, const std::string& path);

// Prints the pages (those of the range chosen in the dialog) after the dialog's setup; false when
// it was cancelled or there is nothing to print.
bool PrintPages(const Pages& pages, PrintDialogService& dialog, QWidget* parent = nullptr);

}  // namespace report
