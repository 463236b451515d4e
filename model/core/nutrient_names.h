#pragma once
// The model's nutrient name tables (by nutrient code, amino-acid position and floor type, from 1) and
// the two nutrient template lists of the NC link (from 0), which are filled on first use and grow
// for the program's lifetime.

#include <string>
#include <vector>

#include "model/core/arr.h"

namespace sidra {

const Arr<std::string, 22>& DietNutrientNames();       // 4 is "??"
const Arr<std::string, 25>& AminoAcidNutrientNames();  // "AV ALA" .. "AV NIT", then four minerals
const Arr<std::string, 25>& AminoAcidNames();
const Arr<std::string, 21>& AminoAcidRatioNames();     // "AV ALA:DE" .. "AV MET+CYS:DE", "AV NIT:DE"
const Arr<std::string, 12>& AminoAcidShortNames();
const Arr<std::string, 5>& FloorTypeLabels();          // floor types 1..5

// The nutrient-template list (47 entries to start) and the totals-template list (41).
const std::vector<std::string>& TemplateNutrients();
const std::vector<std::string>& TotalsNutrients();
void AddTemplateNutrient(const std::string& name);
void AddTotalsNutrient(const std::string& name);
int TemplateLastIndex();
int TotalsLastIndex();
// Every entry of the starting template list is required: the index of its last entry.
int LastRequiredTemplateIndex();

}  // namespace sidra
