#include "model/core/diet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/core/constants.h"
#include "model/core/daily_flow.h"
#include "model/core/fpfault.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

bool IsStep(const TModelVar& mv, int k) { return k >= 1 && k <= mv.maxreg && k <= mv.fedct.size(); }

bool LitterDied(const TModelVar& mv) { return mv.parity >= 1 && mv.parity <= mv.pglded.size() && mv.pglded[mv.parity]; }

// Suckling piglets drink milk until the parity's piglet step is applied.
void ResetPigletFeeding(TModelVar& mv) {
  mv.dmio[2] = "MILK";
  mv.fedwst[2] = 0;
  mv.intrvl[2] = 0;
  mv.incmnt[2] = 0;
  mv.intfc5[2] = 0;
  mv.stopat[2] = 0;
  mv.intfc3[2] = 0;
  mv.fac[2] = 0;
  mv.intfc2[2] = 1.0;
}

void AdvanceGrowerSteps(TModelVar& mv, int pt) {
  if (mv.ibwt + 1 <= mv.cntbwt && mv.lwt[pt] >= mv.xfedcv[mv.posbwt[mv.ibwt + 1]]) {
    mv.bwtflg = true;
    mv.ibwt += 1;
    mv.ireg = mv.posbwt[mv.ibwt];
  }
  if (mv.itim + 1 <= mv.cnttim && mv.aged[pt] >= mv.xfedcv[mv.postim[mv.itim + 1]]) {
    mv.timflg = true;
    mv.itim += 1;
    mv.ireg = mv.postim[mv.itim];
  }
}

void PhosphorusAvailability(TModelVar& mv, int pt, int d) {
  if (!mv.phytatesystemenabled && mv.avphosexists) {
    mv.dietphytatep[pt] = 0;
    mv.dietavphosnphy[pt] = mv.comp[10][d] / 100;
    mv.phytase[pt] = 0;
    mv.maxeffphytase[pt] = 0;
  } else {
    mv.dietphytatep[pt] = mv.comp[11][d] / 100;
    mv.dietavphosnphy[pt] = mv.comp[13][d] / 100;
    mv.phytase[pt] = mv.comp[14][d];
    mv.capratio[pt] = Div(mv.dietcalcium[pt], mv.dietphos[pt]);
    mv.maxeffphytase[pt] = 0.65;
  }
  const double cadev = mv.capratio[pt] - 1.1;
  mv.phytasecafac[pt] = 1 - cadev * cadev * 0.36;
  mv.effphytase[pt] = mv.phytase[pt] * mv.phytasecafac[pt];
  mv.phytaseeffic = (1 - std::exp(-0.0025 * mv.effphytase[pt])) * mv.maxeffphytase[pt];
  const double released = mv.effphytase[pt] > 0.0001 ? mv.phytaseeffic * mv.dietphytatep[pt] : 0;
  mv.capeffic = 1 - cadev * cadev * 0.2;
  RaiseToAtLeast(mv.capeffic, 0.6);
  mv.pavailphos[pt] = (mv.dietavphosnphy[pt] + released) * mv.capeffic;
  mv.unavaildietphos[pt] = mv.dietphos[pt] - mv.pavailphos[pt];
}

}  // namespace

void InitDiet(TModelVar& mv) {
  for (int pt = 1; pt <= 2; ++pt) {
    const double v = pt == 1 ? 0 : 0.001;
    mv.cpdf[pt] = v;
    mv.ndfp[pt] = v;
    mv.avnfed[pt] = v;
    mv.dekj[pt] = v;
    mv.lipp[pt] = v;
    mv.drymat[pt] = v;
    mv.dietphos[pt] = v;
    mv.dietsodium[pt] = v;
  }
  mv.dmdf[2] = 0.001;
  mv.dmdf[1] = 0.9;
  mv.aadiet.fill(0.001);
  mv.h2oin[1] = 5.0;
  mv.h2oin[2] = 0.2;
  ClearFlowTotalsKg(mv.offeredflow);
}

void StartRegimes(TModelVar& mv) {
  mv.nxtord = 1;
  mv.dietord.fill(0);
  mv.ordfd.fill(0);
  for (int pt = 1; pt <= 2; ++pt) {
    mv.lstdiet[pt] = 0;
    mv.lstmode[pt] = "      ";
    mv.lstfac[pt] = 0;
  }
  mv.itim = mv.initag;
  mv.ibwt = mv.initbw;
  mv.ibrd = mv.initbd;
  if (SowReproduces(mv)) {
    mv.iplt = mv.initpl;
    if (IsStep(mv, mv.initpl)) mv.fedcvp = static_cast<int32_t>(rtl::Round(mv.xfedcv[mv.initpl]));
    ResetPigletFeeding(mv);
  }
  if (mv.anstat == 0) {
    mv.ireg = mv.ibrd;
    mv.nxtbrd = mv.ibrd + 1;
    mv.timflg = true;
    return;
  }
  if (SowReproduces(mv)) mv.nxtbrd = mv.ibrd;
  if (mv.select == "TIM-FIRST") {
    mv.timflg = true;
    if (mv.itim >= 1) mv.ireg = mv.postim[mv.itim];
  } else {
    mv.bwtflg = true;
    if (mv.ibwt >= 1) mv.ireg = mv.posbwt[mv.ibwt];
  }
}

void FindParityPigletStep(TModelVar& mv) {
  if (IsStep(mv, mv.ibrd) && mv.xparty[mv.ibrd] == mv.parity) return;
  const int from = std::min(mv.nxtbrd, mv.maxreg);
  for (int i = std::max(from, 1); i <= mv.maxreg; ++i) {
    if (mv.xparty[i] == mv.parity) {
      mv.fedcvp = static_cast<int32_t>(rtl::Round(mv.xfedcv[i]));
      mv.iplt = i;
      ResetPigletFeeding(mv);
      mv.nxtbrd += 1;
      if (mv.nxtbrd <= mv.maxreg) return;
      mv.nxtbrd += 1;
    } else {
      mv.nxtbrd += 1;
    }
  }
  if (mv.maxreg < 1 || mv.xparty[mv.maxreg] != mv.nparty - 1) {
    FatalModelError(mv, "diet.pas NoFeedParity");
  }
}

void AdvanceBreederStep(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  int s = mv.nxtbrd;
  if (s < 1) return;
  if (s <= mv.maxreg && ((LitterDied(mv) && mv.fedct[s] == 'L' && mv.xparty[s] == mv.parity) ||
                         (mv.fedct[s] == 'L' && mv.wean < mv.xfedcv[s]))) {
    // Lactation steps after the weaning day, and all of a dead litter's, are passed over.
    while (s < mv.maxreg) {
      s += 1;
      mv.nxtbrd = s;
      if (mv.xparty[s] != mv.parity || mv.fedct[s] != 'L') break;
    }
  }
  if (s > mv.maxreg || mv.xparty[s] != mv.parity) return;
  if (IsFirstDayAfterWeaning(mv)) {
    // The Start of a parity's age steps counts days after weaning: made absolute ages once.
    for (int k = s; k <= mv.maxreg && mv.fedct[k] == 'A' && mv.xparty[k] == mv.parity; ++k)
      mv.xfedcv[k] = mv.aged[pt] + mv.xfedcv[k] - 1;
  }
  double v = 0;
  if (mv.fedct[s] == 'P')
    v = mv.pday[pt];
  else if (mv.fedct[s] == 'L')
    v = mv.lday[pt];
  else if (mv.fedct[s] == 'A')
    v = !IsPregnant(mv) && !IsLactating(mv) ? mv.aged[pt] : 0;
  const bool deadLitterOnLactationStep = LitterDied(mv) && IsStep(mv, mv.ibrd) && mv.fedct[mv.ibrd] == 'L';
  if (v >= mv.xfedcv[s] || deadLitterOnLactationStep) {
    mv.timflg = true;
    mv.ibrd = s;
    mv.nxtbrd = s + 1;
    mv.ireg = s;
  }
}

bool interp(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.bwtflg = false;
  mv.timflg = false;
  // Once a run: the piglets of a sow that starts in lactation must not restart the regimes (and the
  // order of the diets fed) after the sow has taken her first step.
  if (mv.runday == 1 && IsMainAnimal(mv)) StartRegimes(mv);
  if (mv.arnday > 1) {
    if (!IsGrower(mv) && IsMainAnimal(mv)) {
      FindParityPigletStep(mv);
      AdvanceBreederStep(mv);
    } else if (pt == 1) {
      AdvanceGrowerSteps(mv, pt);
    } else if (pt == 2) {
      if (mv.aged[2] == mv.fedcvp) mv.timflg = true;
    }
  }
  mv.sowpigletdietchanget = false;
  mv.fstmat = IsGrower(mv) && IsMainAnimal(mv) && SowReproduces(mv) && mv.aged[pt] == mv.mday[pt];
  mv.newreg = mv.timflg || mv.bwtflg;
  return mv.newreg || IsFirstDayAfterWeaning(mv) || (mv.lday[1] > 0 && mv.aged[2] >= mv.fedcvp);
}

void changeregime(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.fedflg = 0;
  mv.dmiflg = 0;
  mv.ifcflg = 0;
  mv.regstep = static_cast<int16_t>(pt == 1 ? mv.ireg : mv.iplt);
  const int k = mv.regstep;
  const std::string code = IsStep(mv, k) ? mv.feedcode[k] : std::string();
  if (!IsStep(mv, k) || !selectdiet(mv, code)) {
    // Without its diet the step cannot be applied: the run stops rather than feed diet 0.
    const std::string text = "diet.changeregime : called selectdiet but didnt find required diet " + code;
    FatalModelError(mv, text);
    return;
  }
  const int d = GetSelectedDiet(mv);
  if (d != mv.lstdiet[pt]) mv.fedflg = 1;
  if (mv.xdmio[k] != mv.lstmode[pt]) mv.dmiflg = 1;
  if (mv.xfac[k] != mv.lstfac[pt]) mv.ifcflg = 1;
  if (mv.dietord[d] == 0) {
    mv.dietord[d] = mv.nxtord;
    mv.ordfd[mv.nxtord] = d;
    mv.nfed = mv.nxtord;
    mv.nxtord += 1;
  }
  mv.lstfac[pt] = mv.xfac[k];
  mv.lstmode[pt] = mv.xdmio[k];
  mv.lstdiet[pt] = d;
  mv.fednum[pt] = mv.dietord[d];
  LoadDietValues(mv);
  mv.dmio[pt] = mv.xdmio[k];
  mv.fedwst[pt] = mv.xfdwst[k];
  mv.incmnt[pt] = mv.xincmt[k];
  mv.intrvl[pt] = mv.xintrvl[k];
  mv.intfc5[pt] = mv.xntfc5[k];
  mv.stopat[pt] = mv.xstpat[k];
  mv.intfc2[pt] = mv.xdmio[k] == "ADLIB" ? mv.xfac[k] : 1.0;
  mv.fac[pt] = mv.xfac[k];
  if (mv.xdmio[k] == "MXLEAN" || mv.xdmio[k] == "REPMAX") mv.intfc3[pt] = mv.xfac[k];
  if (mv.xdmio[k] == "SPCADG") mv.spltgn[pt] = mv.xfac[k];
  if (mv.xdmio[k] == "XMAINT") mv.intfc4[pt] = mv.xfac[k];
}

void LoadDietValues(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.currentdiet[pt] = SelectedDietName(mv);
  if (!IsDietSelected(mv)) return;
  const int d = GetSelectedDiet(mv);
  auto c = [&mv, d](int k) { return mv.comp[k][d]; };
  mv.fedcst[pt] = c(1);
  mv.cpdf[pt] = c(2) / 100;
  mv.ndfp[pt] = c(3) / 100;
  mv.avnfed[pt] = c(4) * 10;
  mv.dekj[pt] = c(5);
  mv.lipp[pt] = c(6) / 100;
  mv.unsaturatedfat[pt] = c(22) / 100;
  mv.saturatedfat[pt] = mv.lipp[pt] - mv.unsaturatedfat[pt];
  mv.usfatratio[pt] = mv.saturatedfat[pt] > 0 ? mv.unsaturatedfat[pt] / mv.saturatedfat[pt] : 0;
  mv.drymat[pt] = c(7) / 100;
  mv.dietwater[pt] = 1 - mv.drymat[pt];
  mv.dietsodium[pt] = c(9) / 100;
  mv.dietcalcium[pt] = c(15) / 100;
  mv.dietmagnesium[pt] = c(16) / 100;
  mv.dietpotassium[pt] = c(17) / 100;
  mv.diettanninpc[pt] = c(19);
  mv.diettannin[pt] = c(19) / 100;
  mv.diettanninppm[pt] = c(19) * 10000;
  mv.diettiapc[pt] = c(20);
  mv.diettia[pt] = c(20) / 100;
  mv.diettiappm[pt] = c(20) * 10000;
  mv.avnfedfr[pt] = mv.avnfed[pt] / 1000;
  mv.dietphos[pt] = c(8) / 100;
  try {
    PhosphorusAvailability(mv, pt, d);
  } catch (const rtl::EMathError&) {
    // A diet without phosphorus has no calcium ratio; its phosphorus values stay as they were.
    StepFault(mv, "diet.LoadDietValues");
  }
  for (int j = aaAla; j <= aaMet; ++j) mv.avaadiet[pt][j] = mv.amn[j][d] * 10;
}

void CheckLactationRegimeStep(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.sowpigletdietchanget = false;
  if (mv.nxtbrd >= 1 && mv.nxtbrd <= mv.maxreg)
    mv.sowpigletdietchanget = (pt == 1 && mv.fedct[mv.nxtbrd] == 'L' && mv.lday[pt] + 1 >= mv.xfedcv[mv.nxtbrd]) ||
                              (pt == 2 && mv.aged[pt] + 1 >= mv.fedcvp);
}

bool IsAdlibMode(const TModelVar& mv) { return mv.dmio[mv.pigtypeindex] == "ADLIB"; }
bool IsMxleanMode(const TModelVar& mv) { return mv.dmio[mv.pigtypeindex] == "MXLEAN"; }
bool IsConstMode(const TModelVar& mv) { return mv.dmio[mv.pigtypeindex] == "CONST"; }
bool IsDecnstMode(const TModelVar& mv) { return mv.dmio[mv.pigtypeindex] == "DECNST"; }
bool IsXmaintMode(const TModelVar& mv) { return mv.dmio[mv.pigtypeindex] == "XMAINT"; }
bool IsIncrtMode(const TModelVar& mv) { return mv.dmio[mv.pigtypeindex] == "INCRT"; }
bool IsIncrwMode(const TModelVar& mv) { return mv.dmio[mv.pigtypeindex] == "INCRW"; }
bool IsRepmaxMode(const TModelVar& mv) { return mv.dmio[mv.pigtypeindex] == "REPMAX"; }
bool IsRationedMode(const TModelVar& mv) {
  return IsConstMode(mv) || IsDecnstMode(mv) || IsIncrwMode(mv) || IsIncrtMode(mv);
}

double DietAvailNFraction(const TModelVar& mv) { return mv.avnfed[mv.pigtypeindex] / 1000; }
double DietTanninTimes1000(const TModelVar& mv) { return mv.diettannin[mv.pigtypeindex] * 1000; }
double DietTiaTimes1000(const TModelVar& mv) { return mv.diettia[mv.pigtypeindex] * 1000; }

void AddFeedFlow(TDailyFlow& flow, const TModelVar& mv, double g) {
  const int p = mv.pigtypeindex;
  const double water = mv.drymat[p] > 0 ? mv.dietwater[p] / mv.drymat[p] * g : 0;
  AddDailyFlow(flow, {mv.cpdf[p] / kProteinPerN * g, mv.dietphos[p] * g, g, water, mv.dietsodium[p] * g,
                      mv.dietpotassium[p] * g, mv.dietmagnesium[p] * g});
}

}  // namespace sidra
