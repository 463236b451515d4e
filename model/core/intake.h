#pragma once
// Voluntary intake of the pig type in hand, pt = pigtypeindex, under the feeding mode of the regime
// step in force.
// Reads: lwt, bwt, bfat [kg], lwtgn [g/d], age [years], aged, weaned, lday, pday [d], exist,
//   dekj [MJ DE/kg DM], mety [ME/DE], drymat, the feeding values dmio, fac, incmnt, intrvl, stopat,
//   fedwst [%], intfc2..intfc5, spltgn [g/d], bwtflg, timflg, dmiflg, ifcflg, fedcvp [d], hrdadl,
//   disintakefac, mem, menbo, memxrp, mefoet, melact, hpdifi, ptkgn, pmilkk, milkk [MJ/d], kw,
//   nbefic, pbodnb, nbdif, nreq, ndep [g N/d], bodypratio, bodynaratio, bodypotratio, tmean, lctm
//   [°C], npigs, sdfac [m2/kg^0.67], en, piglet, nenvs, newpen, housg, clmat, lsize [pigs]
// Writes: mdmiz, pmetot, pmet, dpmet, dpmeto, intnlm, ptkgn1, pmesow, mesowl, mefatl, pmpme [MJ/d],
//   bfatnc, bfavct, bfatct [kg], pmeim [MJ/d], pdmim, dmim, milkmx [kg DM/d], the dry-matter
//   potentials pdmipg .. pdmipmg [kg DM/d], the ME potentials pmeipg .. pmeipm [MJ/d], the mineral
//   factors and markers, intakelimitbymineral, limdmi, dmicld, gutlimitadjfactor, ldmi, pdmip,
//   pdmipa, mxdmip, dmip3, dmipw, dmipy, dmip, dmipof, dmipos, wasted, dmimz, dmipz [kg DM/d],
//   mxmeto [MJ/d], the mode state idmip, incval, xdmip, xmbwts, facx2, limgn, xlwtgn, fslope, pslope,
//   spftgn, spprgn, spmegn, spmeto, memxln
// An invalid feeding mode stops the run; an arithmetic fault stops the step with the model error of
// "pigmod.intake", what was written before stays.

namespace sidra {

struct TModelVar;

void intake(TModelVar& mv);

// pdmips[pt] = pdmiph[pt] scaled by the space allowance sdfac[en] of the pig's pen.
void StockingDensityIntake(TModelVar& mv);

// Intake of a pig in a pen of n: 1 alone, down towards 0.92 in a large group.
double GroupIntakeFactor(int n);

// Intake share left by crowding at a space allowance sdfac [m2/kg^0.67]: 1 at 0.035 and above.
double StockingIntakeFactor(double sdfac);

}  // namespace sidra
