/*
 * Builds the paths of the files the NC link works with. Macro, profile and program paths are
 * worked out afresh at each call from the alias folders and nccfg, so a changed setting takes
 * effect at once. The current plant's NC files are different: the setters store their paths in
 * DefFiles and the getters hand them back, warning through checkinit while DefFilesRead is false.
 */
#include "nclink/ncfiles.h"

#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"

namespace nc {

namespace {

// The path is stored before the check and stays stored when the file is missing, so the message is
// a warning and later callers still get that path.
void Keep(std::string& slot, const std::string& path, const std::string& missingText, const std::string& advice = {}) {
  slot = path;
  if (!rtl::FileExists(path)) dialogs::ShowMessage(missingText + path + advice);
}

// Does not block the caller: NCFormula called too early shows a message naming "NCFormula" and
// then still returns whatever is stored, possibly an empty string.
std::string Stored(Tncdmfm& m, const char* name, const std::string& path) {
  checkinit(m, name);
  return path;
}

}  // namespace

// Returns the name as it is spelled on disk, so "$plant.tbl" also finds "$PLANT.TBL" where file
// names are case-sensitive. When nothing matches, the joined path still gives the caller a full
// name to report or create.
std::string FileInFolder(const std::string& folder, const std::string& name) {
  const std::string found = rtl::FindFileNoCase(folder, name);
  return found.empty() ? tools::JoinPath(folder, name) : found;
}

std::string MacroDirectory() { return tools::DataAliasDirectory(); }
// Joins the name as given, without the search that ProfileFile makes, so writers and readers of a
// macro file must use the same spelling; the constants in the header provide it.
std::string MacroFile(const std::string& name) { return tools::JoinPath(MacroDirectory(), name); }
std::string ProfileFile(const std::string& name) { return FileInFolder(tools::SystemAliasDirectory(), name); }
std::string PlantTblFile(Tncdmfm& m) { return FileInFolder(GetNCPlantTblDir(m), kPlantTbl); }
std::string ProgramToRunFile(Tncdmfm& m) { return FileInFolder(GetNCCodeDir(m), GetNCProgramToRun(m)); }
std::string SglMixExeFile(Tncdmfm& m) { return FileInFolder(GetNCCodeDir(m), kSglMix); }
std::string SMEditFile(Tncdmfm& m) { return FileInFolder(GetNCCodeDir(m), kSMEdit); }
std::string ExpImpFile(Tncdmfm& m) { return FileInFolder(GetNCCodeDir(m), kExpImp); }

void SetNCNutrientFile(Tncdmfm& m, const std::string& path) {
  // This file carries the longer advice because the NC version selects the definition-file line
  // numbers in ncparams, so a wrong version setting can show up as a wrong path here.
  Keep(m.DefFiles.NE_FILE, path, "NE_FILE missing or path invalid ",
       "  \r\n\nIt is possible that you have the incorrect FORMAT NC version setting.  Run the Porvex SETUP "
       "program and change the \"NC Version\" in the NC|Porvex-NC Setup window.  If this message still occurs, "
       "you may need a new NCPARAMS file. Please contact PORVEX Support.");
}

void SetNCTemplateFile(Tncdmfm& m, const std::string& path) {
  Keep(m.DefFiles.NT_FILE, path, "NT_FILE missing or path invalid ");
}
void SetNCFormulaFile(Tncdmfm& m, const std::string& path) {
  Keep(m.DefFiles.FM_FILE, path, "FM_FILE missing or path invalid ");
}
void SetNCProductsFile(Tncdmfm& m, const std::string& path) {
  Keep(m.DefFiles.PR_File, path, "PR_File missing or path invalid ");
}
void SetNCLPFile(Tncdmfm& m, const std::string& path) {
  Keep(m.DefFiles.LP_FILE, path, "LP[_FILE missing or path invalid ");
}
void SetNCRawMaterialFile(Tncdmfm& m, const std::string& path) {
  Keep(m.DefFiles.RMFILE, path, "RMFILE missing or path invalid ");
}

void checkinit(Tncdmfm& m, const std::string& name) {
  if (!m.DefFiles.DefFilesRead)
    dialogs::ShowMessage("ncfiles.checkinit " + name +
                         " hasnt yet read .def files, so cant call functions for nc file names");
}

std::string NCNutrientFile(Tncdmfm& m) { return Stored(m, "NCNutrientFile", m.DefFiles.NE_FILE); }
std::string NCTemplateFile(Tncdmfm& m) { return Stored(m, "NCTemplateFile", m.DefFiles.NT_FILE); }
std::string NCFormula(Tncdmfm& m) { return Stored(m, "NCFormula", m.DefFiles.FM_FILE); }
std::string procducts(Tncdmfm& m) { return Stored(m, "procducts", m.DefFiles.PR_File); }
std::string LPfile(Tncdmfm& m) { return Stored(m, "LPfile", m.DefFiles.LP_FILE); }

// Once both are deleted, a file found under either name must have been written after this call.
void DeleteNutNamesAndTemplateTrf() {
  rtl::DeleteFile(MacroFile(kNutNamesTrf));
  rtl::DeleteFile(MacroFile(kPvexTmplTrf));
}

}  // namespace nc
