// porvex-init: makes a new data collection (the alias folders, every table, the reference rows and the
// demonstration data sets) under a folder, and points the database aliases at it.

#include <cstdio>
#include <string>

#include "database/collection.h"
#include "platform/db/aliases.h"
#include "platform/rtl/exceptions.h"

int main(int argc, char** argv) {
  database::CollectionOptions options;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--overwrite") {
      options.overwrite = true;
    } else if (folder.empty() && !arg.empty() && arg[0] != '-') {
      folder = arg;
    } else {
      folder.clear();
      break;
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr,
                 "Usage: porvex-init [--overwrite] FOLDER\n"
                 "Creates a new data collection under FOLDER and points the database aliases at it.\n"
                 "  --overwrite  replace the tables of folders that already hold tables\n");
    return 2;
  }
  try {
    const database::CollectionFolders f = database::CreateCollection(folder, options);
    std::printf("Created a new data collection in %s\n", f.top.c_str());
    std::printf("The aliases in %s now name its folders.\n", db::AliasFile().c_str());
    return 0;
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "porvex-init: %s\n", e.Message().c_str());
    return 1;
  }
}
