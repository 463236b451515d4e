#pragma once
// The daily loop: each loop day, the biology of each existing pig type in the fixed order, the day's
// outputs and termination tests, then the calendar. Loop days 1 to 10 are the pre-run (reported run
// day 0), in which the body, the date and the age do not move on.

#include <functional>

namespace sidra {

struct TModelVar;

void Simulate(TModelVar& mv);
// The same with the run's end (`atEnd`, its rows written after the days) stored in the days' commit,
// so that the run takes the folder's write lock once at its end (TRunDays::CommitWith).
// `beforeEnd` runs after the days, before that lock is waited for.
void Simulate(TModelVar& mv, const std::function<void()>& atEnd, const std::function<void()>& beforeEnd = {});
// The day's termination tests for the pig type in hand; the new stop flag (once set it stays set).
bool CheckTermination(TModelVar& mv);

// A pig type's biology of the day, from its reproductive stage to the sale economics, is the run
// services' DayBiology when set (tests of the loop put their own there), else the model's own: the
// reproductive stage, the feeding regime, disease, and the biology to the sale economics. The loop
// names each step in mv.Services->RunStep. After it, when the run reads them (mv.salesgridread), the
// loop works out the batch's sales-grid results of the day (CalcSalesGrid).
void ModelDayBiology(TModelVar& mv);

// Which of the day's values for outputs alone the run's outputs read: the sales grid's when the weight
// x P2 rows are written or a request list takes one of them, nbaladj_variation when a list takes it.
// The run sets them once its outputs are set up; until then both are on.
void DecideOutputOnlyValues(TModelVar& mv);

}  // namespace sidra
