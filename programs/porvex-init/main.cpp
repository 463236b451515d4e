// porvex-init: makes a new data collection (the alias folders, every table, the reference rows and the
// demonstration data sets) under a folder, or its tables on a database server, and points the database
// aliases at it.

#include <cstdio>
#include <string>

#include "database/collection.h"
#include "database/dictionary/dictionary.h"
#include "foundation/tools/tools.h"
#include "platform/db/aliases.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

int main(int argc, char** argv) {
  database::CollectionOptions options;
  std::string folder;
  bool usage = false;
  for (int i = 1; i < argc && !usage; ++i) {
    const std::string arg = argv[i];
    if (arg == "--overwrite") {
      options.overwrite = true;
    } else if (arg == "--server" && i + 1 < argc) {
      options.server = argv[++i];
      usage = options.server.empty();
    } else if (arg == "--diets" && i + 1 < argc) {
      options.dietSource = argv[++i];
    } else if (folder.empty() && !arg.empty() && arg[0] != '-') {
      folder = arg;
    } else {
      usage = true;
    }
  }
  if (folder.empty() || usage) {
    std::fprintf(stderr,
                 "Usage: porvex-init [--overwrite] [--diets SOURCE] [--server CONNINFO] FOLDER\n"
                 "Creates a new data collection under FOLDER and points the database aliases at it.\n"
                 "  --overwrite     replace the tables of folders (or server schemas) that already hold tables\n"
                 "  --server CONNINFO\n"
                 "                  keep the tables on a PostgreSQL server, each alias's in a schema of\n"
                 "                  its own; CONNINFO names host or socket folder, port, database and user\n"
                 "                  (the password comes from ~/.pgpass or PGPASSFILE); FOLDER keeps the\n"
                 "                  collection's other files\n"
                 "  --diets SOURCE  where the data sets' diets come from: PXDIETS (the program's own diet\n"
                 "                  table, the default), NC (the NC programs) or rationix\n");
    return 2;
  }
  // The NC stand-in is installed beside the programs; the collection's NC configuration names it.
  const std::string ncPrograms = tools::JoinPath(tools::programdirectory(), "nc");
  if (rtl::DirectoryExists(ncPrograms)) options.ncCodeFolder = ncPrograms;
  // The report data dictionary of the shipped output tables, so the report pick lists have entries.
  options.finish = [](const std::string& reportSetup) { return dictionary::GenerateCollectionDictionary(reportSetup); };
  try {
    if (database::CollectionUnfinished(folder))
      std::printf("Removing the unfinished collection in %s to make it again.\n", folder.c_str());
    const database::CollectionFolders f = database::CreateCollection(folder, options);
    if (options.server.empty())
      std::printf("Created a new data collection in %s\n", f.top.c_str());
    else
      std::printf("Created a new data collection on the database server %s, its files in %s\n", options.server.c_str(),
                  f.top.c_str());
    std::printf("The aliases in %s now name its folders.\n", db::AliasFile().c_str());
    return 0;
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "porvex-init: %s\n", e.Message().c_str());
    return 1;
  }
}
