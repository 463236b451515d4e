#pragma once
// What the results side does once a run is made: making it the current simulation, archiving its
// input report, pruning old runs. The results screens set these services when they are built into the
// program; until then a new run is made current by copying its row (the default below) and nothing
// is archived or pruned.

#include <functional>

#include "platform/db/dataset.h"

namespace shell {

struct TResultsServices {
  // The simulations row the table is on, copied into the one-row current-simulation table.
  std::function<void(db::Dataset& simulations, db::Dataset& currentSimulation)> SetCurrentSimulation;
  // The current run's input report archived (the input-report generator made and freed).
  std::function<void()> ArchiveInputReport;
  // Old growth-model runs, respectively optimiser runs, pruned by the setup's limits.
  std::function<void()> CleanUpSimulations;
  std::function<void()> CleanUpTvxRuns;
};

class TAppContext;
// The services kept in the program's context.
TResultsServices& ResultsServices(TAppContext& app);

// The default current-simulation copy: the row's fields by name into the (first) row of
// currentSimulation, its run number included, posted.
void CopyToCurrentSimulation(db::Dataset& simulations, db::Dataset& currentSimulation);

// Each service of the context when set (SetCurrentSimulation falls back on the copy); no context:
// none is.
void SetCurrentSimulation(TAppContext* app, db::Dataset& simulations, db::Dataset& currentSimulation);
void ArchiveInputReport(TAppContext* app);
void CleanUpSimulations(TAppContext* app);
void CleanUpTvxRuns(TAppContext* app);

}  // namespace shell
