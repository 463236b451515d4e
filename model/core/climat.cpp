// The heat balance of each hour: air, tissue and floor resistances, skin evaporation and temperature,
// and the lower, evaporative and upper critical temperatures (LCT, ECT, UCT) by damped searches; the
// standard values of a day without climate; and the day's order of steps.

#include "model/core/climat.h"

#include <algorithm>
#include <cmath>

#include "foundation/tools/tools.h"
#include "model/core/climat_detail.h"
#include "model/core/climcache.h"
#include "model/core/csvlog.h"
#include "model/core/disease.h"
#include "model/core/fpfault.h"
#include "model/core/housing.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

using tools::Power;

bool AnyDiseaseAcute(const TModelVar& mv) { return mv.DiseaseStates && mv.DiseaseStates->AnyDiseaseAcute(); }

bool FirstRunDay(const TModelVar& mv) { return mv.runday == 1; }

double Lwt(const TModelVar& mv) { return mv.lwt[mv.pigtypeindex]; }

// A search that stops at its limit is reported once a run (the first warning) and counted.
void Unsettled(TModelVar& mv, const std::string& text) {
  mv.searchunsettled = true;
  ModelWarning(mv, text);
}

// Air resistance from the radiation and free and forced convection terms at the weight and an air
// speed's power.
double AirResistanceFormula(double a, double b, double lwt082, double wnd06, double lwt013) {
  return kHeatUnits / (a / lwt082 + b + 13.4 * wnd06 / lwt013);
}

std::string HourLabel(int h) {
  if (h == 12) return "Noon";
  if (h == 24) return "Midnight";
  return h < 12 ? rtl::IntToStr(h) + " am" : rtl::IntToStr(h - 12) + " pm";
}

}  // namespace

void SetDayPowers(TModelVar& mv) {
  const double lwt = Lwt(mv);
  mv.lwtp082 = Power(lwt, 0.082);
  mv.lwtp013 = Power(lwt, 0.13);
  mv.wndavep06 = Power(mv.wndave, 0.6);
  mv.freeconv = 2.64 / mv.lwtp082;
  mv.forcedconv = 13.4 * mv.wndavep06 / mv.lwtp013;
  mv.evapk = 45.36 * mv.wndavep06 / mv.lwtp013 / kHeatUnits;
}

double EvapLoss(const TModelVar& mv, bool spray, double tsk, double other, double moist) {
  const double k = mv.evapk;
  if (spray) return k * (Sat(tsk) - mv.wscool) * mv.area * (1 - mv.areaf - mv.areac);
  return k * (Sat(tsk) - moist) * mv.area * mv.wetskn + (1 - mv.wetskn) * other;
}

double EvapSel(const TModelVar& mv, double t, double tsk, double other, double moist) {
  if (SprayCoolingOn(mv, t)) return EvapLoss(mv, true, tsk, other, 0);
  return EvapLoss(mv, false, tsk, other, moist);
}

double AirResistance(const TModelVar& mv, double t1, double t2) {
  const double mean = (t1 + t2) / 2 + 273;
  return kHeatUnits /
         (4.536e-8 * mean * mean * mean + mv.freeconv * std::sqrt(std::sqrt(std::fabs(t2 - t1))) + mv.forcedconv);
}

double ExposedArea(const TModelVar& mv) { return (1 - mv.areaf - mv.areac) * mv.area; }

double FloorResistance(const TModelVar& mv, bool group) {
  const int en = mv.en;
  const double r = Power(Lwt(mv) / 45, 0.33) * mv.rf45 * mv.areaf / 0.2 * kHeatUnits;
  return group ? r * std::sqrt(double(mv.npigs[en])) : r;
}

double TissueResistance(const TModelVar& mv) { return Power(Lwt(mv), 0.33) * 0.02 * kHeatUnits; }

double PigContact(const TModelVar& mv) {
  const double n = mv.npigs[mv.en];
  return Div((n - 1) * 2, n) * 0.075;
}

void FloorContact(TModelVar& mv) {
  if (IsMeshFloor(mv)) {
    mv.areaf = 0;
    return;
  }
  const double sd = mv.sdfac[mv.en];
  if (sd >= 0.047 && mv.rf >= mv.ra) return;
  if (sd > 0.019 && sd < 0.047 && mv.rf >= mv.ra) {
    mv.areaf = (sd - 0.019) / 0.028 * 0.1 + 0.1;
    mv.rf = mv.rf * mv.areaf / 0.2;
    return;
  }
  mv.areaf = 0.1;
  mv.rf = mv.rf / 2;
}

double ContactDenominator(const TModelVar& mv, double ra) {
  return ((ra - mv.rf) * mv.areaf / (mv.rt + mv.rf) + 1 - mv.areac) * mv.area;
}

bool CalcSkinTemp(TModelVar& mv, int h, bool spray, double& evap, double& ra, double& tsk, double other, double tbody) {
  const double aexp = ExposedArea(mv);
  TDampedStep d;
  for (int i = 1; i <= kSearchIterations; ++i) {
    ra = AirResistance(mv, tsk, mv.tmean);
    evap = EvapLoss(mv, spray, tsk, other, mv.mstnow[h]);
    tsk += d.Next((tbody / mv.rt + mv.tmean / ra - evap / aexp) / (1 / mv.rt + 1 / ra) - tsk);
    if (std::fabs(d.change) <= 0.0001) return true;
  }
  if (std::fabs(d.change) <= 0.01) return true;
  Unsettled(mv,
            "DEBUG INFO FOR DEVELOPERS/TESTERS : CalcSkinTemp Warning : Loop to calc Skin Temp did not "
            "stabilize within " +
                rtl::FloatToStr(0.0001) + " skin temp on exit = " + rtl::FloatToStr(tsk) +
                " last change to skin temp was=" + rtl::FloatToStr(std::fabs(d.change)) +
                " tsklimit=" + rtl::FloatToStr(d.limit));
  return false;
}

double LCTConstFloor(const TModelVar& mv, int h, double evap, double ra, double rf, double areac, double areaf) {
  const int pt = mv.pigtypeindex;
  return 39 - ((mv.hptn[pt] - mv.hpevmn - mv.area * areaf * (39 - mv.fltnow[h]) / (rf + mv.rt)) * (mv.rt + ra) -
               ra * evap + ra * mv.rdsupp / kHeatUnits) /
                  (mv.area * (1 - areaf - areac));
}

double LCTAirFloor(const TModelVar& mv, double evap, double ra, double rf, double areac, double areaf) {
  const int pt = mv.pigtypeindex;
  return 39 - ((mv.hptn[pt] - mv.hpevmn) * (ra + mv.rt) - ra * evap + ra * mv.rdsupp / kHeatUnits) /
                  (((ra - rf) * areaf / (mv.rt + rf) + 1 - areac) * mv.area);
}

namespace {

double LCTOfVariant(const TModelVar& mv, int h, int variant, double evap, double ra) {
  const bool constant = mv.fltmd == "C";
  if (variant == 0)
    return constant ? LCTConstFloor(mv, h, evap, ra, mv.rf, mv.areac, mv.areaf)
                    : LCTAirFloor(mv, evap, ra, mv.rf, mv.areac, mv.areaf);
  return constant ? LCTConstFloor(mv, h, evap, ra, mv.rf1, mv.areac1, mv.areaf1)
                  : LCTAirFloor(mv, evap, ra, mv.rf1, mv.areac1, mv.areaf1);
}

}  // namespace

bool CoincideLCT(TModelVar& mv, int h, double& tsk, int variant, double& lct, double& evap, double& ra, double& tair) {
  const double aexp = ExposedArea(mv);
  // The radiant heat [W] in the daily energy units of the evaporation, as the LCT formulas take it.
  const double radiant = mv.rdsupp / kHeatUnits;
  TDampedStep skin, air;
  for (int i = 1; i <= kSearchIterations; ++i) {
    const double raw = mv.rt != 0 && ra != 0 && aexp != 0
                           ? (39 / mv.rt + tair / ra + (radiant - evap) / aexp) / (1 / mv.rt + 1 / ra) - tsk
                           : 0;
    tsk += skin.Next(raw);
    ra = AirResistance(mv, tair, tsk);
    evap = EvapLoss(mv, false, tsk, mv.hpevap, Moist(tair, mv.rhnow[h]));
    lct = LCTOfVariant(mv, h, variant, evap, ra);
    tair += air.Next(lct - tair);
    if (std::fabs(skin.change) <= 0.01 && std::fabs(air.change) <= 0.01) return true;
  }
  Unsettled(mv, "WARNING 1 loop to make LCT and air temperature coincide did not stabilize within " +
                    rtl::FloatToStr(0.01) + " skin temp on exit = " + rtl::FloatToStr(tsk) +
                    "lct = " + rtl::FloatToStr(lct) + " air temp, iotarlct= " + rtl::FloatToStr(tair));
  return false;
}

bool Coincide(TModelVar& mv, int h, const char* kind, double& ct, double& evapNoSpray, double& evapSpray, double hpresp,
              double& evap, double& ra, double& tair, double& tsk) {
  const int pt = mv.pigtypeindex;
  const std::string k = kind;
  double tbody = 39.0;
  if (k == "UCT") {
    tbody = 41.0;
  } else if (k != "ECT") {
    ModelWarning(mv, " Coincide subroutine loop : cttype not ECT or UCT");
  }
  const double hp = k == "UCT" ? mv.hphoty[pt] : mv.hptn[pt];
  const bool spray = SprayCoolingOn(mv, mv.tnow[h]);
  const double aexp = ExposedArea(mv);
  TDampedStep skin, air;
  for (int i = 1; i <= kSearchIterations; ++i) {
    tsk += skin.Next((tbody / mv.rt + tair / ra - evap / aexp) / (1 / mv.rt + 1 / ra) - tsk);
    ra = AirResistance(mv, tair, tsk);
    evap = spray ? EvapLoss(mv, true, tsk, mv.hpevds, 0)
                 : EvapLoss(mv, false, tsk, mv.hpevds, Moist(tair, mv.rhnow[h]));
    (spray ? evapSpray : evapNoSpray) = evap;
    ct = tbody - ((hp - hpresp) * (ra + mv.rt) - ra * evap) / ContactDenominator(mv, ra);
    tair += air.Next(ct - tair);
    if (std::fabs(skin.change) <= 0.01 && std::fabs(air.change) <= 0.01) return true;
  }
  Unsettled(mv, "WARNING 1 loop to make CT and air temperature coincide did not stabilize within " +
                    rtl::FloatToStr(0.01) + " skin temp on exit = " + rtl::FloatToStr(tsk) +
                    "lct = " + rtl::FloatToStr(ct) + " air temp, ioTARCT= " + rtl::FloatToStr(tair));
  return false;
}

double DirectSkinTemp(const TModelVar& mv, int h) {
  return (mv.btempy / mv.rt + mv.tnow[h] / mv.ra - mv.hpevps / ExposedArea(mv)) / (1 / mv.rt + 1 / mv.ra);
}

namespace {

// The hour's skin temperature of one step, from what the same step settled on the hour before when
// it did (else from the skin temperature in hand); kept, with whether it settled, for the next hour.
void SkinTempFrom(TModelVar& mv, int h, TSearchStart start, bool spray, double other, double& kept, bool& settled) {
  if (start == TSearchStart::HourBefore && h > 1 && settled) mv.tskin[h] = kept;
  settled = CalcSkinTemp(mv, h, spray, mv.hpevps, mv.ra, mv.tskin[h], other, mv.btempx[mv.pigtypeindex][h]);
  kept = mv.tskin[h];
}

}  // namespace

void HourlyLCT(TModelVar& mv, int h, TSearchStart start) {
  const int pt = mv.pigtypeindex;
  const double lwt = Lwt(mv);
  mv.ra = AirResistanceFormula(5.39, 1.052, mv.lwtp082, Power(mv.wndnow[h], 0.6), mv.lwtp013);
  mv.areaf = 0.2;
  mv.rf = FloorResistance(mv, true);
  mv.areac = PigContact(mv);
  mv.areaf1 = mv.rf1 = mv.areac1 = 0;
  mv.rt = TissueResistance(mv);
  if (IsLactating(mv)) mv.rt /= 2;
  mv.hpevap = (0.07 * lwt + 8) * mv.area / kHeatUnits * 0.5;
  mv.hpevmn = mv.hpevap;
  mv.hpevpl = mv.hpevap;
  mv.wetskn = mv.wtskmn;
  mv.hpevps = mv.hpevpl;
  FloorContact(mv);
  mv.btempy = mv.btemp[pt];
  // The second variant's evaporation starts each day, and all through run day 1, from the first's.
  if (h == 1 || FirstRunDay(mv)) mv.hpevp1 = mv.hpevps;

  if (FirstRunDay(mv)) {
    mv.lct[h] = LCTOfVariant(mv, h, 0, mv.hpevps, mv.ra);
    mv.lct1 = LCTOfVariant(mv, h, 1, mv.hpevps, mv.ra);
    mv.lcttmp[pt] = mv.lct[h];
    mv.lc1tmp[pt] = mv.lct1;
    mv.tarlct[h] = 15.0;
    mv.ralct[pt] = mv.ra;
    mv.tarlc1[pt] = 15.0;
    mv.ralc1 = mv.ra;
  } else {
    const bool warm = start == TSearchStart::HourBefore && h > 1;
    if (warm && mv.lctsettled) {
      mv.tsklct[h] = mv.tsklct[h - 1];
      mv.tarlct[h] = mv.tarlct[h - 1];
    } else {
      mv.tsklct[h] = 32.0;
      mv.tarlct[h] = 25.0;
    }
    mv.lctsettled = CoincideLCT(mv, h, mv.tsklct[h], 0, mv.lct[h], mv.hpevps, mv.ralct[pt], mv.tarlct[h]);
    mv.lcttmp[pt] = mv.lct[h];
    mv.hpevpl = mv.hpevps;
    if (!warm || !mv.lc1settled) {
      mv.tsklc1 = 32.0;
      mv.tarlc1[pt] = 25.0;
    }
    mv.lc1settled = CoincideLCT(mv, h, mv.tsklc1, 1, mv.lct1, mv.hpevp1, mv.ralc1, mv.tarlc1[pt]);
    mv.lc1tmp[pt] = mv.lct1;
  }
  mv.sumit = mv.fhp * 14.0;
  if (FirstRunDay(mv))
    mv.tskin[h] = DirectSkinTemp(mv, h);
  else
    SkinTempFrom(mv, h, start, false, mv.hpevap, mv.tskinlct, mv.tskinlctsettled);
  mv.areaflct = mv.areaf;
  mv.areaclct = mv.areac;
}

namespace {

// The ECT and UCT's floor and pig contact.
void HotContact(TModelVar& mv) {
  const double sd = mv.sdfac[mv.en];
  if (IsMeshFloor(mv)) {
    mv.areaf = 0;
    if (sd <= 0.019) mv.areac = PigContact(mv);
  } else if (sd > 0.019 && sd < 0.047) {
    mv.areaf = (sd - 0.019) / 0.028 * 0.1 + 0.1;
    mv.rf = mv.rf * mv.areaf / 0.2;
  } else if (sd <= 0.019) {
    mv.areaf = 0.1;
    mv.rf = FloorResistance(mv, true);
  }
}

double RespiratoryHumidityFactor(double moisture) { return moisture > 13 ? 1.36 - moisture / 35.9 : 1.0; }

}  // namespace

void HourlyECTUCT(TModelVar& mv, int h, TSearchStart start) {
  const int pt = mv.pigtypeindex;
  const double lwt = Lwt(mv);
  const bool spray = SprayCoolingOn(mv, mv.tnow[h]);
  mv.areac = 0;
  mv.areaf = 0.2;
  mv.rf = FloorResistance(mv, false);
  // Tissue insulation falls in the heat, less so outside lactation, and not in an acute disease.
  mv.rt = TissueResistance(mv);
  if (!AnyDiseaseAcute(mv)) mv.rt *= mv.lday[pt] < 1 ? 0.7 : 0.2;
  mv.ra = AirResistanceFormula(4.33, 1.185, mv.lwtp082, Power(mv.wndnow[h], 0.6), mv.lwtp013);
  mv.rhfac = spray ? std::max(1.36 - mv.wscool / 35.9, 0.0) : RespiratoryHumidityFactor(mv.mstnow[h]);
  HotContact(mv);
  mv.wetskn = mv.wtskmx;
  mv.hpevds = mv.area * 25 / kHeatUnits;

  if (FirstRunDay(mv)) {
    mv.hpevps = EvapSel(mv, mv.tnow[h], 32, mv.hpevds, mv.mstnow[h]);
    (spray ? mv.hpvesc : mv.hpvens) = mv.hpevps;
    mv.evapct[h] = 39 -
                   ((mv.hptn[pt] - mv.hpevmn) * (mv.ra + mv.rt) - mv.ra * mv.hpevps) / ContactDenominator(mv, mv.ra);
    mv.tarect[pt] = 32.0;
    mv.raect = mv.ra;
  } else {
    const bool warm = start == TSearchStart::HourBefore && h > 1;
    if (!warm || !mv.ectsettled) {
      mv.tskect = 39.0;
      mv.tarect[pt] = 39.0;
    }
    mv.ectsettled = Coincide(mv, h, "ECT", mv.evapct[h], mv.hpvens, mv.hpvesc, mv.hpevmn, mv.hpevps, mv.raect,
                             mv.tarect[pt], mv.tskect);
  }
  mv.ecttmp[pt] = mv.evapct[h];

  mv.hppant = std::min(91 / Power(lwt, 0.33), 42.0);
  mv.hpevmx = (mv.hppant + 18) / kHeatUnits * mv.area * mv.rhfac * 0.67;
  mv.hpevap = mv.hpevmn + (mv.hpevmx - mv.hpevmn) / 1.9 * (mv.btempy - 39.1);
  if (AnyDiseaseAcute(mv)) mv.hpevap *= mv.disrespirationfac;
  mv.hpevap = std::max(std::min(mv.hpevap, mv.hpevmx), mv.hpevmn);

  if (FirstRunDay(mv)) {
    mv.hpevps = EvapSel(mv, mv.tnow[h], 39, mv.hpevds, mv.mstnow[h]);
    (spray ? mv.hpvusc : mv.hpvuns) = mv.hpevps;
    mv.uct[h] = 43.5 -
                ((mv.hptn[pt] - mv.hpevmx) * (mv.ra + mv.rt) - mv.ra * mv.hpevps) / ContactDenominator(mv, mv.ra);
    mv.taruct[pt] = 32.0;
    mv.rauct = mv.ra;
  } else {
    const bool warm = start == TSearchStart::HourBefore && h > 1;
    if (!warm || !mv.uctsettled) {
      mv.tskuct = 39.0;
      mv.taruct[pt] = 39.0;
    }
    mv.uctsettled = Coincide(mv, h, "UCT", mv.uct[h], mv.hpvuns, mv.hpvusc, mv.hpevmx, mv.hpevps, mv.rauct,
                             mv.taruct[pt], mv.tskuct);
    mv.mstuct = Moist(mv.uct[h], mv.rhnow[h]);
  }
  mv.ucttmp[pt] = mv.uct[h];

  if (FirstRunDay(mv))
    mv.tskin[h] = DirectSkinTemp(mv, h);
  else
    SkinTempFrom(mv, h, start, spray, mv.hpevds, mv.tskinect, mv.tskinectsettled);
}

void SetStandardDefaults(TModelVar& mv) {
  const int en = mv.en;
  if (IsMainAnimal(mv)) {
    if (IsGrower(mv)) {
      if (mv.newpen || FirstRunDay(mv)) {
        mv.nfloor[en] = 1;
        mv.rdsupp = 0;
        mv.amoist[en][1] = 13.0;
        mv.wetskn = 0.15;
      }
    } else {
      mv.rdsupp = 0;
      mv.amoist[en][1] = 13.0;
      mv.wetskn = 0.15;
      mv.nfloor[en] = FirstRunDay(mv) || IsLactating(mv) ? 2 : 1;
    }
  } else {
    mv.rdsupp = 15.0;
    mv.wetskn = 0.01;
  }
}

void StandardLCT(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const double lwt = Lwt(mv);
  mv.rf45 = FloorInsulation(mv.nfloor[mv.en]);
  mv.ra = AirResistanceFormula(5.39, 1.052, Power(lwt, 0.082), Power(AirSpeed(mv, 1, mv.season), 0.6),
                               Power(lwt, 0.13));
  mv.areaf = 0.2;
  mv.rf = FloorResistance(mv, true);
  mv.areac = PigContact(mv);
  mv.rt = TissueResistance(mv);
  if (IsLactating(mv)) mv.rt /= 2;
  mv.hpevap = (0.07 * lwt + 8) * mv.area / kHeatUnits * 0.5;
  mv.hpevps = mv.hpevap;
  FloorContact(mv);
  const int env = IsPiglet(mv) ? mv.piglet : mv.en;
  mv.fltmd = mv.afltmd[env];
  mv.flrt = mv.aflrt[env];
  if (mv.fltmd == "C")
    mv.fltave = mv.flrt;
  else if (mv.fltmd == "D")
    mv.fltave = 25.0;
  else
    ModelError(mv, "Error FLOOR TEMP MODE NOT C-Const OR D-Difference !");
  mv.lctm[pt] = 39 -
                ((mv.hptn[pt] - mv.hpevap) * (mv.ra + mv.rt) - mv.ra * mv.hpevps + mv.ra * mv.rdsupp / kHeatUnits) /
                    ContactDenominator(mv, mv.ra);
}

void StandardECTUCT(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const int en = mv.en;
  const double lwt = Lwt(mv);
  const double speed06 = Power(AirSpeed(mv, 1, mv.season), 0.6);
  mv.areac = 0;
  mv.areaf = 0.2;
  mv.rf = FloorResistance(mv, false);
  mv.rt *= IsLactating(mv) ? 0.2 : 0.7;
  mv.ra = AirResistanceFormula(4.33, 1.185, Power(lwt, 0.082), speed06, Power(lwt, 0.13));
  mv.rhfac = RespiratoryHumidityFactor(mv.amoist[en][1]);
  HotContact(mv);
  mv.hpevps = speed06 * 45.36 / Power(lwt, 0.13) * (46.13 - mv.amoist[en][1]) / kHeatUnits * mv.area * mv.wetskn +
              (1 - mv.wetskn) * mv.hpevap;
  const double denominator = ContactDenominator(mv, mv.ra);
  mv.evpctm[pt] = 39 - ((mv.hptn[pt] - mv.hpevap) * (mv.ra + mv.rt) - mv.ra * mv.hpevps) / denominator;
  mv.hpevap = (91 / Power(lwt, 0.33) + 18) / kHeatUnits * mv.area * mv.rhfac * 0.67;
  mv.uctm = 40.5 - ((mv.hptn[pt] - mv.hpevap) * (mv.ra + mv.rt) - mv.ra * mv.hpevps) / denominator;
}

void InitClimat(TModelVar& mv) {
  mv.areaf = 0.2;
  mv.btempx.fill(39.0);
  // The body temperature in use before any hour is worked; left at 0 the first cold hour of each
  // pig type would take a body at 0 °C.
  mv.btemp.fill(39.0);
  mv.tmean = 0;
  mv.coldreserve = 100.0;
  mv.hpdifi.fill(0);
  mv.hrscld.fill(0);
  mv.unsettledhours = 0;
  mv.heatgainhours = 0;
}

namespace {

void ClimatBody(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const bool hourly = mv.Services->Developer.OutputHourly;
  if (hourly) WriteCsvLogLine("Start climat", mv);
  FeedingModeFlags(mv);
  SetEnvironmentOfDay(mv);
  if (!ClimateOn(mv)) {
    SetStandardDefaults(mv);
    StandardLCT(mv);
    StandardECTUCT(mv);
    mv.pdmipc[pt] = mv.pdmiph[pt];
    CheckFinite({mv.hptn[pt], mv.lctm[pt], mv.evpctm[pt], mv.uctm});
    if (hourly) WriteCsvLogLine("climat", mv);
    return;
  }
  SetDayFloorAndSkin(mv);
  if (!SetClimateOfDay(mv)) return;
  ResetDayAccumulators(mv);
  for (int h = 1; h <= 24; ++h) getclimatedata(mv, h);
  FinishClimateOfDay(mv);
  SetDayPowers(mv);
  for (int h = 1; h <= 24; ++h) {
    mv.CurrentHour = h;
    mv.searchunsettled = false;
    mv.heatgained = false;
    HourlyLCT(mv, h);
    HourlyColdHeat(mv, h);
    HourlyECTUCT(mv, h);
    HotOrNormalHour(mv, h);
    const bool dead = HourEnd(mv, h);
    if (mv.searchunsettled) ++mv.unsettledhours;
    if (mv.heatgained) ++mv.heatgainhours;
    if (dead) break;
    if (hourly) WriteCsvLogLine(HourLabel(h), mv);
  }
  WriteCsvLogLine("after climat hours", mv);
  DayMeans(mv);
  DayColdMeans(mv);
  IntakeEffects(mv);
  CheckFinite({mv.hptn[pt], mv.lctm[pt], mv.evpctm[pt], mv.uctm, mv.tskinm, mv.btempm, mv.dmip[pt], mv.pdmipc[pt],
               mv.hpdif, mv.hpdifi[pt], mv.coldreserve});
  if (hourly) WriteCsvLogLine("climat", mv);
}

}  // namespace

void climat(TModelVar& mv) {
  try {
    ClimatBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "climat.climat");
  }
}

void ReportUnsettledSearches(TModelVar& mv) {
  // Only the first warning of a run is shown: the run's log and its messages keep how often each came.
  auto report = [&mv](int32_t hours, const char* what) {
    if (hours <= 0) return;
    const std::string text = "heat balance: " + rtl::IntToStr(hours) + " hours " + what;
    ModelLog(mv, "INFO - " + text);
    AddMessageRow(mv, text);
  };
  report(mv.unsettledhours, "in which a search stopped at its iteration limit");
  report(mv.heatgainhours, "in which an animal gained heat from its pen");
}

}  // namespace sidra
