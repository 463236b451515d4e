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

}  // namespace sidra
