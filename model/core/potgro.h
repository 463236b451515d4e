#pragma once
// Potential growth of the pig type in hand, pt = pigtypeindex, and the Paylean (ractopamine) response.
// Reads: ParentGenotypes[pt] (the parent genotype's growth parameters), ap2pma..ap2pmd, the gh
//   multipliers, GrowthHormoneState, bwt, lwt [kg], p2 [mm], pdep [kg/d], ptkfac, pnbfac, dispdepfac,
//   endogp, endfcp, pcpbal, pupbal, pmilkp [g P/d], a4, aged [d], sex, the Paylean settings
// Writes: a0..a3, the genotype coefficients of the day, p2pma..p2pmd; on the first day bfat, bprot
//   [kg], bodyk [MJ], bodyn, bodyp, bodyna, bodypot, bodymg [kg], cumpbodphosdep; every day
//   minbodna, minbodpot, minbodmg [kg], bodynaratio, bodypotratio, bodymgratio, ptkgn, pfkgn [MJ/d],
//   pbodnb [g N/d], pfdep [kg/d], mbodyp, ghphosfac, ghmagfac, pbodphosdep, pbodpotdep, pbodnadep,
//   pbodmgdep, maxbodpotdep, maxbodnadep, maxbodmgdep, pphosreq [g/d], the Paylean state
// An arithmetic fault stops the step with the model error of "pigmod.potgro"; what was written
// before stays.

namespace sidra {

struct TModelVar;

void potgro(TModelVar& mv);

// Scales the day's potentials pbodnb and ptkgn by the Paylean response (called by potgro).
void PayleanResponse(TModelVar& mv);

// The dose schedule. Each of these first sets payleandays = aged[pt] - payleanstartage.
double PayleanDoseNow(TModelVar& mv);     // dose of the last dose day reached; the first dose before any
int PayleanDoseDayNow(TModelVar& mv);     // that dose day; the first dose day before any
int PayleanDaysSinceDose(TModelVar& mv);  // days on Paylean since that dose day; 0 before any
bool PayleanDoseChangedToday(TModelVar& mv);
double PayleanRampDays(TModelVar& mv);  // days over which the response moves half-way each day
double PayleanRampRate(TModelVar& mv);  // rate that brings the response back below 1.0 by day 30

}  // namespace sidra
