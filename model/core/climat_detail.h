#pragma once
// The steps of the daily heat balance (climat.h), for its three source files and their tests: the
// pen climate of the day and hour (climat_pen.cpp), the critical temperatures and their damped
// searches (climat.cpp), and cold and heat stress with the day's intake limits (climat_stress.cpp).
// Every step works on the pig type in hand, pt = pigtypeindex; h is the hour 1..24.

#include <cmath>

namespace sidra {

struct TModelVar;

// Converts the per-square-metre heat transfer coefficients [W/m² °C] into the model's daily energy.
constexpr double kHeatUnits = 11.568;

// The damped correction of the searches: each raw correction is clamped to ±limit, and a correction
// that reverses the previous one with at least 0.8 of its size halves the limit and itself.
struct TDampedStep {
  double limit = 1.0;
  double change = 10000;
  double Next(double raw) {
    const double previous = change;
    change = raw > limit ? limit : raw < -limit ? -limit : raw;
    if (std::fabs(change) >= 0.8 * std::fabs(previous) && change * previous < 0) {
      limit /= 2;
      change /= 2;
    }
    return change;
  }
};
constexpr int kSearchIterations = 200;

// ---- Pen climate (climat_pen.cpp)

bool ClimateOn(const TModelVar& mv);  // clmat = 'Y'
// Floor insulation of a floor code: concrete, timber, straw, "A", any other.
double FloorInsulation(int nfloor);
// Hours the floor temperature lags the air in mode "D": 4 concrete and "A", 1 timber, 0 others.
int FloorLag(int nfloor);
// Day length [h] at a day of the year and latitude [degrees].
double DayLength(int doy, double latitude);
// The clock hour h on a solar scale: sunrise 6, noon 12, sunset 18.
double SolarHour(int doy, int h, double latitude);
// Position in the seasonal year: 1 in mid summer, -1 in mid winter.
double SeasonPosition(int doy, int nhshft);
double AirSpeed(const TModelVar& mv, int h, int season);
void SetEnvironmentOfDay(TModelVar& mv);
void SetDayFloorAndSkin(TModelVar& mv);
// False stops the day's climate (a failed season look-up, a recording that cannot be reopened).
bool SetClimateOfDay(TModelVar& mv);
void ResetDayAccumulators(TModelVar& mv);
void getclimatedata(TModelVar& mv, int h);
void FinishClimateOfDay(TModelVar& mv);

// ---- Heat balance and critical temperatures (climat.cpp)

// lwtp082, lwtp013, wndavep06 and the factors made of them from the day's live weight and mean air
// speed.
void SetDayPowers(TModelVar& mv);
double EvapLoss(const TModelVar& mv, bool spray, double tsk, double other, double moist);
double EvapSel(const TModelVar& mv, double t, double tsk, double other, double moist);
double AirResistance(const TModelVar& mv, double t1, double t2);
double ExposedArea(const TModelVar& mv);
// Floor resistance from the floor insulation and contact; with the group, times √npigs.
double FloorResistance(const TModelVar& mv, bool group);
double TissueResistance(const TModelVar& mv);
double PigContact(const TModelVar& mv);
// The floor contact rules of the LCT and of the standard values.
void FloorContact(TModelVar& mv);
// The denominator of the critical-temperature formulas at an air resistance.
double ContactDenominator(const TModelVar& mv, double ra);
// The skin temperature that balances the heat flows at the day's mean air temperature; evap and ra
// come out as the iteration left them. False when it did not settle.
bool CalcSkinTemp(TModelVar& mv, int h, bool spray, double& evap, double& ra, double& tsk, double other, double tbody);
double LCTConstFloor(const TModelVar& mv, int h, double evap, double ra, double rf, double areac, double areaf);
double LCTAirFloor(const TModelVar& mv, double evap, double ra, double rf, double areac, double areaf);
// The air temperature at which the LCT (variant 0 or 1) equals the air temperature.
bool CoincideLCT(TModelVar& mv, int h, double& tsk, int variant, double& lct, double& evap, double& ra, double& tair);
// The same for the ECT (kind "ECT") or UCT (kind "UCT").
bool Coincide(TModelVar& mv, int h, const char* kind, double& ct, double& evapNoSpray, double& evapSpray, double hpresp,
              double& evap, double& ra, double& tair, double& tsk);
// Where an hour's searches start: from the hour before's settled values (the weather and the animal
// change little in an hour, so few steps remain), or from the fixed trial values every time.
enum class TSearchStart { HourBefore, Fixed };
void HourlyLCT(TModelVar& mv, int h, TSearchStart start = TSearchStart::HourBefore);
void HourlyECTUCT(TModelVar& mv, int h, TSearchStart start = TSearchStart::HourBefore);
// The direct skin temperature of run day 1 at the body temperature in use.
double DirectSkinTemp(const TModelVar& mv, int h);
void SetStandardDefaults(TModelVar& mv);
void StandardLCT(TModelVar& mv);
void StandardECTUCT(TModelVar& mv);

// ---- Cold and heat stress (climat_stress.cpp)

// Intake factor from the body temperature [°C], 0..1.
double BodyTemperatureIntakeFactor(double bt);
// Hours the animal can bear a heat production of psumit % of its summit metabolism.
double BearableColdHours(double psumit);
// Weight of the hot hours' body temperature in the day's intake factor, 0..1.
double HeatWeight(int hotHours);
void HourlyColdHeat(TModelVar& mv, int h);
void HotOrNormalHour(TModelVar& mv, int h, TSearchStart start = TSearchStart::HourBefore);
// True when the animal died in the hour.
bool HourEnd(TModelVar& mv, int h);
void DayMeans(TModelVar& mv);
void DayColdMeans(TModelVar& mv);
void IntakeEffects(TModelVar& mv);
void FeedingModeFlags(TModelVar& mv);

}  // namespace sidra
