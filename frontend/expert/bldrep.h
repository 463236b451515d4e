#pragma once
// TBldRepFM: the one window through which every expert analysis talks to the user. It shows the
// current screen (a rich text filled through its plain text, so its formatting survives), offers the
// buttons of an observation or a recommendation screen, and collects the screens shown into the report
// being built, which each analysis keeps as the last report of its kind for printing: Letter paper,
// one flowing text, a footer with the description, the optimiser run's time, "page n of m", the
// client, the data set and the print time on every page.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

#include "frontend/expert/rules/display.h"

class QPagedPaintDevice;
class QTextDocument;

namespace expert {

class TBldRepFM : public QDialog, public TScreenDisplay {
public:
  explicit TBldRepFM(QWidget* parent = nullptr);
  ~TBldRepFM() override;

  QTextEdit* DisplayRichEdit;
  QPushButton *OKBtn, *btnPrev, *btnSkip, *AcceptBtn, *RejectBtn, *HelpBtn;
  QLabel *RecPromptLabel, *ScreenIDLbl, *ClientLbl, *DatasetLbl;
  // The footer's facts: the client, the data set (or piggery) and its description, and the time of
  // the current optimiser run.
  std::string Client, Dataset, Description, RunDateLast;

  void SetScreen(const std::string& html) override;
  void AppendScreen(const std::string& html) override;
  std::string PlainText() const override;
  void ReplacePlain(std::size_t pos, std::size_t length, const std::string& text) override;
  void AddLineBreak() override;
  void SetMode(TFormMode mode) override;
  void SetCaption(const std::string& caption) override { setWindowTitle(QString::fromStdString(caption)); }
  TPress Show() override;
  void ClearReport() override;
  void AppendDisplayToReport() override;
  void KeepReport(TReportKind kind) override;
  std::string KeptReportPlain(TReportKind kind) const override;
  void SetScreenID(const std::string& code) override { ScreenIDLbl->setText(QString::fromStdString(code)); }

  // A printed page's footer and the plain text of the report that falls on it.
  struct TPrintedPage {
    std::string footer, text;
  };
  // Prints a kept report on the device (Letter, 6.35 mm margins); the pages printed.
  std::vector<TPrintedPage> PrintReport(TReportKind kind, QPagedPaintDevice& device, const std::string& printedOn);
  // Prints it to a PDF file.
  std::vector<TPrintedPage> PrintReportToPdf(TReportKind kind, const std::string& path);
  // Shows the print preview of a kept report, from which the user prints.
  void PreviewReport(TReportKind kind);

private:
  void Press(TPress press);
  QTextDocument* Kept(TReportKind kind) const { return kept_[int(kind)].get(); }
  std::unique_ptr<QTextDocument> report_;
  std::unique_ptr<QTextDocument> kept_[3];
  TPress pressed_ = TPress::Cancel;
};

}  // namespace expert
