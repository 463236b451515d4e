#pragma once
// The output layer's entry points, called by the run sequence and the daily loop at their places:
// setting up the output tables of a run, deciding and writing the day's rows, the reporting block,
// the optimiser transfer, the P2 history and the factor table. Not built yet: every one does nothing.

#include <string>

namespace sidra {

struct TModelVar;

// Builds the catalogue, checks it against modvars.db, reads the output requests and creates or
// restructures their report tables on alias. False when that failed (shown to the user): the program
// is to end.
inline bool SetupOutputFiles(TModelVar&, const std::string&) { return true; }
// Frees the request lists and the catalogue (end of run).
inline void DonePrepares(TModelVar&) {}

// End of each pig type's day: which requests fire today.
inline void DecideRequestOutputs(TModelVar&) {}
// On a regime-change day, before the state moves on.
inline void DecideChangeDayOutputs(TModelVar&) {}
// Today's row of every request that fires.
inline void OutputReports(TModelVar&) {}

// The reporting block of the day, and of the previous day on a regime-change day.
inline void SetReportingVariables(TModelVar&) {}
inline void SetReportingVariablesPrevDay(TModelVar&) {}
inline void InitReportingVariables(TModelVar&) {}

// The optimiser transfer.
inline void InitTvxTransfer(TModelVar&) {}
inline bool IsTvxTransferOn(const TModelVar&) { return false; }
inline void WriteTvxTransfer(TModelVar&) {}

inline void InitP2History(TModelVar&) {}
inline void DoneP2History(TModelVar&) {}
// After initialisation, for a reproducing run whose animal letter is 'S'.
inline void WriteFactorReport(TModelVar&) {}

}  // namespace sidra
