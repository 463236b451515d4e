#include "model/core/intake.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/tools/tools.h"
#include "model/core/constants.h"
#include "model/core/csvlog.h"
#include "model/core/diet.h"
#include "model/core/fpfault.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"

namespace sidra {

namespace {

using tools::Power;

// What the day looks like to intake, for the pig type in hand.
struct Day {
  int pt;
  double E;       // ME per kg dry matter [MJ/kg DM]
  bool firstday;  // the first run day or the first day of age
  bool main;      // the grower or the sow
  bool piglet;
  bool grower;
  bool sow;
  bool pregnant;
  bool lactating;
  bool climate;
  bool existing;  // an existing facility
  bool design;    // a design facility
};

bool IsAppetiteMode(const std::string& mode) {
  return mode == "ADLIB" || mode == "SPCADG" || mode == "MXLEAN" || mode == "REPMAX" || mode == "XMAINT";
}

void MilkShare(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  mv.mdmiz = 0;
  if (mv.age[pt] < 0.0274 || (t.piglet && mv.aged[pt] < mv.fedcvp))
    mv.mdmiz = 1.0;
  else if (mv.weaned[pt] <= 1)
    mv.mdmiz = 1.09 - 3.5 * mv.age[pt];
  if (mv.arnday <= 1 && mv.weaned[pt] >= 0 && mv.weaned[pt] <= 20) mv.mdmiz = (21 - mv.weaned[pt]) / 42.0;
  ClampNonNegative(mv.mdmiz);
}

void EnergyWanted(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  if (mv.runday == 1 || mv.aged[pt] == 1) mv.pmetot[pt] = 2.876 * Power(mv.lwt[pt], 0.63);
  // A body above its mature energy wants no growth, but still its maintenance, conceptus and milk.
  const double wanted = std::max(mv.pmetot[pt], mv.pconk[pt] / 0.54 + mv.mem[pt] + mv.pmilkk[pt] / 0.7);
  mv.pmet[pt] = wanted * mv.hrdadl * mv.intfc2[pt];
  mv.dpmet = 0;
  mv.intnlm = 0;
  mv.ptkgn1 = 0;
}

// After a nitrogen deficit the animal wants less energy for a while.
void NitrogenDeficit(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  const bool applies = t.main && !t.pregnant && !t.lactating && mv.weaned[pt] > 8 && mv.nbdif[pt] > 0 &&
                       mv.runday >= 4 && mv.aged[pt] >= 4;
  if (!applies) {
    mv.dpmeto[pt] = 0;
    return;
  }
  mv.intnlm = 0.35 * mv.nreq[pt];
  mv.ptkgn1 = mv.ptkgn[pt];
  if (mv.ndep[pt] < mv.intnlm) {
    mv.ptkgn1 = 0.6 * Div(mv.ptkgn[pt], mv.intnlm) * mv.ndep[pt] + 0.4 * mv.ptkgn[pt];
    mv.dpmet = Div(mv.ptkgn[pt] - mv.ptkgn1, mv.kw[pt]);
    mv.dpmeto[pt] = 0.8 * mv.dpmeto[pt] + 0.2 * mv.dpmet;
  } else {
    mv.dpmeto[pt] = 0;
  }
}

void MilkIntake(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  mv.pmeim = 0;
  mv.pdmim = 0;
  mv.dmim[pt] = 0;
  if (!(mv.exist[pt] == 1 && mv.weaned[pt] < 0)) return;
  if (t.piglet) {
    mv.pmeim = (mv.pmet[pt] - mv.dpmeto[pt]) * mv.mdmiz;
    mv.pdmim = mv.pmeim / 0.97 / kMilkEnergy;
    mv.dmim[pt] = mv.pdmim;
  }
  if (mv.lday[1] > 0) {
    mv.milkmx = Div(mv.milkk[1], mv.lsize) / kMilkEnergy;
    if (t.piglet) LowerToAtMost(mv.dmim[pt], mv.milkmx);
  }
}

void DryMatterPotentials(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  const double share = 1 - mv.mdmiz;
  mv.pdmipg[pt] = Div(mv.pmetot[pt] * mv.hrdadl, t.E) * share;
  mv.pdmipf[pt] = Div(mv.pmet[pt], t.E) * share;
  mv.pdmipd[pt] = Div(mv.pmet[pt] * mv.disintakefac, t.E) * share;
  mv.pdmipp[pt] = Div((mv.pmet[pt] - mv.dpmeto[pt]) * GroupIntakeFactor(mv.npigs[mv.en]), t.E) * share;
  mv.pdmips[pt] = 0;
  mv.pdmiph[pt] = 0;
  if (t.piglet) {
    mv.pdmips[pt] = mv.pdmipg[pt];
    mv.pdmiph[pt] = mv.pdmipg[pt];
  }
}

void GroupAndSpace(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  if (!t.main) return;
  if (mv.runday == 1) {
    mv.pdmiph[pt] = mv.pdmipg[pt];
    mv.pdmips[pt] = mv.pdmipg[pt];
  } else {
    int n = mv.npigs[mv.en];
    // A grower just moved counts the pigs of the pen it came from.
    if (t.grower && mv.newpen && mv.arnday > 1 && mv.en > 1) n = mv.npigs[mv.en - 1];
    mv.pdmiph[pt] = GroupIntakeFactor(n) * mv.pdmipf[pt];
    StockingDensityIntake(mv);
  }
  if (t.grower && t.design) mv.pdmips[pt] = 0;
}

// A lactating sow wants the energy of her milk and maintenance, less what her fat above 23 % of the
// body gives.
void LactatingSow(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  if (!(t.main && t.lactating && mv.runday >= 2)) return;
  mv.bfatnc = 0.23 * mv.bwt[pt];
  mv.bfavct = mv.bfat[pt] - mv.bfatnc;
  mv.bfatct = mv.bfavct > 0 ? 0.01 * mv.bfavct : 0;
  mv.mefatl = kFatEnergy * mv.bfatct * 0.7;
  mv.mesowl = mv.pmilkk[pt] / 0.7 + mv.mem[pt] + mv.hpdifi[pt];
  mv.pmesow = (mv.mesowl - mv.mefatl) * mv.intfc2[pt];
  mv.pdmipg[pt] = Div(mv.pmesow * mv.hrdadl, t.E);
  mv.pdmipf[pt] = Div(mv.pmesow * mv.intfc2[pt], t.E);
  mv.pdmipd[pt] = Div(mv.pmesow * mv.intfc2[pt] * mv.disintakefac, t.E);
  mv.pdmipp[pt] = Div(mv.pmesow * mv.hrdadl - mv.dpmeto[pt], t.E);
  if (mv.npigs[mv.piglet] == 1) {
    mv.pdmips[pt] = mv.pdmipg[pt];
    mv.pdmiph[pt] = mv.pdmipg[pt];
  } else {
    mv.pdmips[pt] = mv.pdmipg[pt] * StockingIntakeFactor(mv.sdfac[mv.piglet]);
    mv.pdmiph[pt] = GroupIntakeFactor(mv.npigs[mv.piglet]) * mv.pdmipf[pt];
  }
}

// A body short of a mineral lowers intake; the first of the shortest gets the marker.
void MineralReserves(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  mv.phosintfac = 0.75 + 0.41 * mv.bodypratio[pt];
  LowerToAtMost(mv.phosintfac, 1.0);
  mv.naintfac = MinOf(1.0, 1.03 - 0.4 * std::exp(-4 * mv.bodynaratio[pt]));
  mv.potintfac = MinOf(1.0, 1.03 - 0.4 * std::exp(-4 * mv.bodypotratio[pt]));
  mv.mgintfac = 1.0;
  mv.pdmipphos[pt] = mv.phosintfac * mv.pdmiph[pt];
  mv.pdmipna[pt] = mv.naintfac * mv.pdmiph[pt];
  mv.pdmippot[pt] = mv.potintfac * mv.pdmiph[pt];
  mv.pdmipmg[pt] = mv.mgintfac * mv.pdmiph[pt];
  mv.limitstointakephos = " ";
  mv.limitstointakesodium = " ";
  mv.limitstointakepot = " ";
  mv.limitstointakemg = " ";
  const double smallest = MinOf(mv.phosintfac, mv.naintfac, mv.potintfac, mv.mgintfac);
  if (!(smallest < 1.0)) {
    mv.intakelimitbymineral[pt] = mv.pdmiph[pt];
  } else if (mv.phosintfac == smallest) {
    mv.limitstointakephos = "*";
    mv.intakelimitbymineral[pt] = mv.pdmipphos[pt];
  } else if (mv.naintfac == smallest) {
    mv.limitstointakesodium = "*";
    mv.intakelimitbymineral[pt] = mv.pdmipna[pt];
  } else if (mv.potintfac == smallest) {
    mv.limitstointakepot = "*";
    mv.intakelimitbymineral[pt] = mv.pdmippot[pt];
  } else {
    mv.limitstointakemg = "*";
    mv.intakelimitbymineral[pt] = mv.pdmipmg[pt];
  }
}

void WeaningDaySow(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  mv.pmpme = t.lactating ? mv.pmesow : mv.pmet[pt];
  if (!(t.sow && mv.lday[pt] == mv.wean)) return;
  mv.pmpme = (Div(mv.ptkgn[pt], mv.kw[pt]) + mv.mem[pt]) * 0.7;
  mv.pdmipg[pt] = Div(mv.pmpme * mv.hrdadl, t.E);
  mv.pdmipp[pt] = mv.pdmipg[pt];
  mv.pdmipf[pt] = Div(mv.pmpme * mv.intfc2[pt], t.E);
  mv.pdmipd[pt] = Div(mv.pmpme * mv.intfc2[pt] * mv.disintakefac, t.E);
  mv.pdmips[pt] = mv.pdmipg[pt] * StockingIntakeFactor(mv.sdfac[mv.nenvs + 2]);
  mv.pmetot[pt] = mv.pmpme;
}

// The smallest potential is the day's; appetite yields to the feeding level when that is higher.
void SmallestPotential(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  mv.pdmipa = mv.pdmipg[pt];
  if (t.firstday) {
    mv.pdmip = mv.pdmipg[pt];
    return;
  }
  const bool space = t.grower && t.existing;
  mv.pdmip = MinOf(mv.pdmipg[pt], mv.pdmipf[pt], mv.pdmipd[pt], mv.pdmipp[pt], mv.pdmiph[pt], mv.pdmipphos[pt],
                   mv.pdmipna[pt], mv.pdmippot[pt], mv.pdmipmg[pt]);
  if (space) mv.pdmip = MinOf(mv.pdmip, mv.pdmips[pt]);
  if (mv.pdmip == mv.pdmipg[pt] && mv.pdmipf[pt] > mv.pdmipg[pt]) {
    mv.pdmip = MinOf(mv.pdmipf[pt], mv.pdmipd[pt], mv.pdmipp[pt], mv.pdmiph[pt], mv.pdmipphos[pt], mv.pdmipna[pt],
                     mv.pdmippot[pt], mv.pdmipmg[pt]);
    if (space) mv.pdmip = MinOf(mv.pdmip, mv.pdmips[pt]);
    mv.pdmipa = mv.pdmip;
  }
}

void MePotentials(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  mv.pmeipg = mv.pdmipg[pt] * t.E;
  mv.pmeipf = mv.pdmipf[pt] * t.E;
  mv.pmeipd = mv.pdmipd[pt] * t.E;
  mv.pmeipp = mv.pdmipp[pt] * t.E;
  mv.pmeipphos = mv.pdmipphos[pt] * t.E;
  mv.pmeipna = mv.pdmipna[pt] * t.E;
  mv.pmeippot = mv.pdmippot[pt] * t.E;
  mv.pmeipmg = mv.pdmipmg[pt] * t.E;
  if (t.main && mv.runday > 1 && (t.grower || (t.sow && t.climate))) {
    mv.pmeiph = mv.pdmiph[pt] * t.E;
    mv.pmeips = mv.pdmips[pt] * t.E;
    if (t.lactating) {
      mv.pmeipm = MinOf(mv.pmeipg, mv.pmeipf, mv.pmeipd, mv.pmeipp, mv.pmeips, mv.pmesow);
    } else {
      mv.pmeipm = MinOf(mv.pmeipg, mv.pmeipf, mv.pmeipd, mv.pmeipp, mv.pmeiph, mv.pmpme);
      if (t.existing) LowerToAtMost(mv.pmeipm, mv.pmeips);
      if (NearlyEqual(mv.pmeipm, mv.pmeipg) && mv.pmeipf > mv.pmeipg) mv.pmeipm = mv.pmeipf;
    }
    return;
  }
  const double share = 1 - mv.mdmiz;
  mv.pmeipm = MinOf(share * mv.pmeipg, share * mv.pmeipf, share * mv.pmeipd, share * mv.pmeipp);
  if (NearlyEqual(mv.pmeipm, share * mv.pmeipg) && share * mv.pmeipg < share * mv.pmeipf) mv.pmeipm = share * mv.pmeipf;
}

void GutCapacity(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  if (t.piglet)
    mv.limdmi[pt] = mv.pdmipg[pt];
  else
    mv.limdmi[pt] = 0.111 * Power(mv.bwt[pt] / 0.95, 0.803) * Div(0.9, mv.drymat[pt]) * mv.intfc5[pt];
  if (mv.limdmi[pt] == 0) mv.limdmi[pt] = 0.0001;
  if (t.climate && mv.runday > 1 && t.main) {
    mv.dmicld[pt] = mv.tmean < mv.lctm[pt] ? 0.025 * (mv.lctm[pt] - mv.tmean) : 0;
    mv.limdmi[pt] += mv.dmicld[pt];
  }
  if (mv.dekj[pt] < 12.5) {
    mv.gutlimitadjfactor = 0.065 * mv.dekj[pt] + 0.188;
    mv.limdmi[pt] *= mv.gutlimitadjfactor;
  }
  mv.ldmi[pt] = mv.limdmi[pt];
}

void OfferedMaximum(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  mv.mxdmip = MinOf(mv.pdmip, mv.ldmi[pt]);
  if (IsFarrowingDay(mv)) {
    mv.dmip3 = mv.mxdmip;
    mv.mxdmip = 0.1 * mv.mxdmip;
  }
  if (mv.weaned[pt] >= 0 && mv.weaned[pt] <= 20) {
    if (mv.arnday <= 1) {
      mv.dmipw = mv.mxdmip;
      mv.dmipy[pt] = mv.dmipw;
    } else {
      mv.dmipw = (0.5 + mv.weaned[pt] / 42.0) * mv.pdmipg[pt];
    }
    LowerToAtMost(mv.mxdmip, mv.dmipw);
  }
  mv.dmip[pt] = mv.mxdmip;
}

// INCRW and INCRT: the amount offered grows by incmnt each time the weight (or age) has moved on by
// intrvl, up to stopat.
void IncreasingAmount(TModelVar& mv, int pt, bool regimechange, double clock, bool byweight) {
  if (regimechange) {
    mv.dmipof[pt] = mv.fac[pt];
    mv.idmip[pt] = mv.fac[pt];
    mv.incval[pt] = clock;
  }
  if (mv.dmipof[pt] == mv.stopat[pt]) return;
  if (clock - mv.incval[pt] >= mv.intrvl[pt]) {
    if (byweight)
      mv.incval[pt] += mv.intrvl[pt];
    else
      mv.incval[pt] = clock;
    mv.dmipof[pt] = mv.idmip[pt] + mv.incmnt[pt];
    LowerToAtMost(mv.dmipof[pt], mv.stopat[pt]);
    mv.idmip[pt] = mv.dmipof[pt];
  } else {
    mv.dmipof[pt] = mv.idmip[pt];
  }
}

// SPCADG: the intake that gives the target gain spltgn, corrected each day by the gain achieved. The
// change flags tell what the last regime change changed; they count only on the day it happens, or
// the intake would be set afresh every day after a first step and never corrected.
void SpecifiedGain(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  const bool changedToday = (mv.bwtflg || mv.timflg) && (mv.dmiflg != 0 || mv.ifcflg != 0);
  if (mv.runday == 2 || changedToday) {
    const bool heavy = mv.bwt[pt] > 40;
    mv.fslope = heavy ? 0.45 : 0.11;
    mv.pslope = heavy ? 0.13 : 0.17;
    mv.spftgn = mv.fslope * mv.spltgn[pt] * kFatEnergy / 1000;
    mv.spprgn = mv.pslope * mv.spltgn[pt] * kProteinEnergy / 1000;
    mv.spmegn = Div(mv.spftgn + mv.spprgn, mv.kw[pt]);
    mv.spmeto = mv.spmegn + mv.mem[pt] + mv.mefoet[pt] + mv.melact[pt] + mv.hpdifi[pt];
    mv.dmip[pt] = Div(mv.spmeto - kMilkEnergy * mv.dmim[pt] * 0.97, t.E);
    mv.facx2[pt] = Div(mv.dmip[pt], mv.pdmip);
    return;
  }
  double k = 200;
  if (mv.spltgn[pt] <= 100) k = 1000;
  if (mv.spltgn[pt] <= 50 || t.pregnant || t.lactating) k = 2000;
  mv.xlwtgn = Div(mv.lwtgn[pt] + k, mv.spltgn[pt] + k);
  if (mv.xlwtgn < 1)
    mv.limgn = mv.facx2[pt] + (1 - mv.facx2[pt]) * (1 - mv.xlwtgn);
  else if (mv.xlwtgn > 1)
    mv.limgn = mv.facx2[pt] - 0.999 * mv.facx2[pt] * (mv.xlwtgn - 1);
  RaiseToAtLeast(mv.limgn, 0.001);
  LowerToAtMost(mv.limgn, 1.0);
  mv.facx2[pt] = mv.limgn;
  mv.dmip[pt] = mv.pdmip * mv.limgn;
}

// MXLEAN, REPMAX and XMAINT set an intake on a regime change and again every intrvl days.
void IntervalIntake(TModelVar& mv, const Day& t, bool regimechange, const std::string& mode) {
  const int pt = t.pt;
  if (!(regimechange || mv.aged[pt] - mv.xmbwts[pt] >= mv.intrvl[pt])) {
    mv.dmip[pt] = mv.xdmip[pt];
    return;
  }
  if (mode == "MXLEAN") {
    mv.memxln = Div(mv.pbodnb[pt] * mv.intfc3[pt] + mv.menbo[pt] * mv.nbefic[pt], mv.nbefic[pt]) + mv.hpdifi[pt];
    mv.dmip[pt] = Div(mv.memxln, t.E);
  } else if (mode == "REPMAX") {
    mv.dmip[pt] = Div(mv.memxrp[pt] * mv.intfc3[pt], t.E);
  } else {
    mv.dmip[pt] = Div(MetabolicLwt(mv) * mv.intfc4[pt] * 0.5, mv.dekj[pt]);
  }
  mv.xdmip[pt] = mv.dmip[pt];
  mv.xmbwts[pt] = mv.aged[pt];
}

// The feeding mode of the regime step in force sets the day's amount. False: nothing was set (the
// first-day appetite modes, a suckling piglet, an invalid mode).
bool FeedingMode(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  const std::string& mode = mv.dmio[pt];
  const bool regimechange = mv.bwtflg || mv.timflg;
  if (mode == "CONST") {
    mv.dmipof[pt] = mv.fac[pt];
  } else if (mode == "DECNST") {
    mv.dmipof[pt] = Div(mv.fac[pt], mv.dekj[pt]);
  } else if (mode == "INCRW") {
    IncreasingAmount(mv, pt, regimechange, mv.lwt[pt], true);
  } else if (mode == "INCRT") {
    IncreasingAmount(mv, pt, regimechange, mv.aged[pt], false);
  } else if (mode == "ADLIB") {
    mv.dmip[pt] = mv.mxdmip;
  } else if (mode == "XMAINT") {
    IntervalIntake(mv, t, regimechange, mode);
  } else if (mode == "SPCADG" || mode == "MXLEAN" || mode == "REPMAX") {
    if (t.firstday) return false;
    if (mode == "SPCADG")
      SpecifiedGain(mv, t);
    else
      IntervalIntake(mv, t, regimechange, mode);
  } else if (mode == "MILK") {
    mv.dmipof[pt] = 0;
    return false;
  } else {
    FatalModelError(mv, "MODE OF FEEDING (" + mode + ") INVALID : RUN ABORTED.", "");
    return false;
  }
  return true;
}

void EatenAndWasted(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  if (IsRationedMode(mv)) {
    mv.dmipos = mv.dmipof[pt] / (1 + mv.fedwst[pt] / 100);
    mv.dmip[pt] = MinOf(mv.dmipos, mv.mxdmip);
    mv.wasted[pt] = mv.dmipof[pt] - mv.dmip[pt];
  } else {
    LowerToAtMost(mv.dmip[pt], mv.mxdmip);
    mv.dmipof[pt] = (1 + mv.fedwst[pt] / 100) * mv.dmip[pt];
    mv.wasted[pt] = mv.dmipof[pt] - mv.dmip[pt];
  }
}

// Energy of the day's intake for the heat balance.
void ClimateIntake(TModelVar& mv, const Day& t) {
  const int pt = t.pt;
  mv.dmimz = mv.dmim[pt];
  if (!(mv.dmimz > 0)) mv.dmimz = 0.0001;
  mv.dmipz = mv.dmip[pt];
  if (!(mv.dmipz > 0)) mv.dmipz = 0.0001;
  if (!t.climate) return;
  const double milkme = 0.97 * kMilkEnergy * mv.dmim[pt];
  mv.mxmeto = mv.dmipz * t.E + milkme;
  if (IsAppetiteMode(mv.dmio[pt])) {
    mv.mxmeto += mv.hpdifi[pt];
    LowerToAtMost(mv.mxmeto, mv.ldmi[pt] * t.E + milkme);
  }
}

void IntakeBody(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  Day t{};
  t.pt = pt;
  t.E = mv.mety[pt] * mv.dekj[pt];
  t.firstday = mv.runday == 1 || mv.aged[pt] == 1;
  t.main = IsMainAnimal(mv);
  t.piglet = IsPiglet(mv);
  t.grower = IsGrower(mv);
  t.sow = IsMainSow(mv);
  t.pregnant = IsPregnant(mv);
  t.lactating = IsLactating(mv);
  t.climate = mv.clmat == 'Y';
  t.existing = mv.housg == "T";
  t.design = mv.housg == "D";

  WriteCsvLogLine("FIML 1438", mv);
  MilkShare(mv, t);
  EnergyWanted(mv, t);
  NitrogenDeficit(mv, t);
  MilkIntake(mv, t);
  DryMatterPotentials(mv, t);
  GroupAndSpace(mv, t);
  WriteCsvLogLine("FIML 1637", mv);
  LactatingSow(mv, t);
  MineralReserves(mv, t);
  WriteCsvLogLine("FIML 1755", mv);
  WeaningDaySow(mv, t);
  SmallestPotential(mv, t);
  WriteCsvLogLine("FIML 1811", mv);
  MePotentials(mv, t);
  GutCapacity(mv, t);
  WriteCsvLogLine("FIML 1850", mv);
  OfferedMaximum(mv, t);
  WriteCsvLogLine("FIML 1870", mv);
  if (FeedingMode(mv, t)) EatenAndWasted(mv, t);
  ClimateIntake(mv, t);

  CheckFinite({mv.mdmiz,      mv.pmetot[pt], mv.pmet[pt],   mv.dpmeto[pt], mv.dmim[pt],   mv.pdmipg[pt],
               mv.pdmipf[pt], mv.pdmipd[pt], mv.pdmipp[pt], mv.pdmiph[pt], mv.pdmips[pt], mv.intakelimitbymineral[pt],
               mv.pdmip,      mv.pmeipm,     mv.ldmi[pt],   mv.mxdmip,     mv.dmip[pt],   mv.dmipof[pt],
               mv.wasted[pt], mv.mxmeto});
}

}  // namespace

double GroupIntakeFactor(int n) { return MinOf(1.0, 0.92 + 0.08 * std::exp(-0.5 * (n - 1))); }

double StockingIntakeFactor(double sdfac) { return MinOf(1.0, 1 + 13.33 * (sdfac - 0.035)); }

void StockingDensityIntake(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.pdmips[pt] = mv.pdmiph[pt] * StockingIntakeFactor(mv.sdfac[mv.en]);
}

void intake(TModelVar& mv) {
  try {
    IntakeBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.intake");
  }
  WriteCsvLogLine("FIML 2367", mv);
}

}  // namespace sidra
