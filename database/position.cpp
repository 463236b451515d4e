#include "database/position.h"

#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace database {

namespace {

constexpr const char* kClientKey = "CLIENT";

void InsertClientRow(db::Table& param, const std::string& code) {
  param.Insert();
  param.FieldByName("ParameterCode").SetAsString(kClientKey);
  param.FieldByName("ParameterData").SetAsString(code);
  param.FieldByName("ParameterDefinition").SetAsString("last used client");
  param.Post();
}

}  // namespace

void LoadCurrentClient(db::Dataset& clients) {
  db::Table param("feeddata", "param.db");
  param.Open();
  if (param.FindKey({db::Variant(std::string(kClientKey))})) {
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
    InsertClientRow(param, code);
  }
  param.Close();
}

void SaveCurrentClient(const std::string& clientCode) {
  db::Table param("feeddata", "param.db");
  param.Open();
  if (param.FindKey({db::Variant(std::string(kClientKey))})) {
    param.Edit();
    param.FieldByName("ParameterData").SetAsString(clientCode);
    param.Post();
  } else {
    InsertClientRow(param, clientCode);
  }
  param.Close();
}

std::string PosFilePath() { return tools::JoinPath(tools::DataAliasDirectory(), "porvex.pos"); }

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

void WritePosFile(const std::string& path, int64_t dsnum) { rtl::SaveFileText(path, std::to_string(dsnum) + "\n"); }

void WriteRunPosFile(const std::string& path, int64_t dsnum) {
  rtl::SaveFileText(path, std::to_string(dsnum) + "\n", false);
}

}  // namespace database
