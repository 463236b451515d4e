#pragma once
// Body composition of the pig type in hand p = pigtypeindex, the last biological step of its day:
// the partition of nutrients (partition.h), the day's protein and fat deposition, the body's protein,
// fat, water, ash and minerals, live weight and its gain, deaths from low reserves, P2, dressing and
// lean meat yield per buyer, the sow's maternal weight and output ratios, feed conversion, and the
// manure flows. During the pre-run the body is frozen; P2 and the carcass values are still worked out.
//
// bcomp
// Reads: nbal [g N/d], kbalt [MJ/d], phosdep, nadep, potdep, mgdep, pbodphosdep [g/d], nblim, nreq,
//   bodnb2 [g N/d], bodynaratio, bodypotratio, conwt, udwt, umilkg, utwt [kg], conwtgn, udwtgn,
//   dudwt, dumlkg, dutwt [kg/d], pcwtgn [kg/d], pmilkg [kg/d], pmilkn [g N/d], milkg, milkn, dekj
//   [MJ/kg DM], dmip, wasted [kg/d], the P2 and buyer settings, payleanon, payleanfac1/2, runday,
//   aged, parity, sex, anstat, simnum
// Writes: pdep, fdep [kg/d], kbalp, kbalf, bprotk, bfatk [MJ/d], bprot, bfat, bwt, bodyk [MJ], bodyn,
//   bodyp, bodyna, bodypot, bodymg [kg], cumpbodphosdep [kg], bodypratio, bonestrengthpcmax [%],
//   ffeb, bash, bwater [kg], ndpffc, nadpffc, potdpffc, pfft, pfft1, dpfft, sdpfft, pftflg, wtdep
//   [g/d], lwtgn [g/d], fatpn, exist, pglded, deslp, lwtlc, lwtyes, lwt [kg], weanwt, ndp2fc, p2, p2sl
//   [mm], dres14, deint, dress1, dress [%], dreswt [kg], lmyld [%], mlwt, mp2, matlwt, dmtlwt, cwtrat,
//   llwt, dlwt, mlkrat, mkprat, fedcvr, and what the partition writes
// A division by zero or a value that is not a number stops the step with the model error of
// "pigmod.bcomp"; what was written before stays.

namespace sidra {

struct TModelVar;

// Start of run: the P2 constants a0, a3, a4, the body, conceptus and udder totals of both pig types,
// the running excretion totals and the kilogram totals of the manure flows.
void InitBcomp(TModelVar& mv);
// Once a day for each pig type, after bodkbal.
void bcomp(TModelVar& mv);

}  // namespace sidra
