#pragma once
// The Tools unit's folders of database aliases. They ask the database engine, so they are a library
// of their own: what uses only the rest of the Tools unit (the biology among them) does not link the
// engine.

#include <string>

namespace tools {

// The folder of a database alias; for an alias that names a server, its "SERVER NAME". An alias the
// engine does not know raises rtl::EDatabaseError.
std::string AliasDirectory(const std::string& alias);  // (programs)
std::string DataAliasDirectory();                       // (programs) alias PxwData
std::string SystemAliasDirectory();                     // (programs) alias pxwsystem

}  // namespace tools
