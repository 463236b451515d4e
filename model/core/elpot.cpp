#include "model/core/elpot.h"

#include <algorithm>
#include <cmath>

#include "foundation/tools/tools.h"
#include "model/core/constants.h"
#include "model/core/fpfault.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"

namespace sidra {

namespace {

using tools::Power;

// The sow's parabolic response of a potential output P to the energy supply metotr, against the
// threshold f x pmetot: the full P above it.
double Response(const TModelVar& mv, int p, double pot, double f) {
  const double e = mv.metotr;
  const double a = f * mv.pmetot[p];
  if (e <= a) return Div(pot * e * (2 * a - e), a * a);
  return pot;
}

// A limited output of 0 or less falls back to the larger of 1 % of the potential and 70 % of
// yesterday's value.
double Floored(double limited, double pot, double yesterday) {
  if (limited <= 0) return std::max(0.01 * pot, 0.7 * yesterday);
  return limited;
}

void SowEnergySupply(TModelVar& mv, int p, bool pregnant, bool lactating) {
  if (mv.runday >= 2)
    mv.metotr = kFatEnergy * mv.bodft2[p] + mv.metot[p] + mv.bprotk[p] + mv.dudk + mv.dudmkk + mv.dutk;
  mv.metsrq = mv.mem[p] + mv.hpdifi[p] + mv.pconk[p] / 0.54 + mv.pmilkk[p] / 0.7 + mv.pudk / 0.54 - mv.metot[p];
  mv.metsav = kFatEnergy * mv.bodft2[p] - (mv.bodnb2[p] / 1000) * kProteinPerN * kProteinEnergy + mv.dudk + mv.dudmkk +
              mv.dutk;
  mv.metsdf = mv.metsav - mv.metsrq;
  if (mv.metsdf < 0) {
    mv.metsdx = -mv.metsdf;
    mv.tcount = mv.tcount + 1;
    LowerToAtMostInt(mv.tcount, 7);
  } else {
    mv.metsdx = 0;
    mv.tcount = mv.tcount - 1;
    ClampNonNegativeInt(mv.tcount);
  }
  mv.dmetsd = 0;

  if (pregnant) {
    mv.conk2 = Response(mv, p, mv.pconk[p], 0.7);
    mv.conk1 = mv.conk2 - mv.dmetsd;
    mv.conk1 = Floored(mv.conk1, mv.pconk[p], mv.conk1y[p]);
    mv.conk1y[p] = mv.pday[p] == 1 ? mv.conk2 : mv.conk1;
    mv.cwtgn1 = Div(mv.pcwtgn * mv.conk1, mv.pconk[p]);
    mv.cnbal1[p] = Div(mv.pcnbal * mv.conk1, mv.pconk[p]);
    mv.cpbal1[p] = Div(mv.pcpbal * mv.conk1, mv.pconk[p]);
  }
  if (lactating) {
    mv.milkk2 = Response(mv, p, mv.pmilkk[p], 0.85);
    mv.milkk1 = mv.milkk2 - mv.dmetsd;
    mv.milkk1 = Floored(mv.milkk1, mv.pmilkk[p], mv.milk1y[p]);
    mv.milk1y[p] = mv.milkk1;
    mv.milkg1 = Div(mv.pmilkg * mv.milkk1, mv.pmilkk[p]);
    mv.milkn1[p] = Div(mv.pmilkn * mv.milkk1, mv.pmilkk[p]);
  }
}

void UdderAndUterus(TModelVar& mv, int p) {
  mv.udk2 = Response(mv, p, mv.pudk, 0.28);
  mv.udk1 = mv.udk2 - mv.dmetsd;
  mv.udk1 = Floored(mv.udk1, mv.pudk, mv.udk1y[p]);
  mv.udk1y[p] = mv.pday[p] == 50 ? mv.udk2 : mv.udk1;
  if (mv.udk1 < mv.pudk) {
    mv.uwtgn1 = Div(mv.puwtgn * mv.udk1, mv.pudk);
    mv.unbal1 = Div(mv.punbal * mv.udk1, mv.pudk);
    mv.upbal1 = Div(mv.pupbal * mv.udk1, mv.pudk);
  } else {
    mv.uwtgn1 = mv.puwtgn;
    mv.unbal1 = mv.punbal;
    mv.upbal1 = mv.pupbal;
  }
  // Before day 110 of pregnancy the udder's milk change is the one left from before.
  if (mv.pday[p] >= 110) {
    mv.dumlkg = mv.umlkgy[p] - mv.umilkg[p];
    mv.udmlkk = kMilkEnergy * mv.dumlkg;
    mv.udmlkn = mv.dumlkg * mv.milkpn;
  }
  mv.udmlkp1 = 1.54 * mv.dumlkg;
  mv.udmlkna1 = 0.34 * mv.dumlkg;
  mv.udmlkpot1 = 1.0 * mv.dumlkg;
  mv.udmlkmg1 = 0.2 * mv.dumlkg;
}

// Metabolisable energy of an intake L of feed dry matter and the day's milk.
double IntakeMe(const TModelVar& mv, int p, double l) {
  return (l * mv.dekj[p] + kMilkEnergy * kMilkDigestibility * mv.dmim[p]) * mv.mety[p];
}

// The energy for nutrient balance of a cold animal is that of the intake it would have eaten within
// its other limits.
void ColdIntakeEnergy(TModelVar& mv, int p, bool grower, bool sow) {
  if ((grower && mv.housg == "T") || (sow && p == 1))
    mv.limde = MinOf(mv.intakelimitbymineral[p], mv.pdmipd[p], mv.pdmipf[p], mv.pdmipp[p], mv.pdmipg[p], mv.pdmiph[p],
                     mv.pdmips[p]);
  else
    mv.limde = MinOf(mv.intakelimitbymineral[p], mv.pdmipd[p], mv.pdmipf[p], mv.pdmipp[p], mv.pdmipg[p]);
  const double l2 = mv.limdmi[p] - mv.dmicld[p];
  const double a = mv.dmip[p] - l2;
  const double b = mv.dmip[p] - mv.limde;
  if (a >= 0 && b >= 0)
    mv.metnb = a < b ? IntakeMe(mv, p, mv.limde) : IntakeMe(mv, p, l2);
  else if (a >= 0)
    mv.metnb = IntakeMe(mv, p, l2);
  else if (b >= 0)
    mv.metnb = IntakeMe(mv, p, mv.limde);
  else
    mv.metnb = mv.metot[p];
}

void ElpotBody(TModelVar& mv) {
  const int p = mv.pigtypeindex;
  const bool grower = IsGrower(mv);
  const bool sow = IsSow(mv);
  const bool pregnant = IsPregnant(mv);
  const bool lactating = IsLactating(mv);

  const tpgenotyperec& g = mv.ParentGenotypes[p];
  mv.nbefac = g.NBEFAC;
  mv.nbefa = g.NBEFA;
  mv.nbefb = g.NBEFB;
  mv.nbefc = g.NBEFC;
  mv.nbfac2 = g.NBFac2 * mv.unbfc2;

  mv.conk1 = 0;
  mv.conk2 = 0;
  mv.cwtgn1 = 0;
  mv.cnbal1[p] = 0;
  mv.cpbal1[p] = 0;
  mv.milkk1 = 0;
  mv.milkk2 = 0;
  mv.milkg1 = 0;
  mv.milkn1[p] = 0;
  mv.milkp1[p] = 0;
  mv.udk1 = 0;
  mv.udk2 = 0;
  mv.uwtgn1 = 0;
  mv.unbal1 = 0;
  mv.upbal1 = 0;
  mv.udmlkk = 0;
  mv.udmlkn = 0;

  if (sow && p == 1) SowEnergySupply(mv, p, pregnant, lactating);
  if (mv.uday[p] > 0) UdderAndUterus(mv, p);

  // Metabolisable energy for nutrient balance.
  if (mv.hpdifi[p] <= 0)
    mv.metnb = mv.metot[p];
  else
    ColdIntakeEnergy(mv, p, grower, sow);
  if (pregnant || lactating || mv.uinday[p] > 0)
    mv.metnb = mv.metnb + mv.bfatk[p] + mv.bprotk[p] + mv.dudk + mv.dudmkk + mv.dutk - mv.conk1 - mv.milkk1 - mv.udk1 -
               mv.udmlkk;
  mv.dummy = mv.metnb;

  // Plane of nutrition and the maintenance offset.
  mv.newpla = Div(mv.metnb > 0 ? mv.metnb : 0.001, mv.mem[p]);
  if (mv.runday <= 4 || mv.aged[p] <= 4) mv.oldpla[p] = mv.newpla;
  mv.oldpla[p] = 0.99 * mv.oldpla[p] + 0.01 * mv.newpla;
  mv.menbo[p] = ((1 - mv.nbfac2) / 0.5 + 1 - (1 - mv.nbfac2) / 0.5 * mv.oldpla[p]) * mv.mem[p] * mv.ghintc;
  if (mv.nbfac2 * mv.mem[p] >= mv.menbo[p]) mv.menbo[p] = mv.nbfac2 * mv.mem[p];
  mv.cpgfac = 0.92 + 0.08 * Div(mv.newpla, mv.oldpla[p]);
  mv.pbodnb[p] = mv.pbodnb[p] * mv.cpgfac;
  mv.menbo[p] = Div(mv.menbo[p], mv.cpgfac);
  LowerToAtMost(mv.menbo[p], mv.mem[p]);
  mv.menbo1 = Div(mv.menbo[p], mv.mem[p]);

  // Efficiency of nitrogen deposition.
  if (GrowthHormoneFirstDay(mv)) mv.ghslop = 1;
  mv.nbefic[p] = (mv.nbefa * std::exp(mv.nbefb * mv.lwt[p]) + mv.nbefc) * mv.nbefac * mv.nbefc1 * mv.ghslop *
                 mv.dispdepfac * mv.payleannfac;
  // Kept as the model has it (bodyn / mbodyn inside the difference); nbefc2 is 0 in every run.
  if (p == 1 && mv.parity >= 1)
    mv.nbefic[p] = (1 + mv.nbefc2 * (mv.mbodyn - Div(mv.bodyn[p], mv.mbodyn))) * mv.nbefic[p];

  // Energy-limited body nitrogen; below zero body tissue is broken down.
  mv.nbelim[p] = mv.metnb * mv.nbefic[p] - mv.menbo[p] * mv.nbefic[p];
  mv.bodynb = MinOf(mv.pbodnb[p], mv.nbelim[p]);
  if (mv.bodynb >= 0) {
    mv.tissue = 0;
    mv.tissuep = 0;
    mv.tissuena = 0;
    mv.tissuepot = 0;
    mv.tissuemg = 0;
    mv.bodnb = mv.bodynb;
  } else {
    mv.tissue = -mv.bodynb;
    mv.tissuep = 0.234 * mv.tissue;
    mv.tissuena = 0.0539 * mv.tissue;
    mv.tissuepot = 0.0871 * mv.tissue;
    mv.tissuemg = 0.0132 * mv.tissue;
    mv.bodnb = 0;
  }
  mv.bodnbc = mv.bodynb;

  // Requirements of the day. milkp1 is 0 here: the balances set it later in the day.
  mv.nreq[p] = mv.cnbal1[p] + mv.milkn1[p] + mv.unbal1 + mv.udmlkn + mv.bodnb - mv.tissue + mv.endogn[p] + mv.endfcn;

  mv.phosbelim[p] = (mv.endogp[p] + mv.endfcp + (0.26 + 0.3 * std::exp(-0.04 * mv.lwt[p])) * mv.metnb) * mv.ghphosfac;
  mv.bodpb = MinOf(mv.pbodphosdep[p], mv.phosbelim[p]);
  mv.phosdep1 = mv.bodpb;
  mv.phosreq[p] = mv.cpbal1[p] + mv.milkp1[p] + mv.upbal1 + mv.bodpb - mv.tissuep + mv.endogp[p] + mv.endfcp;
  mv.phosreqindiet[p] = Div(mv.phosreq[p], mv.dmip[p]) / 0.9;

  mv.nareq[p] = mv.cnabal[p] + mv.milkna[p] + mv.udnabal[p] + mv.pbodnadep[p] - mv.tissuena + mv.endogna[p] +
                mv.endfcna;
  mv.nareqindiet[p] = Div(mv.nareq[p], mv.dmip[p]) / 0.97;
  mv.potreq[p] = mv.cpotbal[p] + mv.milkpot[p] + mv.udpotbal[p] + mv.pbodpotdep[p] - mv.tissuepot + mv.endogpot[p] +
                 mv.endfcpot;
  mv.potreqindiet[p] = Div(mv.potreq[p], mv.dmip[p]) / 0.95;
  mv.mgreq[p] = mv.cmgbal[p] + mv.milkmg[p] + mv.udmgbal[p] + mv.pbodmgdep[p] - mv.tissuemg + mv.endogmg[p] +
                mv.endfcmg;
  mv.mgreqindiet[p] = Div(Div(mv.mgreq[p], mv.dmip[p]), mv.digofmg);

  if (mv.phosreq[p] < 0) {
    mv.phosppnreqmnt[p] = 3;
  } else {
    mv.phosppnreqmnt[p] = Div(mv.availp, mv.phosreq[p]);
    LowerToAtMost(mv.phosppnreqmnt[p], 3);
  }

  mv.availnamaxdepratio = tools::SafeDivide(mv.availna, mv.maxbodnadep[p]);
  RaiseToAtLeast(mv.availnamaxdepratio, 0);
  mv.availpotmaxdepratio = tools::SafeDivide(mv.availpot, mv.maxbodpotdep[p]);
  RaiseToAtLeast(mv.availpotmaxdepratio, 0);
  mv.availmgmaxdepratio = tools::SafeDivide(mv.availmg, mv.maxbodmgdep[p]);
  RaiseToAtLeast(mv.availmgmaxdepratio, 0);
  mv.naefic[p] = 1 - 0.1 * Power(mv.availnamaxdepratio, 4);
  RaiseToAtLeast(mv.naefic[p], 0.8);
  mv.potefic[p] = 1 - 0.1 * Power(mv.availpotmaxdepratio, 4);
  RaiseToAtLeast(mv.potefic[p], 0.8);
  mv.mgefic[p] = 1;

  mv.dietsuitabilityphos[p] = 100 * mv.phosadequacy[p];
  mv.dietsuitabilitypot[p] = 100 * mv.potadequacy[p];
  mv.dietsuitabilityna[p] = 100 * mv.naadequacy[p];
  mv.dietsuitabilitymg[p] = 100 * mv.mgadequacy[p];

  CheckFinite({mv.metotr, mv.conk1, mv.milkk1, mv.udk1, mv.metnb, mv.oldpla[p], mv.menbo[p], mv.pbodnb[p], mv.nbefic[p],
               mv.bodynb, mv.bodnb, mv.nreq[p], mv.phosreq[p], mv.nareq[p], mv.potreq[p], mv.mgreq[p],
               mv.phosppnreqmnt[p], mv.naefic[p], mv.potefic[p]});
}

}  // namespace

void elpot(TModelVar& mv) {
  try {
    ElpotBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.elpot");
  }
}

}  // namespace sidra
