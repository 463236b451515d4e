#include "model/core/bvcalc.h"

namespace sidra {

void bvcalc(TModelVar&) {}

void InitBvcalc(TModelVar&) {}

double MinAaSearch(Arr<double, 21>, int32_t&) { return 1000.0; }

double MaxAaSearch(Arr<double, 21>, int32_t&) { return 0.0000001; }

}  // namespace sidra
