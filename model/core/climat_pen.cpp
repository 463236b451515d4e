// The pen climate of the day and of each hour: the environment in use, its floor and skin settings,
// and the 24 hours of air temperature, humidity, moisture, air speed and floor temperature, from the
// seasonal model or from the recording.

#include <algorithm>
#include <cmath>

#include "foundation/tools/tools.h"
#include "model/core/climat_detail.h"
#include "model/core/climcache.h"
#include "model/core/csvlog.h"
#include "model/core/fpfault.h"
#include "model/core/housing.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

// Turns the settings of the pen in hand into 24 hours of weather, all kept in TModelVar.
// SetEnvironmentOfDay has to come first, because it chooses en, the pen number by which the later
// steps look up their settings. SetClimateOfDay then prepares the day's extremes and slopes, or
// opens the recording, and getclimatedata fills in one hour at a time. FinishClimateOfDay needs
// those hours, since ventilator speed depends on each hour's temperature.
constexpr double kPi = 3.14159265358979323846;
// Season anchor days on the southern calendar: summer, autumn, winter, spring, summer again.
constexpr int kAnchor[6] = {0, 15, 106, 198, 288, 380};

void Widen(double& lo, double& hi, double v) {
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

// The seasonal values of the four seasons, the fifth repeating the first, and the slopes between.
void SeasonalCurve(Arr<double, 5>& v, Arr<double, 4>& slope, double summer, double autumn, double winter,
                   double spring) {
  // Summer is repeated in v[5] so that the spring slope leads into the next summer. Slopes are per
  // day: 0.2 in summer and 0.382 in autumn give 0.182 / 91 = 0.002.
  v[1] = summer;
  v[2] = autumn;
  v[3] = winter;
  v[4] = spring;
  v[5] = v[1];
  for (int i = 1; i <= 4; ++i) slope[i] = (v[i + 1] - v[i]) / (kAnchor[i + 1] - kAnchor[i]);
}

// Days before the autumn anchor count as season 1; a day of 380 or later gives 0, which
// SetClimateOfDay treats as a failure.
int SeasonOf(int wdoy) {
  for (int i = 1; i <= 4; ++i)
    if (wdoy < kAnchor[i + 1]) return i;
  return 0;
}

// Animals other than the main one follow the seasonal model even when a recording is in use.
bool UsesRecording(const TModelVar& mv) { return mv.usetape && IsMainAnimal(mv); }

double SprayMoisture(const TModelVar& mv) { return mv.amoist[mv.en][5]; }

// Relative humidity under spray cooling at the saturation in hand.
void SprayHumidity(TModelVar& mv) { mv.rhsc = std::min(SprayMoisture(mv) / mv.wsat * 100, 100.0); }

}  // namespace

bool ClimateOn(const TModelVar& mv) { return mv.clmat == 'Y'; }

double FloorInsulation(int nfloor) {
  switch (nfloor) {
    case 1: return 0.04;
    case 2: return 0.23;
    case 3: return 0.5;
    case 4: return 0.4;
    default: return 0.0;
  }
}

int FloorLag(int nfloor) {
  if (nfloor == 1 || nfloor == 4) return 4;
  return nfloor == 2 ? 1 : 0;
}

// The acos term is the night, at 24/π hours per radian: at latitude 0 with zero declination it is
// 11.89 h, leaving a day of 12.11 h. The latitude must have a sunrise and a sunset on that day, or
// the acos argument leaves -1..1 and the result is NaN.
double DayLength(int doy, double latitude) {
  const double decl = std::asin(0.39795 *
                                std::cos(0.2163108 + 2 * std::atan(0.9671396 * std::tan(0.0086 * (doy - 186)))));
  const double l = latitude * kPi / 180;
  return 24 - 7.639437268410976 * std::acos((std::sin(0.014543828656868749) + std::sin(l) * std::sin(decl)) /
                                            (std::cos(l) * std::cos(decl)));
}

// Day and night are stretched separately around noon. With a 14 h day d is 7, so clock hour 5
// becomes 12 - 6/7 * 7 = 6, hour 19 becomes 18, and hour 2, in the night, becomes 2 * 6/5 = 2.4.
double SolarHour(int doy, int h, double latitude) {
  const double d = DayLength(doy, latitude) / 2;
  if (h > 12) return h <= 12 + d ? 12 + 6 / d * (h - 12) : 24 - 6 / (12 - d) * (24 - h);
  return h < 12 - d ? h * 6 / (12 - d) : 12 - 6 / d * (12 - h);
}

// Peaks at day 15 (15 * 0.0172 + 1.313 = 1.571) and is lowest at about day 198, in step with the
// summer and winter anchors.
double SeasonPosition(int doy, int nhshft) { return std::sin((doy + nhshft) * 0.0172 + 1.313); }

double AirSpeed(const TModelVar& mv, int h, int season) {
  if (!ClimateOn(mv)) return 0.15;
  const int en = mv.en;
  // Ventilators take precedence over the wind of either source, and run at their minimum speed
  // below the switch-on temperature.
  if (mv.useventilators[en]) return mv.tnow[h] >= mv.venttempon[en] ? mv.ventwindspeed[en] : mv.minventwindspeed[en];
  if (!mv.usetape) return mv.wspd[season] + (mv.wdoy - kAnchor[season]) * mv.sslope[season];
  return mv.wndnow[h];
}

void SetEnvironmentOfDay(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  if (IsMainAnimal(mv) && mv.lday[pt] == 1) mv.melact[pt] = mv.pmilkk[pt] / 0.7;
  // Heat production at the full intake, before any climate cut: of the energy above maintenance,
  // foetus and lactation only the share 1 - kw becomes heat. melact must be set by now, hence the
  // step above on the first day of lactation.
  mv.hptn[pt] = mv.memtn[pt] +
                (1 - mv.kw[pt]) * (mv.dmipz * mv.dekj[pt] * mv.mety[pt] + 5.4 * mv.dmimz * 0.97 -
                                   (mv.memtn[pt] + mv.mefoet[pt] + mv.melact[pt])) +
                0.46 * mv.mefoet[pt] + 0.3 * mv.melact[pt] + 0.0133 * mv.un[pt] + 0.432 * mv.ndfp[pt] * mv.dmipz -
                mv.h2ohp[pt];
  mv.hphot[pt] = mv.hptn[pt];
  mv.area = 0.09 * tools::Power(mv.lwt[pt], 0.67);

  if (IsGrower(mv)) {
    if (mv.en > mv.nenvs && mv.nenvs > 0) mv.en = mv.nenvs;
  } else {
    if (mv.runday == 1 && IsSowFromStart(mv) && IsPregnant(mv)) mv.en = mv.nenvs + 1;
    if (IsMainAnimal(mv)) {
      const bool lactating = IsLactating(mv);
      // The breeder pens lie just past the growers' pens: nenvs + 1 when not lactating, nenvs + 2
      // when lactating.
      if (lactating) {
        mv.en = mv.nenvs + 2;
        mv.sdfac[mv.en] = 0.05;
      } else {
        mv.en = mv.nenvs + 1;
        mv.sdfac[mv.en] = Div(Div(mv.penara[mv.en], mv.npigs[mv.en]), tools::Power(mv.lwt[pt], 0.66));
      }
      WriteCsvLogLine(lactating ? "Climate 50 lactating" : "Climate 50 not lactating", mv);
    }
  }
  if (IsPiglet(mv)) {
    mv.en = mv.piglet;
    if (mv.lsize < 1) mv.lsize = 1;
    // At least 1 after the step above, so group formulas with npigs - 1 stay at zero or more.
    mv.npigs[mv.en] = static_cast<int32_t>(rtl::Round(mv.lsize));
  }
  mv.rdsupp = mv.radsup[mv.en];
}

void SetDayFloorAndSkin(TModelVar& mv) {
  const int en = mv.en;
  mv.rf45 = FloorInsulation(mv.nfloor[en]);
  mv.wtskmn = std::max(mv.awsmin[en] / 100, 0.0);
  mv.wtskmx = std::min(mv.awsmax[en] / 100, 1.0);
  if (IsPiglet(mv)) mv.wetskn = 0.01;
  // en is the piglet pen for the piglet.
  mv.fltmd = mv.afltmd[en];
  mv.flrt = mv.aflrt[en];
}

bool SetClimateOfDay(TModelVar& mv) {
  const int en = mv.en;
  if (!UsesRecording(mv)) {
    const double P = SeasonPosition(mv.doy, mv.nhshft);
    const double maxsum = mv.aartmp[en][1], minsum = mv.aartmp[en][2];
    const double maxwin = mv.aartmp[en][3], minwin = mv.aartmp[en][4];
    mv.tmaxm = (maxsum + maxwin) / 2;
    // The seasonal swing: with maxima of 30 in summer and 14 in winter, P = 1 gives 30, 0 gives 22
    // and -1 gives 14.
    mv.tmax = mv.tmaxm + P * (maxsum - mv.tmaxm);
    mv.tminm = (minsum + minwin) / 2;
    mv.tmin = mv.tminm + P * (minsum - mv.tminm);
    mv.tmean = (mv.tmax + mv.tmin) / 2;
    mv.wdoy = mv.doy + mv.nhshft;
    // Brings the day into the anchors' range 15..379: 373 first becomes 8 and then 373 again,
    // between spring and the next summer.
    if (mv.wdoy > 365) mv.wdoy -= 365;
    if (mv.wdoy < 15) mv.wdoy += 365;
    SeasonalCurve(mv.wspd, mv.sslope, mv.awspd[en][1], mv.awspd[en][2], mv.awspd[en][3], mv.awspd[en][4]);
    mv.season = SeasonOf(mv.wdoy);
    if (mv.season == 0) {
      ModelError(mv, " windspeed interpolation failed ");
      return false;
    }
    SeasonalCurve(mv.moist, mv.aslope, mv.amoist[en][1], mv.amoist[en][2], mv.amoist[en][3], mv.amoist[en][4]);
    mv.tmst = (mv.wdoy - kAnchor[mv.season]) * mv.aslope[mv.season] + mv.moist[mv.season];
    return true;
  }
  const int pt = mv.pigtypeindex;
  if (!(mv.newenv || mv.pday[pt] == 1 || mv.lday[pt] == 1)) return true;
  if (!mv.ClimCache || !mv.ClimCache->OpenClimate(mv.climcode[en])) {
    FatalModelError(mv, "selectclimatefile : Error selecting climate file " + mv.climcode[en]);
    return false;
  }
  if (!mv.ClimCache->LoadDay(mv.datnow)) {
    FatalModelError(
        mv, "Could not find date on file matching requested start date  " + rtl::DateToStr(mv.datnow) + " Aborting !");
    return false;
  }
  return true;
}

void ResetDayAccumulators(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.dmimt[pt] = mv.pdmimt[pt] = mv.dmipt[pt] = mv.pdmipt[pt] = mv.lctm[pt] = mv.evpctm[pt] = 0;
  mv.errflg[pt] = 0;
  mv.hphotm = mv.rrm = mv.tskinm = mv.uctm = 0;
  mv.scadv = 0;
  mv.schrs = 0;
  mv.lcthrs = 0;
  mv.ecthrs = mv.ucthrs = 0;
  mv.radreq = mv.rhsc = mv.rhmean = mv.fltave = mv.hpdifr = mv.cldgfc = mv.hpdif = mv.hpcldd = 0;
  // Reversed extremes, so that the first hour's value replaces both in Widen.
  mv.rhmin = mv.fltmin = 999999.0;
  mv.rhmax = mv.fltmax = -999999.0;
  mv.cldifc = 1.0;
  mv.hotbtsum = 0;
}

void getclimatedata(TModelVar& mv, int h) {
  if (UsesRecording(mv)) {
    TClimateAt at;
    mv.ClimCache->GetClimateAt(mv.ClimCache->ResolveDate(std::floor(mv.datnow)) + (h - 1) / 24.0, at);
    mv.tnow[h] = at.Temperature;
    mv.wndnow[h] = at.Wind;
    mv.rhnow[h] = at.Humidity;
    mv.mstnow[h] = at.Moisture;
    mv.tmax = at.TempDay.Max;
    mv.tmin = at.TempDay.Min;
    mv.tmean = at.TempDay.Mean;
    mv.wndmax = at.WindDay.Max;
    mv.wndmin = at.WindDay.Min;
    mv.wndave = at.WindDay.Mean;
    mv.rhmax = at.HumDay.Max;
    mv.rhmin = at.HumDay.Min;
    mv.rhmean = at.HumDay.Mean;
  } else {
    mv.wndnow[h] = AirSpeed(mv, h, mv.season);
    const double b = SolarHour(mv.wdoy, h, mv.latit);
    // Warmest at solar hour 15, where the sine is 1, and coldest at hour 3; hours 9 and 21 give
    // the mean.
    mv.tnow[h] = std::sin((b + 15) * kPi / 12) * (mv.tmax - mv.tmean) + mv.tmean;
    Widen(mv.tmin, mv.tmax, mv.tnow[h]);
    mv.wsat = Sat(mv.tnow[h]);
    mv.wscool = std::min(SprayMoisture(mv), mv.wsat);
    mv.mstnow[h] = std::min(mv.wsat, mv.tmst);
    mv.rhnow[h] = std::min(mv.tmst / mv.wsat * 100, 100.0);
    if (SprayCoolingOn(mv, mv.tnow[h])) {
      SprayHumidity(mv);
      mv.rhnow[h] = mv.rhsc;
    }
    Widen(mv.rhmin, mv.rhmax, mv.rhnow[h]);
  }
  if (mv.fltmd == "C") {
    mv.fltnow[h] = mv.flrt;
  } else {
    const int lag = FloorLag(mv.nfloor[mv.en]);
    // Wraps round midnight within 1..24: at hour 2 a lag of 4 gives (2 - 4 + 23) % 24 + 1 = 22.
    mv.fltnow[h] = mv.tnow[((h - lag + 23) % 24) + 1];
  }
  Widen(mv.fltmin, mv.fltmax, mv.fltnow[h]);
}

void FinishClimateOfDay(TModelVar& mv) {
  mv.wsat = Sat(mv.tmean);
  mv.wscool = std::min(SprayMoisture(mv), mv.wsat);
  if (SprayCoolingOn(mv, mv.tmean)) SprayHumidity(mv);
  double sum = 0;
  for (int h = 1; h <= 24; ++h) sum += AirSpeed(mv, h, mv.season);
  mv.wndave = sum / 24;
}

}  // namespace sidra
