#pragma once
// TeuG1Form, "Porvex End user reporting": the program's one window. Launch opens the report explorer
// over the report store once the explorer's check of its tables' fields passes; the status panel says
// how it went ("Explorer Launch Successful.", or "Error: " and the refusal, with a beep). Made only
// after OpenReportStore() has found every table of the store.

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "utilities/ledrin/report_host.h"

namespace ledrin {

class TReportExplorer;

class TeuG1Form : public QWidget {
public:
  explicit TeuG1Form(QWidget* parent = nullptr);
  ~TeuG1Form() override;

  QPushButton* btnLaunch;
  QPushButton* btnClose;
  QLabel* StatusBar1;

  void btnLaunchClick();
  TReportExplorer* Explorer() const { return explorer_.get(); }
  TReportHost& Report() { return ppReport1; }

  // After every layout loaded: the next preview window opens maximised at page width.
  void ReloadPreviewHook();
  static void MaximisePreview(report::PreviewWindow& preview);

private:
  void FormCreate();
  TReportHost ppReport1;
  std::unique_ptr<TReportExplorer> explorer_;
};

}  // namespace ledrin
