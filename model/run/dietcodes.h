#pragma once
// The model's nutrient codes of a diet: the 22 composition components comp[k, d]; the available amino
// acids amn[j, d] are named by AminoAcidNutrientNames() (1..20, continued by 21..25).

#include "model/core/nutrient_names.h"

namespace sidra {

inline constexpr const char* kCompCodes[23] = {
    "",         "COST",    "PROTEIN",    "ND FIBRE",      "AV NIT",    "DE",      "FAT",     "DRYMATTER", "PHOS",
    "SODIUM",   "APHOS",   "PHOPHYTATE", "PHYTATE",       "APHOSNPHY", "PHYTASE", "CALCIUM", "MAGNESIUM", "POTASSIUM",
    "SATUSRAT", "TANNINS", "TRYPINHACT", "MAXEFFPHYTASE", "UNSATFAT"};

// Every reader takes these amino acids from its source; TYR (8) and CYS (9) follow from the sums.
inline constexpr int kReadAminoAcids[18] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

}  // namespace sidra

namespace sidra {

struct TModelVar;

// Diet d's composition, amino acids and result before a reader fills them: nothing of an earlier
// diet or run stays.
void ClearDietComposition(TModelVar& mv, int d);
// amn[8, d] := PHE+TYR - PHE and amn[9, d] := MET+CYS - MET.
void DeriveTyrosineAndCystine(TModelVar& mv, int d);

}  // namespace sidra
