// Cold and heat stress of each hour: the heat the animal needs below its LCT, the cold reserve and
// death from cold, the body-temperature search of a hot hour with panting and its cut of intake,
// death from heat; and the day's means and the climate limits on intake.

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/tools/tools.h"
#include "model/core/climat_detail.h"
#include "model/core/climcache.h"
#include "model/core/diet.h"
#include "model/core/fpfault.h"
#include "model/core/helpers.h"
#include "model/core/housing.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/pgldead.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

// Works out hour by hour what the pen's climate costs the animal, then turns the day's totals into
// intake limits. HourlyColdHeat gives the heat needed below the LCT, HotOrNormalHour balances the
// body temperature above evapct, and HourEnd, which reads the results of both, updates the cold
// reserve and the hour counts and reports a death. IntakeEffects comes last: it needs hothrs from
// DayColdMeans, hpdif and hotbtsum summed over the hours, and the switches from FeedingModeFlags.
// The state passes through TModelVar.
constexpr int kHotSearchIterations = 200;  // the counter may pass it once: 201 iterations at most
constexpr double kWarmBodyStep = 0.125;    // °C, the first step of a search from the hour before

// The hot hour's heat production at the hour's intake.
double HotHeatProduction(const TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  // The same balance as hptn in SetEnvironmentOfDay, but at the intake the hot hour allows and
  // with the cost of panting added, so a cut of intake lowers the heat to be lost.
  return (1 - mv.kw[pt]) * (mv.dmipt[pt] * mv.dekj[pt] * mv.mety[pt] + 5.4 * mv.dmimt[pt] * 0.97 -
                            (mv.mem[pt] + mv.mefoet[pt] + mv.melact[pt])) +
         mv.mem[pt] + mv.mepant[pt] + 0.46 * mv.mefoet[pt] + 0.3 * mv.melact[pt] + 0.0133 * mv.un[pt] +
         0.432 * mv.ndfp[pt] * mv.dmipt[pt] - mv.h2ohp[pt];
}

// Heat lost through air and floor at body temperature tb, with the skin evaporation in use.
double HeatLoss(const TModelVar& mv, double ra, double tb, double tair, double evapResp) {
  // The floor is taken at air temperature: areaf / (rf + rt) for the floor plus (1 - areaf -
  // areac) / (ra + rt) for the air reduces to this single fraction. The result can turn negative
  // when the pen is warmer than the body.
  return (((ra - mv.rf) * mv.areaf / (mv.rf + mv.rt) + 1 - mv.areac) * mv.area * (tb - tair) + mv.hpevps * ra) /
             (ra + mv.rt) +
         evapResp;
}

// The skin evaporations with and without spray cooling at the hour's skin temperature.
void SprayEvaporation(TModelVar& mv, int h) {
  const double t = mv.tnow[h], tsk = mv.tskin[h], m = mv.mstnow[h];
  if (SprayCoolingOn(mv, t)) {
    mv.hpevsc = EvapSel(mv, t, tsk, mv.hpevds, m);
    mv.hpevsn = EvapLoss(mv, false, tsk, mv.hpevds, m);
    mv.hpevdf = mv.hpevsc - mv.hpevsn;
    if (mv.hpevdf > 0) mv.scadv += 1;
    mv.hpevps = std::max(mv.hpevsn, mv.hpevsc);
  } else {
    mv.hpevns = EvapSel(mv, t, tsk, mv.hpevds, m);
    mv.hpevsc = EvapLoss(mv, true, tsk, mv.hpevds, m);
    mv.hpevdf = mv.hpevsc - mv.hpevns;
  }
}

// Panting: respiratory evaporation and respiration rate rise with the body temperature.
void Respiration(TModelVar& mv, int h) {
  const int pt = mv.pigtypeindex;
  // Panting rises from its minimum at 39.1 °C to its maximum 1.9 °C higher: 40.05 °C lies halfway
  // and gives a respiration rate of 25 + 112.5 = 137.5.
  mv.hpevap = mv.hpevmn + (mv.hpevmx - mv.hpevmn) / 1.9 * (mv.btempx[pt][h] - 39.1);
  mv.hpevap = std::max(std::min(mv.hpevap, mv.hpevmx), mv.hpevmn);
  if (mv.hpevap > mv.hpevmn) mv.rr[h] = 25 + (mv.hpevap - mv.hpevmn) * 225 / (mv.hpevmx - mv.hpevmn);
  mv.rr[h] *= mv.disrespirationfac;
  if (mv.rr[h] > 25) mv.mepant[pt] = (mv.hpevmx - mv.hpevmn) * 0.33 / 225 * (mv.rr[h] - 25);
}

void PigletDeathRow(TModelVar& mv, const std::string& reason) {
  const int pt = mv.pigtypeindex;
  if (mv.parity >= 1 && mv.parity <= mv.pglded.size()) mv.pglded[mv.parity] = true;
  if (mv.DataModules.pgldeadfm != nullptr)
    mv.DataModules.pgldeadfm->writepglded(mv.simnum, mv.runday, mv.parity, mv.aged[pt], mv.lwt[pt], reason);
}

void ColdDeath(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.exist[pt] = 0;
  const std::string aged = rtl::IntToStr(mv.aged[pt]), hours = rtl::IntToStr(mv.hrscld[pt]);
  const std::string animal = AnimalTypeText(mv);
  if (animal == "Piglet") {
    ModelMessage(mv, "Piglet dead of cold at age " + aged + " , cold for " + hours + " hours " + "," +
                         rtl::FloatToStr(mv.psumit) + "].");
    PigletDeathRow(mv, "Exposed to cold for too long.");
  } else if (animal == "Sow") {
    ModelMessage(mv, "SWDEADCOLD with [" + aged + "," + hours + "," + rtl::FloatToStr(mv.psumit) + "].");
  } else {
    ModelMessage(mv, "Pig died when " + aged + " days old. Exposed to cold for " + hours + "hrs, at " +
                         tools::r2s(mv.psumit, 4, 0) + "% summit metabolism.");
  }
}

void HeatDeath(TModelVar& mv, int h) {
  const int pt = mv.pigtypeindex;
  ModelError(mv, "climate 2383 animal died from heat");
  mv.exist[pt] = 0;
  std::string temperature;
  FormatTemperature(temperature, mv.btempx[pt][h]);
  ModelMessage6(mv, AnimalTypeText(mv), " died when ", rtl::IntToStr(mv.aged[pt]),
                " days old because body temperature ", temperature, TemperatureUnitText());
  if (IsPiglet(mv)) PigletDeathRow(mv, "Body temp became too high.");
}

template <int N>
double Mean(const Arr<double, N>& a) {
  double s = 0;
  for (int h = 1; h <= N; ++h) s += a[h];
  return s / N;
}

double HourMean(const Arr2<double, 2, 24>& a, int pt) {
  double s = 0;
  for (int h = 1; h <= 24; ++h) s += a[pt][h];
  return s / 24;
}

}  // namespace

// Appetite falls evenly with the body temperature above 39.1 °C, as the intake of heat-stressed pigs
// falls with their rectal temperature: within an hour by 23.5 % a degree, over the day by 15 % a
// degree of the day's weighted heat (the pig eats part of an hour's loss in its cooler hours).
constexpr double kHourIntakeLossPerDegree = 0.235, kDayIntakeLossPerDegree = 0.15;

// Full intake up to 39.1 °C; 40.1 °C gives 0.765, and 43.0 °C, where HourEnd can report a death,
// still leaves 0.08.
double BodyTemperatureIntakeFactor(double bt) {
  return std::clamp(1 - kHourIntakeLossPerDegree * (bt - 39.1), 0.0, 1.0);
}

// Falls steeply: about 59 % of summit metabolism can be borne for 24 h, 100 % for only 1.4 h.
double BearableColdHours(double psumit) { return tools::Power(psumit, -5.47) * 1.184e11; }

// Each hot hour counts for its share of the day, so that an afternoon's heat costs part of a whole day's.
double HeatWeight(int hotHours) { return std::clamp(hotHours / 24.0, 0.0, 1.0); }

void FeedingModeFlags(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const std::string& mode = mv.dmio[pt];
  // SPCADG, MXLEAN and REPMAX wait for run day 2 and an age above 1; XMAINT and ADLIB apply from
  // the start.
  const bool settled = mv.runday > 1 && mv.aged[pt] > 1;
  mv.spcadgmode = mode == "SPCADG" && settled;
  mv.mxleanmode = mode == "MXLEAN" && settled;
  mv.repmaxmode = mode == "REPMAX" && settled;
  mv.xmaintmode = mode == "XMAINT";
  mv.adlibmode = mode == "ADLIB";
}

void HourlyColdHeat(TModelVar& mv, int h) {
  const int pt = mv.pigtypeindex;
  const double tair = mv.tnow[h];
  if (tair >= mv.lct[h]) {
    mv.hpcold[pt][h] = mv.hptn[pt];
    return;
  }
  const double tb = mv.btempy, ra = mv.ra, rt = mv.rt;
  const double radiant = mv.rdsupp * ra / kHeatUnits;
  // A floor of fixed temperature loses heat by its own difference tb - fltnow; otherwise the floor
  // is taken at air temperature and merges into one term, as in HeatLoss.
  if (mv.fltmd == "C") {
    auto need = [&](double areaf, double areac, double rf, double evap) {
      return ((1 - areaf - areac) * mv.area * (tb - tair) + evap * ra - radiant) / (ra + rt) +
             mv.area * areaf * (tb - mv.fltnow[h]) / (rf + rt) + mv.hpevap;
    };
    mv.hpcold[pt][h] = need(mv.areaf, mv.areac, mv.rf, mv.hpevps);
    mv.hpcld1[h] = need(mv.areaf1, mv.areac1, mv.rf1, mv.hpevp1);
  } else {
    auto need = [&](double areaf, double areac, double rf, double evap) {
      return (((ra - rf) * areaf / (rf + rt) + 1 - areac) * mv.area * (tb - tair) + evap * ra - radiant) / (ra + rt) +
             mv.hpevmn;
    };
    mv.hpcold[pt][h] = need(mv.areaf, mv.areac, mv.rf, mv.hpevps);
    mv.hpcld1[h] = need(mv.areaf1, mv.areac1, mv.rf1, mv.hpevp1);
  }
  mv.hpcld1[h] = std::max(mv.hpcld1[h], mv.hptn[pt]);
  // Each hour adds a 24th, so hpdif ends as the day's mean shortage: 6 short in each of four hours
  // gives 6 * 4 / 24 = 1.
  if (mv.hpcold[pt][h] > mv.hptn[pt]) mv.hpdif += (mv.hpcold[pt][h] - mv.hptn[pt]) / 24;
  if (mv.hpcld1[h] > mv.hpcold[pt][h]) mv.hpcldd += (mv.hpcld1[h] - mv.hpcold[pt][h]) / 24;
}

void HotOrNormalHour(TModelVar& mv, int h, TSearchStart start) {
  const int pt = mv.pigtypeindex;
  const bool hot = mv.tnow[h] > mv.evapct[h];
  if (!hot) {
    mv.btempx[pt][h] = 39.0;
    mv.btemp[pt] = 39.0;
    mv.rr[h] = 25.0;
    mv.mepant[pt] = 0;
    if (mv.tnow[h] > mv.lct[h]) mv.hpcold[pt][h] = mv.hptn[pt];
    mv.gilesf = 1.0;
    // The next hot hour may not start from this one, whose 39 °C was set and not searched.
    mv.btsettled = false;
  } else {
    const bool spray = SprayCoolingOn(mv, mv.tnow[h]);
    // After a hot hour the body is near its temperature of the hour before, and smaller steps reach
    // the balance sooner.
    const bool warm = start == TSearchStart::HourBefore && h > 1 && mv.btsettled;
    // previous starts so large that an ordinary first trial cannot pass for a reversal.
    double size = warm ? kWarmBodyStep : 1.0, step = size, previous = 10000, diff = 0;
    if (warm) mv.btempx[pt][h] = mv.btempx[pt][h - 1];
    if (mv.btempx[pt][h] < 39.0) mv.btempx[pt][h] = 39.0;
    mv.btempy = mv.btempx[pt][h == 1 ? 24 : h - 1];
    bool settled = false;
    for (int count = 1;; ++count) {
      mv.hphot[pt] = HotHeatProduction(mv);
      SprayEvaporation(mv, h);
      const double bt = mv.btempx[pt][h];
      mv.hpcold[pt][h] = HeatLoss(mv, mv.ra, bt, mv.tnow[h], mv.hpevap);
      // Heat stored in the body counts as heat disposed of: 100 kg warming by 0.5 °C takes up
      // 0.175.
      const double total = mv.hpcold[pt][h] + (bt - mv.btempy) * mv.lwt[pt] * 0.0035;
      diff = total - mv.hphot[pt];
      settled = std::fabs(diff) < 0.01;
      // A balance at the first trial from the hour before is taken only once the hour's intake, skin
      // and panting have been worked out at that temperature.
      const bool refresh = settled && warm && count == 1;
      if (refresh) settled = false;
      if (!settled && !refresh) {
        step = mv.hphot[pt] > total ? size : -size;
        // Halves the step when the error changes sign without shrinking much: +1.0 followed by
        // -0.9 turns a step of 1 into 0.5, while -0.5 keeps it.
        if (std::fabs(diff) >= 0.8 * std::fabs(previous) && diff * previous < 0) {
          size /= 2;
          step /= 2;
        }
        mv.btempy = mv.btempx[pt][h];
        mv.btempx[pt][h] += step;
        previous = diff;
      }
      // Runs after a settled trial as well, so that intake, skin and panting belong to the final
      // body temperature. Otherwise the intake found here sets the heat production of the next
      // trial.
      mv.gilesf = BodyTemperatureIntakeFactor(mv.btempx[pt][h]);
      if (IsPiglet(mv)) {
        mv.dmimt[pt] = mv.gilesf * mv.pdmim;
        mv.pdmimt[pt] = mv.dmim[pt];
        mv.dmim[pt] = mv.dmimt[pt];
      } else {
        mv.pdmipt[pt] = mv.gilesf * mv.pdmipa;
        // The hour's intake follows the potential the body temperature allows.
        mv.dmipt[pt] = std::min(mv.dmipz, mv.pdmipt[pt]);
      }
      CalcSkinTemp(mv, h, spray, mv.hpevps, mv.ra, mv.tskin[h], mv.hpevds, mv.btempx[pt][h]);
      Respiration(mv, h);
      if (settled || count > kHotSearchIterations) break;
    }
    if (mv.hpcold[pt][h] < 0) {
      mv.heatgained = true;
      ModelWarning(mv, "Please note : Animal is gaining heat from environment");
    }
    mv.btsettled = settled;
    if (!settled) {
      mv.searchunsettled = true;
      ModelWarning(mv, " ECT LOOP NOT STABLE");
    }
  }
  mv.hphoty[pt] = mv.hphot[pt];
  mv.pdmipc[pt] = mv.dmipt[pt];
  mv.hphotm = HotHeatProduction(mv);
  mv.hpcdmx[pt] = HeatLoss(mv, mv.ra, mv.btempx[pt][h], mv.tnow[h], mv.hpevmx);
  mv.hpdifm = std::max(mv.hpcold[pt][h] - mv.hptn[pt], 0.0);
  mv.cf = Div(mv.hpdifm, mv.fhp);
  // A running mean moved a tenth of the way each hour: from 0, a steady shortage of 5 gives 0.5
  // and then 0.95.
  if (mv.runday >= 2) mv.hpdifi[pt] += (mv.hpdifm - mv.hpdifi[pt]) / 10;
  // The offer includes the waste percentage: 2.0 eaten at 5 % waste means 2.1 offered and 0.1
  // wasted. In a rationed mode dmipof is left as it is.
  if (!IsRationedMode(mv)) mv.dmipof[pt] = (mv.fedwst[pt] / 100 + 1) * mv.dmip[pt];
  mv.wasted[pt] = mv.dmipof[pt] - mv.dmip[pt];
}

bool HourEnd(TModelVar& mv, int h) {
  const int pt = mv.pigtypeindex;
  const double t = mv.tnow[h];
  const bool spray = SprayCoolingOn(mv, t);
  if (spray) {
    mv.rhsc = std::min(mv.amoist[mv.en][5] / mv.wsat * 100, 100.0);
    mv.rhnow[h] = mv.rhsc;
  }
  if (t < mv.lct[h]) {
    mv.lcthrs += 1;
    mv.psumit = mv.hpcold[pt][h] * 100 / mv.sumit;
    // Until the pre-run is over the reserve is held full, so no animal dies of cold in it.
    if (PreRunOver(mv)) {
      const double c = BearableColdHours(mv.psumit);
      if (c >= 24) {
        mv.coldreserve += (c - 24) / 100;
        mv.hrscld[pt] = 0;
      } else {
        // With c bearable hours a full reserve of 100 lasts c hours: c = 12 takes 8.33 an hour.
        // Milder cold restores it slowly, c = 34 adding 0.1; hours at or above the LCT leave it
        // unchanged.
        if (c > 0) mv.coldreserve -= 100 / c;
        mv.hrscld[pt] += 1;
      }
    } else {
      mv.coldreserve = 100;
    }
    mv.coldreserve = std::clamp(mv.coldreserve, 0.0, 100.0);
    if (!(mv.coldreserve > 0)) {
      ColdDeath(mv);
      return true;
    }
    // The radiant term of HourlyColdHeat solved for the radiation that would cover the shortage;
    // the day's largest need is kept.
    if (h >= 2)
      mv.radreq = std::max(mv.radreq, (mv.hpcold[pt][h] - mv.hptn[pt]) * (mv.ra + mv.rt) / mv.ra * kHeatUnits);
  }
  mv.hpcmx = (((mv.rauct - mv.rf) * mv.areaf / (mv.rf + mv.rt) + 1 - mv.areac) * mv.area * (41.6 - t) +
              mv.rauct * mv.hpevps) /
                 (mv.rauct + mv.rt) +
             mv.hpevmx;
  const bool hot = t > mv.evapct[h];
  // A hot hour from run day 2 on keeps the skin temperature its own search found.
  if (mv.runday == 1)
    mv.tskin[h] = DirectSkinTemp(mv, h);
  else if (!hot)
    CalcSkinTemp(mv, h, spray, mv.hpevps, mv.ra, mv.tskin[h], mv.hpevds, mv.btempx[pt][h]);
  if (spray) mv.schrs += 1;
  if (hot) {
    mv.ecthrs += 1;
    mv.hotbtsum += mv.btempx[pt][h];
    SprayEvaporation(mv, h);
  }
  // Moves the hour from the ECT count to the UCT count, so that DayColdMeans can add the two
  // without counting it twice. This relies on the UCT lying above evapct.
  if (t >= mv.uct[h]) {
    mv.ucthrs += 1;
    mv.ecthrs -= 1;
  }
  if (mv.arnday < 2) return false;
  if (mv.btempx[pt][h] >= 43.0) {
    HeatDeath(mv, h);
    return true;
  }
  return false;
}

void DayMeans(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.lctm[pt] = Mean(mv.lct);
  mv.rrm = Mean(mv.rr);
  mv.tskinm = Mean(mv.tskin);
  mv.uctm = Mean(mv.uct);
  mv.evpctm[pt] = Mean(mv.evapct);
  mv.rhmean = Mean(mv.rhnow);
  mv.fltave = Mean(mv.fltnow);
  mv.mstuct = Moist(mv.uctm, mv.rhmean);
  mv.btempm = HourMean(mv.btempx, pt);
}

void DayColdMeans(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.hpcld1m = Mean(mv.hpcld1);
  mv.hpcoldm = HourMean(mv.hpcold, pt);
  mv.hpcldr = mv.hpcld1m > 0 ? mv.hpcoldm / mv.hpcld1m : 0;
  mv.hothrs = mv.ucthrs + mv.ecthrs;
}

void IntakeEffects(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const double E = mv.mety[pt] * mv.dekj[pt];
  if (mv.hothrs == 0) {
    mv.hotbtmean = 0;
    mv.effbtemp = 39.0;
    mv.dmip[pt] = mv.dmipz;
    mv.pdmipt[pt] = mv.pdmipa;
  } else {
    mv.heatweight = HeatWeight(mv.hothrs);
    mv.hotbtmean = mv.hotbtsum / mv.hothrs;
    // Six hot hours at a mean of 42 °C weigh 0.25, so effbtemp is 39.75 and the factor 1 - 0.15 *
    // 0.65 = 0.9025.
    mv.effbtemp = (mv.hotbtmean - 39) * mv.heatweight + 39;
    mv.gilesf = std::clamp(1 - kDayIntakeLossPerDegree * (mv.effbtemp - 39.1), 0.0, 1.0);
    mv.pdmipt[pt] = mv.gilesf * mv.pdmipa;
    mv.dmip[pt] = mv.dmipz * mv.gilesf;
  }
  if (mv.hpdif > 0) {
    // In the cold the potential rises by the feed that covers the shortage, up to ldmi. This
    // assigns anew what the branches above set.
    mv.pdmipt[pt] = std::min(Div(mv.hpdif, E) + mv.pdmipa, mv.ldmi[pt]);
    mv.hpdifr = Div(mv.hpdif, mv.hptn[pt]);
    // The group effect is 0 for one pig, 0.32 for two and close to 0.5 for a large group. There a
    // shortage of 0.3 of hptn gives cldifc = 0.85, and the limit below holds it at 0.8 or more.
    mv.cldgfc = (1 - std::exp(-(mv.npigs[mv.en] - 1))) * 0.5;
    mv.cldifc = std::max(1 - mv.hpdifr * mv.cldgfc, 0.8);
    mv.pdmipo = mv.pdmipt[pt] * mv.cldifc;
    mv.pdmimt[pt] = std::min(mv.hpdif / 5.4 / 0.97 + mv.pdmim, mv.milkmx);
    if (IsPiglet(mv)) mv.dmim[pt] = mv.pdmimt[pt];
    const bool appetite = mv.spcadgmode || mv.mxleanmode || mv.repmaxmode || mv.xmaintmode || mv.adlibmode;
    // Only these modes let intake follow the cold; in the others the animal stays at dmipz
    // whatever its need.
    if (appetite)
      mv.dmip[pt] = std::min(Div(mv.hpdif, E) * (1 - mv.mdmiz) + mv.dmipz, mv.pdmipo);
    else
      mv.dmip[pt] = mv.dmipz;
  }
  mv.dmipt[pt] = mv.dmip[pt];
  mv.pdmipc[pt] = mv.pdmipt[pt];
  mv.dmidif[pt] = mv.dmipz != 0 ? mv.dmipt[pt] / mv.dmipz * 100 : 0;
}

}  // namespace sidra
