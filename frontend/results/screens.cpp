#include "frontend/results/screens.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "frontend/results/about.h"
#include "frontend/results/currsim.h"
#include "frontend/results/errorreport.h"
#include "frontend/results/inputreport.h"
#include "frontend/results/inputreports.h"
#include "frontend/results/multisim.h"
#include "frontend/results/nsrep.h"
#include "frontend/results/optdiet.h"
#include "frontend/results/prune.h"
#include "frontend/results/selectreport.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/results.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/screens.h"

namespace results {

namespace {

// The report data module the window runs with.
shell::TReportDMFM* ReportModule(shell::TpxwMainForm& main) {
  return main.Modules().report ? main.Modules().report : main.App().ReportDMFM;
}

// The screen's activation step runs each time its window becomes the active one again (it has run
// once when the screen was made).
void ActivateWithWindow(shell::TpxwMainForm& main, QWidget* screen, std::function<void()> activate) {
  QObject::connect(main.MdiArea(), &QMdiArea::subWindowActivated, screen,
                   [screen, activate = std::move(activate), active = true](QMdiSubWindow* sub) mutable {
                     const bool now = sub && sub->widget() == screen;
                     if (now && !active && screen->isVisible()) activate();
                     active = now;
                   });
}

}  // namespace

void RegisterResultsScreens(shell::TAppContext& app) {
  shell::RegisterScreen("TSelectReportFM", [](shell::TpxwMainForm& main) -> QWidget* {
    shell::TReportDMFM* report = ReportModule(main);
    if (!report) return nullptr;
    auto* screen = new TSelectReportFM(*report, main.Modules().main ? main.Modules().main : main.App().PORVEXDMFM);
    ActivateWithWindow(main, screen, [screen] { screen->FormActivate(); });
    return screen;
  });
  shell::RegisterScreen("TInputReportsfm", [](shell::TpxwMainForm& main) -> QWidget* {
    auto* screen = new TInputReportsfm(main.Modules().main ? main.Modules().main : main.App().PORVEXDMFM);
    ActivateWithWindow(main, screen, [screen] { screen->FormActivate(); });
    return screen;
  });
  shell::RegisterScreen("TErrorReportFm", [](shell::TpxwMainForm& main) -> QWidget* {
    auto* screen = new TErrorReportFm(main.Modules().main ? main.Modules().main : main.App().PORVEXDMFM);
    ActivateWithWindow(main, screen, [screen] { screen->FormActivate(); });
    return screen;
  });
  shell::RegisterScreen("TNSRepFM", [](shell::TpxwMainForm& main) -> QWidget* {
    shell::TReportDMFM* report = ReportModule(main);
    return report ? new TNSRepFM(*report, main.Modules().main ? main.Modules().main : main.App().PORVEXDMFM) : nullptr;
  });
  shell::RegisterScreen("TfrmMultiSimReport", [](shell::TpxwMainForm& main) -> QWidget* {
    auto* screen = new TfrmMultiSimReport(main.Modules().main ? main.Modules().main : main.App().PORVEXDMFM);
    ActivateWithWindow(main, screen, [screen] { screen->FormActivate(); });
    return screen;
  });
  shell::RegisterScreen("TfrmOptimal", [](shell::TpxwMainForm& main) -> QWidget* {
    if (!main.Modules().main || !main.Modules().report) return nullptr;
    auto* screen = new TfrmOptimal(main.Modules());
    screen->ShowReports = [&main] { main.DisplayReportsScreen(true); };
    ActivateWithWindow(main, screen, [screen] { screen->FormActivate(); });
    return screen;
  });
  auto& services = shell::MainServices(app);
  services.ShowDataSetErrorReport = [](const shell::TGenErrReport& errors, QWidget* owner) {
    static report::QtPrintDialog print;
    auto* preview = new report::PreviewWindow(DataSetErrorReportPages(errors), &print, owner);
    preview->setObjectName("GenErrReportfm");
    preview->setWindowTitle("Generate Error Report");
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->ShowMaximisedAtPageWidth();
  };
  // The about box lives as long as the program; it is shown, not modally, by the About command.
  services.ShowAbout = [] {
    static QPointer<TfrmAbout> about;
    if (!about) about = new TfrmAbout;
    about->show();
    about->raise();
  };
  services.ReactivateReports = [](QWidget* screen) {
    if (auto* s = dynamic_cast<TSelectReportFM*>(screen)) s->FormActivate();
  };
  services.ShowReportName = [](QWidget* screen, const std::string& name) {
    if (auto* s = dynamic_cast<TSelectReportFM*>(screen)) s->SetReportName(name);
  };
  shell::ResultsServices(app).SetCurrentSimulation = [](db::Dataset& simulations, db::Dataset& current) {
    SetCurrentSimulation(simulations, current);
  };
  shell::ResultsServices(app).ArchiveInputReport = [&app] {
    if (app.PORVEXDMFM && app.ReportDMFM) TGenInRepfm(*app.PORVEXDMFM, *app.ReportDMFM);
  };
  shell::ResultsServices(app).CleanUpSimulations = [] { CleanUpSimulations(); };
  shell::ResultsServices(app).CleanUpTvxRuns = [] { CleanUpTvxRuns(); };
}

}  // namespace results
