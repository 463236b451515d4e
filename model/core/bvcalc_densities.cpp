// The reporting side of the amino-acid balance: the day's amino-acid requirements and supply as
// densities per MJ of digestible energy [g/MJ DE] and per kg of feed, under alternative requirement
// scenarios, and the DE concentrations the energy needs call for [MJ/kg DM]. Of the biology only the
// next day's intake reads memxrp.

#include <algorithm>
#include <cmath>

#include "model/core/bvcalc.h"
#include "model/core/bvcalc_detail.h"
#include "model/core/constants.h"
#include "model/core/helpers.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"

namespace sidra::bvdetail {

void DensityFirstStage(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.aareqc[aa] = mv.amoreq[aa] * aamolwt[aa];
    mv.avaade[aa] = mv.aareqc[aa] / mv.detot[pt];
    mv.avaakg[aa] = mv.avaade[aa] * mv.dekj[pt];
    mv.aadenp[aa] = mv.amorqn[aa] * aamolwt[aa] / mv.detot[pt];
    mv.aakgnp[aa] = mv.aadenp[aa] * mv.dekj[pt];
    mv.aadep[aa] = mv.avaaml[aa] * aamolwt[aa] / mv.detot[pt];
  }
  PairSums(mv.aareqc);
  PairSums(mv.avaade);
  PairSums(mv.avaakg);
  PairSums(mv.aadenp);
  PairSums(mv.aakgnp);
  PairSums(mv.aadep);
  mv.aareqc[aaNitrogen] = mv.nreq[pt];
  mv.avaade[aaNitrogen] = mv.nreq[pt] / mv.detot[pt];
  mv.avaakg[aaNitrogen] = mv.avaade[aaNitrogen] * mv.dekj[pt];
  mv.aadenp[aaNitrogen] = mv.amorqn[aaNitrogen] / mv.detot[pt];
  mv.aakgnp[aaNitrogen] = mv.aadenp[aaNitrogen] * mv.dekj[pt];
  mv.aadep[aaNitrogen] = mv.availn / mv.detot[pt];
}

namespace {

// The energy ratios and the DE densities that the day's energy needs call for.
void EnergyDensities(TModelVar& mv, int pt, bool reproducing, bool pregnant, bool lactating) {
  const double f = pregnant ? 0.7 : lactating ? 0.85 : 1.0;
  mv.memxrp[pt] = mv.pmetot[pt] * f + mv.hpdifi[pt];
  SetFinite(mv.meratg, mv.metot[pt] / mv.memxrp[pt]);
  SetFinite(mv.metrl, (mv.metsav + mv.metot[pt]) / (mv.metsrq + mv.metot[pt]));

  if (pt == 1) {
    if (reproducing) mv.meratg = MinOf(mv.meratg, mv.metrl);
    const double need = lactating ? mv.pmesow : mv.pmetot[pt];
    SetFinite(mv.rqdekj, ((need + mv.hpdifi[pt]) / mv.mety[pt]) / mv.ldmi[pt]);
    mv.ddekgy[pt] = mv.ddekjg;
    mv.ddekjg = mv.rqdekj - mv.dekj[pt];
  }

  SetFinite(mv.metotl, (mv.menbo[pt] * mv.nbefic[pt] + mv.pbodnb[pt]) / mv.nbefic[pt] + mv.hpdifi[pt]);
  SetFinite(mv.meratl, mv.metot[pt] / mv.metotl);
}

}  // namespace

void DensitySecondStage(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const bool pregnant = IsPregnant(mv);
  const bool lactating = IsLactating(mv);
  const bool reproducing = pregnant || lactating;

  EnergyDensities(mv, pt, reproducing, pregnant, lactating);

  // Energy of the sow's potential outputs and maintenance, as DE [MJ/d]; a working value.
  const double e = ((mv.pconk[pt] + mv.pudk) / 0.54 + mv.mem[pt] + (mv.pmilkk[pt] + mv.udmlkk) / 0.7 + mv.hpdifi[pt]) /
                   mv.mety[pt];

  if (pt == 1) {
    mv.metlde = MinOf(mv.metotl, mv.pmetot[pt] * mv.intfc2[pt] + mv.hpdifi[pt]);
    SetFinite(mv.rqdekl, (mv.metlde / mv.mety[pt]) / mv.ldmi[pt]);
    mv.ddekly[pt] = mv.ddekjl;
    mv.ddekjl = mv.rqdekl - mv.dekj[pt];
  }
  SetFinite(mv.dekjmc, mv.detot[pt] / mv.ldmi[pt]);
  if (pt == 1) {
    SetFinite(mv.dekjmg, ((mv.pmetot[pt] + mv.hpdifi[pt]) / mv.mety[pt]) / mv.ldmi[pt]);
  } else if (mv.dmip[2] > 0.01) {
    SetFinite(mv.dekjmg, (((mv.pmetot[pt] + mv.hpdifi[pt]) - kMilkEnergy * mv.dmim[pt]) / mv.mety[pt]) / mv.ldmi[pt]);
    LowerToAtMost(mv.dekjmg, 99.9);
  } else {
    mv.dekjmg = 0;
  }
  // For the piglet metlde is the one last worked out for pig type 1.
  SetFinite(mv.dekjml, (mv.metlde / mv.mety[pt]) / mv.ldmi[pt]);
  SetFinite(mv.dekjmz, e / mv.ldmi[pt]);
  SetFinite(mv.dekjmm, (mv.memxrp[pt] / mv.mety[pt]) / mv.ldmi[pt]);

  // Requirement scenarios; a requirement that is not above 0 (large body loss) holds 0.001.
  const double c = std::max(mv.bodnbc, 0.0);
  const double y = std::max(mv.bodynb, 0.0);
  const double repn = mv.cnbal1[pt] + mv.unbal1;
  const double milkn = mv.milkn1[pt] + mv.udmlkn;
  const double potn = mv.pcnbal + mv.punbal;
  const double potmilkn = mv.pmilkn + mv.udmlkn;
  const double lossn = mv.bodnb2[pt] * mv.sprofc;
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.amorms[aa] = Requirement(mv, aa, repn + c, milkn);
    EnsurePositive(mv.amorms[aa]);
    if (reproducing) {
      mv.amormc[aa] = Requirement(mv, aa, repn + y, milkn);
      EnsurePositive(mv.amormc[aa]);
      mv.amorq1[aa] = Requirement(mv, aa, repn, milkn);
      EnsurePositive(mv.amorq1[aa]);
      mv.amorq2[aa] = Requirement(mv, aa, repn + lossn, milkn);
      EnsurePositive(mv.amorq2[aa]);
      mv.amorq3[aa] = Requirement(mv, aa, potn, potmilkn);
      EnsurePositive(mv.amorq3[aa]);
      mv.amorq4[aa] = Requirement(mv, aa, potn + lossn, potmilkn);
      EnsurePositive(mv.amorq4[aa]);
    } else {
      mv.amormc[aa] = mv.amorms[aa];
      mv.amorq1[aa] = mv.amorms[aa];
      mv.amorq2[aa] = mv.amorms[aa];
      mv.amorq3[aa] = mv.amorms[aa];
      mv.amorq4[aa] = mv.amorms[aa];
    }
  }
  PairSums(mv.amorms);
  PairSums(mv.amormc);
  PairSums(mv.amorq1);
  PairSums(mv.amorq2);
  PairSums(mv.amorq3);
  PairSums(mv.amorq4);

  const double losses = mv.endogn[pt] + mv.endfcn;
  mv.amorms[aaNitrogen] = repn + milkn + c + losses;
  EnsurePositive(mv.amorms[aaNitrogen]);
  if (reproducing) {
    mv.amormc[aaNitrogen] = repn + milkn + y + losses;
    mv.amorq1[aaNitrogen] = repn + milkn + losses;
    mv.amorq2[aaNitrogen] = lossn + mv.amorq1[aaNitrogen];
    mv.amorq3[aaNitrogen] = potn + potmilkn + losses;
    mv.amorq4[aaNitrogen] = lossn + mv.amorq3[aaNitrogen];
    EnsurePositive(mv.amormc[aaNitrogen]);
    EnsurePositive(mv.amorq1[aaNitrogen]);
    EnsurePositive(mv.amorq2[aaNitrogen]);
    EnsurePositive(mv.amorq3[aaNitrogen]);
    EnsurePositive(mv.amorq4[aaNitrogen]);
  } else {
    mv.amormc[aaNitrogen] = mv.amorms[aaNitrogen];
    mv.amorq1[aaNitrogen] = mv.amorms[aaNitrogen];
    mv.amorq2[aaNitrogen] = mv.amorms[aaNitrogen];
    mv.amorq3[aaNitrogen] = mv.amorms[aaNitrogen];
    mv.amorq4[aaNitrogen] = mv.amorms[aaNitrogen];
  }

  mv.mxnb[pt] = MinOf(mv.pbodnb[pt], mv.pmetot[pt] * mv.intfc2[pt] * mv.nbefic[pt] - mv.menbo[pt] * mv.nbefic[pt]);
  SetFinite(mv.memxnb, (mv.menbo[pt] * mv.nbefic[pt] + mv.mxnb[pt]) / mv.nbefic[pt] + mv.hpdifi[pt]);
  mv.metl = MinOf(mv.metotl, mv.memxnb);

  // Densities of the scenarios.
  for (int aa = aaAla; aa <= aaNitrogen; ++aa) {
    const double mw = aamolwt[aa];
    if (pt == 1) {
      SetFinite(mv.aadeg[aa], mv.amorqp[aa] * mw / ((mv.pmetot[pt] + mv.hpdifi[pt]) / mv.mety[pt]));
      if (reproducing) {
        mv.avaade[aa] = mv.amorms[aa] * mw / mv.detot[pt];
        mv.aaadqc[aa] = MinOf(mv.aapool[aa] / mv.amorms[aa], 9.99);
      }
      mv.aademc[aa] = mv.amormc[aa] * mw / mv.detot[pt];
      mv.aade1c[aa] = mv.amorq1[aa] * mw / mv.detot[pt];
      mv.aade2c[aa] = reproducing ? mv.amorq2[aa] * mw / mv.detot[pt] : mv.avaade[aa];
      SetFinite(mv.aade1o[aa], mv.amorq3[aa] * mw / e);
      SetFinite(mv.aade2o[aa], mv.amorq4[aa] * mw / e);
      SetFinite(mv.aade1m[aa], mv.amorq3[aa] * mw / (mv.memxrp[pt] / mv.mety[pt]));
      SetFinite(mv.aade2m[aa], mv.amorq4[aa] * mw / (mv.memxrp[pt] / mv.mety[pt]));
    } else {
      // The piglet's requirement less what the day's milk supplies.
      const double milksupply = kMilkDigestibility * mv.nimilk * kProteinPerN * aamilkc[aa] / kMilkProteinUnit;
      const double v = (mv.amoreq[aa] - milksupply) * mw /
                       ((mv.metot[pt] + mv.hpdifi[pt] - kMilkEnergy * mv.dmim[pt]) / mv.mety[pt]);
      if (std::isfinite(v)) mv.aadeg[aa] = MinOf(v, 9.999);
    }
    SetFinite(mv.aadel[aa], mv.amorqp[aa] * mw / (mv.metl / mv.mety[pt]));
  }
  if (reproducing) {
    PairSums(mv.avaade);
    mv.aaadqc[aaPheTyr] = (mv.aapool[aaTyr] + mv.aapool[aaPhe]) / (mv.amorms[aaTyr] + mv.amorms[aaPhe]);
    mv.aaadqc[aaMetCys] = (mv.aapool[aaCys] + mv.aapool[aaMet]) / (mv.amorms[aaCys] + mv.amorms[aaMet]);
  }
  PairSums(mv.aadeg);
  PairSums(mv.aadel);
  PairSums(mv.aademc);
  PairSums(mv.aade1c);
  PairSums(mv.aade2c);
  PairSums(mv.aade1o);
  PairSums(mv.aade2o);
  PairSums(mv.aade1m);
  PairSums(mv.aade2m);

  // Differences from the supply.
  for (int aa = aaAla; aa <= aaNitrogen; ++aa) {
    mv.aadefc[aa] = mv.avaade[aa] - mv.aadep[aa];
    mv.aadefn[aa] = mv.aadenp[aa] - mv.aadep[aa];
    mv.aadefg[aa] = mv.aadeg[aa] - mv.aadep[aa];
    mv.aadefl[aa] = mv.aadel[aa] - mv.aadep[aa];
    mv.aadfmc[aa] = mv.aademc[aa] - mv.aadep[aa];
    mv.aadf1c[aa] = mv.aade1c[aa] - mv.aadep[aa];
    mv.aadf2c[aa] = reproducing ? mv.aade2c[aa] - mv.aadep[aa] : mv.aadefc[aa];
    mv.aadf1o[aa] = mv.aade1o[aa] - mv.aadep[aa];
    mv.aadf2o[aa] = mv.aade2o[aa] - mv.aadep[aa];
    mv.aadf1m[aa] = mv.aade1m[aa] - mv.aadep[aa];
    mv.aadf2m[aa] = mv.aade2m[aa] - mv.aadep[aa];
  }

  // The piglet's feed density: what the feed must supply beyond the milk, per MJ of feed DE.
  const bool milkshort = MdmizBelowOne(mv);
  if (pt == 2) {
    for (int aa = aaTyr; aa <= aaMet; ++aa) {
      mv.aadfpl[aa] = milkshort ? (mv.amoreq[aa] - MilkAminoAcid(mv, aa) - mv.aafeed[aa] * mv.totmol * mv.dmip[pt]) /
                                      ((1 - mv.mdmiz) * mv.detot[pt])
                                : 0;
    }
  }
  PairSums(mv.aadfpl);
  mv.aadfpl[aaNitrogen] = milkshort ? (mv.nreq[pt] - mv.nimilk - mv.nipas) / ((1 - mv.mdmiz) * mv.detot[pt]) : 0;

  for (int k = 1; k <= 12; ++k) {
    const int a = mv.aaordc[k];
    mv.aadefc_ol[k] = mv.aadefc[a];
    mv.aaadqc_ol[k] = mv.aaadqc[a];
    if (pt == 2) mv.aadfpl_ol[k] = mv.aadfpl[a];
  }
}

}  // namespace sidra::bvdetail
