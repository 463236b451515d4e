#pragma once
// An NC plant's definition files: $SYSTEM.DEF (the plant name, the nutrient file) and $SGLMIX.DEF
// (the raw-material, LP, formula, products and nutrient-template files), read by the line numbers of
// the NC version (ncparams.db); and the checks that the NC set-up can be used.

#include <string>

namespace nc {

class Tncdmfm;

// A definition-file line as a path: upper-cased, cut before "/SHARE", stripped; a Windows absolute
// path (second character ':' or first '\') is kept as it stands; any other line names a file of the
// plant folder, its '\' read as '/', and each part of it found in the folder without regard to case.
std::string ResolveDefPath(const std::string& folder, const std::string& line);

// The plant name and the nutrient file of the plant in folder; false (with a note) when the folder has
// no readable $SYSTEM.DEF. The plant name's line comes from plantlin.dat of the setup alias folder
// when that file is there.
bool ReadSystemDef(Tncdmfm& m, const std::string& folder, std::string& plantName);
bool ReadSglMixDef(Tncdmfm& m, const std::string& folder);
// ReadSystemDef into CurrentPlantName, then ReadSglMixDef; the result is kept in DefFilesRead.
bool ReadPlantDefFiles(Tncdmfm& m, const std::string& folder);
std::string CurrentPlantName(Tncdmfm& m);

// The set-up checks; silent (their callers report).
bool NCProgramFilesPresent(Tncdmfm& m);  // the main program, smedit and expimp
bool PlantTblPresent(Tncdmfm& m);
// The plant list is read (once), nccfg DataDir is one of its plants, and its nutrient file exists.
bool NCPlantValid(Tncdmfm& m);
bool NCSetupValid(Tncdmfm& m);

}  // namespace nc
