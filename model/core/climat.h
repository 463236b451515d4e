#pragma once
// The hourly heat balance of the pig type in hand against the pen's climate of the day: critical
// temperatures, cold and heat stress, deaths and the climate limits on intake.

namespace sidra {

struct TModelVar;

// Start of run.
void InitClimat(TModelVar& mv);
// Once a day for each pig type, after maint.
void climat(TModelVar& mv);
// End of run: a log line with the hours in which a search of the heat balance stopped at its
// iteration limit, when there were any.
void ReportUnsettledSearches(TModelVar& mv);

}  // namespace sidra
