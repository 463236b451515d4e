#include "model/core/nutrient_names.h"

#include <initializer_list>

namespace sidra {

namespace {

template <int N>
Arr<std::string, N> Names(std::initializer_list<const char*> names) {
  Arr<std::string, N> a;
  int i = 0;
  for (const char* n : names) a[++i] = n;
  return a;
}

}  // namespace

TNutrientTemplates::TNutrientTemplates() {
  const auto& av = AminoAcidNutrientNames();
  const auto& ratio = AminoAcidRatioNames();
  const auto& aa = AminoAcidNames();
  nutrients_ = {"PROTEIN", "ND FIBRE", "DE", "FAT", "DRYMATTER", "PHOS", "SODIUM"};
  for (int i = 1; i <= 7; ++i) nutrients_.push_back(av[i]);
  for (int i = 10; i <= 21; ++i) nutrients_.push_back(av[i]);
  for (int i = 10; i <= 21; ++i) nutrients_.push_back(ratio[i]);
  for (const char* n :
       {"PHOPHYTATE", "APHOSNPHY", "PHYTASE", "MAGNESIUM", "POTASSIUM", "CALCIUM", "TANNINS", "TRYPINHACT", "UNSATFAT"})
    nutrients_.push_back(n);
  lastRequired_ = int(nutrients_.size()) - 1;

  totals_ = {"DE", "PROTEIN", "DRYMATTER"};
  for (int i = 1; i <= 7; ++i) totals_.push_back(av[i]);
  for (int i = 10; i <= 21; ++i) totals_.push_back(av[i]);
  for (int i = 1; i <= 18; ++i) totals_.push_back(aa[i]);
  totals_.push_back(aa[21]);
}

const Arr<std::string, 22>& DietNutrientNames() {
  static const auto names = Names<22>({"COST",          "PROTEIN",   "ND FIBRE",  "??",      "DE",
                                       "FAT",           "DRYMATTER", "PHOS",      "SODIUM",  "APHOS",
                                       "PHOPHYTATE",    "PHYTATE",   "APHOSNPHY", "PHYTASE", "CALCIUM",
                                       "MAGNESIUM",     "POTASSIUM", "SATUSRAT",  "TANNINS", "TRYPINHACT",
                                       "MAXEFFPHYTASE", "UNSATFAT"});
  return names;
}

const Arr<std::string, 25>& AminoAcidNutrientNames() {
  static const auto names = Names<25>(
      {"AV ALA",     "AV ASP",     "AV GLU", "AV PRO", "AV SER",    "AV GLY", "AV ARG",   "AV TYR", "AV CYS",
       "AV VAL",     "AV ILE",     "AV LEU", "AV THR", "AV HIS",    "AV LYS", "AV TRP",   "AV PHE", "AV MET",
       "AV PHE+TYR", "AV MET+CYS", "AV NIT", "APHOS",  "POTASSIUM", "SODIUM", "MAGNESIUM"});
  return names;
}

const Arr<std::string, 25>& AminoAcidNames() {
  static const auto names = Names<25>({"ALA", "ASP", "GLU",     "PRO",  "SER",       "GLY",    "ARG",      "TYR", "CYS",
                                       "VAL", "ILE", "LEU",     "THR",  "HIS",       "LYS",    "TRP",      "PHE", "MET",
                                       "TYR", "CYS", "PROTEIN", "PHOS", "POTASSIUM", "SODIUM", "MAGNESIUM"});
  return names;
}

const Arr<std::string, 21>& AminoAcidRatioNames() {
  static const auto names = [] {
    Arr<std::string, 21> a;
    for (int i = 1; i <= 20; ++i) a[i] = AminoAcidNutrientNames()[i] + ":DE";
    a[21] = "AV NIT:DE";
    return a;
  }();
  return names;
}

const Arr<std::string, 12>& AminoAcidShortNames() {
  static const auto names = Names<12>(
      {"VAL", "ILE", "LEU", "THR", "HIS", "LYS", "TRP", "PHE", "MET", "P+T", "M+C", "NIT"});
  return names;
}

const Arr<std::string, 5>& FloorTypeLabels() {
  static const auto names = Names<5>({"CRETE", "TIMB_", "STRAW", "ASPH_", "MESH_"});
  return names;
}

}  // namespace sidra
