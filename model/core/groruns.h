#pragma once
// The rule runs: spans of days over which a condition holds, written to the table "runs" for the
// expert system.

namespace sidra {

struct TModelVar;

// The 171 rule-run lists of a run: made after the output tables are set up, freed at the end.
void CreateGroRuns();
void FreeGroRuns();
// The day's evaluation, for the pig type in hand, after the pre-run.
void EvalGroRuns(TModelVar& mv);

}  // namespace sidra
