#include "foundation/aliases/aliases.h"

#include "foundation/tools/tools.h"
#include "platform/db/aliases.h"

namespace tools {

std::string AliasDirectory(const std::string& alias) {
  std::string name = alias.substr(0, 31);  // the engine's limit on an alias name
  if (EqualNoCase(db::AliasParam(name, "DRIVER"), "STANDARD")) return db::AliasPath(name);
  return db::AliasParam(name, "SERVER NAME");
}

std::string DataAliasDirectory() { return AliasDirectory("PxwData"); }

std::string SystemAliasDirectory() { return AliasDirectory("pxwsystem"); }

}  // namespace tools
