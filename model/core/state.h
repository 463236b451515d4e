#pragma once
// Animal status and the reproductive clock of the pig type in hand, pt = pigtypeindex: age counters,
// the sow's mating, pregnancy, farrowing, lactation and weaning, the piglets' appearance and reset,
// growth-hormone multipliers, the genotype change, and the predicates the other units ask.
//
// stage
// Reads: age [years], lwt [kg], anstat, creprod, sex, parity, nparty, mday, pglded, wean, allp6p,
//   agem [weeks], the parity tables alsiz .. awean, doy, arnday, runday, ghrmn, ghaorw, ghlwts,
//   ghlwtf [kg], ghages, ghagef [d], ghefic, chgenans, chgendays, chgenend, chgenotypenum,
//   initialgenotypenum, GenotypeFactors, pmilkk [MJ/d], lday [d], born, pn, startuploop
// Writes: yrs, day, aged, pday, lday, uday, premday, weaned, uinday, postwn [d], matdoy, rpmdat,
//   agemat [weeks], parity, lsizeb, lsize0 [pigs], cnwtfc, lacfac, sbirth, pwmort, wtcnfc, misscn,
//   wean, wetocn, farint [d], mday, mlkpn1, mlkpnm, milkpn, mefoet, pconk, pmetot, melact [MJ/d],
//   GrowthHormoneState, ghon, ghlag1, the eight gh multipliers, currentgenotypenum, the day's
//   genotype factors ptkfac .. exfacu, the piglets' reset (exist, aged, bv2, kw, mety, limflg ...),
//   wtdep, lwtgn [g/d], exist, born, newpen, newenv, penday [d], the disease severities and factors
// Calls: mv.Services->GenotypeLookup on the genotype change and change-back days.
// An allp6p other than 'A' or 'S' is a model error (row 1 is used); parity 10 outside pregnancy and
// lactation stops the run.

#include <cstdint>
#include <string>

namespace sidra {

struct TModelVar;

// Start of run: the clock of both pig types at rest, the sow (or grower) as the only pig type.
void InitState(TModelVar& mv);

// 1 growing animal, 2 gilt mated in the run, 0 sow from the start. A value above 2 is reported and
// stored all the same.
void setanstat(TModelVar& mv, int32_t status);

// The first biological step of a pig type's day.
void stage(TModelVar& mv);

// The disease list's effects of the day into dis*sev / dis*fac (every factor 1 when there is no list).
// Calls: mv.Services->DiseaseSeverity.
void SetDiseaseFactors(TModelVar& mv);

// Predicates on the record; pt = pigtypeindex.
bool SowReproduces(const TModelVar& mv);   // creprod = 'Y'
bool IsGrower(const TModelVar& mv);        // anstat = 1
bool IsSowFromStart(const TModelVar& mv);  // anstat = 0
bool IsMatedGilt(const TModelVar& mv);     // anstat = 2
bool IsSow(const TModelVar& mv);           // anstat <> 1
bool IsMainAnimal(const TModelVar& mv);    // pt = 1
bool IsPiglet(const TModelVar& mv);        // pt = 2
bool IsMainSow(const TModelVar& mv);
bool IsPregnant(const TModelVar& mv);   // pday[pt] > 0
bool IsLactating(const TModelVar& mv);  // lday[pt] > 0
bool HasUday(const TModelVar& mv);
bool IsSowPastFirstPregnancy(const TModelVar& mv);
bool IsPreMating(const TModelVar& mv);
bool IsGiltBeforeMating(const TModelVar& mv);
bool IsDayBeforeMating(const TModelVar& mv);
bool IsMatingDay(const TModelVar& mv);
bool IsFirstDayOfPregnancy(const TModelVar& mv);
bool IsFarrowingDay(const TModelVar& mv);  // pday[pt] = 115
bool IsFirstDayOfLactation(const TModelVar& mv);
bool IsWeaningDay(const TModelVar& mv);
bool IsFirstDayAfterWeaning(const TModelVar& mv);  // postwn = 1
bool IsFirstDayOfFirstPregnancy(const TModelVar& mv);
bool IsPastWeaningAge(const TModelVar& mv);
bool GrowthHormoneActive(const TModelVar& mv);
bool GrowthHormoneFirstDay(const TModelVar& mv);
bool GrowthHormoneByAge(const TModelVar& mv);
bool GrowthHormoneByWeight(const TModelVar& mv);
bool MainAnimalIsEntire(const TModelVar& mv);  // sex[1] = 'E'
bool IsEntireMale(const TModelVar& mv);
bool IsFemale(const TModelVar& mv);

// "Piglet", "Pig" or "Sow".
std::string AnimalTypeText(const TModelVar& mv);
// "PRE-MATING", "PREGNANT" or "LACTATING" for the main animal; the piglet leaves text as it is.
void ReproductiveStageText(const TModelVar& mv, std::string& text);

}  // namespace sidra
