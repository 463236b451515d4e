#pragma once
// The P2 history: one record per grower day (live weight, P2, dressed weight per buyer), kept in the
// state record for the sales report.

#include "model/core/arr.h"

namespace sidra {

struct TModelVar;

void InitP2History(TModelVar& mv);  // run initialisation: empty
void DoneP2History(TModelVar& mv);  // end of the run: empty, memory given back
// Index of the last record, counting from 0; -1 when empty.
int P2HistoryHigh(const TModelVar& mv);
// dreswt: the dressed weights for buyers 1..3 [kg]; p2 [mm]; lwt [kg].
void AppendP2Record(TModelVar& mv, const Arr<double, 3>& dreswt, double p2, double lwt);

}  // namespace sidra
