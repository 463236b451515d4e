#pragma once
// What the window shows around a run: while a started program runs, the wait cursor and a status line
// naming it, with the windows repainting (the user's input waits until the program ends, so no second
// command starts meanwhile); and the error report of a data-set check, as the results show it
// (TMainServices::ShowDataSetErrorReport) or else in a window of its own.

#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include "frontend/shell/data/errreport.h"
#include "frontend/shell/data/launch.h"

class QLabel;
class QTextBrowser;

namespace shell {

class TAppContext;

class TQtProgramWaitView : public TProgramWaitView {
public:
  explicit TQtProgramWaitView(QStatusBar* status) : status_(status) {}
  void Begin(const std::string& program) override;
  void Poll() override;
  void End() override;

private:
  QPointer<QStatusBar> status_;
};

// "Generate Error Report": the title ("PORVEX   ERROR   REPORT", the client and data set, date and
// time) and one line per problem.
class TGenErrReportfm : public QWidget {
public:
  explicit TGenErrReportfm(const TGenErrReport& report, QWidget* parent = nullptr);
  QLabel* TitleLbl;
  QTextBrowser* LinesView;
};

// Installs both views for the life of the object (the report windows belong to owner).
class TRunViewsScope {
public:
  // The data-set check's report is shown by the context's service when there is one.
  TRunViewsScope(QWidget* owner, QStatusBar* status, TAppContext& app);
  ~TRunViewsScope();
  TRunViewsScope(const TRunViewsScope&) = delete;
  TRunViewsScope& operator=(const TRunViewsScope&) = delete;
  // The last report window shown; null when none or closed.
  TGenErrReportfm* LastReport() const { return last_; }

private:
  TQtProgramWaitView wait_;
  TProgramWaitView* previousWait_;
  TErrorReportView previousReport_;
  QPointer<TGenErrReportfm> last_;
};

}  // namespace shell
