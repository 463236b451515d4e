#pragma once
// Energy-limited deposition, for the pig type in hand p = pigtypeindex, right after metab.
// Reads: what metab wrote today (metot, mety, pmetot [MJ/d], availp, availna, availpot, availmg,
//   endogenous and faecal losses [g/d], digofmg, milkpn), the genotype's NBEFAC..NBFac2, the day's
//   factors unbfc2, nbefc1, nbefc2, ghintc, ghslop, dispdepfac, payleannfac, ghphosfac, the sow's
//   potentials pconk, pmilkk, pudk [MJ/d], pcwtgn, pmilkg [kg/d], pcnbal, pmilkn, punbal [g N/d],
//   pbodnb [g N/d] and the mineral potentials [g/d], mem, hpdifi [MJ/d], the intake limits
//   [kg DM/d], dmip, dmim [kg DM/d], dekj [MJ/kg DM], yesterday's body changes, the stage counters
// Writes: the sow's limited outputs conk1, milkk1, udk1 [MJ/d] with their weight [kg/d], nitrogen and
//   phosphorus [g/d], metotr, metsrq, metsav [MJ/d], tcount; metnb [MJ/d], oldpla, menbo [MJ/d],
//   pbodnb (scaled), nbefic [g N/MJ], nbelim, bodynb, bodnb [g N/d], tissue and its mineral releases
//   [g/d], nreq, phosreq, nareq, potreq, mgreq [g/d] and their diet densities [g/kg DM],
//   phosppnreqmnt, the mineral deposition ratios and efficiencies, dietsuitability* [%]
// A division by zero or a value that is not a number stops the step with the model error of
// "pigmod.elpot"; what was written before stays.

namespace sidra {

struct TModelVar;

void elpot(TModelVar& mv);

}  // namespace sidra
