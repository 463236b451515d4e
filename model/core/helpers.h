#pragma once
// Small units the whole model shares: the stop and pre-run flags, run defaults, daily flows, the
// mineral pools, metabolic-weight powers, minimum and clamp helpers, day-of-year texts, unit
// scalings and the selected diet of the diet-composition unit.

#include <string>
#include <vector>

namespace sidra {

struct TModelVar;

// Run control.
void AbortRun(TModelVar& mv);
bool RunAborted(const TModelVar& mv);
void SetPreRun(TModelVar& mv, bool flag);
bool InPreRun(const TModelVar& mv);
bool PreRunOver(const TModelVar& mv);

// First of the start-of-run procedures.
void InitModelDefaults(TModelVar& mv);

// Seven daily quantities, the same divided by 1000, and running totals of both.
struct TDailyFlow {
  double q[8] = {};        // q[1..7]
  double qkg[8] = {};      // q / 1000
  double totkg[8] = {};    // running totals of qkg
  double tot[8] = {};      // running totals of q
};
// The last argument is the first quantity (q1 := g ... q7 := a).
void AddDailyFlow(TDailyFlow& flow, double a, double b, double c, double d, double e, double f, double g);
void ClearFlowTotalsKg(TDailyFlow& flow);
void CombineFlows(TDailyFlow& result, const TDailyFlow& first, const TDailyFlow& second, double factor);
void DiffFlows(TDailyFlow& result, const TDailyFlow& first, const TDailyFlow& second);

struct TTransaction {
  std::string description;
  double amount = 0;
};

class TPool {
public:
  explicit TPool(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void Add(const std::string& description, double amount);
  void Remove(const std::string& description, double amount) { Add(description, -amount); }
  double Total() const { return total_; }
  double TakeAll(const std::string& description);
  void Clear() { total_ = 0; }  // the transactions stay listed
  int LastIndex() const { return static_cast<int>(transactions_.size()) - 1; }
  const std::vector<TTransaction>& Transactions() const { return transactions_; }

private:
  std::string name_;
  double total_ = 0;
  std::vector<TTransaction> transactions_;
};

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
