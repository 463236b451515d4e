#pragma once
// Metabolism of the day's intake, for the pig type in hand p = pigtypeindex.
// Reads: cpdf, lipp, ndfp, dmdf [kg/kg DM], dekj [MJ DE/kg DM], avnfed [g N/kg DM], usfatratio,
//   diettannin, diettia, dietphos, dietsodium, dietpotassium, dietmagnesium, pavailphos [kg/kg DM],
//   effphytase, dmip, dmim [kg DM/d], disdigyfac, un [g N/d], nbal, nblim, nreq [g N/d], kbalp, kbalt,
//   mem, ptkgn, pconk, pmilkk [MJ/d], pcnbal, pmilkn, pbodnb [g N/d], menbo [MJ/d], nbefic [g N/MJ],
//   bodypratio, bodynaratio, bodypotratio, bwt, bprot [kg], mlkpn1 [g N/kg], runday, aged, pday,
//   the anti-nutrient switches, GrowthHormoneState
// Writes: getot, detot, metot, cdetot, cmetot [MJ/d], dekj (only when 0), dekjan, dety, mety, metyy,
//   the fat, tannin and trypsin-inhibitor factors and reductions, intakes of N [g/d] and minerals [g/d],
//   availn [g N/d], milkpn, liptot [kg/d], mineral digestibilities and availabilities, endogenous and
//   faecal losses [g/d], the energy partition protm..lipf [MJ/d], kw1, kw, kwy, pmemb, pmetot [MJ/d],
//   pnreq [g N/d], pmilkk (cleared the day after weaning), phosppnreqmnt (run day 1)
// A division by zero or a value that is not a number stops the step with the model error of
// "pigmod.metab"; what was written before stays.

namespace sidra {

struct TModelVar;

void metab(TModelVar& mv);

}  // namespace sidra
