#include "model/core/potgro.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "foundation/tools/tools.h"
#include "model/core/constants.h"
#include "model/core/fpfault.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"

namespace sidra {

namespace {

using tools::Power;

// The platform's ln and square root refuse what has no real value.
double Ln(double x) {
  if (!(x > 0)) throw rtl::EMathError("Invalid floating point operation");
  return std::log(x);
}

double Sqrt(double x) {
  if (!(x >= 0)) throw rtl::EMathError("Invalid floating point operation");
  return std::sqrt(x);
}

void CopyGenotypeCoefficients(TModelVar& mv, int pt) {
  const tpgenotyperec& g = mv.ParentGenotypes[pt];
  mv.a1 = g.A1;
  mv.a2 = g.A2;
  mv.bwtbp = g.bwtbp;
  mv.ae = g.AE;
  mv.an = g.AN;
  mv.shifte = g.ShiftE;
  mv.shiftn = g.ShiftN;
  mv.p2a = g.P2A;
  mv.p2b = g.P2B;
  mv.basmfa = g.BASMFA;
  mv.basmfb = g.BASMFB;
  mv.lgmfa = g.LGMFA;
  mv.lgmfb = g.LGMFB;
  mv.exfac2 = g.EXFAC2;
  mv.p2sla = g.P2SLA;
  mv.p2slb = g.P2SLB;
  mv.p2bfrl = g.P2BFRL;
  mv.rconst = g.RCONST * mv.ghrcnt;
  mv.mbodyk = g.MBODYK * mv.ghbdyk;
  mv.rcnstn = g.RCNSTN * mv.ghrctn;
  mv.mbodyn = g.MBODYN * mv.ghbdyn;
  // A relationship number outside the tables leaves the coefficients alone; the starting fat refuses it.
  if (mv.p2bfrl >= 1 && mv.p2bfrl <= 20) {
    mv.p2pma = mv.ap2pma[mv.p2bfrl];
    mv.p2pmb = mv.ap2pmb[mv.p2bfrl];
    mv.p2pmc = mv.ap2pmc[mv.p2bfrl];
    mv.p2pmd = mv.ap2pmd[mv.p2bfrl];
  }
}

// The body-fat percentage y of p2pmd y^3 + p2pmc y^2 + p2pmb y + c = 0. With one real root, Cardano's
// rule; with three, the one between 0 and 100 % (the smallest when more lie there). False when the
// three real roots all lie outside 0..100 %.
bool BodyFatPercentFromP2(const TModelVar& mv, double c, double& y) {
  const double a = Div(mv.p2pmc, mv.p2pmd);
  const double b = Div(mv.p2pmb, mv.p2pmd);
  const double e = Div(c, mv.p2pmd);
  const double Q = (a * a - 3 * b) / 9;
  const double R = (2 * a * a * a - 9 * a * b + 27 * e) / 54;
  if (R * R - Q * Q * Q >= 0) {
    const double S = std::exp(Ln(std::fabs(R) + Sqrt(R * R - Q * Q * Q)) / 3);
    y = R > 0 ? -std::fabs(S + Div(Q, S)) - a / 3 : std::fabs(S + Div(Q, S)) - a / 3;
    return true;
  }
  const double theta = std::acos(R / std::sqrt(Q * Q * Q));
  bool found = false;
  for (int k = 0; k < 3; ++k) {
    const double root = -2 * std::sqrt(Q) * std::cos((theta + 2 * std::numbers::pi * k) / 3) - a / 3;
    if (root >= 0 && root <= 100 && (!found || root < y)) {
      y = root;
      found = true;
    }
  }
  return found;
}

// Starting body fat from the body weight, or from the P2 back-fat depth when one is given. A
// relationship it cannot use stops the run; the day goes on with the fat still 0.
void StartingBodyFat(TModelVar& mv, int pt) {
  const double w = mv.bwt[pt];
  const bool relationship1 = mv.p2bfrl == 1;
  if (mv.p2bfrl < 1 || mv.p2bfrl > 20) {
    const std::string text = "Invalid P2 vs Body Fat relationship" + std::to_string(mv.p2bfrl) +
                             " specified - Halting!";
    FatalModelError(mv, text, "");
    ModelWarning(mv, text);
    return;
  }
  if (mv.p2[pt] == 0) {
    if (relationship1)
      mv.a3 = 33.0;
    else
      mv.a0 = -1.776;
    const double base = Power(w - mv.bwtbp, 2) + mv.a3;
    if (base == 0) ModelWarning(mv, relationship1 ? "Warning # 3  (pigmod)" : "Warning # 4  (pigmod)");
    const double lower = relationship1 ? 0.0126 * w : 0.0685 * w;
    const double curve = mv.a0 - mv.a2 * mv.bwtbp + mv.a1 * w + mv.a2 * Power(base, mv.a4);
    CheckFinite({curve});
    mv.bfat[pt] = std::max(lower, curve);
    return;
  }
  const double c = mv.p2pma - Div(mv.p2[pt] - mv.p2b, mv.p2a);
  if (relationship1) {
    const double A = mv.p2pmc * w * w;
    const double B = mv.p2pmb * w + Div(100 * mv.p2pmd, w);
    mv.bfat[pt] = Div(Sqrt(B * B - 4 * A * c) - B, 2 * A);
    return;
  }
  double y = 0;
  if (!BodyFatPercentFromP2(mv, c, y)) {
    const std::string text = "P2 vs Body Fat relationship " + std::to_string(mv.p2bfrl) +
                             " gives no body fat between 0 and 100 % - Halting!";
    FatalModelError(mv, text);
    return;
  }
  mv.bfat[pt] = y * w / 100;
}

// Body composition of the first day: each part that is still 0 is set from the body weight.
void StartingComposition(TModelVar& mv, int pt) {
  RaiseToAtLeast(mv.bfat[pt], 0.0126 * mv.bwt[pt]);
  if (mv.bprot[pt] == 0)
    mv.bprot[pt] = 0.036 * Sqrt(Power(mv.bwt[pt] - mv.bfat[pt] - 10, 2) + 15) + 0.189 * (mv.bwt[pt] - mv.bfat[pt]) -
                   0.36;
  RaiseToAtLeast(mv.bprot[pt], 0.153 * (mv.bwt[pt] - mv.bfat[pt]));
  if (mv.bodyk[pt] == 0) mv.bodyk[pt] = kProteinEnergy * mv.bprot[pt] + kFatEnergy * mv.bfat[pt];
  if (mv.bodyn[pt] == 0) mv.bodyn[pt] = mv.bprot[pt] / kProteinPerN;
  if (mv.bodyp[pt] == 0) {
    const double lnbwt = Ln(mv.bwt[pt]);
    mv.bodyp[pt] = std::exp(1.108 * lnbwt + 1.494 - 0.018 * lnbwt * lnbwt) / 1000;
    mv.cumpbodphosdep[pt] = mv.bodyp[pt];
  }
  if (mv.bodyna[pt] == 0) mv.bodyna[pt] = 6.81 * mv.bprot[pt] / 1000;
  if (mv.bodypot[pt] == 0) mv.bodypot[pt] = 14.5 * mv.bprot[pt] / 1000;
  if (mv.bodymg[pt] == 0) mv.bodymg[pt] = 1.337 * mv.bprot[pt] / 1000;
}

void PotgroBody(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.a0 = -0.17;
  CopyGenotypeCoefficients(mv, pt);

  if (mv.bfat[pt] == 0) {
    StartingBodyFat(mv, pt);
    CheckFinite({mv.bfat[pt]});  // before the lower bound below would hide it
  }
  StartingComposition(mv, pt);

  mv.minbodna[pt] = 5.703 * mv.bprot[pt] / 1000;
  mv.minbodpot[pt] = 11.82 * mv.bprot[pt] / 1000;
  mv.minbodmg[pt] = 1.337 * mv.bprot[pt] / 1000;
  mv.bodynaratio[pt] = Div(mv.bodyna[pt], mv.minbodna[pt]);
  mv.bodypotratio[pt] = Div(mv.bodypot[pt], mv.minbodpot[pt]);
  mv.bodymgratio[pt] = Div(mv.bodymg[pt], mv.minbodmg[pt]);

  if (mv.bwt[pt] + mv.shifte == 0) ModelWarning(mv, "bwt[PigTypeIndex]+shifte=0  (pigmod)");
  if (mv.bwt[pt] + mv.shiftn == 0) ModelWarning(mv, "bwt[PigTypeIndex]+shiftn=0  (pigmod)");
  mv.ptkgn[pt] = mv.rconst * Power(mv.bwt[pt] + mv.shifte, mv.ae) * Div(mv.mbodyk - mv.bodyk[pt], mv.mbodyk) *
                 mv.ptkfac;
  mv.pbodnb[pt] = 1000 * mv.rcnstn * Power(mv.bwt[pt] + mv.shiftn, mv.an) * Div(mv.mbodyn - mv.bodyn[pt], mv.mbodyn) *
                  mv.pnbfac * mv.dispdepfac;

  PayleanResponse(mv);

  mv.mbodyp = 0.223 * mv.mbodyn;
  mv.ghphosfac = GrowthHormoneActive(mv) ? 1.5 : 1.0;
  mv.ghmagfac = GrowthHormoneActive(mv) ? 1.5 : 1.0;
  mv.pbodphosdep[pt] = 0.9 * Power(mv.bwt[pt] + 10, 0.5) * Div(mv.mbodyp - mv.bodyp[pt], mv.mbodyp) * mv.ghphosfac;

  const double p = mv.pdep[pt];
  mv.pbodpotdep[pt] = 14.2 * p;
  mv.pbodnadep[pt] = 7.03 * p;
  mv.pbodmgdep[pt] = 1.377 * p * mv.ghmagfac;
  mv.maxbodpotdep[pt] = 17.4 * p;
  mv.maxbodnadep[pt] = 8.4 * p;
  mv.maxbodmgdep[pt] = 1.377 * p;

  mv.pfkgn[pt] = mv.ptkgn[pt] - kProteinEnergyPerGram * kProteinPerN * mv.pbodnb[pt];
  mv.pfdep = mv.pfkgn[pt] / kFatEnergy;
  mv.pphosreq[pt] = mv.pbodphosdep[pt] + mv.pcpbal + mv.pupbal + mv.pmilkp + mv.endogp[pt] + mv.endfcp;

  CheckFinite({mv.bfat[pt],        mv.bprot[pt],      mv.bodyk[pt],     mv.bodyn[pt],      mv.bodyp[pt],
               mv.bodyna[pt],      mv.bodypot[pt],    mv.bodymg[pt],    mv.ptkgn[pt],      mv.pbodnb[pt],
               mv.pbodphosdep[pt], mv.pbodpotdep[pt], mv.pbodnadep[pt], mv.pbodmgdep[pt],  mv.pfkgn[pt],
               mv.pfdep,           mv.pphosreq[pt],   mv.payleanresp,   mv.payleanfatresp, mv.payleannfac});
}

// The dose day i in force: the last of 1..payleanndose with payleandoseday[i] <= payleandays, or 0.
int DoseInForce(TModelVar& mv) {
  mv.payleandays = mv.aged[mv.pigtypeindex] - mv.payleanstartage;
  int inforce = 0;
  for (int i = 1; i <= mv.payleanndose && i <= mv.payleandoseday.size(); ++i)
    if (mv.payleandoseday[i] <= mv.payleandays) inforce = i;
  return inforce;
}

}  // namespace

double PayleanDoseNow(TModelVar& mv) {
  const int i = DoseInForce(mv);
  return i > 0 ? mv.payleandose[i] : mv.payleandose[1];
}

int PayleanDoseDayNow(TModelVar& mv) {
  const int i = DoseInForce(mv);
  return i > 0 ? mv.payleandoseday[i] : mv.payleandoseday[1];
}

int PayleanDaysSinceDose(TModelVar& mv) {
  const int i = DoseInForce(mv);
  return i > 0 ? mv.payleandays - mv.payleandoseday[i] : 0;
}

bool PayleanDoseChangedToday(TModelVar& mv) { return PayleanDaysSinceDose(mv) == 0; }

double PayleanRampDays(TModelVar& mv) {
  const int product = (30 - PayleanDoseDayNow(mv)) * 10;
  return product / 30.0;
}

double PayleanRampRate(TModelVar& mv) {
  mv.payleandays = mv.aged[mv.pigtypeindex] - mv.payleanstartage;
  const int t = mv.payleandays;
  if (t > 30) return 0;
  double r = 0;
  double x = 0;
  do {
    r += 0.01;
    x = mv.payleanresp;
    for (int day = t; day <= 30; ++day)
      x += (1.02 * mv.payleanmaxresp - x) * r * Div(mv.payleanceil - x, mv.payleanceil);
  } while (!(x < 1.0 || r > 5.0));
  return r;
}

void PayleanResponse(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  if (mv.payleanbasis == 'A' || mv.payleanstarted) {
    mv.payleandays = mv.aged[pt] - mv.payleanstartage;
  } else if (mv.payleanstart <= mv.lwt[pt]) {
    mv.payleanstarted = true;
    mv.payleanstartage = mv.aged[pt];
    mv.payleandays = 0;
  } else {
    mv.payleandays = -1;
  }
  if (!mv.payleanon || mv.payleandays < 0) {
    mv.payleanfac1 = 1.0;
    mv.payleanfac2 = 1.0;
    return;
  }
  const int t = mv.payleandays;

  mv.payleandosenow = PayleanDoseNow(mv);
  mv.payleandosedays = PayleanDaysSinceDose(mv);

  if (t < 10) {
    mv.payleaneffdose = PayleanDoseNow(mv);
  } else if (PayleanDoseChangedToday(mv)) {
    mv.payleanwindow = (30 - t) / 20.0;
    RaiseToAtLeast(mv.payleanwindow, 0);
    LowerToAtMost(mv.payleanwindow, 1);
    mv.payleandosestep = (PayleanDoseNow(mv) - mv.payleandose[1]) * (1.55 - 0.055 * t);
    mv.payleancarry = mv.payleaneffdose * (26 - t) / 16;
    RaiseToAtLeast(mv.payleancarry, 0);
    mv.payleaneffdose = mv.payleandosestep + mv.payleancarry;
    mv.payleannewrate = true;
  }

  const double s = mv.sex[pt] == 'E' ? 0.35 : 0.55;
  mv.payleanmaxresp = 1 + s * (1 - std::exp(-0.15 * mv.payleaneffdose));
  mv.payleanramp = PayleanRampDays(mv);

  if (PayleanDaysSinceDose(mv) < PayleanRampDays(mv)) {
    mv.payleanresp += (mv.payleanmaxresp - mv.payleanresp) / 2;
  } else {
    LowerToAtMost(mv.payleanresp, mv.payleanmaxresp);
    mv.payleanceil = 0.2 * std::exp(-0.06 * mv.payleaneffdose) + 0.8;
    if (t < 30 && mv.payleannewrate) {
      mv.payleanrate = PayleanRampRate(mv);
      mv.payleannewrate = false;
    }
    mv.payleanresp += (1.02 * mv.payleanmaxresp - mv.payleanresp) * mv.payleanrate *
                      Div(mv.payleanceil - mv.payleanresp, mv.payleanceil);
  }

  mv.payleancurdose = PayleanDoseNow(mv);
  mv.payleanfatrate = MinOf(0.0044 * mv.payleancurdose - 0.172, -0.04);
  mv.payleanfatbase = 0.1 * std::exp(-0.25 * mv.payleancurdose) + 0.9;
  mv.payleanfatextra = MinOf(0.001667 * mv.payleancurdose, 0.05);
  mv.payleanfatfloor = std::exp(-0.1 * mv.payleancurdose) * mv.payleanfatextra + mv.payleanfatbase;
  mv.payleanfatresp = std::exp(t * mv.payleanfatrate) * (1 - mv.payleanfatfloor) + mv.payleanfatfloor;

  mv.payleanmax1 = 0.03 * (1 - std::exp(-0.07 * PayleanDoseNow(mv)));
  mv.payleanfac1 = 1 + (1 - std::exp(-0.05 * t)) * mv.payleanmax1;
  mv.payleanmax2 = 0.075 * (1 - std::exp(-0.05 * PayleanDoseNow(mv)));
  mv.payleanfac2 = 1 + (1 - std::exp(-0.05 * t)) * mv.payleanmax2;

  mv.pbodnb[pt] *= 1 + (mv.payleanresp - 1) * mv.payleaneffec;
  mv.ptkgn[pt] *= 1 - (1 - mv.payleanfatresp) * mv.payleaneffec;
  mv.payleannfac = 1 + (mv.payleanresp - 1) * mv.payleaneffec;
}

void potgro(TModelVar& mv) {
  try {
    PotgroBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.potgro");
  }
}

}  // namespace sidra
