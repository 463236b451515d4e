#pragma once
// The model's nutrient names as the front end exchanges them with the feed-formulation side and NC:
// the diet nutrients the model needs (the NC mapping and template), the nutrients of the availability
// calculator, and the classes of a name (amino-acid to energy ratios; minerals and phytase). Built
// once, before anything uses them, and never changed.

#include <string>
#include <vector>

namespace shell {

// 47 names, positions 0 to 46.
const std::vector<std::string>& ModelNutrientNames();
// 41 names, positions 0 to 40 ("PROTEIN" at 1 and at 40).
const std::vector<std::string>& AvailabilityNutrientNames();
int NutrientListHigh();              // 46
int AvailabilityNutrientListHigh();  // 40

// The position, from 1, of name among the 21 available-amino-acid to energy ratios ("AV ALA:DE" ..
// "AV NIT:DE"); 0 when it is not one. Names compare exactly.
int AminoAcidRatioIndex(const std::string& name);
bool IsAminoAcidRatio(const std::string& name);
// APHOS, SODIUM, MAGNESIUM, POTASSIUM and PHYTASE, compared exactly.
bool IsMineralOrPhytase(const std::string& name);

}  // namespace shell
