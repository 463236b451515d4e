#include "model/core/maint.h"

#include "model/core/modelvar.h"

namespace sidra {

void maint(TModelVar&) {}
void intakea(TModelVar&) {}
void IntakeLimitFlags(TModelVar&) {}

bool IsGeneticLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 1; }
bool IsGutLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 2; }
bool IsProteinLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 3; }
bool IsClimateLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 4; }
bool IsStockingLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 5; }
bool IsGroupLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 6; }
bool IsFeedLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 7; }
bool IsUnassignedLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 8; }
bool IsMineralLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 9; }

}  // namespace sidra
