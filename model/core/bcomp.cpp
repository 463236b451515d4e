#include "model/core/bcomp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/tools/tools.h"
#include "model/core/constants.h"
#include "model/core/daily_flow.h"
#include "model/core/fpfault.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/partition.h"
#include "model/core/pgldead.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"

namespace sidra {

namespace {

void Deposition(TModelVar& mv, int p) {
  mv.pdep[p] = mv.nbal[p] * kProteinPerN / 1000;
  mv.kbalp[p] = kProteinEnergy * mv.pdep[p];
  mv.kbalf[p] = mv.kbalt[p] - mv.kbalp[p];
  mv.fdep = mv.kbalf[p] / kFatEnergy;
  mv.bprotk[p] = mv.kbalp[p] < 0 ? -mv.kbalp[p] : 0;
  mv.bfatk[p] = mv.kbalf[p] < 0 ? -mv.kbalf[p] : 0;
}

void BodyUpdate(TModelVar& mv, int p) {
  if (!PreRunOver(mv)) {
    mv.bodypratio[p] = 1;
    return;
  }
  mv.bprot[p] += mv.pdep[p];
  mv.bfat[p] += mv.fdep;
  mv.bodyk[p] += mv.kbalt[p];
  mv.bodyn[p] += mv.nbal[p] / 1000;
  mv.bodyp[p] += mv.phosdep[p] / 1000;
  mv.cumpbodphosdep[p] += mv.pbodphosdep[p] / 1000;
  mv.bodypratio[p] = Div(mv.bodyp[p], mv.cumpbodphosdep[p]);
  mv.bonestrengthpcmax[p] = MinOf(134 * mv.bodypratio[p], 100);
  mv.bodyna[p] += mv.nadep[p] / 1000;
  mv.bodypot[p] += mv.potdep[p] / 1000;
  mv.bodymg[p] += mv.mgdep[p] / 1000;
  AddRunningTotals(mv);
}

// Protein fraction of the fat-free empty body, with its lactation adjustment.
void ProteinFraction(TModelVar& mv, int p) {
  mv.ffeb = mv.bwt[p] - mv.bfat[p];
  // The piglet's age is tested, as the model has it, whatever the pig type.
  if (mv.runday > 4 && mv.aged[2] > 1 && !IsPregnant(mv) && !IsLactating(mv)) {
    mv.ndpffc = 0.7 + 0.6 * Div(mv.nblim[p], mv.nreq[p]);
    LowerToAtMost(mv.ndpffc, 1);
    RaiseToAtLeast(mv.ndpffc, 0.5);
  } else {
    mv.ndpffc = 1;
  }
  mv.nadpffc = std::max(1.0, 0.97 + 0.23 * std::exp(-2 * mv.bodynaratio[p]));
  mv.potdpffc = std::max(1.0, 0.97 + 0.23 * std::exp(-2 * mv.bodypotratio[p]));
  const double mineral = std::max(mv.nadpffc, mv.potdpffc);
  if (mineral > 1) mv.ndpffc = mineral;
  const double f = mv.ffeb - 10;
  mv.pfft = (0.189 + 0.036 * f / std::sqrt(f * f + 200)) * mv.ndpffc;
  mv.pfft1 = mv.pfft;

  if (IsLactating(mv) && mv.nbal[p] < 0) {
    mv.pftflg[p] += 1;
    mv.dpfft = Div(0.1 * mv.nbal[p], mv.bodnb2[p]);
    mv.sdpfft[p] += mv.dpfft;
    mv.pfft = mv.pfft1 + mv.dpfft;
  } else if (mv.pftflg[p] > 0) {
    mv.dpfft = Div(mv.sdpfft[p], mv.pftflg[p]);
    mv.pfft = mv.pfft1 - mv.dpfft;
    mv.sdpfft[p] -= mv.dpfft;
    mv.pftflg[p] -= 1;
    ClampNonNegativeInt(mv.pftflg[p]);
  }
}

void Weight(TModelVar& mv, int p) {
  mv.wtdep[p] = (Div(mv.pdep[p], mv.pfft) + mv.fdep) * 1000;
  if (PreRunOver(mv)) {
    mv.bash = 0.0473 * mv.ffeb - 0.116;
    mv.bwt[p] += mv.wtdep[p] / 1000;
    mv.bwater = mv.bwt[p] - mv.bash - mv.bprot[p] - mv.bfat[p];
  }
  mv.lwtgn[p] = (mv.conwtgn[p] + mv.udwtgn[p] - mv.dudwt - mv.dumlkg - mv.dutwt) * 1000 + mv.wtdep[p] / 0.95;
  mv.fatpn = Div(mv.bfat[p], mv.bwt[p]);
}

void PigletDied(TModelVar& mv, int p, const std::string& reason) {
  if (mv.parity >= 1 && mv.parity <= mv.pglded.size()) mv.pglded[mv.parity] = true;
  if (mv.DataModules.pgldeadfm != nullptr)
    mv.DataModules.pgldeadfm->writepglded(mv.simnum, mv.runday, mv.parity, mv.aged[p], mv.lwt[p], reason);
}

void Deaths(TModelVar& mv, int p) {
  const std::string label = AnimalTypeText(mv);
  const std::string age = tools::i2s(mv.aged[p]);
  const bool piglet = !IsGrower(mv) && p != 1;
  if (mv.lwt[p] < 0.2) {
    ModelWarning(mv, "Animal died from low body weight (bcomp 237)");
    mv.exist[p] = 0;
    ModelMessage3(mv, label + " died when ", age, " days old because of low body weight.");
    if (piglet) PigletDied(mv, p, "because of low body weight.");
  }
  if (Div(mv.bfat[p], mv.bwt[p]) < 0.005) {
    ModelWarning(mv, "Animal died from low body fat (bcomp 252)");
    mv.exist[p] = 0;
    ModelMessage4(mv, label, " died when ", age, " days old because of low body fat reserves.");
    if (piglet) PigletDied(mv, p, "low body fat reserves.");
  }
}

// Live weight: the empty body with the conceptus, udder, milk in the udder and uterus. A pregnant
// sow's uterus counts only in the pre-run: kept as the model has it.
double LiveWeight(const TModelVar& mv, int p, bool withUterusWhenPregnant) {
  if (IsPregnant(mv)) {
    double lwt = mv.lwtlc + mv.conwt[p] + mv.udwt[p] + mv.umilkg[p];
    return withUterusWhenPregnant ? lwt + mv.utwt[p] : lwt;
  }
  return mv.lwtlc + mv.utwt[p] + mv.udwt[p] + mv.umilkg[p];
}

void LiveWeightAndGain(TModelVar& mv, int p) {
  mv.deslp = mv.lwt[p] > 70 ? 0.03 * (mv.lwt[p] - 70) : 0;
  LowerToAtMost(mv.deslp, 2);
  mv.lwtlc = mv.bwt[p] / 0.95;
  mv.lwtyes[p] = mv.lwt[p];
  mv.lwt[p] = LiveWeight(mv, p, true);
  if (PreRunOver(mv)) {
    mv.lwt[p] = LiveWeight(mv, p, false);
    mv.lwtgn[p] = (mv.lwt[p] - mv.lwtyes[p]) * 1000;
  }
  if (p == 2) mv.weanwt = mv.lwt[p];
}

void P2(TModelVar& mv, int p) {
  const double F = 100 * Div(mv.bfat[p], mv.bwt[p]);
  double X = 1;
  if (mv.p2bfrl == 1) {
    const double B = mv.bfat[p] * mv.bwt[p];
    X = mv.p2pma + mv.p2pmb * B + mv.p2pmc * B * B + mv.p2pmd * F;
  } else if (mv.p2bfrl >= 2) {
    X = mv.p2pma + mv.p2pmb * F + mv.p2pmc * F * F + mv.p2pmd * F * F * F;
  } else {
    ModelWarning(mv, "Invalid P2 vs Body Fat relationship ");
  }

  if (PreRunOver(mv) && !IsPregnant(mv) && !IsLactating(mv)) {
    mv.ndp2fc = 0.6 + (8.0 / 9) * Div(mv.nblim[p], mv.nreq[p]);
    LowerToAtMost(mv.ndp2fc, 1);
  } else {
    mv.ndp2fc = 1;
  }

  const bool breeding = (IsGrower(mv) || mv.anstat == 2) && SowReproduces(mv) &&
                        ((mv.parity == 1 && !IsPregnant(mv)) || mv.parity >= 2);
  if (mv.runday > 3 && breeding) {
    const double Y = mv.p2a * X + mv.p2b;
    mv.p2[p] = mv.p2[p] + (Y - mv.p2[p]) / 10;
  } else {
    mv.p2[p] = (mv.p2a * X + mv.p2b) * mv.ndp2fc;
  }
  RaiseToAtLeast(mv.p2[p], 1);
  if (p != 1) return;
  for (int i = 1; i <= 3; ++i) {
    mv.p2sl[i] = mv.p2sla * mv.p2[p] + mv.p2slb;
    RaiseToAtLeast(mv.p2sl[i], mv.p2[p]);
    RaiseToAtLeast(mv.p2sl[i], 1);
    mv.p2sl[i] = mv.up2sla[i] * mv.p2sl[i] + mv.up2slb[i];
  }
}

void Dressing(TModelVar& mv, int p) {
  // The dressing line turns about 14 MJ DE per kg of feed as fed; the diet's energy is held per kg of
  // dry matter, at which a grower diet is always above 14.
  const double de = mv.dekj[p] * mv.drymat[p];
  mv.dres14 = 0.083 * mv.lwt[p] + 71.5;
  mv.deint = mv.dres14 - 14 * mv.deslp;
  mv.dress1 = mv.deslp * de + mv.deint;
  if (mv.payleanon) mv.dress1 = mv.dress1 * mv.payleanfac1;
  if (de >= 14) mv.dress1 = mv.dres14;
  LowerToAtMost(mv.dress1, 82);
  for (int i = 1; i <= mv.nbuyer && i <= 3; ++i) {
    mv.dress[i] = (mv.dress1 + 1) * mv.dresfc[i];
    if (IsEntireMale(mv)) mv.dress[i] = mv.dress[i] - 2;
    mv.dreswt[i] = mv.lwt[p] * mv.dress[i] / 100;
    mv.lmyld[i] = 0.0755 * mv.dreswt[i] + 68.04 - 1.1343 * mv.p2[p];
    if (mv.payleanon) mv.lmyld[i] = mv.lmyld[i] * mv.payleanfac2;
  }
}

void SowWeights(TModelVar& mv, int p) {
  if (IsPregnant(mv)) {
    const bool first = IsFirstDayOfPregnancy(mv);
    if (first)
      mv.mlwt = mv.lwt[p];
    else if (mv.runday == 1)
      mv.mlwt = mv.lwt[p] - mv.conwt[p];
    if (first || mv.runday == 1) mv.mp2 = mv.p2[p];
    mv.matlwt = mv.lwt[p] - mv.conwt[p] - mv.udwt[p] - mv.umilkg[p];
    mv.dmtlwt = mv.matlwt - mv.mlwt;
    mv.cwtrat = Div(mv.conwtgn[p] * 100, mv.pcwtgn);
  } else {
    if (SowReproduces(mv)) mv.matlwt = mv.lwt[p];
    mv.dmtlwt = 0;
    mv.cwtrat = 0;
  }
  if (IsFirstDayOfLactation(mv)) mv.llwt = mv.lwt[p];
  if (IsLactating(mv)) {
    mv.dlwt = mv.lwt[p] - mv.llwt;
    mv.mlkrat = Div(mv.milkg[p] * 100, mv.pmilkg);
    mv.mkprat = Div(mv.milkn[p] * 100, mv.pmilkn);
  } else {
    mv.dlwt = 0;
    mv.mlkrat = 0;
    mv.mkprat = 0;
  }
}

void FeedConversion(TModelVar& mv, int p) {
  if (mv.lwtgn[p] == 0) mv.lwtgn[p] = 0.01;
  mv.fedcvr = Div(mv.dmip[p] + mv.wasted[p], mv.lwtgn[p] / 1000);
}

void BcompBody(TModelVar& mv) {
  const int p = mv.pigtypeindex;
  PartitionNutrients(mv);
  Deposition(mv, p);
  BodyUpdate(mv, p);
  ProteinFraction(mv, p);
  Weight(mv, p);
  CheckFinite({mv.bprot[p], mv.bfat[p], mv.bodyk[p], mv.bodypratio[p], mv.pfft, mv.wtdep[p], mv.bwt[p], mv.lwtgn[p]});
  Deaths(mv, p);
  LiveWeightAndGain(mv, p);
  P2(mv, p);
  Dressing(mv, p);
  SowWeights(mv, p);
  FeedConversion(mv, p);
  CheckFinite({mv.lwt[p], mv.p2[p], mv.dress1, mv.matlwt, mv.fedcvr});
  ManureFlows(mv);
}

}  // namespace

void InitBcomp(TModelVar& mv) {
  mv.a0 = -0.17;
  mv.a3 = 700;
  mv.a4 = 0.5;
  for (int p = 1; p <= 2; ++p) {
    mv.bfat[p] = 0;
    mv.bodyk[p] = 0;
    mv.bodyn[p] = 0;
    mv.bprot[p] = 0;
    mv.bodypratio[p] = 0;
    mv.pftflg[p] = 0;
    mv.sdpfft[p] = 0;
    mv.cmilkg[p] = 0;
    mv.conn[p] = 0;
    mv.conp[p] = 0;
    mv.cnprot[p] = 0;
    mv.conwt[p] = 0;
    mv.udwt[p] = 0;
    mv.cumnit[p] = 0;
    mv.cumphosint[p] = 0;
    mv.cumufn[p] = 0;
    mv.cumup[p] = 0;
    mv.cumfp[p] = 0;
    mv.cumufp[p] = 0;
  }
  mv.utwtf = 0;
  ClearFlowTotalsKg(mv.urineflow);
  ClearFlowTotalsKg(mv.faecesflow);
  ClearFlowTotalsKg(mv.wastedflow);
  ClearFlowTotalsKg(mv.totallossflow);
  ClearFlowTotalsKg(mv.utilisedflow);
}

void bcomp(TModelVar& mv) {
  try {
    BcompBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.bcomp");
  }
}

}  // namespace sidra
