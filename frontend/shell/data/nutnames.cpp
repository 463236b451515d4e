#include "frontend/shell/data/nutnames.h"

#include <algorithm>

namespace shell {

namespace {

const std::vector<std::string> kMakingAminoAcids = {"ALA", "ASP", "GLU", "PRO", "SER", "GLY", "ARG"};
const std::vector<std::string> kEssentialAminoAcids = {"VAL", "ILE", "LEU", "THR",     "HIS",     "LYS",
                                                       "TRP", "PHE", "MET", "PHE+TYR", "MET+CYS", "NIT"};

std::vector<std::string> Available(const std::vector<std::string>& acids, const std::string& suffix = "") {
  std::vector<std::string> out;
  for (const auto& a : acids) out.push_back("AV " + a + suffix);
  return out;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& names) {
  to.insert(to.end(), names.begin(), names.end());
}

const std::vector<std::string>& RatioNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> acids = kMakingAminoAcids;
    Append(acids, {"TYR", "CYS"});
    Append(acids, kEssentialAminoAcids);
    return Available(acids, ":DE");
  }();
  return names;
}

}  // namespace

const std::vector<std::string>& ModelNutrientNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"PROTEIN", "ND FIBRE", "DE", "FAT", "DRYMATTER", "PHOS", "SODIUM"};
    Append(n, Available(kMakingAminoAcids));
    Append(n, Available(kEssentialAminoAcids));
    Append(n, Available(kEssentialAminoAcids, ":DE"));
    Append(n, {"PHOPHYTATE", "APHOSNPHY", "PHYTASE", "MAGNESIUM", "POTASSIUM", "CALCIUM", "TANNINS", "TRYPINHACT",
               "UNSATFAT"});
    return n;
  }();
  return names;
}

const std::vector<std::string>& AvailabilityNutrientNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"DE", "PROTEIN", "DRYMATTER"};
    Append(n, Available(kMakingAminoAcids));
    Append(n, Available(kEssentialAminoAcids));
    Append(n, kMakingAminoAcids);
    Append(n, {"TYR", "CYS", "VAL", "ILE", "LEU", "THR", "HIS", "LYS", "TRP", "PHE", "MET", "PROTEIN"});
    return n;
  }();
  return names;
}

int NutrientListHigh() { return int(ModelNutrientNames().size()) - 1; }
int AvailabilityNutrientListHigh() { return int(AvailabilityNutrientNames().size()) - 1; }

int AminoAcidRatioIndex(const std::string& name) {
  const auto& r = RatioNames();
  const auto it = std::find(r.begin(), r.end(), name);
  return it == r.end() ? 0 : int(it - r.begin()) + 1;
}

bool IsAminoAcidRatio(const std::string& name) { return AminoAcidRatioIndex(name) > 0; }

bool IsMineralOrPhytase(const std::string& name) {
  return name == "APHOS" || name == "SODIUM" || name == "MAGNESIUM" || name == "POTASSIUM" || name == "PHYTASE";
}

}  // namespace shell
