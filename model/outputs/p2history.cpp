#include "model/outputs/p2history.h"

#include "model/core/modelvar.h"

namespace sidra {

void InitP2History(TModelVar& mv) { mv.P2History.clear(); }

void DoneP2History(TModelVar& mv) {
  mv.P2History.clear();
  mv.P2History.shrink_to_fit();
}

int P2HistoryHigh(const TModelVar& mv) { return int(mv.P2History.size()) - 1; }

void AppendP2Record(TModelVar& mv, const Arr<double, 3>& dreswt, double p2, double lwt) {
  TP2HistoryRec r;
  r.lwt = lwt;
  r.p2 = p2;
  r.dreswt = dreswt;
  mv.P2History.push_back(r);
}

}  // namespace sidra
