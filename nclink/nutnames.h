#pragma once
// NC's nutrient names: the macro NUTNAMES.MAC that makes NC's nutrient editor export them to
// NUTNAMES.TRF, when that export is out of date, and the reading of NUTNAMES.TRF into the module's
// name lists.
//
// NUTNAMES.TRF: line 2 names the plant as its third field; lines 1 and 3 to 11 are NC's; every further
// line is one nutrient: an integer, the quoted NC code, two more quoted fields.

#include <string>

namespace nc {

class Tncdmfm;

// Writes NUTNAMES.MAC; rtl::EInOutError when the file cannot be made.
void GenerateNutNames(const std::string& macro, const std::string& transfer);
// False when NUTNAMES.TRF is missing; otherwise true, whichever plant it names.
bool NutNamesPlantMatches();
bool NutNamesOutOfDate(Tncdmfm& m);
void StampNutrientFile(Tncdmfm& m);  // nccfg NEFilecheck := the nutrient file's stamp
// When the names are out of date: exports them again and stamps the nutrient file, but only once NC's
// editor ran to its end and NUTNAMES.TRF is there; NutNamesRefreshed tells whether an export ran.
// False when an export was due and did not complete.
bool RefreshNutNames(Tncdmfm& m);
// RefreshNutNames, then the names of NUTNAMES.TRF into the module's lists (empty when the file cannot
// be read). A nutrient line whose first field is not an integer raises rtl::EConvertError.
void ReadNutNames(Tncdmfm& m);

}  // namespace nc
