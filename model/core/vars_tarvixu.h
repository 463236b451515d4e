#pragma once
// The optimiser-transfer unit.

#include <cstdint>
#include <string>

#include "model/core/arr.h"
#include "model/core/daily_flow.h"

namespace sidra {

struct TarvixuVars {
  std::string tvgan{};
  int32_t tverln{};
  int32_t tvgcnt{};
  int32_t tvgftl{};
  double ewpval{};
  Arr<std::string, 5> tvgerr;
  std::string ewpaw{};
  Arr<std::string, 23> tvgbuf;

  // The data set's TransferDataToTarvix goes into tvgan.

  // The stage in hand: its days, the rows written so far, and its sums.
  int32_t tvdays{};
  int32_t tvrows{};
  int32_t tvlastday{};   // run day last accumulated
  double tvflspcon{};    // floor space per pig [m2]
  double tvflspedt{};    // empty-pen floor space [m2]
  double tvflspeds{};    // the batch-wait floor space of the day [m2]
  double tvfeedoff{};    // feed offered [kg]
  double tvfeedcost{};   // feed offered x its cost
  TDailyFlow tvufflow;   // excreted in urine and faeces
  TDailyFlow tvwstflow;  // wasted feed
};

}  // namespace sidra
