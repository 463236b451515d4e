#include "model/core/potsow.h"

#include <cmath>

#include "foundation/tools/tools.h"
#include "model/core/constants.h"
#include "model/core/fpfault.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"

namespace sidra {

namespace {

using tools::Power;

// The conceptus of a litter of n against the curves' litter of 8.6: larger litters weigh more in
// all, each piglet less (birth weight falls about 40 g for each piglet more in a litter of 13).
double LitterScale(double n) { return n > 0 ? Power(n / 8.6, 0.63) : 0.0; }

void Conceptus(TModelVar& mv, int pt, int d) {
  mv.conpp = 0.0001 * Power(d, 2) - 0.0001 * d + 2.4e-6 * Power(d, 3);
  mv.confluidppn = 0.928 * std::exp((-0.13 - 0.00017 * d) * d) + 0.07;
  const double f = mv.confluidppn;
  mv.conpna = 2.73 * f + 2.0 * (1 - f);
  mv.conppot = 0.36 * f + 1.88 * (1 - f);
  mv.conpmg = 0.01 * f + 0.212 * (1 - f);
  const double parityfac = mv.parity > 1 ? 1.25 : 1.0;
  // The contents are curves of the conceptus of a first litter of 8.6, read at that conceptus's weight
  // at the same stage: a larger or heavier litter holds more tissue of the same kind. Read at the
  // whole weight, a big litter held more energy per kg than lipid and four times its own nitrogen.
  const double litter = LitterScale(mv.lsizeb);
  const double scale = litter * parityfac * mv.cnwtfc;
  auto reference = [&] { return scale > 0 ? mv.conwt[pt] / scale : 0.0; };
  if (mv.conwt[pt] == 0) {
    mv.conwt[pt] = std::exp(2.87 - 30.42 * std::exp(-0.0637 * d)) * litter * parityfac;
    mv.conn[pt] = 24.94 * std::exp(0.119 * reference()) * scale;
    mv.conp[pt] = mv.conp[pt] + mv.cnpbal[pt];
    mv.conna[pt] = mv.conpna * mv.conwt[pt];
    mv.conpot[pt] = mv.conppot * mv.conwt[pt];
    mv.conmg[pt] = mv.conpmg * mv.conwt[pt];
  }
  // The day's derivative of the weight curve above.
  mv.pcwtgn = 1.937754 * std::exp(2.87 - 0.0637 * d - 30.42 * std::exp(-0.0637 * d)) * litter * mv.cnwtfc * parityfac;
  mv.conkj = 0.53874 * std::exp(0.123 * reference());
  mv.pconk[pt] = mv.pcwtgn * mv.conkj;
  mv.conpn = 2.96786 * std::exp(0.119 * reference());
  mv.pcnbal = mv.pcwtgn * mv.conpn;
  mv.pcpbal = mv.pcwtgn * mv.conpp;
  mv.pcnabal = mv.pcwtgn * mv.conpna;
  mv.pcpotbal = mv.pcwtgn * mv.conppot;
  mv.pcmgbal = mv.pcwtgn * mv.conpmg;
}

void Litter(TModelVar& mv, int l) {
  mv.lsizea = (1 - mv.sbirth / 100) * mv.lsizeb;
  double s = 1.0;
  if (l <= 6)
    s = 0.6;
  else if (l <= 13)
    s = 0.77;
  else if (l <= 20)
    s = 0.885;
  mv.lsize = mv.lsizea - mv.lsizeb * s * mv.pwmort / 100;
  mv.lsefac = (0.58 * mv.lsize + 1.81) / 7.2;
  mv.parfac = mv.parity == 1 ? 0.78 : 1.0;
}

void Milk(TModelVar& mv, int pt, int d, int l) {
  const bool lactating = l > 0;
  const bool afterweaning = IsFirstDayAfterWeaning(mv);
  mv.calday = 0;
  if (d >= 110) mv.calday = d - 101;
  if (lactating) mv.calday = l + 14;
  if (afterweaning) mv.calday = mv.wean + 15;
  if (!(d >= 110 || lactating || afterweaning)) return;
  mv.pmilkg = 0.129 * Power(mv.calday, 1.6) * std::exp(-0.045 * mv.calday) * mv.lsefac * mv.parfac * mv.lacfac * 1.3;
  mv.pmilkk[pt] = kMilkEnergy * mv.pmilkg;
  mv.pmilkn = mv.pmilkg * mv.milkpn;
  mv.pmilkp = 1.54 * mv.pmilkg;
  mv.pmilkna = 0.34 * mv.pmilkg;
  mv.pmilkpot = 1.0 * mv.pmilkg;
  mv.pmilkmg = 0.2 * mv.pmilkg;
}

void UdderGrowth(TModelVar& mv, int pt, int u) {
  if (mv.udwt[pt] == 0) mv.udwt[pt] = std::exp(1.84 - 15 * std::exp(-0.11 * u)) * mv.lsefac + (mv.parity > 1 ? 0.5 : 0);
  mv.puwtgn = 1.65 * std::exp(1.84 - 0.11 * u - 15 * std::exp(-0.11 * u)) * mv.lsefac;
  mv.udkj = 22.64 - 0.0809 * u;
  if (u > 65) {
    mv.udkj = 17.3915;
    mv.udkjm = 17.3915;
  }
  mv.pudk = mv.puwtgn * mv.udkj;
  mv.udpn = 0.0064 + 0.000203 * u;
  if (u > 65) {
    mv.udpn = 0.019595;
    mv.udpnm = 0.019595;
  }
  mv.udpp = 0.234 * mv.udpn;
  mv.udpna = 2.06;
  mv.udppot = 1.88;
  mv.udpmg = 0.19;
  mv.punbal = mv.puwtgn * mv.udpn;
  mv.pupbal = mv.puwtgn * mv.udpp;
  mv.punabal = mv.puwtgn * mv.udpna;
  mv.pupotbal = mv.puwtgn * mv.udppot;
  mv.pumgbal = mv.puwtgn * mv.udpmg;
  mv.udn[pt] += mv.punbal / 1000;
  mv.udp[pt] += mv.pupbal / 1000;
  mv.udna[pt] += mv.punabal / 1000;
  mv.udpot[pt] += mv.pupotbal / 1000;
  mv.udmg[pt] += mv.pumgbal / 1000;
}

// The udder after weaning shrinks towards 0.5 kg and its milk dries up over 39 days.
void UdderShrinkage(TModelVar& mv, int pt, int v) {
  mv.udwt1 = 0.5 + (mv.udwtw - 0.5) * std::exp(-0.0008 * Power(v, 1.8) * v);
  mv.dudwt = mv.udwt[pt] - mv.udwt1;
  mv.udwt[pt] = mv.udwt1;
  mv.udpn = Div(mv.udpnm - 0.0109, mv.udwtw - 0.5) * (mv.udwt[pt] - 0.5) + 0.0109;
  mv.dudn = mv.dudwt * mv.udpn;
  mv.dudp = mv.dudwt * mv.udpp;
  mv.dudna = mv.dudwt * mv.udpna;
  mv.dudpot = mv.dudwt * mv.udppot;
  mv.dudmg = mv.dudwt * mv.udpmg;
  mv.udkj = Div(mv.udkjm - 21.02, mv.udwtw - 0.5) * (mv.udwt[pt] - 0.5) + 21.02;
  mv.dudk = mv.dudwt * mv.udkj;
  const double v4 = tools::cube(v) * v;
  if (v < 10 && mv.umilkg[pt] == 0) mv.umilkg[pt] = mv.umlkgw * std::exp(-0.002 * v4);
  mv.umilk1 = mv.umlkgw * std::exp(-0.002 * v4);
  mv.dumlkg = mv.umilkg[pt] - mv.umilk1;
  mv.umilkg[pt] = mv.umilk1;
  mv.dudmln = mv.dumlkg * mv.mlkpnm;
  mv.dudmlp = 1.54 * mv.dumlkg;
  mv.dudmlna = 0.34 * mv.dumlkg;
  mv.dudmlpot = 1.0 * mv.dumlkg;
  mv.dudmlmg = 0.2 * mv.dumlkg;
  mv.dudmkk = kMilkEnergy * mv.dumlkg;
}

// The uterus after farrowing shrinks from its weight at farrowing over the first 30 days of lactation.
void Uterus(TModelVar& mv, int pt, int l) {
  const double l35 = Power(l, 2.5) * l;
  if (mv.utwt[pt] == 0) {
    mv.utwt[pt] = mv.utwtf + (3.5 - mv.utwtf) * std::exp(-0.0008 * l35);
    mv.utwtm = 3.5;
  }
  if (l == 1) {
    mv.utwtm = 0.14 * mv.conwt[pt];
    mv.utwtf = 0;
    mv.conwt[pt] = 0;
  }
  mv.utwt1 = mv.utwtf + (mv.utwtm - mv.utwtf) * std::exp(-0.0008 * l35);
  mv.dutwt = mv.utwt[pt] - mv.utwt1;
  mv.utwt[pt] = mv.utwt1;
  mv.utpn = Div(0.0025, mv.utwtm - mv.utwtf) * (mv.utwt[pt] - mv.utwtf) + 0.0165;
  mv.dutn = mv.dutwt * mv.utpn;
  mv.dutp = 0.234 * mv.dutn;
  mv.dutna = 2.0 * mv.dutwt;
  mv.dutpot = 1.88 * mv.dutwt;
  mv.dutmg = 0.212 * mv.dutwt;
  mv.utkj = Div(0.5, mv.utwtm - mv.utwtf) * (mv.utwt[pt] - mv.utwtf) + 2.7;
  mv.dutk = mv.dutwt * mv.utkj;
}

void PotsowBody(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const int d = mv.pday[pt];
  const int l = mv.lday[pt];
  const int u = mv.uday[pt];
  const int v = mv.uinday[pt];

  mv.pcwtgn = 0;
  mv.pconk[pt] = 0;
  mv.pcnbal = 0;
  // The conceptus's mineral demands go with it: left standing they would enter the phosphorus
  // requirement of every day after farrowing.
  mv.pcpbal = mv.pcnabal = mv.pcpotbal = mv.pcmgbal = 0;
  if (d > 0) Conceptus(mv, pt, d);

  mv.pmilkg = 0;
  mv.pmilkk[pt] = 0;
  mv.pmilkn = 0;
  mv.pmilkp = 0;
  mv.pmilkna = 0;
  mv.pmilkpot = 0;
  mv.pmilkmg = 0;
  if (u > 0 || l > 0) Litter(mv, l);
  if (IsPiglet(mv) && mv.weaned[pt] == 0) mv.lsizew = mv.lsize;
  Milk(mv, pt, d, l);

  mv.puwtgn = mv.punbal = mv.pupbal = mv.pudn = mv.pudk = 0;
  mv.dudn = mv.dudp = mv.dudk = mv.dudmln = mv.dudmkk = 0;
  mv.dutn = mv.dutk = mv.dutp = mv.dutwt = mv.dudwt = mv.dumlkg = 0;
  mv.udpn = mv.udkj = 0;
  // The minerals released by the shrinking udder, its milk and the uterus go too: left standing they
  // would be credited to the litter's balances and, after the sow's shrinkage days, to hers every day.
  mv.dudna = mv.dudpot = mv.dudmg = 0;
  mv.dudmlp = mv.dudmlna = mv.dudmlpot = mv.dudmlmg = 0;
  mv.dutna = mv.dutpot = mv.dutmg = 0;
  if (u > 0) UdderGrowth(mv, pt, u);
  mv.umlkgy[pt] = u > 0 ? mv.umilkg[pt] : 0;  // yesterday's udder milk

  mv.umlkfc = 0;
  if (d > 110) {
    mv.umlkfc = Div(0.2, 116 - d);
    mv.umilkg[pt] = mv.pmilkg * mv.umlkfc;
  }
  if (l > 0) mv.umilkg[pt] = 0.08 * mv.pmilkg;

  if (IsFirstDayAfterWeaning(mv)) {
    mv.udwtw = mv.udwt[pt];
    mv.umlkgw = 0.4 * mv.pmilkg;
  }
  if (v > 0 && v < 40) {
    UdderShrinkage(mv, pt, v);
  } else {
    mv.udwtw = 0;
    mv.umlkgw = 0;
  }

  if (l > 0 && l < 30)
    Uterus(mv, pt, l);
  else
    mv.utwt[pt] = mv.parity > 1 ? mv.utwtf : 0;

  CheckFinite({mv.conwt[pt], mv.conn[pt], mv.pcwtgn,     mv.pconk[pt], mv.pcnbal,   mv.pcpbal, mv.lsize,
               mv.lsefac,    mv.pmilkg,   mv.pmilkk[pt], mv.pmilkn,    mv.udwt[pt], mv.puwtgn, mv.pudk,
               mv.punbal,    mv.udpn,     mv.udkj,       mv.dudwt,     mv.dudn,     mv.dudk,   mv.umilkg[pt],
               mv.dumlkg,    mv.utwt[pt], mv.dutwt,      mv.utpn,      mv.utkj,     mv.dutn,   mv.dutk});
}

}  // namespace

void potsow(TModelVar& mv) {
  try {
    PotsowBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.potsow");
  }
}

}  // namespace sidra
