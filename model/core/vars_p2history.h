#pragma once
// One day of the P2 history kept for the sales report.

#include "model/core/arr.h"

namespace sidra {

struct TP2HistoryRec {
  double lwt{};           // live weight, kg
  double p2{};            // P2, mm
  Arr<double, 3> dreswt;  // dressed weight for buyers 1..3, kg
};

}  // namespace sidra
