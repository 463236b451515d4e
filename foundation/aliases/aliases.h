#pragma once
// The Tools unit's folders of database aliases. They ask the database engine, so they are a library
// of their own: what uses only the rest of the Tools unit (the biology among them) does not link the
// engine.

#include <string>

namespace tools {

// The folder of a database alias; for an alias that names a server, its "SERVER NAME". An alias the
// engine does not know raises rtl::EDatabaseError.
std::string AliasDirectory(const std::string& alias);  // (programs)
// The folder of an alias whose files a program reads and writes (the position file, logs, NC's
// files): rtl::EDatabaseError naming the alias when its driver is not STANDARD, never a folder that
// would mean the process's current one.
std::string AliasFolder(const std::string& alias);
std::string DataAliasDirectory();    // (programs) the folder of alias PxwData
std::string SystemAliasDirectory();  // (programs) the folder of alias pxwsystem

}  // namespace tools
