#pragma once
// The current simulation: the one row of currsimulation.db, a copy of a run's row of simulations.db,
// which every result screen shows. The three operations work on the report data module's tables and
// report each failure in a message box, going on with the next step.

#include "database/report_tables.h"

namespace results {

// The simulations table on the run the current-simulation row names; when it names none, a message
// with its data set and number and the table left where it was.
void findcurrentsimulation(db::Dataset& simulations, db::Dataset& current);
// The simulations table's row copied into the current-simulation row (made when the table is empty),
// its climate option included.
void SetCurrentSimulation(db::Dataset& simulations, db::Dataset& current);
// The same copy for a run the user chose, without moving to the first row first.
void UpdateCurrentSimulation(db::Dataset& simulations, db::Dataset& current);

// The same on the report data module's tables.
inline void findcurrentsimulation(database::TReportTables& r) {
  findcurrentsimulation(r.SimulationsTbl, r.currSimulationTbl);
}
inline void SetCurrentSimulation(database::TReportTables& r) {
  SetCurrentSimulation(r.SimulationsTbl, r.currSimulationTbl);
}
inline void UpdateCurrentSimulation(database::TReportTables& r) {
  UpdateCurrentSimulation(r.SimulationsTbl, r.currSimulationTbl);
}

}  // namespace results
