#include "foundation/aliases/aliases.h"

#include "foundation/tools/tools.h"
#include "platform/db/aliases.h"
#include "platform/rtl/exceptions.h"

namespace tools {

std::string AliasDirectory(const std::string& alias) {
  std::string name = alias.substr(0, 31);  // the engine's limit on an alias name
  if (EqualNoCase(db::AliasParam(name, "DRIVER"), "STANDARD")) return db::AliasPath(name);
  return db::AliasParam(name, "SERVER NAME");
}

std::string AliasFolder(const std::string& alias) {
  std::string name = alias.substr(0, 31);
  const std::string driver = db::AliasParam(name, "DRIVER");
  if (!EqualNoCase(driver, "STANDARD"))
    throw rtl::EDatabaseError("The database alias " + name + " has the driver " + driver +
                              ", which names no data folder: its files cannot be found");
  return db::AliasPath(name);
}

std::string DataAliasDirectory() { return AliasFolder("PxwData"); }

std::string SystemAliasDirectory() { return AliasFolder("pxwsystem"); }

}  // namespace tools
