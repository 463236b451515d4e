#pragma once
// The setup program's NC operations on top of the NC link (nclink): the configuration
// screen's checks and plant list, the nutrient mapping's drop-down and units, and the import of a
// Feed Exchange raw-material file into NC.

#include <string>
#include <vector>

#include "setup/core/setuptools.h"

namespace nc {
class Tncdmfm;
}

namespace setup {

// Of NC's formulation programs sglmix, mulmix and vbreak (in that order), those NC's code folder holds.
std::vector<std::string> ListOfExes(nc::Tncdmfm& m);
// The main program, smedit and expimp are in NC's code folder.
bool NCCodeDirValid(nc::Tncdmfm& m);

// The configuration screen's plant list: the plants memory table filled from $PLANT.TBL (read
// afresh); the note to show when the plant table is missing, else empty.
std::string SetupPlants(nc::Tncdmfm& m);
// The data folder (plant) was changed: it becomes NC's current plant and the names and template
// exported from the old plant are deleted. The note to show; empty when all went through.
std::string ChangeOfDataDir(nc::Tncdmfm& m);
// Cost basis or where diets come from changed: the formula and product names and costs are asked of
// NC again.
void DeleteNamesAndCosts();

// The NC nutrient drop-down: each of NC's nutrients shown as its code padded with "_" to 12, its unit
// padded to 8, its name; storing the code.
struct TNutNameItem {
  std::string shown, code;
};
std::vector<TNutNameItem> NutNameItems(nc::Tncdmfm& m);
// The units offered for a model nutrient's NC value.
std::vector<std::string> UnitsForNutrient(const std::string& nutrient);

// The Feed Exchange import. The mapping grid (NCRM.MAP of the macro folder: Feed Exchange code, NC
// code, name) and the file's lines; the rewritten file goes to the macro folder and the import macro
// names that copy, so the user's file is never overwritten.
class TFeedExchangeImport {
public:
  explicit TFeedExchangeImport(nc::Tncdmfm& m) : m_(m) {}
  TTextGrid MapGrid;
  TTextGrid HoldingGrid;
  bool ReplaceNames = false;

  // "Import FeedExchange RM into Mapping Grid below".
  void ImportRMIntoMapGrid(const std::string& feedExchangeFile);
  // "Import FeedExchange file into NC", after the user's Yes: the rewritten file, the macro, the map
  // saved, NC's import run. True when NC's run completed.
  bool ImportIntoNC();
  // Saves the mapping grid to NCRM.MAP, but only when it was loaded from it in this run.
  void SaveMapFile();
  bool MapLoaded() const { return mapLoaded_; }
  // The NC code of a nutrient name of the file (underscores read as blanks when needed).
  std::string SubstituteNut(const std::string& name);
  // Where the rewritten file goes.
  static std::string RewrittenFile();

private:
  void AddOrUpdateRMMapping(const std::string& code, const std::string& name);
  std::string MappedCode(const std::string& code, int column);
  nc::Tncdmfm& m_;
  bool mapLoaded_ = false;
};

inline constexpr const char* kNCRMMap = "NCRM.MAP";
inline constexpr const char* kRMNutsIMac = "RMNUTSI.MAC";
inline constexpr const char* kRMNutsPro = "RMNUTS.PRO";
// RMNUTSI.MAC importing the file with the profile.
void GenerateRMNutsImportMacro(const std::string& macro, const std::string& profile, const std::string& file);

}  // namespace setup
