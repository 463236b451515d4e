#pragma once
// The optimiser expert's screens and what each is filled with: for every screen its rules show, its
// table (esp0 precision check, esp1 observations, esp2 recommendations), its call, its parameters
// (standard units) and the order and format of its blanks (the order tokens of growerscreens.h),
// with the rule and condition it serves.

#include <string>
#include <vector>

#include "frontend/expert/rules/growerscreens.h"

namespace expert {

const std::vector<TScreenProc>& TvxScreenProcs();
// The screen of a code; variant picks among rows of one code that format their values differently.
const TScreenProc* FindTvxScreenProc(const std::string& code, int variant = 0);
// Shows an optimiser screen through its call; the answer of a recommendation (TAnswer), else -1.
int ShowTvxScreen(TScreenCalls& calls, const std::string& code, const std::vector<TArg>& args = {}, int variant = 0);

// The lines of the precision table: four money rows, then six counts.
struct TTvxTableLine {
  const char* name;
  const char* predictedFormat;  // money rows: "$" or "$0"; counts "int"
};
const std::vector<TTvxTableLine>& TvxPrecisionLines();

}  // namespace expert
