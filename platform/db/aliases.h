#pragma once
// Database aliases: a name that stands for a data folder. The persistent ones live in
// $PORVEX_HOME/aliases.ini (default ~/.config/porvex), one section per alias with DRIVER, PATH and
// an optional SERVER NAME; the file is read again whenever it changes on disk. Session aliases live
// only in this process and take precedence over a persistent alias of the same name.
// Alias names are compared without case.

#include <string>
#include <vector>

namespace db {

struct AliasInfo {
  std::string name, driver, path, serverName;
};

std::vector<AliasInfo> Aliases();  // persistent ones, then session ones
bool AliasExists(const std::string& alias);
std::string AliasPath(const std::string& alias);  // EDatabaseError for an unknown alias
AliasInfo FindAlias(const std::string& alias);    // the same, all of it read at once
// "PATH", "SERVER NAME", "DRIVER" (any case); empty when the alias lacks it. EDatabaseError for an
// unknown alias.
std::string AliasParam(const std::string& alias, const std::string& param);
std::string AliasForFolder(const std::string& folder);  // first alias naming the folder; empty when none

void AddAlias(const AliasInfo& alias);     // EDatabaseError when the name is taken
void ModifyAlias(const AliasInfo& alias);  // EDatabaseError when the alias does not exist
// Several aliases changed in one write of the alias file, so another program reads all of the change
// or none of it; nothing is written when one of them does not exist. A path or server name holding a
// line break or another control character is refused (EDatabaseError) by every write.
void ModifyAliases(const std::vector<AliasInfo>& aliases);
// Adds or re-points every alias of the list in one write of the alias file (porvex-init's six): all
// of them or none, with the same refusals.
void SetAliases(const std::vector<AliasInfo>& aliases);
// What SetAliases would refuse, refused without writing anything.
void CheckAliases(const std::vector<AliasInfo>& aliases);
void DeleteAlias(const std::string& name);

void AddSessionAlias(const std::string& name, const std::string& path);  // adds or re-points
void RemoveSessionAlias(const std::string& name);

// The file the persistent aliases are kept in.
std::string AliasFile();

}  // namespace db
