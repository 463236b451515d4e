/*
 * Turns a screen code and a list of values into a filled text, a report entry and a dialog answer.
 * GetScreen starts a new text in the display and AppendScreen adds to it; PutValues then fills the
 * blanks from FillPos onwards, the display is copied to the report, and showobs or showrec shows
 * it and translates the button pressed. FillPos, NavRequest and FindingsState carry state between
 * calls, so the order of calls matters. TReportRecord remembers which simulation a report was made
 * for, and two helpers at the end format numbers.
 */
#include "frontend/expert/rules/calls.h"
#include "frontend/expert/rules/text.h"

#include <cmath>

#include "foundation/ranges/rcdm.h"
#include "foundation/ranges/unitconv.h"
#include "foundation/tools/tools.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace expert {

namespace {

bool ReadsAsNumber(const std::string& s) { return tools::IsStrFloat(s) || tools::IsStrInteger(s); }

}  // namespace

// If the code is not found, the display and CurrentScreenID stay as they were and messages name
// the nearest screen, but filling still restarts at 0.
bool TScreenCalls::GetScreen(const std::string& code) {
  const std::string c = Trim(code);
  std::string html, nearest;
  const bool found = tables_.Find(c, html, nearest);
  if (found) {
    CurrentScreenID = c;
    display_.SetScreen(html);
    display_.SetScreenID(c);
  } else {
    Missing(c, nearest, false);
  }
  FillPos = 0;
  return found;
}

// CurrentScreenID is left alone, so it keeps naming the screen that the text began with.
bool TScreenCalls::AppendScreen(const std::string& code) {
  const std::string c = Trim(code);
  std::string html, nearest;
  const bool found = tables_.Find(c, html, nearest);
  if (found) {
    // An appended part starts a line of its own.
    if (!display_.PlainText().empty()) display_.AddLineBreak();
    // Measured after the line break and before the new part goes in. Filling therefore starts at
    // the new part, and blanks left over in the earlier text do not swallow its values.
    const std::size_t before = display_.PlainText().size();
    display_.AppendScreen(html);
    FillPos = before;
  } else {
    Missing(c, nearest, true);
  }
  return found;
}

void TScreenCalls::Missing(const std::string& code, const std::string& nearest, bool append) {
  dialogs::ShowMessage("Expert System : ObserveScreens.GetScreen Could not find specified screen " + code +
                       " found nearest screen to be " + nearest);
  dialogs::ShowMessage(std::string(append ? " asked for :" : " Looking for :") + code + ": found :" + nearest + ":");
  dialogs::ShowMessage(Trim(nearest) == code ? "ARE the same" : "not the same");
}

// For "Gain is _____ g" with "612" and mode 1, the blank is found at 8 with width 5, "  612" goes
// in, and FillPos becomes 13. Text longer than the blank is not cut: "123456" takes six places and
// FillPos becomes 14. A blank such as "___.__" counts as one of width 6.
void TScreenCalls::findandreplace(const std::string& text, int mode) {
  const std::string plain = display_.PlainText();
  const std::size_t at = FillPos <= plain.size() ? plain.find('_', FillPos) : std::string::npos;
  if (at == std::string::npos || at == 0) {
    dialogs::ShowMessage("Error in findandreplace no more underscores : screen is " + plain);
    return;
  }
  std::size_t end = at;
  while (end < plain.size() && (plain[end] == '_' || plain[end] == '.')) ++end;
  const std::size_t width = end - at;
  std::string filled = text;
  if (filled.size() < width)
    filled = mode == 0 ? filled + std::string(width - filled.size(), ' ')
                       : std::string(width - filled.size(), ' ') + filled;
  display_.ReplacePlain(at, width, filled);
  FillPos = at + filled.size();
}

void TScreenCalls::print(const TValue& value) {
  switch (value.kind) {
    case TValue::Kind::Text: findandreplace(value.text, ReadsAsNumber(value.text) ? 1 : 0); break;
    case TValue::Kind::UnitLabel: findandreplace(ranges::UserUnitLabel(value.text), 0); break;
    case TValue::Kind::Real: findandreplace(RoundedText(value.real, 2), 1); break;
    case TValue::Kind::Whole: findandreplace(std::to_string(value.whole), 1); break;
  }
}

// Values go into the blanks in order, so the list must follow the order of the blanks in the
// screen text. Too few values leave the later blanks unfilled; a surplus value brings up the
// message of findandreplace.
void TScreenCalls::PutValues(const TValues& values) {
  for (const TValue& v : values) print(v);
}

bool TScreenCalls::showobs() {
  display_.AddLineBreak();
  display_.SetMode(ScreenType == 2 ? TFormMode::Recommend : TFormMode::Observe);
  // Reset before the show, so that a "Prev" or "Skip" from an earlier screen does not remain in
  // force.
  NavRequest = 1;
  const TPress p = display_.Show();
  if (p == TPress::Prev) NavRequest = 2;
  if (p == TPress::Skip) NavRequest = 3;
  return !(p == TPress::Next || p == TPress::Prev || p == TPress::Skip);
}

// Next counts as a rejection here. Prev and Skip both return kBack, and the caller tells them
// apart by NavRequest, 2 or 3.
int TScreenCalls::showrec() {
  display_.AddLineBreak();
  display_.SetMode(ScreenType == 2 ? TFormMode::Recommend : TFormMode::Observe);
  NavRequest = 1;
  const TPress p = display_.Show();
  switch (p) {
    case TPress::Yes: return kAdopt;
    case TPress::No: return kReject;
    case TPress::Prev: NavRequest = 2; return kBack;
    case TPress::Skip: NavRequest = 3; return kBack;
    case TPress::Next: return kReject;
    case TPress::Cancel: return kCancel;
  }
  return kCancel;
}

void TScreenCalls::observe(const std::string& code, const TValues& values) {
  // Tested before anything is loaded, so a suppressed call leaves the display, the report and
  // NavRequest untouched.
  if (ScreensSuppressed()) return;
  if (GetScreen(code)) {
    PutValues(values);
    AddToReport();
  }
  showobs();
}

// Starts a screen made of several parts: AppendObsScreen adds to it, and ShowCurrentObs reports
// and shows the whole, so the report receives it as one entry.
void TScreenCalls::LoadScreen(const std::string& code, const TValues& values) {
  if (ScreensSuppressed()) return;
  if (GetScreen(code)) PutValues(values);
}

void TScreenCalls::AppendObsScreen(const std::string& code, const TValues& values) {
  if (ScreensSuppressed()) return;
  if (AppendScreen(code)) PutValues(values);
}

void TScreenCalls::ShowCurrentObs() {
  if (ScreensSuppressed()) return;
  // Copied before the show, so the entry is in the report whichever button is pressed, and without
  // the line break that showobs adds.
  AddToReport();
  showobs();
}

void TScreenCalls::AppendAndShowObs(const std::string& code) {
  if (ScreensSuppressed()) return;
  AppendScreen(code);
  ShowCurrentObs();
}

// Works like observe without the suppression test, and leaves FindingsState alone.
void TScreenCalls::observeSummary(const std::string& code, const TValues& values) {
  if (GetScreen(code)) {
    PutValues(values);
    AddToReport();
  }
  showobs();
}

void TScreenCalls::observeAlways(const std::string& code, const TValues& values) {
  observeSummary(code, values);
  FindingsState = 1;
}

void TScreenCalls::ShowCurrentObsAlways() {
  AddToReport();
  showobs();
  FindingsState = 1;
}

void TScreenCalls::AppendAndShowObsAlways(const std::string& code, const TValues& values) {
  if (AppendScreen(code)) PutValues(values);
  ShowCurrentObsAlways();
}

// Adds to the text already in the display and reports the whole, even when the code is not found;
// recommends with a code reports just a screen that was found.
int TScreenCalls::footer(const std::string& code, const TValues& values) {
  if (AppendScreen(code)) PutValues(values);
  AddToReport();
  return showrec();
}

int TScreenCalls::recommends() {
  AddToReport();
  return showrec();
}

int TScreenCalls::recommends(const std::string& code, const TValues& values) {
  if (GetScreen(code)) {
    PutValues(values);
    AddToReport();
  }
  return showrec();
}

void TScreenCalls::DefineReportHeader() {
  // The header passes through the display on its way to the report, so it replaces the screen held
  // there, but it is not shown.
  if (GetScreen("*PRINT HEADER")) AddToReport();
}

void TReportRecord::Record(TReportKind report, std::int64_t simnum, std::uint8_t kind) {
  sim_[int(report)] = simnum;
  kind_[int(report)] = kind;
}

// Simulation 0 means that nothing is recorded, so it is stale even against a current simulation of
// 0. After Record with simulation 7 and kind 0, asking for 7 and 0 gives false, while 7 and 2
// gives true.
bool TReportRecord::Stale(TReportKind report, std::int64_t currentSim, std::uint8_t currentKind) const {
  return !(sim_[int(report)] != 0 && sim_[int(report)] == currentSim && currentKind == kind_[int(report)]);
}

std::string RoundedText(double x, int decimals) {
  // Infinities are written as "-" too, not just NaN.
  if (!std::isfinite(x)) return "-";
  const auto n = std::uint8_t(decimals);
  return tools::FloatToStrDP(n == 0 ? x : rtl::RoundToDecimals(x, decimals), n);
}

// 7.2 becomes "  7" and 100 fills the width exactly; 1250 is written in full, wider than 3. A
// small negative such as -0.3 that formats as "-0" loses its sign and becomes "  0".
std::string PercentText(double x) {
  if (!std::isfinite(x)) return "  -";
  std::string s = rtl::FormatFloat("0", x);
  if (s == "-0") s = "0";
  while (s.size() < 3) s = " " + s;
  return s;
}

}  // namespace expert
