#include "model/core/potgro.h"

#include "model/core/modelvar.h"

namespace sidra {

void potgro(TModelVar&) {}
void PayleanResponse(TModelVar&) {}
double PayleanDoseNow(TModelVar&) { return 0; }
int PayleanDoseDayNow(TModelVar&) { return 0; }
int PayleanDaysSinceDose(TModelVar&) { return 0; }
bool PayleanDoseChangedToday(TModelVar&) { return false; }
double PayleanRampDays(TModelVar&) { return 0; }
double PayleanRampRate(TModelVar&) { return 0; }

}  // namespace sidra
