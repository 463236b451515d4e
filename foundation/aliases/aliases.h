#pragma once
// The Tools unit's folders of database aliases. They ask the database engine, so they are a library
// of their own: what uses only the rest of the Tools unit (the biology among them) does not link the
// engine.
//
// An alias of the server driver (DRIVER=POSTGRESQL) keeps its tables on the server its SERVER NAME
// names (a connection string); its PATH, when it has one, is the collection's local folder, where the
// files a program reads and writes beside the tables live (the position file, logs, exports, NC's
// files).

#include <string>

namespace tools {

inline constexpr const char* kStandardDriver = "STANDARD";
inline constexpr const char* kServerDriver = "POSTGRESQL";

// The folder of a database alias; for an alias that names a server, its "SERVER NAME". An alias the
// engine does not know raises rtl::EDatabaseError.
std::string AliasDirectory(const std::string& alias);  // (programs)
// The folder of an alias whose files a program reads and writes (the position file, logs, NC's
// files): the PATH of a STANDARD alias or of a server alias; rtl::EDatabaseError naming the alias
// when it has another driver or is a server alias without a local folder, never a folder that would
// mean the process's current one.
std::string AliasFolder(const std::string& alias);
std::string DataAliasDirectory();    // (programs) the folder of alias PxwData
std::string SystemAliasDirectory();  // (programs) the folder of alias pxwsystem
// A reference file of the collection (P2BFAT.DAT): in the folder of alias pxwsystem, else in the
// programs' own folder; empty when in neither. `systemFolder` gets the alias's folder, empty when the
// alias has none.
std::string FindReferenceFile(const std::string& name, std::string& systemFolder);

// Whether a server name (a connection string, "key=value ..." or a postgresql:// address) holds a
// password: the aliases never keep one, the user's password file does.
bool ServerNameHoldsPassword(const std::string& serverName);
// Why a driver and server name cannot go into an alias, the field named by its caption; empty when
// they can. Only the STANDARD and POSTGRESQL drivers are taken; the server driver needs a server name
// without a password.
std::string AliasServerProblem(const std::string& driver, const std::string& serverName,
                               const std::string& serverCaption);

}  // namespace tools
