#pragma once
// Reading NCNUTS.TRF, the diets NC exported in the PORVEX template, one diet after another, and the
// current diet's values in the model's units.
//
// NCNUTS.TRF: line 1 the NC data folder, line 2 the plant name; then per diet, in the order requested,
// a header line "1," name, description, cost, sell, margin, a number, four texts, a number; and one
// line per template nutrient: a first character other than 1 and a comma, an unused field, the value
// and the quoted NC code. Numbers that are not numbers read as tools::NoRealField.

#include <string>
#include <vector>

#include "nclink/nctext.h"

namespace nc {

class Tncdmfm;

struct tnutrec {
  std::string code;  // NC's nutrient code
  double value = 0;  // in NC's units
};

struct tdietinfo {
  std::string name, description;
  double sellPrice = 0, costPrice = 0, margin = 0;
  double modelCost = 0;  // the price nccfg CostBasis chooses, in NC's feed-cost unit
  double fourthNumber = 0;
  std::string texts[4];
  double fifthNumber = 0;
  std::vector<tnutrec> nutrients;
};

// The transfer file being read and its current diet.
class TNCNutsFile {
public:
  TNCTextReader in;
  std::string plantDir, plantName;  // the file's first two lines
  tdietinfo diet;
};

// Opens the file, reads its two header lines and the "1," of the first diet header; false (with the
// message "openNCNutsTrf unable to open " + file) when it cannot be opened.
bool openNCNutsTrf(Tncdmfm& m, const std::string& file);
bool OpenStdNCNutsTrf(Tncdmfm& m);  // NCNUTS.TRF of the macro folder
// The next diet; false at the end of the file (or with no file open).
bool ReadNextDiet(Tncdmfm& m);
std::string NCDietName(Tncdmfm& m);
double NCDietCost(Tncdmfm& m);  // currency per tonne
// The current diet's value of a model nutrient in the model's units (g/MJ for a ratio, % for other
// nutrients): 0 with a message when the nutrient is unmapped or not in the diet; the quiet form
// without messages.
double GetPXNCNutrient(Tncdmfm& m, const std::string& nutrient);
double GetPXNCNutrientQuiet(Tncdmfm& m, const std::string& nutrient);
// DE in MJ/kg; false (with the message "ncnutrec.FindPXNutrient couldnt find" + code) when the diet
// holds no DE: a diet without energy is a missing diet, never one of a made-up energy.
bool FindPXNutrient(Tncdmfm& m, const std::string& nutrient, double& value);
bool FindDietNutrient(Tncdmfm& m, const std::string& code, int& index);  // exact; index -1 when absent
bool IsRatioNutrient(const std::string& nutrient);                       // the model name holds ':'
void CloseNCNutsTrf(Tncdmfm& m);
// The open file's header lines.
std::string NCNutsTrfPlantDir(Tncdmfm& m);
std::string NCNutsTrfPlantName(Tncdmfm& m);

}  // namespace nc
