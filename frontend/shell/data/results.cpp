#include "frontend/shell/data/results.h"

#include "frontend/shell/data/reccopy.h"

namespace shell {

TResultsServices& ResultsServices() {
  static TResultsServices services;
  return services;
}

void CopyToCurrentSimulation(db::Dataset& simulations, db::Dataset& currentSimulation) {
  if (!currentSimulation.Active()) currentSimulation.Open();
  currentSimulation.First();
  if (currentSimulation.IsEmpty())
    currentSimulation.Append();
  else
    currentSimulation.Edit();
  try {
    MyAssignRecord(simulations, currentSimulation);
    currentSimulation.FieldByName("SimNum").SetAsInteger(simulations.FieldByName("Simnum").AsInteger());
    currentSimulation.Post();
  } catch (...) {
    currentSimulation.Cancel();
    throw;
  }
}

void SetCurrentSimulation(db::Dataset& simulations, db::Dataset& currentSimulation) {
  if (ResultsServices().SetCurrentSimulation)
    ResultsServices().SetCurrentSimulation(simulations, currentSimulation);
  else
    CopyToCurrentSimulation(simulations, currentSimulation);
}

void ArchiveInputReport() {
  if (ResultsServices().ArchiveInputReport) ResultsServices().ArchiveInputReport();
}

void CleanUpSimulations() {
  if (ResultsServices().CleanUpSimulations) ResultsServices().CleanUpSimulations();
}

void CleanUpTvxRuns() {
  if (ResultsServices().CleanUpTvxRuns) ResultsServices().CleanUpTvxRuns();
}

}  // namespace shell
