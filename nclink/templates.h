#pragma once
// The model's two starting nutrient-template lists as the NC link's programs without the model (the
// setup program) fill their module with: the PORVEX template's nutrients, every one required, and the
// totals template's. The model builds the same lists from its own name tables; a test of the model's
// run keeps the two the same.

#include "nclink/ncdm.h"

namespace nc {

TTemplateLists StartingTemplateLists();

}  // namespace nc
