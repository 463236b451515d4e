#pragma once
// The run error report screen (TErrorReportFm, "Error Report"): the runs that have error lines,
// newest first, found by the beginning of their data-set code as it is typed; beside them the
// chosen run's error lines; "&Print" previews the chosen run's report (Letter) in a window of its
// own, at 100 %, from which it prints.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "frontend/shell/qvform.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/report/layout.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"

namespace shell {
class TPORVEXDMFM;
class TGenErrReport;
}  // namespace shell

namespace results {

// The report of one run's error lines; its footer texts are those of the run's simulations row.
report::Layout RunErrorReportLayout(const std::string& clientCode, const std::string& dataSet,
                                    const std::string& description, const std::string& runStamp);

// The error report of a data-set check (A4): a title band with a silver rounded box, "Error report
// for:" with the client code, eight blanks and the data set, "PORVEX   ERROR   REPORT" and the time of
// printing; then each line's formatted text, as tall as it needs. Every line is printed.
report::Layout DataSetErrorReportLayout(const shell::TGenErrReport& report);
report::Pages DataSetErrorReportPages(const shell::TGenErrReport& report);

class TErrorReportFm : public shell::TqvForm {
public:
  explicit TErrorReportFm(shell::TPORVEXDMFM* dm, QWidget* parent = nullptr);

  QTableWidget* RunGrid;    // "Data Set", "Last Run"
  QTableWidget* ErrorGrid;  // the chosen run's ErrorText, read-only
  QLineEdit* SearchEd;
  QPushButton* Printbtn;
  report::PrintDialogService* PrintService = nullptr;  // null: Qt's print dialog
  QPointer<report::PreviewWindow> LastPreview;

  void FormActivate();
  void SearchEdChange(const QString& text);
  void PrintbtnClick();
  int64_t SimNumAt(int row) const;

private:
  void ShowErrors(int row);
  db::Query runs_;
  struct Run {
    int64_t simnum;
    std::string dataSet, client, description, stamp;
  };
  std::vector<Run> list_;
  std::unique_ptr<report::QtPrintDialog> qtPrint_;
};

}  // namespace results
