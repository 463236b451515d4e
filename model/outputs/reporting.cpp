#include "model/outputs/reporting.h"

#include <algorithm>

#include "foundation/tools/tools.h"
#include "model/core/constants.h"
#include "model/core/diet.h"
#include "model/core/housing.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/nutrient_names.h"
#include "model/core/state.h"
#include "model/outputs/p2history.h"

namespace sidra {

namespace {

constexpr double kBirthWeight = 1.3;  // kg, standing for the weight at birth of a pig bought in

bool IsPen(const TModelVar& mv, int pen) { return pen >= 1 && pen <= mv.npigs.size(); }

// The pen arrays are read only for a pen inside them; outside, the model is warned once and the
// values stay empty.
bool CheckPen(TModelVar& mv, int pen, const char* what) {
  if (IsPen(mv, pen)) return true;
  ModelWarning(mv, std::string(what) + std::to_string(pen));
  return false;
}

void SetDayCounters(TModelVar& mv, int pday, int lday) {
  mv.rpday = int16_t(IsMainAnimal(mv) ? pday : 0);
  mv.rlday = int16_t(IsMainAnimal(mv) ? lday : 0);
  if (mv.rpday > 0)
    mv.rday = mv.rpday;
  else if (mv.rlday > 0)
    mv.rday = mv.rlday;
  else
    mv.rday = mv.premday;
}

void SetReportPen(TModelVar& mv) {
  mv.rpn = int16_t(mv.pn);
  mv.ren = int16_t(mv.en);
  if (IsSow(mv)) {
    if (IsPregnant(mv)) mv.rpn = PregnantPenIndex(mv);
    if (IsLactating(mv)) mv.rpn = int16_t(IsMainAnimal(mv) ? LactationPenIndex(mv) : mv.piglet);
    if (IsPregnant(mv) || IsLactating(mv)) mv.ren = mv.rpn;
  }
  if (mv.newpen) {
    mv.rpn = int16_t(mv.pn - 1);
    mv.ren = int16_t(mv.en - 1);
  }
}

std::string FloorLabel(int nfloor) {
  return nfloor >= 1 && nfloor <= FloorTypeLabels().size() ? FloorTypeLabels()[nfloor] : "";
}

std::string FeedingRegimeLabel(const TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  if (IsAdlibMode(mv)) return tools::fmtreal(mv.intfc2[pt], 5, 2) + "*ADLIB";
  if (IsMxleanMode(mv)) return tools::fmtreal(mv.intfc3[pt], 5, 2) + "*MXLEAN";
  if (IsRepmaxMode(mv)) return tools::fmtreal(mv.intfc3[pt], 5, 2) + "*REPMAX";
  if (IsConstMode(mv)) return "RESTRICTED";
  if (IsDecnstMode(mv)) return "CONSTANT_DE";
  if (IsXmaintMode(mv)) return tools::fmtreal(mv.intfc4[pt], 5, 2) + "*XMAINT";
  if (IsIncrwMode(mv)) return "INCR/LWT";
  if (IsIncrtMode(mv)) return "INCR/AGE";
  return "SPEC._LWTGN";
}

// The current feed's name; empty while the pig type has no feed of the loaded list.
std::string CurrentFeedName(const TModelVar& mv) {
  const int f = mv.fednum[mv.pigtypeindex];
  if (f < 1 || f > mv.ordfd.size()) return "";
  const int d = mv.ordfd[f];
  return d >= 1 && d <= mv.fdnam.size() ? mv.fdnam[d] : "";
}

// A quotient whose divisor is 0 keeps the previous value, as on day 0.
void SetRatio(double& x, double numerator, double divisor) {
  if (divisor != 0) x = numerator / divisor;
}

void SetAverages(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  if (mv.arnday <= 0) return;
  const double gain = mv.lwt[pt] - mv.ilwt[pt];
  mv.avgain = gain / mv.arnday * 1000;
  if (IsPiglet(mv))
    SetRatio(mv.alwgfb, gain * 1000, mv.aged[pt]);
  else
    SetRatio(mv.alwgfb, (mv.lwt[pt] - kBirthWeight) * 1000, mv.arnday + mv.iaged[1]);
  SetRatio(mv.avfcr, mv.tcdmip[pt] + mv.tfdwst[pt], gain);
}

void SetPercentages(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.meratg_percent = mv.meratg * 100;
  mv.meratl_percent = mv.meratl * 100;
  mv.nbratm_percent = mv.nbratm * 100;
  mv.mety_percent[pt] = mv.mety[pt] * 100;
  mv.bv2_percent[pt] = mv.bv2[pt] * 100;
  mv.nbratc_percent[pt] = mv.nbratc[pt] * 100;
  // Elements 1 to 9 are left as they are.
  for (int aa = aaVal; aa <= aaNitrogen; ++aa) mv.aaadqc_percent[aa] = mv.aaadqc[aa] * 100;
  for (int k = 1; k <= 12; ++k) mv.aaadqc_ol_percent[k] = mv.aaadqc_ol[k] * 100;
}

void SetP2ClassPercentages(TModelVar& mv) {
  int buyers = mv.nbuyer;
  if (buyers > mv.p2cl.size()) {
    ModelWarning(mv, "reporting variables : number of buyers invalid =" + std::to_string(buyers));
    buyers = mv.p2cl.size();
  }
  for (int b = 1; b <= buyers; ++b)
    for (int k = 1; k <= 12; ++k) mv.p2clpn_percent[b][k] = k <= mv.p2cl[b] ? mv.p2clpn[b][k] * 100 : 0;
}

void SetPenValues(TModelVar& mv, bool renValid, bool rpnValid) {
  const int e = mv.ren;
  mv.rpencod = renValid ? mv.pencod[e] : "";
  mv.rnumpen = int16_t(renValid ? mv.numpen[e] : 0);
  mv.rpenara = renValid ? mv.penara[e] : 0;
  mv.rarapig = renValid ? mv.arapig[e] : 0;
  mv.rsdfac = renValid ? mv.sdfac[e] / 0.035 : 0;
  const int p = mv.rpn;
  mv.rosdays = int16_t(rpnValid ? mv.osdays[p] : 0);
  mv.rpenday = int16_t(rpnValid ? mv.penday[p] : 0);
  mv.remptyd = rpnValid ? mv.emptyd[p] : 0;
  mv.rthrput = rpnValid ? mv.thrput[p] : 0;
}

void SetSowValues(TModelVar& mv) {
  bool litterDied = false;
  if (mv.parity > mv.pglded.size() || mv.parity < 0)
    ModelWarning(mv, "reporting variables : parity invalid =" + std::to_string(mv.parity));
  else if (mv.parity >= 1)
    litterDied = mv.pglded[mv.parity];
  mv.rlsize = litterDied ? 0 : mv.lsizew;
  mv.rwenwt = litterDied ? 0 : mv.weanwt;
  mv.scoolp = ScoolpCode(mv);
  mv.scooll = ScoollCode(mv);
  mv.floorp = FloorpCode(mv);
  mv.floorl = FloorlCode(mv);
}

}  // namespace

void InitReportingVariables(TModelVar& mv) {
  mv.gr = 'G';
  mv.sw = 'S';
  mv.pt = 'P';
  mv.ct = '*';
  mv.py = 'Y';
}

void SetReportingVariables(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.rrnday = int16_t(mv.arnday);
  mv.rdoy = int16_t(mv.doy);
  mv.rdoync = int16_t(mv.doync);
  mv.raged = int16_t(mv.aged[pt]);
  SetDayCounters(mv, mv.pday[pt], mv.lday[pt]);
  mv.vrepst = StageLabel(mv);

  SetReportPen(mv);
  const bool renValid = CheckPen(mv, mv.ren, "reportenvironmentnumber invalid =");
  const bool rpnValid = CheckPen(mv, mv.rpn, "reportpennumber invalid =");

  mv.rfloor = "";
  mv.rnpigs = 0;
  if (renValid) {
    mv.rfloor = FloorLabel(mv.nfloor[mv.ren]);
    if (mv.rfloor.empty())
      ModelWarning(mv, "reporting variables : nfloor undefined ! for pen index " + std::to_string(mv.ren));
    mv.rnpigs = int16_t(mv.npigs[mv.ren]);
  }

  SetP2ClassPercentages(mv);

  mv.fdregm = FeedingRegimeLabel(mv);
  if (IsPiglet(mv) && mv.aged[2] < mv.fedcvp) {
    mv.fdcode = "*MILK";
    mv.fdregm = "SOWS_MILK  ";
  } else {
    mv.fdcode = CurrentFeedName(mv);
  }

  SetAverages(mv);
  SetPercentages(mv);
  for (int k = 1; k <= 9; ++k) mv.blmt[k] = mv.lmtlmt[k] == "*" ? 't' : 'f';
  mv.lwndmin = mv.usetape ? mv.wndmin : mv.wndave;
  mv.sc = renValid && mv.scool[mv.ren] == "Y" ? 'y' : 'n';
  mv.fl = mv.fltmd == "D" ? 'd' : 'c';
  SetPenValues(mv, renValid, rpnValid);

  if (IsSow(mv)) SetSowValues(mv);
  if (IsGrower(mv)) AppendP2Record(mv, mv.dreswt, mv.p2sl[pt], mv.lwt[pt]);
}

void SetReportingVariablesPrevDay(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  // A day counter that is 0 today was 0 yesterday too (the change days come outside lactation).
  SetDayCounters(mv, std::max(mv.pday[pt] - 1, 0), std::max(mv.lday[pt] - 1, 0));
  mv.rrnday = int16_t(mv.arnday - 1);
  mv.rdoy = int16_t(mv.doy - 1);
  mv.rdoync = int16_t(mv.doync - 1);
  mv.raged = int16_t(mv.aged[pt] - 1);
}

std::string StageLabel(const TModelVar& mv) {
  if (mv.rpday > 0) return "PREGNANT";
  if (mv.rlday > 0) return "LACTATING";
  if (IsPiglet(mv)) return "PIGLET";
  return "PRE-MATING";
}

bool ReportInPregnancy(const TModelVar& mv) { return mv.rpday > 0; }
bool ReportInLactation(const TModelVar& mv) { return mv.rlday > 0; }
bool ReportDayOfFarrowing(const TModelVar& mv) { return SowReproduces(mv) && mv.rpday == 115; }
bool ReportDayOfMating(const TModelVar& mv) { return SowReproduces(mv) && mv.mday[mv.pigtypeindex] == mv.raged; }
bool ReportDayOfWeaning(const TModelVar& mv) { return mv.rlday == mv.wean; }
bool ReportFirstDayOfPregnancy(const TModelVar& mv) { return mv.rpday == 1; }
bool ReportFirstDayOfLactation(const TModelVar& mv) { return mv.rlday == 1; }

}  // namespace sidra
