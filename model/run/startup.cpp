#include "model/run/startup.h"

#include <cstdint>

#include "database/position.h"
#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/registry/registry.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace sidra {

namespace {

std::string Param(const std::vector<std::string>& params, std::size_t n) {
  return n <= params.size() ? params[n - 1] : std::string();
}

}  // namespace

bool IsAutoMode(const std::vector<std::string>& params) { return params.empty() || rtl::SameText(params[0], "porvex"); }

bool HasDataSetParams(const std::vector<std::string>& params) { return params.size() >= 3; }

std::string DataSetParamsNotice(const std::vector<std::string>& params) {
  return "About to select Dataset from Client # " + Param(params, 2) + " and Dataset # " + Param(params, 3) +
         "    SELECT YOUR BREAKPOINTS NOW BEFORE CLICKING OK";
}

void selectdataset(const std::vector<std::string>& params) {
  if (params.size() < 3)
    dialogs::ShowMessage("error no valid parameters received from porvex specifying dataset! Select manually");
  else if (!tools::IsStrInteger(params[1]))
    dialogs::ShowMessage("error parameter 2 received from porvex specifying dataset not an integer ! Select manually");
  else if (!tools::IsStrInteger(params[2]))
    dialogs::ShowMessage("error parameter 3 received from porvex specifying dataset not an integer ! Select manually");
}

std::string HeadingText(const std::string& caption) { return caption + kSidraVersion + " (" + kSidraDate + ")"; }

std::string OptionsText() { return std::string("(") + kMineralSource + " with PAYLEAN " + " with SOW MODEL " + ")"; }

void WriteRegistryString(const std::string& name, const std::string& text) {
  try {
    registry::WriteRegistryString(registry::RootKey::CurrentUser, "\\Porvex", name, text);
  } catch (const registry::ERegistryException&) {
    // A store that cannot be written is skipped, as a key that cannot be opened.
  }
}

void WriteRegistryYesNo(const std::string& name, bool yes) { WriteRegistryString(name, yes ? "Yes" : "No"); }

void WriteStartupRegistry() {
  WriteRegistryString("MineralSource", kMineralSource);
  WriteRegistryYesNo("Paylean", true);
  WriteRegistryYesNo("SowModel", true);
  WriteRegistryString("SidraBuildVersion", kSidraVersion);
  WriteRegistryString("SidraDate", kSidraDate);
  WriteRegistryString("SidraVersionUpdated", rtl::DateToStr(rtl::Date()));
}

void LoadCurrentClient(db::Dataset& clients) { database::LoadCurrentClient(clients); }
int32_t ReadPosFile(const std::string& path) { return database::ReadPosFile(path); }
std::string PosFilePath() { return database::PosFilePath(); }

std::string PosFileParam(const std::vector<std::string>& params) {
  return IsAutoMode(params) && params.size() == 2 ? params[1] : std::string();
}

TPosFileRead ReadPosFileNow(const std::string& path) {
  TPosFileRead r;
  try {
    r.path = path.empty() ? PosFilePath() : path;
    r.dsnum = ReadPosFile(r.path);
  } catch (const rtl::EInOutError& e) {
    r.problem = "the position file " + r.path + " does not start with a data-set number (" + e.Message() + ")";
  } catch (const rtl::EDatabaseError& e) {
    r.problem = e.Message();
  }
  return r;
}

TPosFileSelection SelectDataSetFromPosFile(db::Dataset& dataSets, db::Dataset& clients) {
  return SelectDataSetFromPosFile(dataSets, clients, ReadPosFileNow());
}

TPosFileSelection SelectDataSetFromPosFile(db::Dataset& dataSets, db::Dataset& clients, const TPosFileRead& read) {
  LoadCurrentClient(clients);
  TPosFileSelection s;
  try {
    if (!read.problem.empty()) {
      s.problem = read.problem;
      s.shown = true;
    } else if (read.dsnum == -1 && !rtl::FileExists(read.path)) {
      s.problem = "the position file " + read.path + " does not exist";
    } else if (!dataSets.Locate("DSNum", {db::Variant(int64_t{read.dsnum})})) {
      s.problem = "the position file " + read.path + " names data set " + std::to_string(read.dsnum) +
                  ", which does not exist";
    }
  } catch (const rtl::EDatabaseError& e) {
    s.problem = e.Message();
    s.shown = true;
  }
  if (!s.problem.empty()) dataSets.First();
  return s;
}

void PositionDeveloperGrids(const std::vector<std::string>& params, db::Dataset& dataSets, db::Dataset& clients) {
  int32_t client = 0, dataSet = 0;
  const bool numbers = params.size() >= 3 && rtl::TryStrToInt(params[1], client) &&
                       rtl::TryStrToInt(params[2], dataSet);
  // The data sets are the client's: a client that does not exist names none of them.
  const bool clientFound = numbers && clients.Locate("CLTNUM", {db::Variant(int64_t{client})});
  if (!clientFound) clients.First();
  if (!clientFound || !dataSets.Locate("DSNum", {db::Variant(int64_t{dataSet})})) dataSets.First();
}

std::string ProgramLogFolder() { return tools::JoinPath(tools::DataAliasDirectory(), "logs"); }

std::string RunLogFolder(int32_t simnum) { return tools::JoinPath(ProgramLogFolder(), std::to_string(simnum)); }

bool InitialiseStartupLog() {
  const std::string setting = registry::ReadRegistryString(registry::RootKey::CurrentUser, "\\Porvex",
                                                           "LogToFileSetting");
  if (!rtl::SameText(rtl::Trim(setting), "Yes")) return false;
  std::string path = "PorvexLogger.txt";
  try {
    const std::string folder = ProgramLogFolder();
    path = tools::JoinPath(folder, path);
    if (!rtl::ForceDirectories(folder)) throw rtl::EInOutError("Cannot create folder " + folder);
    rtl::SaveFileText(path, "");
    return true;
  } catch (const std::exception&) {
    dialogs::ShowMessage("Unable to Initialise Log File " + path);
    return false;
  }
}

}  // namespace sidra
