#pragma once
// The diet-composition unit: the run's loaded diets d = 1..mfd with their codes, composition
// comp[k, d] (22 nutrients) and available amino acids amn[j, d] (20).

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct DietCompVars {
  bool phytatesystemenabled{};
  bool avphosexists{};
  int32_t mfd{};
  Arr<std::string, 61> fdnam;  // a run loads up to 61 diets; the catalogue lists the first 60
  Arr2<double, 20, 61> amn;    // [j, d]: amino acid j of diet d; the catalogue lists it diet first
  Arr2<double, 22, 61> comp;   // [k, d]: component k of diet d; the catalogue lists it diet first
  Arr<std::string, 61> dtresult;
  int32_t selecteddiet{};  // position in fdnam of the diet selectdiet chose; 0 for none
};

}  // namespace sidra
