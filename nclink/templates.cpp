/*
 * Builds the two starting name lists by appending two shared groups of AV names and some fixed
 * names in a set order, which is the order the caller receives.
 */
#include "nclink/templates.h"

namespace nc {

TTemplateLists StartingTemplateLists() {
  static const std::vector<std::string> available{"AV ALA", "AV ASP", "AV GLU", "AV PRO", "AV SER", "AV GLY", "AV ARG"};
  static const std::vector<std::string> essential{"AV VAL", "AV ILE", "AV LEU", "AV THR",     "AV HIS",     "AV LYS",
                                                  "AV TRP", "AV PHE", "AV MET", "AV PHE+TYR", "AV MET+CYS", "AV NIT"};
  TTemplateLists t;
  t.nutrients = {"PROTEIN", "ND FIBRE", "DE", "FAT", "DRYMATTER", "PHOS", "SODIUM"};
  t.nutrients.insert(t.nutrients.end(), available.begin(), available.end());
  t.nutrients.insert(t.nutrients.end(), essential.begin(), essential.end());
  // Gives the essential names a second entry with a suffix, such as "AV LYS:DE" beside "AV LYS".
  for (const auto& n : essential) t.nutrients.push_back(n + ":DE");
  for (const char* n :
       {"PHOPHYTATE", "APHOSNPHY", "PHYTASE", "MAGNESIUM", "POTASSIUM", "CALCIUM", "TANNINS", "TRYPINHACT", "UNSATFAT"})
    t.nutrients.push_back(n);
  // An index from 0, so names appended after this line would not count as required: 7 + 7 + 12 +
  // 12 + 9 names make 47 and the index 46.
  t.lastRequired = int(t.nutrients.size()) - 1;
  t.totals = {"DE", "PROTEIN", "DRYMATTER"};
  t.totals.insert(t.totals.end(), available.begin(), available.end());
  t.totals.insert(t.totals.end(), essential.begin(), essential.end());
  for (const char* n : {"ALA", "ASP", "GLU", "PRO", "SER", "GLY", "ARG", "TYR", "CYS", "VAL", "ILE", "LEU", "THR",
                        "HIS", "LYS", "TRP", "PHE", "MET", "PROTEIN"})
    t.totals.push_back(n);
  return t;
}

}  // namespace nc
