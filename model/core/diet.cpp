#include "model/core/diet.h"

#include "model/core/modelvar.h"

namespace sidra {

void InitDiet(TModelVar&) {}
bool interp(TModelVar&) { return false; }
void changeregime(TModelVar&) {}
void CheckLactationRegimeStep(TModelVar&) {}
void LoadDietValues(TModelVar&) {}
void StartRegimes(TModelVar&) {}
void FindParityPigletStep(TModelVar&) {}
void AdvanceBreederStep(TModelVar&) {}

bool IsAdlibMode(const TModelVar&) { return false; }
bool IsMxleanMode(const TModelVar&) { return false; }
bool IsConstMode(const TModelVar&) { return false; }
bool IsDecnstMode(const TModelVar&) { return false; }
bool IsXmaintMode(const TModelVar&) { return false; }
bool IsIncrtMode(const TModelVar&) { return false; }
bool IsIncrwMode(const TModelVar&) { return false; }
bool IsRepmaxMode(const TModelVar&) { return false; }
bool IsRationedMode(const TModelVar&) { return false; }

double DietAvailNFraction(const TModelVar&) { return 0; }
double DietTanninTimes1000(const TModelVar&) { return 0; }
double DietTiaTimes1000(const TModelVar&) { return 0; }

}  // namespace sidra
