#pragma once
// Where the NC link's files are: the macro folder (the user-data alias folder) with every macro and
// transfer file, the profiles in the system alias folder, NC's plant table and programs from the
// configuration, and the current plant's NC files as its definition files name them.
//
// NC's programs are named in lower case without ".exe" (smedit for SMEDIT.EXE ...); every name is
// found in its folder without regard to case.

#include <string>

namespace nc {

class Tncdmfm;

// NC's programs besides the configured main program.
inline constexpr const char* kSglMix = "sglmix";
inline constexpr const char* kMulMix = "mulmix";
inline constexpr const char* kVBreak = "vbreak";
inline constexpr const char* kSMEdit = "smedit";
inline constexpr const char* kExpImp = "expimp";

// Macro and transfer files of the macro folder.
inline constexpr const char* kNutNamesMac = "NUTNAMES.MAC";
inline constexpr const char* kNutNamesTrf = "NUTNAMES.TRF";
inline constexpr const char* kPvexTmplMac = "PVEXTMPL.MAC";
inline constexpr const char* kPvexTmplTrf = "PVEXTMPL.TRF";
inline constexpr const char* kTotalsTmplMac = "TOTALSTMPL.MAC";
inline constexpr const char* kTotalsTmplTrf = "TOTALSTMPL.TRF";
inline constexpr const char* kFmPrNamesMac = "FMPRNAMES.MAC";
inline constexpr const char* kFmPrNamesLst = "FMPRNAMES.LST";
inline constexpr const char* kNCNutsMac = "NCNUTS.MAC";
inline constexpr const char* kNCNutsTrf = "NCNUTS.TRF";
inline constexpr const char* kNCNutsTmp = "ncnuts.tmp";
inline constexpr const char* kNCRunsLog = "NCRUNS.LOG";
// The front end's macros that make NC's LPs from generated specifications, and NC's LP names.
inline constexpr const char* kLPCreateMac = "LPCREATE.MAC";
inline constexpr const char* kLPNutLimMac = "LPNUTLIM.MAC";
inline constexpr const char* kLPNutLimTrf = "LPNUTLIM.TRF";
inline constexpr const char* kLPRunMac = "LPRUN.MAC";
inline constexpr const char* kLPNamesMac = "LPNAMES.MAC";
inline constexpr const char* kLPNamesLst = "LPNAMES.LST";
// Export profiles of the system folder, installed with the suite.
inline constexpr const char* kFmNamesPro = "FMNAMES.PRO";
inline constexpr const char* kFmNutsPro = "FMNUTS.PRO";
inline constexpr const char* kLPNutLimPro = "LPNUTLIM.PRO";
inline constexpr const char* kLPNamesPro = "LPNAMES.PRO";
// Definition files of a plant folder.
inline constexpr const char* SglMixDefFile = "$SGLMIX.DEF";
inline constexpr const char* SystemDefFile = "$SYSTEM.DEF";
inline constexpr const char* kPlantTbl = "$plant.tbl";
// In the setup alias folder: the line of the plant name in every $SYSTEM.DEF (optional).
inline constexpr const char* kPlantLinDat = "plantlin.dat";

// The file name in the folder: an existing file found without regard to case, else folder/name.
std::string FileInFolder(const std::string& folder, const std::string& name);

std::string MacroDirectory();                      // the folder of the user-data alias
std::string MacroFile(const std::string& name);    // in the macro folder
std::string ProfileFile(const std::string& name);  // in the system alias folder
std::string PlantTblFile(Tncdmfm& m);              // nccfg PlantTblDir / $plant.tbl
std::string ProgramToRunFile(Tncdmfm& m);          // nccfg CodeDir / ProgramToRun
std::string SglMixExeFile(Tncdmfm& m);             // CodeDir / sglmix
std::string SMEditFile(Tncdmfm& m);                // CodeDir / smedit
std::string ExpImpFile(Tncdmfm& m);                // CodeDir / expimp

// The current plant's NC files: each setter keeps the path and warns when no file is there.
void SetNCNutrientFile(Tncdmfm& m, const std::string& path);
void SetNCTemplateFile(Tncdmfm& m, const std::string& path);
void SetNCFormulaFile(Tncdmfm& m, const std::string& path);
void SetNCProductsFile(Tncdmfm& m, const std::string& path);
void SetNCLPFile(Tncdmfm& m, const std::string& path);
void SetNCRawMaterialFile(Tncdmfm& m, const std::string& path);

// Warns when the current plant's definition files have not been read in full; nothing else.
void checkinit(Tncdmfm& m, const std::string& name);
// checkinit with their own name, then the stored path (empty before any definition file was read).
std::string NCNutrientFile(Tncdmfm& m);
std::string NCTemplateFile(Tncdmfm& m);
std::string NCFormula(Tncdmfm& m);
std::string procducts(Tncdmfm& m);
std::string LPfile(Tncdmfm& m);

// Deletes NUTNAMES.TRF and PVEXTMPL.TRF of the macro folder; a missing file is no error.
void DeleteNutNamesAndTemplateTrf();

}  // namespace nc
