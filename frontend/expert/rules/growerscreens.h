#pragma once
// The grower's screens and what each is filled with: for every screen a grower rule shows, its
// table, its call, its parameters (standard units) and the order of its blanks, with the rule and
// condition it serves. One routine formats the parameters (user units, the unit's decimals,
// thousands separators for money, unit labels) in that order and makes the call.
//
// Order tokens: "X:class" the value X in the user's units of a unit class; "[class]" the class's
// unit label; "X:int" a whole number; "X:pct" a percentage (PercentText); "X:cur" money in the
// user's currency without thousands separators; "X:dec0", "X:dec1", "X:dec2" the number with that many
// decimals, "X:dec2s" with 2 and thousands separators; "X" a text parameter as given or a number with
// 2 decimals in standard units. Parameters named with a leading "@" are texts (codes and words, never
// converted).

#include <string>
#include <vector>

#include "frontend/expert/rules/calls.h"

namespace expert {

enum class TCall { Observe, ObserveAlways, ObserveSummary, Recommends, Footer, Load, Append, AppendAndShow };

struct TScreenProc {
  const char* code;
  const char* table;  // esg0.db, esg1.db or esg2.db
  TCall call;
  const char* params;
  const char* order;
  const char* rule;       // which rule shows it
  const char* condition;  // when
};

const std::vector<TScreenProc>& GrowerScreenProcs();
const TScreenProc* FindGrowerScreenProc(const std::string& code);

// One parameter: a number (standard units) or a text.
struct TArg {
  double x = 0;
  std::string s;
  bool text = false;
  TArg(double v) : x(v) {}
  TArg(int v) : x(v) {}
  TArg(std::string v) : s(std::move(v)), text(true) {}
  TArg(const char* v) : s(v), text(true) {}
};

// The values of a screen's blanks from its parameters, in the order of its row.
TValues ScreenValues(const TScreenProc& proc, const std::vector<TArg>& args);
// Shows a screen through its call; the answer of a recommendation (TAnswer), else -1.
int ShowScreenProc(TScreenCalls& calls, const TScreenProc& proc, const std::vector<TArg>& args);
int ShowGrowerScreen(TScreenCalls& calls, const std::string& code, const std::vector<TArg>& args = {});

// A value of a unit class as its screen text ("-" when not a number).
std::string UnitText(const std::string& unitClass, double x);

}  // namespace expert
