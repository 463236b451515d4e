#pragma once
// The screen calls of the knowledge bases: a screen found by its code, its blanks filled in order
// with the analysis's values, added to the report being built and shown in the report form; and
// the record of which simulation each last report belongs to.
//
// A blank is a run of "_" and "." that begins with "_". Values are filled from the fill position
// on, so a value that itself holds "_" is never taken for the next blank.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/expert/rules/display.h"
#include "frontend/expert/rules/screens.h"

namespace expert {

// One value for a blank. Text is shown as given (right-aligned when it reads as a number, else
// left-aligned); a unit label is the user's label of a unit class; a real shows 2 decimals and a
// whole number none, both right-aligned. A code (diet, pen, buyer) is always Text, so a code that
// happens to name a unit class is never shown as a unit.
struct TValue {
  enum class Kind { Text, UnitLabel, Real, Whole };
  Kind kind = Kind::Text;
  std::string text;
  double real = 0;
  std::int64_t whole = 0;

  static TValue Text(std::string s) { return {Kind::Text, std::move(s), 0, 0}; }
  static TValue Label(std::string unitClass) { return {Kind::UnitLabel, std::move(unitClass), 0, 0}; }
  static TValue Real(double x) { return {Kind::Real, "", x, 0}; }
  static TValue Whole(std::int64_t n) { return {Kind::Whole, "", 0, n}; }
};
using TValues = std::vector<TValue>;

// The answers of a recommendation screen. Back is "Prev": never an adoption.
enum TAnswer : int { kAdopt = 0, kReject = 1, kCancel = 2, kBack = 3 };

// The expert kinds and the screen sets.
enum : std::uint8_t { kGrowerExpert = 0, kTvxExpert = 1, kSowExpert = 2 };
enum : std::uint8_t { kPrecisionSet = 0, kObservationSet = 1, kRecommendationSet = 2 };

class TScreenCalls {
public:
  TScreenCalls(TScreenDisplay& display, TScreenTables& tables) : display_(display), tables_(tables) {}

  TScreenDisplay& Display() { return display_; }
  TScreenTables& Tables() { return tables_; }

  std::uint8_t ExpertKind = kGrowerExpert;
  std::uint8_t ScreenSet = kPrecisionSet;
  bool ObservationsRequested = false;
  std::uint8_t ScreenType = 0;  // the report form's: 0 precision, 1 observations, 2 recommendations
  std::string CurrentScreenID;
  std::size_t FillPos = 0;
  std::uint8_t FindingsState = 0;
  int NavRequest = 1;  // 1 after a show, 2 "Prev", 3 "Skip remaining Observations"

  bool ScreensSuppressed() const { return ScreenSet == kObservationSet && !ObservationsRequested; }

  bool GetScreen(const std::string& code);
  bool AppendScreen(const std::string& code);
  void findandreplace(const std::string& text, int mode);  // 0 left-aligned, 1 right-aligned
  void print(const TValue& value);
  void PutValues(const TValues& values);
  bool showobs();  // cancelled
  int showrec();   // TAnswer

  // Observation screens, suppressed while ScreensSuppressed.
  void observe(const std::string& code, const TValues& values = {});
  void LoadScreen(const std::string& code, const TValues& values = {});
  void AppendObsScreen(const std::string& code, const TValues& values);
  void ShowCurrentObs();
  void AppendAndShowObs(const std::string& code);
  // Never suppressed; the "Always" calls record a finding (FindingsState 1).
  void observeAlways(const std::string& code, const TValues& values = {});
  void observeSummary(const std::string& code, const TValues& values = {});
  void ShowCurrentObsAlways();
  void AppendAndShowObsAlways(const std::string& code, const TValues& values = {});
  // Recommendation screens.
  int footer(const std::string& code, const TValues& values = {});
  int recommends();
  int recommends(const std::string& code, const TValues& values = {});

  // The report begins with the table's "*PRINT HEADER" screen; ClearAllObs empties it.
  void DefineReportHeader();
  void ClearAllObs() { display_.ClearReport(); }

private:
  void AddToReport() { display_.AppendDisplayToReport(); }
  void Missing(const std::string& code, const std::string& nearest, bool append);
  TScreenDisplay& display_;
  TScreenTables& tables_;
};

// Which simulation, of which expert, each last report belongs to (memory only: after a restart every
// report is stale until rerun).
class TReportRecord {
public:
  void Record(TReportKind report, std::int64_t simnum, std::uint8_t kind);
  void Clear(TReportKind report) { sim_[int(report)] = 0; }
  // False only for the recorded simulation of the recorded expert kind.
  bool Stale(TReportKind report, std::int64_t currentSim, std::uint8_t currentKind) const;

private:
  std::int64_t sim_[3] = {0, 0, 0};
  std::uint8_t kind_[3] = {0, 0, 0};
};

// x written in at least 3 characters without decimals, blanks in front; "-" when x is not a number.
std::string PercentText(double x);
// x rounded to the decimals and written without trailing zeros (halves away from zero; to a whole
// number, halves to even); "-" when x is not a number.
std::string RoundedText(double x, int decimals);

}  // namespace expert
