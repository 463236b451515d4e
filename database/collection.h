#pragma once
// A new data collection: the alias folders under one top folder, every catalogued table created in
// them, the reference rows loaded, P2BFAT.DAT written, and the persistent aliases
// ($PORVEX_HOME/aliases.ini) pointed at the folders.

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
  std::string dietSource = "PXDIETS";  // pxsetup FeedFormPkg: "PXDIETS", "NC" or the formulation tables
  std::string ncCodeFolder{};  // the NC programs the NC configuration names (empty: none)
};

// Creates the collection; rtl::Exception when a folder already holds tables and overwrite is not
// set (nothing is changed then), rtl::EDatabaseError from the engine otherwise.
CollectionFolders CreateCollection(const std::string& top, const CollectionOptions& options = {});

// Appends the rows of one reference table through the alias, checking the auto-increment numbers
// the rows expect; the table must exist.
void LoadReferenceTable(const std::string& alias, const ReferenceTable& rows);

}  // namespace database
