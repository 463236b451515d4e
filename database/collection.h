#pragma once
// A new data collection: the alias folders under one top folder, every catalogued table created in
// them, the reference rows loaded, P2BFAT.DAT written, and the persistent aliases
// ($PORVEX_HOME/aliases.ini) pointed at the folders.

#include <functional>
#include <string>

#include "database/reference.h"

namespace database {

// The folders a collection under a top folder T keeps, in the layout the setup program looks for:
// T/user/pxdata (pxwdata and pxwreports), T/user/setup, T/user/feeddata, T/SHARED, T/REPORTSETUP; and
// the demonstration NC installation: T/NC (its plant table) with the plant T/NC/DEMO.
struct CollectionFolders {
  std::string top;
  std::string pxwdata, pxwsystem, pxwreports, pxwreportsetup, pxwsetup, feeddata;
  std::string ncPlantTable, ncPlant;
  const std::string& Of(const std::string& alias) const;  // rtl::Exception for an unknown alias
};
CollectionFolders CollectionLayout(const std::string& top);

struct CollectionOptions {
  bool overwrite = false;  // replace the catalogued tables of folders that already hold tables
  // The last step before the aliases are switched, given the alias through which the new collection's
  // report setup folder is reached (e.g. to generate its data dictionary); false: the collection is
  // left unfinished and the aliases as they were.
  std::function<bool(const std::string& reportSetupAlias)> finish{};
  std::string dietSource = "PXDIETS";  // pxsetup FeedFormPkg: "PXDIETS", "NC" or the formulation tables
  std::string ncCodeFolder{};          // the NC programs the NC configuration names (empty: none)
  // A database server (a libpq connection string) that keeps the collection's tables, an alias's in
  // a schema of its own; the folders keep the collection's other files. Empty: the tables are in the
  // folders.
  std::string server{};
};

// Creates the collection; rtl::Exception when a folder already holds tables, or the server already
// holds one of its schemas, and overwrite is not set (nothing is changed then), rtl::EDatabaseError
// from the engine otherwise. On a server the tables are made in the folders first and then copied to
// it in one transaction, so the server holds all of the collection or none of it. While it is made its
// top folder holds a mark (kUnfinishedMark); the aliases are switched to it last, in one replace of
// the alias file, after the mark is gone. A collection a kill or a failure left with the mark is
// removed and made again by the next creation, with no overwrite asked.
CollectionFolders CreateCollection(const std::string& top, const CollectionOptions& options = {});
// The mark's file name in the top folder, and whether a collection under top is unfinished.
inline constexpr const char* kUnfinishedMark = ".porvex-init-unfinished";
bool CollectionUnfinished(const std::string& top);

// For a program started without its collection: empty when the alias names a folder that is there
// and holds the table; else what is wrong (no alias file, the alias not set, its folder gone, the table
// missing), naming the alias file and the folder looked at, and what to do: make a collection with
// porvex-init, or (adviseSetup) point the aliases at one with the setup program.
std::string MissingCollectionMessage(const std::string& alias, const std::string& table, bool adviseSetup = true);

// Appends the rows of one reference table through the alias, checking the auto-increment numbers
// the rows expect; the table must exist.
void LoadReferenceTable(const std::string& alias, const ReferenceTable& rows);

}  // namespace database
