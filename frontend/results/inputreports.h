#pragma once
// The archived input reports screen (TInputReportsfm, "Input Reports"): every simulation, newest
// first, found by the beginning of its data-set code as it is typed; the inputs report archived for
// the chosen run previewed, printed or shown in a preview window of its own. A run without an
// archive leaves the preview as it was and disables "P&review" and "&Print".

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "frontend/shell/qvform.h"
#include "platform/db/query.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"

namespace shell {
class TPORVEXDMFM;
}

namespace results {

class TInputReportsfm : public shell::TqvForm {
public:
  explicit TInputReportsfm(shell::TPORVEXDMFM* dm, QWidget* parent = nullptr);

  QTableWidget* ReportGrid;  // "Data set", "Time of run"
  QLineEdit* SearchEd;
  QPushButton *PrintBtn, *PreviewBtn;
  report::ReportViewer* Viewer;
  report::PrintDialogService* PrintService = nullptr;  // null: Qt's print dialog
  QPointer<report::PreviewWindow> LastPreview;

  // The run list read again (runs made meanwhile appear).
  void FormActivate();
  void ReportGridRowChanged(int row);
  void PreviewBtnClick();
  void PrintBtnClick();
  // The simulation of a row of the list; 0 outside it.
  int64_t SimNumAt(int row) const;

private:
  void Search(const QString& text);
  db::Query runs_;
  std::vector<int64_t> simnums_;
  std::vector<std::string> codes_;
  std::string archiveFolder_;
  report::Pages shown_;
  std::unique_ptr<report::QtPrintDialog> qtPrint_;
};

}  // namespace results
