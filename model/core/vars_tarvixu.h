#pragma once
// The optimiser-transfer unit.

#include <cstdint>
#include <string>

#include "model/core/arr.h"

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
};

}  // namespace sidra
