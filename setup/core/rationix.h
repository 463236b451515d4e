#pragma once
// The code lists of the nutrient-name mapping to the Rationix formulation tables (alias feeddata):
// every nutrient code, then every nutrient-group code, in table order; the ratio list offers an empty
// choice first and then the codes of class exactly "ENERGY".

#include <string>
#include <vector>

namespace setup {

struct TRationixCodes {
  std::vector<std::string> nutrients;
  std::vector<std::string> ratios;
};

// Fills the lists afresh; on any error "Unable to open Nutrient tables. Possibly incorrect folder on
// SETUP's main screen", the lists keeping what was added before it. False on error.
bool ReadRationixCodes(TRationixCodes& codes);

}  // namespace setup
