#include "model/run/readdiets.h"

#include "model/core/modelvar.h"

namespace sidra {

int GetFeedFormPkg(const TModelVar&) { return fpRationix; }
void readgrowerfeeding(TModelVar&, int32_t) {}
void readbreederfeeding(TModelVar&, int32_t, int16_t) {}
void loadrundiets(TModelVar&) {}

}  // namespace sidra
