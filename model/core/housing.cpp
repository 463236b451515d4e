#include "model/core/housing.h"

#include "model/core/modelvar.h"

namespace sidra {

void InitHousing(TModelVar&) {
  // Not built yet.
}

void housing(TModelVar&) {
  // Not built yet.
}

bool PensNotFilled(const TModelVar& mv) { return mv.housingstage == 0; }
bool PensJustFilled(const TModelVar& mv) { return mv.housingstage == 1; }
bool PensFilled(const TModelVar& mv) { return mv.housingstage == 2; }

bool IsExistingFacility(const TModelVar&) { return false; }
bool IsDesignFacility(const TModelVar&) { return false; }
bool ExitByAge(const TModelVar&) { return false; }
bool ExitByWeight(const TModelVar&) { return false; }
bool EnvironmentExitReached(const TModelVar&) { return false; }
void CalcStockingDensity(TModelVar&) {}
bool SprayCoolingOn(const TModelVar&, double) { return false; }
bool IsMeshFloor(const TModelVar&) { return false; }
void NextEnvironment(TModelVar&) {}
void NextPen(TModelVar&) {}
void CountPenDay(TModelVar&) {}
uint8_t PregnantPenIndex(const TModelVar&) { return 0; }
uint8_t LactationPenIndex(const TModelVar&) { return 0; }
char ScoolpCode(const TModelVar&) { return 'n'; }
char ScoollCode(const TModelVar&) { return 'n'; }
char FloorpCode(const TModelVar&) { return 'c'; }
char FloorlCode(const TModelVar&) { return 'c'; }

}  // namespace sidra
