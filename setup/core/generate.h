#pragma once
// Generate Updated List for Model: for every column of every output table, the prepared fields the
// model reads (CName ... CAmountInStandardUnits) computed from the user variable or model variable
// it names, the model variable's unit class and the table's units of output; then the report data
// dictionary is built again. Failures are told in message boxes and never undone: columns prepared
// before stay prepared.

#include <functional>
#include <string>

#include "setup/core/minimodvardm.h"

namespace setup {

// A model variable's Valid counts as true when it begins with T, t, Y or y.
bool IsValidFlag(const std::string& valid);

// The unit fields of a column: CUserUnits, CDecimalPlaces, CAmountInStandardUnits.
struct TColumnUnits {
  std::string userUnits;
  int decimals = 0;
  double amount = 1.0;
  bool keepAmount = false;  // the stored amount stays (text, logical and whole-number classes)
};

// Generates. wait shows the notice (may be null); dictionary runs the dictionary step when the
// generation was not stopped. False when it was stopped (a column that could not be edited, a unit
// class that does not exist).
bool generatevarlist(TMiniModvarDMFM& dm, TPleaseWaitView* wait, const std::function<void()>& dictionary);

}  // namespace setup
