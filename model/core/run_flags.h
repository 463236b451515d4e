#pragma once
// The run's stop flag (trmnat) and pre-run flag (startuploop), and the run defaults set before every
// run.

namespace sidra {

struct TModelVar;

// Every step that finds a fatal condition calls AbortRun; the daily loop ends after the current day.
void AbortRun(TModelVar& mv);
bool RunAborted(const TModelVar& mv);
// Loop days 1 to 10 are the pre-run, in which the body does not change.
void SetPreRun(TModelVar& mv, bool flag);
bool InPreRun(const TModelVar& mv);
bool PreRunOver(const TModelVar& mv);

// First of the start-of-run procedures.
void InitModelDefaults(TModelVar& mv);

}  // namespace sidra
