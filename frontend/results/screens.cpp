#include "frontend/results/screens.h"

#include "frontend/results/currsim.h"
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
  return main.Modules().report ? main.Modules().report : shell::ReportDMFM;
}

}  // namespace

void RegisterResultsScreens() {
  shell::RegisterScreen("TSelectReportFM", [](shell::TpxwMainForm& main) -> QWidget* {
    shell::TReportDMFM* report = ReportModule(main);
    return report ? new TSelectReportFM(*report, main.Modules().main ? main.Modules().main : shell::PORVEXDMFM)
                  : nullptr;
  });
  auto& services = shell::MainServices();
  services.ReactivateReports = [](QWidget* screen) {
    if (auto* s = dynamic_cast<TSelectReportFM*>(screen)) s->FormActivate();
  };
  services.ShowReportName = [](QWidget* screen, const std::string& name) {
    if (auto* s = dynamic_cast<TSelectReportFM*>(screen)) s->SetReportName(name);
  };
  shell::ResultsServices().SetCurrentSimulation = [](db::Dataset& simulations, db::Dataset& current) {
    SetCurrentSimulation(simulations, current);
  };
  shell::ResultsServices().CleanUpSimulations = [] { CleanUpSimulations(); };
  shell::ResultsServices().CleanUpTvxRuns = [] { CleanUpTvxRuns(); };
}

}  // namespace results
