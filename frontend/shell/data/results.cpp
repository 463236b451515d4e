/*
 * Passes actions on results to functions set in the application's TResultsServices. Without an
 * application or a function, setting the current simulation falls back on a plain copy, and the
 * other three actions do nothing.
 */
#include "frontend/shell/data/results.h"

#include "frontend/shell/data/appcontext.h"

#include "frontend/shell/data/reccopy.h"

namespace shell {

TResultsServices& ResultsServices(TAppContext& app) { return app.Part<TResultsServices>(); }

void CopyToCurrentSimulation(db::Dataset& simulations, db::Dataset& currentSimulation) {
  if (!currentSimulation.Active()) currentSimulation.Open();
  // The first row is overwritten, or added when there is none, so repeated calls do not pile up
  // rows.
  currentSimulation.First();
  if (currentSimulation.IsEmpty())
    currentSimulation.Append();
  else
    currentSimulation.Edit();
  try {
    MyAssignRecord(simulations, currentSimulation);
    // MyAssignRecord passes over auto-increment fields, so the number is written explicitly.
    currentSimulation.FieldByName("SimNum").SetAsInteger(simulations.FieldByName("Simnum").AsInteger());
    currentSimulation.Post();
  } catch (...) {
    // Keeps a failed copy from leaving the table in edit or insert.
    currentSimulation.Cancel();
    throw;
  }
}

void SetCurrentSimulation(TAppContext* app, db::Dataset& simulations, db::Dataset& currentSimulation) {
  if (app && ResultsServices(*app).SetCurrentSimulation)
    ResultsServices(*app).SetCurrentSimulation(simulations, currentSimulation);
  else
    CopyToCurrentSimulation(simulations, currentSimulation);
}

void ArchiveInputReport(TAppContext* app) {
  if (app && ResultsServices(*app).ArchiveInputReport) ResultsServices(*app).ArchiveInputReport();
}

void CleanUpSimulations(TAppContext* app) {
  if (app && ResultsServices(*app).CleanUpSimulations) ResultsServices(*app).CleanUpSimulations();
}

void CleanUpTvxRuns(TAppContext* app) {
  if (app && ResultsServices(*app).CleanUpTvxRuns) ResultsServices(*app).CleanUpTvxRuns();
}

}  // namespace shell
