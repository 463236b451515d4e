#include "frontend/shell/runviews.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "frontend/shell/screens.h"

namespace shell {

void TQtProgramWaitView::Begin(const std::string& program) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (status_) status_->showMessage(QString::fromStdString("Running " + program + " ..."));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TQtProgramWaitView::Poll() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TQtProgramWaitView::End() {
  if (status_) status_->clearMessage();
  QApplication::restoreOverrideCursor();
}

TGenErrReportfm::TGenErrReportfm(const TGenErrReport& report, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("GenErrReportfm");
  setWindowTitle("Generate Error Report");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  TitleLbl = new QLabel(this);
  TitleLbl->setObjectName("TitleLbl");
  TitleLbl->setText(QString("<b>PORVEX   ERROR   REPORT</b><br>%1<br>%2")
                        .arg(QString::fromStdString(report.Title()).toHtmlEscaped(),
                             QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss")));
  layout->addWidget(TitleLbl);
  LinesView = new QTextBrowser(this);
  LinesView->setObjectName("LinesView");
  QString html;
  for (const std::string& line : report.Lines()) html += "<p>" + QString::fromStdString(line) + "</p>";
  LinesView->setHtml(html);
  layout->addWidget(LinesView);
  resize(800, 600);
}

TRunViewsScope::TRunViewsScope(QWidget* owner, QStatusBar* status, TAppContext& app)
    : wait_(status), previousWait_(SetProgramWaitView(&wait_)) {
  QPointer<QWidget> ownerRef(owner);
  previousReport_ = SetErrorReportView([this, ownerRef, &app](const TGenErrReport& report) {
    if (MainServices(app).ShowDataSetErrorReport) {
      MainServices(app).ShowDataSetErrorReport(report, ownerRef);
      return;
    }
    auto* form = new TGenErrReportfm(report, ownerRef);
    last_ = form;
    form->showMaximized();
  });
}

TRunViewsScope::~TRunViewsScope() {
  SetProgramWaitView(previousWait_);
  SetErrorReportView(std::move(previousReport_));
}

}  // namespace shell
