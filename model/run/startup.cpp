#include "model/run/startup.h"

#include <cstdint>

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

void LoadCurrentClient(db::Dataset& clients) {
  db::Table param("feeddata", "param.db");
  param.Open();
  if (param.FindKey({db::Variant(std::string("CLIENT"))})) {
    const std::string code = param.FieldByName("ParameterData").AsString();
    if (!clients.Locate("ClientCode", {db::Variant(code)})) {
      clients.First();
      param.Edit();
      param.FieldByName("ParameterData").SetAsString(clients.FieldByName("ClientCode").AsString());
      param.Post();
    }
  } else {
    clients.First();
    const std::string code = clients.FieldByName("ClientCode").AsString();
    dialogs::ShowMessage("added rec to param.db : using " + code + " as current client");
    param.Insert();
    param.FieldByName("ParameterCode").SetAsString("CLIENT");
    param.FieldByName("ParameterData").SetAsString(code);
    param.FieldByName("ParameterDefinition").SetAsString("last used client");
    param.Post();
  }
  param.Close();
}

int32_t ReadPosFile(const std::string& path) {
  if (!rtl::FileExists(path)) return -1;
  std::string text = rtl::LoadFileText(path);
  std::string line = text.substr(0, text.find('\n'));
  line = rtl::Trim(line);
  // An empty first line reads as 0, as a read of a number at the end of a file did.
  if (line.empty()) return 0;
  int32_t number = 0;
  if (!rtl::TryStrToInt(line, number)) throw rtl::EInOutError("Invalid numeric input", 106);
  return number;
}

std::string PosFilePath() { return tools::JoinPath(tools::DataAliasDirectory(), "porvex.pos"); }

void SelectDataSetFromPosFile(db::Dataset& dataSets, db::Dataset& clients) {
  LoadCurrentClient(clients);
  const int32_t dsnum = ReadPosFile(PosFilePath());
  if (!dataSets.Locate("DSNum", {db::Variant(int64_t{dsnum})})) dataSets.First();
}

}  // namespace sidra
