#include "model/core/metab.h"

#include <cmath>
#include <string>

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

void BodyPhosphorusWarnings(TModelVar& mv, int p) {
  const double r = mv.bodypratio[p];
  if (r >= 0 && r <= 1.0001) return;
  const std::string head = "pigmod error calculating digofpavailphos : bodypratio[" + std::to_string(p) + "]";
  if (r < 0)
    ModelWarning(mv, head + " is negative at " + tools::FloatToStr4DP(r) + " power equation will not function");
  if (r > 1.0001)
    ModelWarning(mv, head + " is larger than 1 at " + tools::FloatToStr4DP(r) + " power equation will not function");
}

// Maintenance is met from protein energy first, then carbohydrate, then lipid; what is left of each
// is free for deposition and sets the day's efficiency kw1.
void EnergyPartition(TModelVar& mv, int p) {
  mv.protm = (mv.availn - mv.nbal[p]) * kProteinPerN * kProteinEnergyPerGram;
  mv.lipm = kFatEnergy * mv.liptot;
  mv.chom = mv.detot[p] - 1.152 * mv.ndfp[p] * mv.dmip[p] - mv.availn * kProteinPerN * kProteinEnergyPerGram -
            kFatEnergy * mv.liptot;
  mv.mainkj = 0.46 * mv.kbalp[p] + mv.mem[p];

  if (mv.mainkj <= mv.protm) {
    mv.protf = mv.protm - mv.mainkj;
    mv.chof = mv.chom;
    mv.lipf = mv.lipm;
  } else {
    mv.protf = 0;
    if (mv.protm + mv.chom >= mv.mainkj) {
      mv.chof = mv.protm + mv.chom - mv.mainkj;
      mv.lipf = mv.lipm;
    } else {
      mv.chof = 0;
      if (mv.protm + mv.chom + mv.lipm >= mv.mainkj) {
        mv.lipf = mv.protm + mv.chom + mv.lipm - mv.mainkj;
      } else {
        mv.lipf = 0;
        mv.kw1 = 0.7;
        return;
      }
    }
  }

  // The three fixed efficiencies are taken before the weighted one, whose value they would replace:
  // so a zero kbalt (all three cases) is no division fault.
  const double kbalf = mv.kbalt[p] - mv.kbalp[p];
  if (mv.kbalp[p] > 0 && kbalf <= 0)
    mv.kw1 = 0.54;
  else if (mv.kbalp[p] <= 0 && kbalf > 0)
    mv.kw1 = 0.74;
  else if (mv.kbalp[p] <= 0 && kbalf <= 0)
    mv.kw1 = 0.7;
  else
    mv.kw1 = Div(0.54 * mv.kbalp[p] +
                     Div(0.53 * mv.protf + 0.74 * mv.chof + 0.9 * mv.lipf, mv.protf + mv.chof + mv.lipf) * kbalf,
                 mv.kbalt[p]);
}

void MetabBody(TModelVar& mv) {
  const int p = mv.pigtypeindex;
  const bool hormone = GrowthHormoneActive(mv);

  // Energy content and the anti-nutrient factors.
  const double ge = kProteinEnergy * mv.cpdf[p] + kFatEnergy * mv.lipp[p] + 18.6 * mv.ndfp[p] +
                    18 * (mv.dmdf[p] - mv.cpdf[p] - mv.lipp[p] - mv.ndfp[p]);
  mv.getot[p] = ge * mv.dmip[p];
  if (mv.dekj[p] == 0) mv.dekj[p] = 1.36 * ge - 12 * mv.ndfp[p] - 7.52;

  mv.adjlipdigy = mv.simsatunsat ? 0.84 * mv.usfatratio[p] - 0.34 : 0.92;
  RaiseToAtLeast(mv.adjlipdigy, 0.35);
  LowerToAtMost(mv.adjlipdigy, 0.92);
  mv.depressioninfatdig = 0.92 - mv.adjlipdigy;
  mv.depressioninfatdigpc = 100 * mv.depressioninfatdig;
  mv.dekjfatdigyredn = mv.lipp[p] * mv.depressioninfatdig * kFatEnergy;

  if (mv.simtannin) {
    mv.tannindigyfac = 0.8 + 0.2 * std::exp(-0.7 * (mv.diettannin[p] * 1000) - 0.2);
    LowerToAtMost(mv.tannindigyfac, 1);
  } else {
    mv.tannindigyfac = 1;
  }
  mv.tannindigyfacpc = 100 - 100 * mv.tannindigyfac;
  mv.dekjtanninredn = (mv.avnfed[p] / 1000) * kProteinPerN * (1 - mv.tannindigyfac) * kProteinEnergy;

  mv.trypsininhdigyfac = mv.simtia ? 0.85 + 0.15 * std::exp(-0.4 * (mv.diettia[p] * 1000)) : 1;
  mv.trypsininhdigyfacpc = 100 - 100 * mv.trypsininhdigyfac;
  mv.dekjtiaredn = (mv.avnfed[p] / 1000) * kProteinPerN * (1 - mv.trypsininhdigyfac) * kProteinEnergy;

  mv.dekjan[p] = mv.dekj[p] - mv.dekjfatdigyredn - mv.dekjtanninredn - mv.dekjtiaredn;
  mv.antinutdigyfac = 1 - (1 - mv.tannindigyfac) - (1 - mv.trypsininhdigyfac);

  // Digestible and metabolisable energy.
  mv.detot[p] = mv.disdigyfac * (mv.dmip[p] * mv.dekjan[p] + mv.dmim[p] * kMilkEnergy * kMilkDigestibility);
  if (mv.detot[p] == 0) mv.detot[p] = 0.001;
  mv.metot[p] = mv.detot[p] - 0.0583 * mv.un[p] - 1.152 * mv.ndfp[p] * mv.dmip[p];
  if (mv.runday == 1 || mv.aged[p] == 1) mv.metot[p] = 0.96 * mv.detot[p];

  mv.cdetot[p] += mv.detot[p];
  mv.cmetot[p] += mv.metot[p];
  mv.metyy[p] = mv.mety[p];
  mv.dety[p] = Div(mv.detot[p], mv.getot[p]);
  mv.mety[p] = Div(mv.metot[p], mv.detot[p]);
  if (mv.runday > 1 && IsFarrowingDay(mv)) mv.mety[p] = mv.metyy[p];
  RaiseToAtLeast(mv.mety[p], 0.75);

  // Intakes; the milk's nitrogen content is yesterday's until they are counted.
  mv.nimilk = mv.dmim[p] * mv.milkpn;
  mv.nipas = mv.dmip[p] * mv.cpdf[p] * 160;
  mv.phosipas = mv.dietphos[p] * mv.dmip[p] * 1000;
  mv.phosimilk = 1.54 * mv.dmim[p];
  mv.phositot = mv.phosipas + mv.phosimilk;
  mv.naipas = mv.dietsodium[p] * mv.dmip[p] * 1000;
  mv.naimilk = 0.34 * mv.dmim[p];
  mv.naitot = mv.naipas + mv.naimilk;
  mv.potipas = mv.dietpotassium[p] * mv.dmip[p] * 1000;
  mv.potimilk = 1.0 * mv.dmim[p];
  mv.potitot = mv.potipas + mv.potimilk;
  mv.mgipas = mv.dietmagnesium[p] * mv.dmip[p] * 1000;
  mv.mgimilk = 0.2 * mv.dmim[p];
  mv.mgitot = mv.mgipas + mv.mgimilk;
  mv.nitot = mv.nimilk + mv.nipas;
  mv.availn = mv.avnfed[p] * mv.dmip[p] + kMilkDigestibility * mv.nimilk;
  mv.milkpn = mv.mlkpn1;
  mv.liptot = mv.dmip[p] * mv.lipp[p] + 0.069 * mv.dmim[p];

  // Mineral digestibilities from the body's mineral status.
  BodyPhosphorusWarnings(mv, p);
  const double r = mv.bodypratio[p];
  if (hormone)
    mv.digofpavailphos = r < 0.8 ? 1 - 0.035 * r : 0.96 - 0.55 * Power(r - 0.8, 1.5);
  else
    mv.digofpavailphos = r < 0.7 ? 1 - 0.057 * r : 0.972 - 0.55 * Power(r - 0.7, 1.5);
  RaiseToAtLeast(mv.digofpavailphos, 0.05);
  mv.availp = mv.digofpavailphos * mv.pavailphos[p] * mv.dmip[p] * 1000 + 1.54 * mv.dmim[p];
  mv.phosavailability = Div(mv.digofpavailphos * mv.pavailphos[p], mv.dietphos[p]) * 100;
  mv.undigavailp = (1 - mv.digofpavailphos) * mv.pavailphos[p] * mv.dmip[p] * 1000;

  mv.digofna = MinOf(1, 0.95 + 0.05 * std::exp(-0.9 * mv.bodynaratio[p]));
  mv.digofpot = MinOf(1, 0.95 + 0.15 * std::exp(-4 * mv.bodypotratio[p]));
  mv.digofmg = 0.3 + 0.1 * (1 - std::exp(-0.0025 * mv.effphytase[p]));

  // Endogenous mineral losses and available minerals.
  mv.endfcp = 0.004 * mv.bwt[p] + 0.004 * mv.bwt[p] * mv.bodypratio[p];
  mv.endfcna = 0.005 * mv.bprot[p];
  mv.endfcpot = 0.013 * mv.bprot[p];
  mv.endfcmg = 0.01 * mv.bprot[p];
  mv.endogp[p] = 0.001 * mv.bwt[p];
  if (hormone) mv.endogp[p] = mv.endogp[p] * 0.4;
  mv.endogna[p] = 0.005 * mv.bprot[p];
  mv.endogpot[p] = 0.035 * mv.bprot[p];
  mv.endogmg[p] = 0.01 * mv.bprot[p];
  mv.availna = mv.digofna * mv.naitot;
  mv.availpot = mv.digofpot * mv.potitot;
  mv.availmg = mv.digofmg * mv.mgitot;

  // Efficiency of energy deposition; kw1 is kept from yesterday on the first day of run or life.
  if (mv.runday > 1 && mv.aged[p] > 1) EnergyPartition(mv, p);
  mv.kwy[p] = mv.kw[p];
  mv.kw[p] = mv.kw[p] + (mv.kw1 - mv.kw[p]) / 5;

  // Endogenous nitrogen. The piglet's age is tested, as the model has it, whatever the pig type.
  if (mv.runday > 4 && mv.aged[2] > 1 && !IsPregnant(mv) && !IsLactating(mv)) {
    mv.ndenfc = 4 * Div(mv.nblim[p], mv.nreq[p]) + 0.2;
    LowerToAtMost(mv.ndenfc, 1);
  } else {
    mv.ndenfc = 1;
  }
  mv.endogn[p] = mv.endogn[p] + (0.15 * mv.ndenfc * MetabolicBwt(mv) - mv.endogn[p]) / 7;
  RaiseToAtLeast(mv.endogn[p], 0.0375 * MetabolicBwt(mv));

  if (mv.runday == 1) {
    mv.endfcnbas = 0.45 * BwtPower(mv, 1.05);
    mv.endiln = mv.endfcnbas / 0.6;
  } else {
    mv.basiln = 0.5 * mv.dmip[p];
    mv.fibiln = 3 * mv.dmip[p] * mv.ndfp[p] * 0.9;
    mv.endiln = Div((mv.basiln + mv.fibiln + 3 * mv.cpdf[p] * mv.dmip[p]) * BwtPower(mv, 1.05), mv.bwt[p]);
    mv.endfcnbas = 0.6 * mv.endiln;
  }
  mv.tiaendnfac = mv.simtia ? 1 + 0.35 * (mv.diettia[p] * 1000) : 1;
  LowerToAtMost(mv.tiaendnfac, 4);
  mv.endfcn = mv.endfcnbas * mv.tiaendnfac;
  mv.increaseendogenousn = (mv.endfcn - mv.endfcnbas) * 1000;

  if (mv.runday == 1) {
    mv.phosppnreqmnt[1] = 1;
    mv.phosppnreqmnt[2] = 1;
  }
  LowerToAtMost(mv.endfcp, 0.009 * mv.bwt[p]);

  mv.faecn = mv.nipas * (1 - Div(mv.avnfed[p] * mv.dmip[p], mv.nipas)) + 0.02 * mv.nimilk;
  mv.faecntot = mv.faecn + mv.endfcn;

  // Potentials of the day, with the efficiency before today's update of kw.
  mv.pmemb = Div(mv.ptkgn[p], mv.kwy[p]) + mv.mem[p];
  if (IsFirstDayAfterWeaning(mv)) mv.pmilkk[p] = 0;
  mv.pmetot[p] = mv.pconk[p] / 0.54 + mv.pmemb + mv.pmilkk[p] / 0.7;
  mv.pnreq[p] = MinOf(mv.pbodnb[p], mv.pmetot[p] * mv.nbefic[p] - mv.menbo[p] * mv.nbefic[p]) + mv.pcnbal + mv.pmilkn +
                mv.endogn[p] + mv.endfcn;

  CheckFinite({mv.getot[p],        mv.dekj[p],   mv.detot[p], mv.metot[p], mv.mety[p], mv.availn, mv.liptot,
               mv.digofpavailphos, mv.availp,    mv.availna,  mv.availpot, mv.availmg, mv.endfcp, mv.kw1,
               mv.kw[p],           mv.endogn[p], mv.endiln,   mv.endfcn,   mv.faecn,   mv.pmemb,  mv.pmetot[p],
               mv.pnreq[p]});
}

}  // namespace

void metab(TModelVar& mv) {
  try {
    MetabBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.metab");
  }
}

}  // namespace sidra
