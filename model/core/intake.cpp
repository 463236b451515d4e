#include "model/core/intake.h"

#include "model/core/modelvar.h"

namespace sidra {

void intake(TModelVar&) {}
void StockingDensityIntake(TModelVar&) {}
double GroupIntakeFactor(int) { return 1; }
double StockingIntakeFactor(double) { return 1; }

}  // namespace sidra
