#pragma once
// Finding data collections on disk and pointing the database aliases at them.
//
// A data folder keeps its tables in one database file, so a folder "holds dataset.db" when its
// database holds the table dataset; the walks only look (db/probe.h): they create no file in a
// folder they pass. Paths keep their real letter case and are matched without it ("user/pxdata",
// "IMPORT", "EXPORT"). Walks go at most kMaxWalkDepth folders down and follow no symbolic link.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace db {
class Table;
}

namespace setup {

inline constexpr int kMaxWalkDepth = 8;

// Removes the last '/' and what follows it; a path ending in '/' loses only that '/'; a path without
// '/' is unchanged.
void ParentFolder(std::string& path);
std::string ParentOf(std::string path);
bool IsDotEntry(const std::string& name);

// Folders sorted without case, a folder met again (in any case) kept once.
class TFoundFolders {
public:
  void Add(const std::string& folder);
  void Clear() { folders_.clear(); }
  const std::vector<std::string>& Folders() const { return folders_; }

private:
  std::vector<std::string> folders_;
};

// Every top-level folder T at or below start whose T/user/pxdata holds the table.
void FindTopLevelDataFolders(const std::string& table, const std::string& start, TFoundFolders& found);
// Every folder G + subpath (subpath "user/pxdata") at or below folder that holds the table.
void FindDataFolders(const std::string& table, const std::string& subpath, const std::string& folder,
                     TFoundFolders& found);
// Whether the folder's database holds any table (or, for a collection on a server, whether the folder,
// its local folder, exists); otherwise, with withMessage, the error box with a Cancel button: folder +
// " is not a valid data folder ! Try another one !".
bool IsValidDataFolder(const std::string& folder, bool withMessage);

// The subfolder path of parent whose parts match subpath's ("user/feeddata") without case, the real
// names kept; parent + "/" + subpath where a part does not exist.
std::string FindSubfolderNoCase(const std::string& parent, const std::string& subpath);

// Whether a folder text can go into the alias file: no line break or other control character.
bool IsPlainFolderText(const std::string& folder);

// The tables the program has open through its data modules and forms. Changing an alias closes them
// all (the engine's session was closed for it); ReopenTables opens again each one that is closed and
// has a table name: the modules' tables first, then the forms', each pass ending at its first error.
class TSession {
public:
  void AddModuleTable(db::Table& table) { modules_.push_back(&table); }
  void AddFormTable(db::Table& table) { forms_.push_back(&table); }
  void RemoveTable(db::Table& table);
  void CloseAll();
  void ReopenTables();

private:
  std::vector<db::Table*> modules_, forms_;
};
TSession& Session();

// Points each alias at its folder in one write of the alias file, after closing the program's tables.
// A folder that does not exist, or text that cannot go into the alias file, raises rtl::EDatabaseError
// and changes no alias.
void SetAliasPaths(const std::vector<std::pair<std::string, std::string>>& aliasFolders);
void SetAliasPath(const std::string& alias, const std::string& folder);

// Gives the collection's aliases (those of the six that exist) the driver and server name, their paths
// kept (a server alias's local folder), in one write of the alias file after closing the program's
// tables. A STANDARD alias keeps no server name. What tools::AliasServerProblem refuses (the server
// name field named "Server name") raises rtl::EDatabaseError and changes no alias.
void SetAliasServer(const std::string& driver, const std::string& serverName);
// Whether the collection's data alias (pxwdata) keeps its tables on a server.
bool CollectionOnServer();

// The local folder of an alias (for a server alias too); empty when the alias does not exist or names
// no local folder.
std::string AliasFolderOrEmpty(const std::string& alias);
// Where the search for top-level folders starts: the parent of the current top-level folder (two up
// from pxwdata's folder); without a pxwdata alias, the parent of the program's folder.
std::string StartFolder();

}  // namespace setup
