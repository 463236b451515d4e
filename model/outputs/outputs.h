#pragma once
// The output layer's entry points, called by the run sequence and the daily loop at their places:
// setting up the output tables of a run, deciding and writing the day's rows, the reporting block,
// the optimiser transfer, the P2 history and the factor table. Those still defined here are not built
// yet: each does nothing.

#include <string>

#include "model/outputs/reporting.h"
#include "model/outputs/triggers.h"
#include "model/outputs/tvx_transfer.h"

namespace sidra {

struct TModelVar;

// Builds the catalogue, checks it against modvars.db, reads the output requests and creates or
// restructures their report tables on alias. False when that failed (shown to the user): the program
// is to end.
inline bool SetupOutputFiles(TModelVar&, const std::string&) { return true; }
// Frees the request lists and the catalogue (end of run).
inline void DonePrepares(TModelVar&) {}

// Today's row of every request that fires.
inline void OutputReports(TModelVar&) {}

inline void InitP2History(TModelVar&) {}
inline void DoneP2History(TModelVar&) {}
// After initialisation, for a reproducing run whose animal letter is 'S'.
inline void WriteFactorReport(TModelVar&) {}

}  // namespace sidra
