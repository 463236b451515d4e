#include "frontend/shell/data/help.h"

#include <filesystem>

#include "foundation/tools/tools.h"
#include "frontend/shell/data/tables.h"
#include "platform/db/aliases.h"
#include "platform/rtl/strutils.h"

namespace shell {

std::optional<HelpTopic> FindHelpTopic(const std::string& formName) {
  auto help = CreateAliasTable("pxwsystem", "help", false);
  std::optional<HelpTopic> found;
  try {
    help->Open();
    if (help->Locate("FormName", {db::Variant(formName)}, db::loCaseInsensitive))
      found = HelpTopic{help->FieldByName("FormName").AsString(), help->FieldByName("HelpBook").AsString(),
                        help->FieldByName("HelpTopic").AsString(), help->FieldByName("FormTitle").AsString()};
  } catch (...) {
    CloseAndFreeTable(help);
    throw;
  }
  CloseAndFreeTable(help);
  return found;
}

std::string HelpFolder() { return tools::JoinPath(db::AliasPath("pxwsystem"), "Help"); }

std::optional<HelpPage> HelpTopicPage(const HelpTopic& topic) {
  std::string address = rtl::Trim(topic.book) + rtl::Trim(topic.topic);
  HelpPage page;
  if (const size_t hash = address.find('#'); hash != std::string::npos) {
    page.anchor = address.substr(hash + 1);
    address.resize(hash);
  }
  const std::filesystem::path relative(address);
  if (address.empty() || relative.is_absolute() || address.find('\\') != std::string::npos) return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  page.path = (std::filesystem::path(HelpFolder()) / relative).lexically_normal().string();
  return page;
}

}  // namespace shell
