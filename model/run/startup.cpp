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

bool IsAutoMode(const std::vector<std::string>& params) {
  return params.empty() || rtl::SameText(params[0], "porvex");
}

bool HasDataSetParams(const std::vector<std::string>& params) { return params.size() >= 3; }

std::string DataSetParamsNotice(const std::vector<std::string>& params) {
  return "About to select Dataset from Client # " + Param(params, 2) + " and Dataset # " + Param(params, 3) +
         "    SELECT YOUR BREAKPOINTS NOW BEFORE CLICKING OK";
}

void selectdataset(const std::vector<std::string>& params) {
  if (params.size() < 3)
    dialogs::ShowMessage("error no valid parameters received from porvex.exe specifying dataset! Select manually");
  else if (!tools::IsStrInteger(params[1]))
    dialogs::ShowMessage(
        "error parameter 2 received from porvex.exe specifying dataset not an integer ! Select manually");
  else if (!tools::IsStrInteger(params[2]))
    dialogs::ShowMessage(
        "error parameter 3 received from porvex.exe specifying dataset not an integer ! Select manually");
}

std::string HeadingText(const std::string& caption) {
  return caption + kSidraVersion + " (" + kSidraDate + ")";
}

std::string OptionsText() {
  return std::string("(") + kMineralSource + " with PAYLEAN " + " with SOW MODEL " + ")";
}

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

void SelectDataSetFromPosFile(db::Dataset& dataSets, db::Dataset& clients) {
  LoadCurrentClient(clients);
  const int32_t dsnum = ReadPosFile(PosFilePath());
  if (!dataSets.Locate("DSNum", {db::Variant(int64_t{dsnum})})) dataSets.First();
}

}  // namespace sidra
