/*
 * Reads a plant folder's two definition files and hands the paths named in them to the data
 * module, finding most values by line number. ReadPlantDefFiles goes on to ReadSglMixDef once
 * ReadSystemDef has succeeded, and both turn lines into paths with ResolveDefPath. The readers
 * move forward, so an earlier line can be reached again just by opening the file anew. The set-up
 * checks at the end work from the plant list and the stored file names.
 */
#include "nclink/readdefs.h"

#include <filesystem>

#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "nclink/exec.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/ncplants.h"
#include "nclink/nctext.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace nc {

namespace fs = std::filesystem;

namespace {

// The entry of folder (a file or a folder) whose name equals name without regard to case, the exact
// name first; empty when there is none.
std::string EntryNoCase(const std::string& folder, const std::string& name) {
  // The error_code forms report a missing or unreadable folder through ec instead of throwing, so
  // the loop is skipped and the result is empty.
  std::error_code ec;
  const fs::path exact = fs::path(folder) / name;
  if (fs::exists(exact, ec)) return exact.string();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (rtl::SameText(it->path().filename().string(), name)) return it->path().string();
  return {};
}

// Skip(in, n - 1) leaves the reader before line n, counted from 1; a count of 0 or less reads
// nothing.
void Skip(TNCTextReader& in, int lines) {
  for (int i = 0; i < lines && !in.Eof(); ++i) in.ReadLine();
}

// The plant name's line number from plantlin.dat, 0 when the file is not there; an unusable file is
// reported with its path and read as absent.
int PlantNameLine() {
  std::string folder;
  try {
    folder = tools::AliasFolder("pxwsetup");
  } catch (const rtl::Exception&) {
    return 0;
  }
  const std::string file = rtl::FindFileNoCase(folder, kPlantLinDat);
  TNCTextReader in;
  if (file.empty() || !in.Open(file)) return 0;
  const std::string first = tools::StripCopy(in.ReadLine());
  int n = 0;
  if (!rtl::TryStrToInt(first, n) || n < 1 || n > 255) {
    dialogs::ShowMessage("The plant name line file " + file + " does not hold a line number from 1 to 255 on its " +
                         "first line; the plant names are read after the $END line of each $SYSTEM.DEF.");
    return 0;
  }
  return n;
}

}  // namespace

std::string ResolveDefPath(const std::string& folder, const std::string& line) {
  std::string text = rtl::UpperCase(line);
  const auto share = text.find("/SHARE");
  // The cut comes before '\' is turned into '/', so a folder written \SHARE is not taken for the
  // switch.
  if (share != std::string::npos) text = text.substr(0, share);
  tools::Strip(text);
  if ((text.size() >= 2 && text[1] == ':') || (!text.empty() && text[0] == '\\')) return text;
  for (char& c : text)
    if (c == '\\') c = '/';
  fs::path path(folder);
  // The real spelling of a folder must be known before its entries can be searched, so
  // DATA\FEED.DB finds Data first, then feed.db inside it. A part that is not found is added in
  // upper case, so the result can name a missing file.
  for (const fs::path& part : fs::path(text)) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    const std::string found = name == ".." ? std::string() : EntryNoCase(path.string(), name);
    path = found.empty() ? path / name : fs::path(found);
  }
  return path.lexically_normal().string();
}

bool ReadSystemDef(Tncdmfm& m, const std::string& folder, std::string& plantName) {
  const TNCParams lines = LocateNCParams(m);
  TNCTextReader in;
  if (!in.Open(FileInFolder(folder, SystemDefFile))) {
    dialogs::ShowMessage("NOTE Plants.ReadPlants : " + folder +
                         " in $PLANT.TBL doesnt exist/or contain a $system.def, Not adding to plantlist.");
    return false;
  }
  const int nameLine = PlantNameLine();
  if (nameLine > 0) {
    Skip(in, nameLine - 1);
  } else {
    // Without a given line number, a $END among the first 17 lines is passed over unseen, and the
    // name is the line after the next $END.
    Skip(in, 17);
    while (!in.Eof() && rtl::UpperCase(in.ReadLine()) != "$END") {
    }
  }
  plantName = in.ReadLine();

  // The nutrient file is on the first line naming NE_FILE, else on the version's line.
  in.Open(FileInFolder(folder, SystemDefFile));
  int k = 0;
  for (int n = 1; !in.Eof(); ++n)
    if (tools::Contains("NE_FILE", rtl::UpperCase(in.ReadLine()))) {
      k = n;
      break;
    }
  in.Open(FileInFolder(folder, SystemDefFile));
  Skip(in, (k > 0 ? k : lines.NE_Line) - 1);
  SetNCNutrientFile(m, ResolveDefPath(folder, in.ReadLine()));
  return true;
}

bool ReadSglMixDef(Tncdmfm& m, const std::string& folder) {
  const TNCParams lines = LocateNCParams(m);
  TNCTextReader in;
  if (!in.Open(FileInFolder(folder, SglMixDefFile))) return false;
  int count = 0;
  auto lineAt = [&](int number) {
    while (count < number - 1) {
      in.ReadLine();
      ++count;
    }
    ++count;
    return ResolveDefPath(folder, in.ReadLine());
  };
  SetNCRawMaterialFile(m, lineAt(lines.RM_Line));
  SetNCLPFile(m, lineAt(lines.LP_Line));
  SetNCFormulaFile(m, lineAt(lines.FM_line));
  SetNCProductsFile(m, lineAt(lines.PR_Line));
  SetNCTemplateFile(m, lineAt(lines.NT_Line));
  return true;
}

bool ReadPlantDefFiles(Tncdmfm& m, const std::string& folder) {
  bool ok = ReadSystemDef(m, folder, m.DefFiles.CurrentPlantName);
  if (ok) ok = ReadSglMixDef(m, folder);
  // The plant name and nutrient file stay stored when the second file fails, so DefFilesRead tells
  // whether the set is complete.
  m.DefFiles.DefFilesRead = ok;
  return ok;
}

std::string CurrentPlantName(Tncdmfm& m) { return m.DefFiles.CurrentPlantName; }

bool NCProgramFilesPresent(Tncdmfm& m) {
  return !ResolveNCProgram(m, ProgramToRunFile(m)).empty() && !ResolveNCProgram(m, SMEditFile(m)).empty() &&
         !ResolveNCProgram(m, ExpImpFile(m)).empty();
}

bool PlantTblPresent(Tncdmfm& m) { return rtl::FileExists(PlantTblFile(m)); }

bool NCPlantValid(Tncdmfm& m) {
  CreatePlants(m);
  TPlants& plants = *m.Plants;
  if (!plants.Read()) plants.readplants(m);
  return plants.Read() && plants.FindPlant(GetNCDataDir(m)) && rtl::FileExists(m.DefFiles.NE_FILE);
}

bool NCSetupValid(Tncdmfm& m) { return NCProgramFilesPresent(m) && PlantTblPresent(m) && NCPlantValid(m); }

}  // namespace nc
