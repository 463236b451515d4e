#pragma once
// The model's nutrient name tables (by nutrient code, amino-acid position and floor type, from 1) and
// the two starting nutrient template lists of the NC link (from 0), which are filled when made; the
// NC link's data module copies them and grows its own copy.

#include <string>
#include <vector>

#include "model/core/arr.h"

namespace sidra {

const Arr<std::string, 22>& DietNutrientNames();       // 4 is "??"
const Arr<std::string, 25>& AminoAcidNutrientNames();  // "AV ALA" .. "AV NIT", then four minerals
const Arr<std::string, 25>& AminoAcidNames();
const Arr<std::string, 21>& AminoAcidRatioNames();  // "AV ALA:DE" .. "AV MET+CYS:DE", "AV NIT:DE"
const Arr<std::string, 12>& AminoAcidShortNames();
const Arr<std::string, 5>& FloorTypeLabels();  // floor types 1..5

// The nutrient-template list (47 entries to start) and the totals-template list (41).
class TNutrientTemplates {
public:
  TNutrientTemplates();
  const std::vector<std::string>& TemplateNutrients() const { return nutrients_; }
  const std::vector<std::string>& TotalsNutrients() const { return totals_; }
  void AddTemplateNutrient(const std::string& name) { nutrients_.push_back(name); }
  void AddTotalsNutrient(const std::string& name) { totals_.push_back(name); }
  int TemplateLastIndex() const { return int(nutrients_.size()) - 1; }
  int TotalsLastIndex() const { return int(totals_.size()) - 1; }
  // Every entry of the starting template list is required: the index of its last entry.
  int LastRequiredTemplateIndex() const { return lastRequired_; }

private:
  std::vector<std::string> nutrients_, totals_;
  int lastRequired_ = -1;
};

}  // namespace sidra
