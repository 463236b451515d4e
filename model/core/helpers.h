#pragma once
// Small units the whole model shares: metabolic-weight powers, minimum and clamp helpers,
// day-of-year texts, unit scalings and the selected diet of the diet-composition unit. The run flags,
// daily flows and mineral pools have headers of their own (run_flags.h, daily_flow.h,
// mineral_pool.h).

#include <string>

namespace sidra {

struct TModelVar;

// Arithmetic on the pig type in hand (pigtypeindex).
double MetabolicLwt(const TModelVar& mv);
double MetabolicBwt(const TModelVar& mv);
double BwtPower(const TModelVar& mv, double y);
double LwtPower(const TModelVar& mv, double y);
double MinOf(double a, double b);
double MinOf(double a, double b, double c, double d);
double MinOf(double a, double b, double c, double d, double e);
double MinOf(double a, double b, double c, double d, double e, double f);
double MinOf(double a, double b, double c, double d, double e, double f, double g);
double MinOf(double a, double b, double c, double d, double e, double f, double g, double h);
double MinOf(double a, double b, double c, double d, double e, double f, double g, double h, double i);
bool NearlyEqual(double a, double b);
void EnsurePositive(double& x);
void LowerToAtMost(double& x, double limit);
void LowerToAtMostInt(int& x, int limit);
void RaiseToAtLeast(double& x, double minimum);
void ClampNonNegative(double& x);
void ClampNonNegativeInt(int& x);
bool MdmizBelowOne(const TModelVar& mv);
bool NitrogenBalanceNegative(const TModelVar& mv);
inline double PercentToFraction(double x) { return x / 100; }
inline double GramsToKilograms(double x) { return x / 1000; }
inline double TimesTen(double x) { return x * 10; }
inline double KilogramsToGrams(double x) { return x * 1000; }

// Dates of the model's 365-day year.
void DecodeDayMonth(const std::string& dateText, int& day, int& month);
int DayOfYear(const std::string& dateText);
std::string DayOfYearToText(int d);

// Selected diet of the run's loaded diet list fdnam[1..mfd].
void InitDietComp(TModelVar& mv);
void DoneDietComp(TModelVar& mv);
bool selectdiet(TModelVar& mv, const std::string& code);
int GetSelectedDiet(const TModelVar& mv);
bool IsDietSelected(const TModelVar& mv);
std::string SelectedDietName(TModelVar& mv);

// A value in the user's unit of a unit class, for messages.
void FormatInUserUnits(const std::string& unitClass, std::string& text, double value);
void FormatTemperature(std::string& text, double value);
std::string UserUnitText(const std::string& unitClass);
std::string TemperatureUnitText();

}  // namespace sidra
