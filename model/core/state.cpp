#include "model/core/state.h"

#include "model/core/modelvar.h"

namespace sidra {

void InitState(TModelVar&) {}
void setanstat(TModelVar& mv, int32_t status) { mv.anstat = status; }
void stage(TModelVar&) {}
void SetDiseaseFactors(TModelVar&) {}
void SetStageServices(StageServices) {}

bool SowReproduces(const TModelVar& mv) { return mv.creprod == 'Y'; }
bool IsGrower(const TModelVar& mv) { return mv.anstat == 1; }
bool IsSowFromStart(const TModelVar& mv) { return mv.anstat == 0; }
bool IsMatedGilt(const TModelVar& mv) { return mv.anstat == 2; }
bool IsSow(const TModelVar& mv) { return mv.anstat != 1; }
bool IsMainAnimal(const TModelVar& mv) { return mv.pigtypeindex == 1; }
bool IsPiglet(const TModelVar& mv) { return mv.pigtypeindex == 2; }
bool IsMainSow(const TModelVar&) { return false; }
bool IsPregnant(const TModelVar&) { return false; }
bool IsLactating(const TModelVar&) { return false; }
bool HasUday(const TModelVar&) { return false; }
bool IsSowPastFirstPregnancy(const TModelVar&) { return false; }
bool IsPreMating(const TModelVar&) { return false; }
bool IsGiltBeforeMating(const TModelVar&) { return false; }
bool IsDayBeforeMating(const TModelVar&) { return false; }
bool IsMatingDay(const TModelVar&) { return false; }
bool IsFirstDayOfPregnancy(const TModelVar&) { return false; }
bool IsFarrowingDay(const TModelVar&) { return false; }
bool IsFirstDayOfLactation(const TModelVar&) { return false; }
bool IsWeaningDay(const TModelVar&) { return false; }
bool IsFirstDayAfterWeaning(const TModelVar&) { return false; }
bool IsFirstDayOfFirstPregnancy(const TModelVar&) { return false; }
bool IsPastWeaningAge(const TModelVar&) { return false; }
bool GrowthHormoneActive(const TModelVar&) { return false; }
bool GrowthHormoneFirstDay(const TModelVar&) { return false; }
bool GrowthHormoneByAge(const TModelVar&) { return false; }
bool GrowthHormoneByWeight(const TModelVar&) { return false; }
bool MainAnimalIsEntire(const TModelVar&) { return false; }
bool IsEntireMale(const TModelVar&) { return false; }
bool IsFemale(const TModelVar&) { return false; }

std::string AnimalTypeText(const TModelVar&) { return ""; }
void ReproductiveStageText(const TModelVar&, std::string&) {}

}  // namespace sidra
