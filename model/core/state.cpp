#include "model/core/state.h"

#include <algorithm>
#include <cmath>

#include "foundation/tools/tools.h"
#include "model/core/helpers.h"
#include "model/core/housing.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "platform/rtl/numtext.h"

namespace sidra {

using tools::Power;

namespace {

// The litter of the current parity has died (parities beyond the table have no litter record).
bool LitterDied(const TModelVar& mv) { return mv.parity >= 1 && mv.parity <= mv.pglded.size() && mv.pglded[mv.parity]; }

bool InGrowthHormoneWindow(const TModelVar& mv) {
  if (mv.ghrmn != 'Y') return false;
  if (GrowthHormoneByWeight(mv)) return mv.ghlwts <= mv.lwt[1] && mv.lwt[1] <= mv.ghlwtf;
  if (GrowthHormoneByAge(mv)) return mv.ghages <= mv.aged[1] && mv.aged[1] <= mv.ghagef;
  return false;
}

bool PastGrowthHormoneWindow(const TModelVar& mv) {
  if (GrowthHormoneByWeight(mv)) return mv.lwt[1] > mv.ghlwtf;
  if (GrowthHormoneByAge(mv)) return mv.aged[1] > mv.ghagef;
  return false;
}

void ForEachGrowthHormoneMultiplier(TModelVar& mv, double (*f)(double m, double lag), double lag) {
  for (double* m : {&mv.ghbdyk, &mv.ghrcnt, &mv.ghbdyn, &mv.ghrctn, &mv.ghslop, &mv.ghintc, &mv.ghmain, &mv.ghp2vr})
    *m = f(*m, lag);
}

void GrowthHormone(TModelVar& mv) {
  if (InGrowthHormoneWindow(mv)) {
    const double g = mv.ghefic;
    mv.GrowthHormoneState = 1;
    mv.ghon += 1;
    if (MainAnimalIsEntire(mv)) {
      mv.ghbdyk = 1 - 0.15 * g;
      mv.ghrcnt = 1 - 0.15 * g;
      mv.ghbdyn = 1 + 0.4 * g;
      mv.ghrctn = 1 + 0.25 * g;
      mv.ghslop = 1 + 0.5 * g;
    } else {
      mv.ghbdyk = 1 - 0.25 * g;
      mv.ghrcnt = 1 - 0.2 * g;
      mv.ghbdyn = 1 + g;
      mv.ghrctn = 1 + 0.2 * g;
      mv.ghslop = 1 + g;
    }
    mv.ghintc = 1;
    mv.ghmain = 1;
    mv.ghp2vr = 1;
  } else if (mv.GrowthHormoneState == 1 && PastGrowthHormoneWindow(mv)) {
    mv.GrowthHormoneState = 2;
    mv.ghon = 0;
    mv.ghlag1 = 10 * mv.ghefic;
    // With no efficacy there is nothing to return from (and no lag to divide by).
    ForEachGrowthHormoneMultiplier(
        mv, [](double m, double lag) { return lag == 0 ? 1.0 : m + (1 - m) / lag; }, mv.ghlag1);
  } else {
    ForEachGrowthHormoneMultiplier(
        mv, [](double, double) { return 1.0; }, 0);
  }
}

void ReloadGenotype(TModelVar& mv, int pt) {
  if (mv.Services->GenotypeLookup) mv.Services->GenotypeLookup(mv, pt, mv.sex[pt], mv.currentgenotypenum);
}

void GenotypeChange(TModelVar& mv, int pt) {
  if (mv.chgenans != "Y" || !IsMainAnimal(mv)) return;
  if (mv.aged[pt] == mv.chgendays) {
    mv.currentgenotypenum = mv.chgenotypenum;
    ReloadGenotype(mv, pt);
  }
  if (mv.aged[pt] == mv.chgenend) {
    mv.currentgenotypenum = mv.initialgenotypenum;
    ReloadGenotype(mv, pt);
  }
}

void GenotypeFactorsOfTheDay(TModelVar& mv, int pt) {
  const tgenotypefactors& g = mv.GenotypeFactors[pt];
  mv.ptkfac = g.PBED;
  mv.pnbfac = g.PBPD;
  mv.nbefc1 = g.SOPDVEI;
  mv.unbfc2 = g.IOPDVEI;
  mv.umntfc = g.ERFM;
  mv.hrdadl = g.FIF;
  mv.p2uservariationfacto = g.P2VARF;
  mv.weightuservariationf = g.WeightVarnFactor;
  mv.exfacu = g.Activity;
}

// The reproduction parameters of the current parity.
void ParityParameters(TModelVar& mv) {
  int k = 1;
  if (mv.allp6p == 'A') {
    k = mv.parity;
    if (k > mv.alsiz.size()) {
      // The tables hold 10 parities; a later one has no row to take.
      FatalModelError(mv, "state.stage parity " + std::to_string(mv.parity) + " has no reproduction row");
      return;
    }
    mv.lsizeb = mv.alsiz[k];
  } else if (mv.allp6p == 'S') {
    k = 6;
    const double b = mv.alsiz[6];
    const double n = std::max(mv.parity - 6, 0);
    mv.lsize0 = std::min((0.02 * mv.agem + 0.1) * b, 0.9 * b);
    mv.lsizeb = b - (b - mv.lsize0) * std::exp(-0.336 * Power(mv.parity, 1.2)) - 0.01 * b * Power(n, 1.5);
  } else {
    ModelError(mv, " SIDRA1.FOR : STAGE : Range Error ALLP6P invalid");
  }
  mv.cnwtfc = mv.acnwtf[k];
  mv.lacfac = mv.alacfc[k];
  mv.sbirth = mv.asbrth[k];
  mv.pwmort = mv.apwmrt[k];
  mv.wtcnfc = mv.awtcnf[k];
  mv.misscn = mv.amiscn[k];
  mv.wean = static_cast<int32_t>(rtl::Round(mv.awean[k]));
}

// The piglets leave the run at weaning and start again from nothing at the next farrowing.
void ResetPiglets(TModelVar& mv, int p) {
  mv.exist[p] = 0;
  mv.aged[p] = 0;
  mv.brpflg[p] = 0;
  mv.bv2[p] = 0.8;
  for (int f = 1; f <= 10; ++f) {
    mv.cdmip[f][p] = 0;
    mv.cdmipo[f][p] = 0;
    mv.cfdcst[f][p] = 0;
    mv.cfwcst[f][p] = 0;
  }
  mv.cmilkg[p] = 0;
  mv.dmip[p] = 0;
  mv.dmipy[p] = 0;
  mv.dmipt[p] = 0;
  mv.dmim[p] = 0;
  mv.dmimy[p] = 0;
  mv.dmimt[p] = 0;
  mv.day[p] = 0;
  mv.fastng[p] = 0;
  mv.hpdifi[p] = 0;
  mv.hrscld[p] = 0;
  mv.ip2[p] = 0;
  mv.kw[p] = 0.8;
  mv.limflg[p] = 7;
  mv.errflg[p] = 0;
  mv.mety[p] = 0.96;
  mv.nbal[p] = 0;
  mv.nbdif[p] = 0;
  mv.pdmimt[p] = 0;
  mv.pdmipt[p] = 0;
  mv.tcdmip[p] = 0;
  mv.cdmiof[p] = 0;
  mv.tfdwst[p] = 0;
  mv.yrs[p] = 0;
  mv.cumnit[p] = 0;
  mv.cumphosint[p] = 0;
  mv.cumufn[p] = 0;
  mv.cumup[p] = 0;
  mv.cumfp[p] = 0;
  mv.cumufp[p] = 0;
}

void Weaning(TModelVar& mv, int pt) {
  mv.postwn = 1;
  mv.pmetot[pt] = mv.pmetot[pt] - mv.pmilkk[pt] / 0.7;
  mv.melact[pt] = 0;
  mv.wetocn = 78.3 - 0.487 * mv.lwt[pt];
  if (mv.lday[pt] - 1 <= 21)
    mv.wetocn = std::max(98.3 - 0.95 * (mv.lday[pt] - 1) - 0.487 * mv.lwt[pt], 10 - 0.23 * (mv.lday[pt] - 1));
  mv.wetocn = mv.wetocn * mv.wtcnfc;
  RaiseToAtLeast(mv.wetocn, 5.0);
  mv.wetocn = mv.wetocn + 21 * mv.misscn;
  mv.farint = (mv.aged[pt] - 1 - mv.mday[pt]) + mv.wetocn;
  mv.mday[pt] = mv.aged[pt] + static_cast<int32_t>(rtl::Round(mv.wetocn));
  mv.premday = 1;
  mv.lday[pt] = 0;
  if (pt + 1 <= 2) ResetPiglets(mv, pt + 1);
  mv.wtdep[pt] = 0;
  mv.lwtgn[pt] = 0;
}

void SowClock(TModelVar& mv, int pt) {
  mv.pday[pt] = mv.aged[pt] - mv.mday[pt];
  if (mv.pday[pt] < 1 || mv.pday[pt] > 115) mv.pday[pt] = 0;
  mv.lday[pt] = mv.aged[pt] - 115 - mv.mday[pt];
  if (mv.lday[pt] < 1) mv.lday[pt] = 0;
  if (IsPreMating(mv))
    mv.premday += 1;
  else
    mv.premday = 0;
  mv.uday[pt] = 0;
  if (mv.pday[pt] > 50) mv.uday[pt] = mv.pday[pt] - 50;
  if (mv.lday[pt] > 0) mv.uday[pt] = mv.lday[pt] + 65;
  if (mv.parity == 0) mv.agemat = mv.agem;

  const bool firstRunDay = mv.runday == 1;
  if ((firstRunDay && IsPregnant(mv)) || IsFirstDayOfPregnancy(mv)) {
    mv.matdoy = mv.doy - mv.pday[pt];
    mv.rpmdat = DayOfYearToText(mv.matdoy);
    mv.agemat = (mv.age[pt] * 365 - mv.pday[pt]) / 7;
  }
  if (IsFirstDayOfPregnancy(mv)) {
    if (mv.arnday > 1) mv.parity += 1;
    if (mv.parity == 0) mv.parity = 1;
  }
  if (mv.parity > 0 && (firstRunDay || IsFirstDayOfPregnancy(mv))) ParityParameters(mv);
  if (mv.parity == 10 && !IsPregnant(mv) && !IsLactating(mv)) AbortRun(mv);

  if (IsLactating(mv)) {
    const double l = mv.lday[pt];
    mv.mlkpn1 = (5.98 - 0.057 * l + 0.00148 * l * l) * 1.6;
  } else {
    mv.mlkpn1 = 0;
  }
  mv.mlkpnm = mv.milkpn;
  if (IsFirstDayOfLactation(mv)) {
    mv.milkpn = mv.mlkpn1;
    mv.mefoet[pt] = 0;
    mv.pconk[pt] = 0;
    mv.pmetot[pt] = mv.pmetot[pt] - mv.pconk[pt] / 0.54;
  }
  mv.postwn = 0;
  if (mv.lday[pt] > mv.wean || (IsLactating(mv) && LitterDied(mv))) Weaning(mv, pt);
}

void PenDays(TModelVar& mv) {
  if (mv.pn < 1 || mv.pn > mv.penday.size()) return;  // no pen assigned yet
  if (InPreRun(mv)) {
    mv.newpen = false;
    mv.newenv = false;
    mv.penday[mv.pn] += 1;
  } else if (mv.arnday == 1) {
    mv.newpen = false;
    mv.penday[mv.pn] = 1;
  } else {
    CountPenDay(mv);
  }
}

}  // namespace

void InitState(TModelVar& mv) {
  mv.GrowthHormoneState = 0;
  for (int pt = 1; pt <= 2; ++pt) {
    mv.exist[pt] = 0;
    mv.mday[pt] = 0;
    mv.pday[pt] = 0;
    mv.lday[pt] = 0;
    mv.born[pt] = 0;
    mv.pmetot[pt] = 0;
    mv.uinday[pt] = 0;
  }
  mv.exist[1] = 1;
  for (int p = 1; p <= 10; ++p) mv.pglded[p] = false;
}

void setanstat(TModelVar& mv, int32_t status) {
  if (status > 2)
    ModelError(mv, "state.setanstat error attempt to set animal status to invlid value of " + std::to_string(status));
  mv.anstat = status;
}

void stage(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.yrs[pt] = static_cast<int32_t>(std::trunc(mv.age[pt]));
  mv.day[pt] = static_cast<int32_t>(rtl::Round((mv.age[pt] - mv.yrs[pt]) * 365)) + 1;
  mv.aged[pt] = static_cast<int32_t>(rtl::Round(mv.age[pt] * 365));

  GrowthHormone(mv);
  GenotypeChange(mv, pt);
  GenotypeFactorsOfTheDay(mv, pt);
  if (IsMainSow(mv)) SowClock(mv, pt);

  if (IsFirstDayOfLactation(mv) && mv.born[2] == 1) {
    mv.exist[2] = 1;
    mv.born[2] = 0;
  }
  PenDays(mv);
  mv.weaned[pt] = mv.aged[pt] - mv.wean;
  if (mv.uinday[pt] > 0 && mv.uinday[pt] < 41) mv.uinday[pt] += 1;
  if (IsFirstDayAfterWeaning(mv)) mv.uinday[pt] = 1;
  if (mv.uinday[pt] == 41) mv.uinday[pt] = 0;
  SetDiseaseFactors(mv);
}

void SetDiseaseFactors(TModelVar& mv) {
  const auto& severity = mv.Services->DiseaseSeverity;
  auto sum = [&](int kind) { return severity ? severity(mv, kind) : 0.0; };
  double s = sum(0);
  mv.disactivitysev = s;
  mv.disactivityfac = std::max(0.0, 1 - s * s * s / 64);
  s = sum(1);
  mv.dismaintsev = s;
  mv.dismaintfac = 1 + 0.1 * s;
  s = sum(2);
  mv.disintakesev = s;
  mv.disintakefac = std::max(0.0, 1 - s * s / 36);
  s = sum(3);
  mv.dispdepsev = s;
  mv.dispdepfac = 1 - 0.03 * s;
  s = sum(4);
  mv.disdigysev = s;
  mv.disdigyfac = 0.6 * std::exp(-0.15 * s) + 0.4;
  s = sum(6);
  mv.disrespirationsev = s;
  mv.disrespirationfac = 0.8 * std::exp(-0.4 * s) + 0.2;
}

bool SowReproduces(const TModelVar& mv) { return mv.creprod == 'Y'; }
bool IsGrower(const TModelVar& mv) { return mv.anstat == 1; }
bool IsSowFromStart(const TModelVar& mv) { return mv.anstat == 0; }
bool IsMatedGilt(const TModelVar& mv) { return mv.anstat == 2; }
bool IsSow(const TModelVar& mv) { return mv.anstat != 1; }
bool IsMainAnimal(const TModelVar& mv) { return mv.pigtypeindex == 1; }
bool IsPiglet(const TModelVar& mv) { return mv.pigtypeindex == 2; }
bool IsMainSow(const TModelVar& mv) { return IsMainAnimal(mv) && IsSow(mv); }
bool IsPregnant(const TModelVar& mv) { return mv.pday[mv.pigtypeindex] > 0; }
bool IsLactating(const TModelVar& mv) { return mv.lday[mv.pigtypeindex] > 0; }
bool HasUday(const TModelVar& mv) { return mv.uday[mv.pigtypeindex] > 0; }
bool IsSowPastFirstPregnancy(const TModelVar& mv) {
  return IsMainSow(mv) && (mv.parity > 1 || (mv.parity == 1 && !IsPregnant(mv)));
}
bool IsPreMating(const TModelVar& mv) { return IsSowPastFirstPregnancy(mv) && !IsPregnant(mv) && !IsLactating(mv); }
bool IsGiltBeforeMating(const TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  return SowReproduces(mv) && IsMainAnimal(mv) && IsGrower(mv) && mv.aged[pt] < mv.mday[pt];
}
bool IsDayBeforeMating(const TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  return SowReproduces(mv) && IsMainAnimal(mv) && IsGrower(mv) && mv.mday[pt] == mv.aged[pt] + 1;
}
bool IsMatingDay(const TModelVar& mv) {
  return SowReproduces(mv) && mv.aged[mv.pigtypeindex] == mv.mday[mv.pigtypeindex];
}
bool IsFirstDayOfPregnancy(const TModelVar& mv) { return mv.pday[mv.pigtypeindex] == 1; }
bool IsFarrowingDay(const TModelVar& mv) { return mv.pday[mv.pigtypeindex] == 115; }
bool IsFirstDayOfLactation(const TModelVar& mv) { return mv.lday[mv.pigtypeindex] == 1; }
bool IsWeaningDay(const TModelVar& mv) { return mv.lday[1] == mv.wean || (IsLactating(mv) && LitterDied(mv)); }
bool IsFirstDayAfterWeaning(const TModelVar& mv) { return mv.postwn == 1; }
bool IsFirstDayOfFirstPregnancy(const TModelVar& mv) { return IsFirstDayOfPregnancy(mv) && mv.parity == 1; }
bool IsPastWeaningAge(const TModelVar& mv) { return mv.weaned[mv.pigtypeindex] >= 0; }
bool GrowthHormoneActive(const TModelVar& mv) { return mv.GrowthHormoneState == 1; }
bool GrowthHormoneFirstDay(const TModelVar& mv) { return mv.GrowthHormoneState == 1 && mv.ghon == 1; }
bool GrowthHormoneByAge(const TModelVar& mv) { return mv.ghaorw == 'A'; }
bool GrowthHormoneByWeight(const TModelVar& mv) { return mv.ghaorw == 'W'; }
bool MainAnimalIsEntire(const TModelVar& mv) { return mv.sex[1] == 'E'; }
bool IsEntireMale(const TModelVar& mv) { return mv.sex[mv.pigtypeindex] == 'E'; }
bool IsFemale(const TModelVar& mv) { return mv.sex[mv.pigtypeindex] == 'F'; }

std::string AnimalTypeText(const TModelVar& mv) {
  if (IsPiglet(mv)) return "Piglet";
  return IsGrower(mv) ? "Pig" : "Sow";
}

void ReproductiveStageText(const TModelVar& mv, std::string& text) {
  if (!IsMainAnimal(mv)) return;
  if (IsPreMating(mv))
    text = "PRE-MATING";
  else if (IsPregnant(mv))
    text = "PREGNANT";
  else
    text = "LACTATING";
}

}  // namespace sidra
