#include "model/core/econ.h"

namespace sidra {

void InitEcon(TModelVar&) {
  // Not built yet.
}

void CalcSaleEconomics(TModelVar&) {
  // Not built yet.
}

}  // namespace sidra
