#include "model/core/maint.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/tools/tools.h"
#include "model/core/constants.h"
#include "model/core/daily_flow.h"
#include "model/core/diet.h"
#include "model/core/fpfault.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/pgldead.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"

namespace sidra {

namespace {

using tools::Power;

void MaintBody(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const bool lactating = IsLactating(mv);
  const double lwt = mv.lwt[pt];

  mv.mntfac = mv.umntfc;
  mv.memcon = 0;
  if (IsPregnant(mv)) mv.memcon = mv.basmfa * Power(mv.cnprot[pt], mv.basmfb);

  if (lactating) {
    mv.memfac = mv.nbal[pt] < 0 ? -0.0045 * mv.nbal[pt] : 0;
    mv.mlkmaf = 0.0054 * mv.milkg[pt];
    mv.amem = 1 + mv.mlkmaf + mv.memfac;
  } else {
    mv.amem = 1.0;
  }

  mv.eatrtr = 1.8 * MetabolicLwt(mv) / 1000;
  mv.eatrta = 1.3 * MetabolicLwt(mv) / 1000;

  if (mv.runday == 1 || (IsPiglet(mv) && mv.aged[2] == 1)) {
    mv.mem1 = 0.719 * Power(lwt, 0.63) * mv.amem;
    if (mv.aged[2] == 1) mv.mem1 *= 0.65;
    mv.mem[pt] = mv.mem1;
    mv.memy[pt] = mv.mem1;
    mv.memtn[pt] = mv.mem1;
    mv.fhp = 0.8 * mv.mem[pt];
    CheckFinite({mv.mem[pt]});
    return;
  }

  mv.basmem = mv.basmfa * Power(mv.bprot[pt], mv.basmfb);
  mv.pdmem[pt] = mv.tpdmem[pt];
  mv.pdmtn[pt] = mv.tpdtn[pt];

  // Maintenance adapts to the energy eaten: lgmem to yesterday's digestible energy, lgmtn to today's.
  mv.lgmem = mv.lgmfa * Div(mv.detot[pt] - 1.152 * mv.ndfp[pt] * mv.dmip[pt], mv.basmem) * Power(lwt, mv.lgmfb);
  mv.detttn = mv.dmip[pt] * mv.dekj[pt] + kMilkEnergy * mv.dmim[pt] * kMilkDigestibility;
  mv.lgmtn = mv.lgmfa * Div(mv.detttn - 1.152 * mv.ndfp[pt] * mv.dmipz, mv.basmem) * Power(lwt, mv.lgmfb);
  RaiseToAtLeast(mv.lgmem, 0);
  RaiseToAtLeast(mv.lgmtn, 0);

  mv.pfmemg = 0.184 * mv.wtdep[pt] / 1000 * Power(lwt, 0.4);
  mv.pfmeml = 0.0283 * mv.milkg[pt] * Power(lwt, 0.4);
  mv.pfmtn = 0.184 * mv.wtdep[pt] * Div(mv.detttn, mv.detot[pt]) / 1000 * Power(lwt, 0.4);
  if (lactating) {
    mv.pfmtn = 0.0283 * mv.milkg[pt] * Div(mv.detttn, mv.detot[pt]) * Power(lwt, 0.4);
    mv.pfmemg = 0;
  }
  RaiseToAtLeast(mv.pfmemg, 0);
  RaiseToAtLeast(mv.pfmtn, 0);

  mv.tpdmem[pt] = mv.lgmem + mv.pfmemg + mv.pfmeml;
  mv.tpdtn[pt] = mv.lgmtn + mv.pfmtn;
  if (mv.runday == 2) {
    mv.pdmem[pt] = mv.tpdmem[pt];
    mv.pdmtn[pt] = mv.tpdtn[pt];
  }
  mv.pdmem[pt] += (mv.tpdmem[pt] - mv.pdmem[pt]) / 7;
  mv.pdmtn[pt] += (mv.tpdtn[pt] - mv.pdmtn[pt]) / 7;
  mv.tnemem = mv.basmem + mv.pdmem[pt];
  mv.tnetn = mv.basmem + mv.pdmtn[pt];

  // Eating and standing: the time at the feeder [min] grows with the pigs sharing it.
  mv.memnpg = mv.npigs[mv.en];
  LowerToAtMostInt(mv.memnpg, 10);
  mv.mnfedt = mv.memnpg + 20;
  LowerToAtMost(mv.mnfedt, 80);
  mv.eatrt = IsAdlibMode(mv) ? mv.eatrta : mv.eatrtr;
  mv.etfedt = Div(mv.dmip[pt], mv.eatrt) + mv.mnfedt;
  mv.nfdtx = 2 * mv.etfedt;
  const double activity = mv.exfac2 * mv.exfacu * mv.disactivityfac;
  mv.nfemem = 0.2 * MetabolicLwt(mv) * mv.nfdtx / 1000 * activity;
  mv.nfemmm = mv.nfemem;
  mv.netmem = 0.2 * MetabolicLwt(mv) * mv.etfedt / 1000 * activity;
  mv.eatmem = (200 * std::exp(-0.02 * lwt) + 100) * mv.dmip[pt] / 1000;
  mv.texmem = mv.netmem + mv.eatmem + mv.nfemem;

  mv.memy[pt] = mv.mem[pt];
  mv.mem[pt] = mv.tnemem * mv.mntfac * mv.ghmain * mv.dismaintfac * mv.amem + mv.texmem + mv.memcon;
  mv.mbwt = MetabolicLwt(mv);
  mv.memmbw = Div(mv.mem[pt], mv.mbwt);
  mv.memtn[pt] = mv.tnetn * mv.mntfac * mv.amem + mv.texmem + mv.memcon;
  mv.fhp = 0.8 * mv.mem[pt];

  CheckFinite({mv.basmem, mv.lgmem, mv.lgmtn, mv.pfmtn, mv.tpdmem[pt], mv.tpdtn[pt], mv.pdmem[pt], mv.pdmtn[pt],
               mv.texmem, mv.mem[pt], mv.memmbw, mv.memtn[pt], mv.fhp});
}

// The candidate takes the limit when it is no higher than the current value; later ones win ties.
void TakeLimitIfLower(TModelVar& mv, double& current, int code, double value) {
  if (value <= current + 0.0001) {
    current = value;
    mv.limflg[mv.pigtypeindex] = code;
  }
}

std::string StarvationText(const TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const char* head = IsPiglet(mv) ? "PIGLETSTARVED with [" : IsGrower(mv) ? "STARVED with [" : "SOWSTARVED with [";
  char weight[32];
  std::snprintf(weight, sizeof weight, "%5.1f", mv.lwt[pt]);
  return head + std::to_string(mv.aged[pt]) + "," + weight + "].";
}

void Starved(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.exist[pt] = 0;
  const std::string text = StarvationText(mv);
  ModelMessage(mv, text);
  ModelWarning(mv, text + "(pigmod)");
  if (!IsPiglet(mv)) return;
  if (mv.parity >= 1 && mv.parity <= mv.pglded.size()) mv.pglded[mv.parity] = true;
  if (mv.DataModules.pgldeadfm != nullptr)
    mv.DataModules.pgldeadfm->writepglded(mv.simnum, mv.runday, mv.parity, mv.aged[pt], mv.lwt[pt],
                                          "because starved for 20 days.");
}

// Running intake and feed-cost totals, over the run and per diet fed.
void IntakeTotals(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.tcdmip[pt] += mv.dmip[pt];
  mv.dmipm[pt] = Div(mv.tcdmip[pt], mv.arnday);
  mv.cdmiof[pt] += mv.dmipof[pt];
  mv.dmiofm[pt] = Div(mv.cdmiof[pt], mv.arnday);
  mv.tfdwst[pt] += mv.wasted[pt];
  mv.cdmim[pt] += mv.dmim[pt];
  mv.dmimm[pt] = Div(mv.cdmim[pt], mv.arnday);
  const int f = mv.fednum[pt];
  // A diet order number outside the tables (no diet fed yet) has no totals to add to.
  const bool diet = f >= 1 && f <= mv.cdmip.rows();
  if (diet && (IsMainAnimal(mv) || mv.aged[pt] >= mv.fedcvp)) {
    const double cost = mv.fedcst[pt] / 1000;
    mv.cdmip[f][pt] += mv.dmip[pt];
    mv.cdmipo[f][pt] += mv.dmipof[pt];
    mv.cfwcst[f][pt] += mv.wasted[pt] * cost;
    mv.cfdcst[f][pt] += mv.dmip[pt] * cost;
    mv.tfwcst[pt] += mv.wasted[pt] * cost;
    mv.tfdcst[pt] += (mv.dmip[pt] + mv.wasted[pt]) * cost;
  }
  mv.dmimy[pt] = mv.dmim[pt];
  mv.dmipy[pt] = mv.dmip[pt];
  mv.dekjy[pt] = mv.dekj[pt];
}

void IntakeaBody(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  IntakeLimitFlags(mv);
  if (IsAdlibMode(mv)) mv.dmipof[pt] = mv.dmip[pt] + mv.wasted[pt];
  mv.dmipratio[pt] = mv.pdmiph[pt] == 0 ? 0 : 100 * mv.dmip[pt] / mv.pdmiph[pt];

  if (mv.dmim[pt] <= 0.001 && mv.dmip[pt] <= 0.001)
    mv.fastng[pt] += 1;
  else
    mv.fastng[pt] = 0;
  if (mv.dmip[pt] <= 0) mv.dmip[pt] = 0.0001;
  if (mv.fastng[pt] > 20) Starved(mv);

  if (mv.runday == 1 || mv.aged[pt] == 1) mv.lmflgy[pt] = mv.limflg[pt];
  if (IsFirstDayOfLactation(mv)) mv.cdmim[pt] = 0;
  if (PreRunOver(mv)) IntakeTotals(mv);

  mv.dmipofg[pt] = 1000 * mv.dmipof[pt];
  if (PreRunOver(mv)) AddFeedFlow(mv.offeredflow, mv, mv.dmipofg[pt]);
  CheckFinite({mv.dmipratio[pt], mv.dmipof[pt], mv.tcdmip[pt], mv.cdmiof[pt], mv.tfdcst[pt], mv.dmipofg[pt]});
}

}  // namespace

void maint(TModelVar& mv) {
  try {
    MaintBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.maint");
  }
}

void IntakeLimitFlags(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.lmflgy[pt] = mv.limflg[pt];
  mv.limflg[pt] = 7;
  double current = mv.dmip[pt];
  if (IsAdlibMode(mv)) {
    mv.limflg[pt] = 1;
    current = mv.pdmipg[pt];
  }
  if (mv.clmat == 'Y') TakeLimitIfLower(mv, current, 4, mv.pdmipc[pt]);
  TakeLimitIfLower(mv, current, 2, mv.ldmi[pt]);
  TakeLimitIfLower(mv, current, 3, mv.pdmipp[pt]);
  TakeLimitIfLower(mv, current, 5, mv.pdmips[pt]);
  if (IsMainAnimal(mv)) TakeLimitIfLower(mv, current, 9, mv.intakelimitbymineral[pt]);
  TakeLimitIfLower(mv, current, 6, mv.pdmiph[pt]);
  TakeLimitIfLower(mv, current, 1, mv.pdmipg[pt]);
  mv.lmtlmt.fill(" ");
  mv.lmtlmt[mv.limflg[pt]] = "*";
}

void intakea(TModelVar& mv) {
  try {
    IntakeaBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.intakea");
  }
}

bool IsGeneticLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 1; }
bool IsGutLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 2; }
bool IsProteinLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 3; }
bool IsClimateLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 4; }
bool IsStockingLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 5; }
bool IsGroupLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 6; }
bool IsFeedLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 7; }
bool IsUnassignedLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 8; }
bool IsMineralLimit(const TModelVar& mv) { return mv.limflg[mv.pigtypeindex] == 9; }

}  // namespace sidra
