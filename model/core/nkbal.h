#pragma once
// Nitrogen, mineral and energy balances of the pig type in hand p = pigtypeindex, after bvcalc, with
// the birth of the litter on day 115 of pregnancy.
//
// nkbal
// Reads: bv2, availn, nreq, pnreq, bodynb, bodnb, endogn, endfcn, endiln, nimilk, menbo [g N/d],
//   nbefic, the mineral efficiencies and supplies availp, availna, availpot, availmg [g/d], the
//   conceptus, udder and milk amounts the amino-acid step left (cnnbal, udnbal, milkn2, udmlkn [g N/d],
//   cnpbal, udpbal, ... [g/d]) and their potentials, the sow's releases dutp .. dudmg [g/d], the
//   mineral requirements and maximum body depositions [g/d], cf, aaadqc_ol, aafeed, totmol, amoreq,
//   detot [MJ/d], dmip [kg DM/d], dekj [MJ/kg DM], cpdf, mdmiz, lsizeb, conwt [kg], the stage counters
// Writes: nblim, nalim, potlim, mglim, nbdif [g/d]; the conceptus cnkbal [MJ/d], conn, conwt,
//   conwtgn [kg/d], cnwtgn [g/d], nbratp; at birth the piglet's body and brthwt, utwtm [kg]; the udder
//   udwtgn, udkbal, udwt, udn .. udmg, nbratu; the milk milkn, milkk, milkg, cmilkg, nbratl, milkp1 ..
//   milkmg1; nbal, dnbcld, nbaladj_variation, ndep [g N/d]; the mineral requirements and their
//   shares of energy and feed; the mineral depositions, adequacy ratios and surpluses; nbratc,
//   nbratm; the amino-acid retention, supply and requirement tables; aipreq .. cpsupe [g/kg DM,
//   g/MJ]
// A division by zero or a value that is not a number stops the step with the model error of
// "pigmod.nkbal" and the label of the point reached; the developer dump line is written all the same.
// Calls: mv.Services->GenotypeLookup for the litter's genotype factors at birth.
//
// bodkbal
// Reads: cnkbal, udkbal, milkk, udmlkk, metot, memy, mem [MJ/d], kwy, ndfp, dmip, un, hpdifm, clmat
// Writes: mefoet, melact, mep, eunfib, kbalt, hpkbal, h2ohp [MJ/d]; hphot, hphotm with the climate off

namespace sidra {

struct TModelVar;

// Once a day for each pig type, in this order, after bvcalc.
void nkbal(TModelVar& mv);
void bodkbal(TModelVar& mv);

}  // namespace sidra
