/*
 * Builds the path of a run's archived report from the run number, creating the folder whenever a
 * path is asked for.
 */
#include "frontend/results/archive.h"

#include "foundation/aliases/aliases.h"
#include "platform/rtl/files.h"

namespace results {

std::string ArchiveFolder() {
  const std::string folder = tools::DataAliasDirectory() + "/Archive";
  rtl::ForceDirectories(folder);
  return folder;
}

std::string ArchiveFileOf(int64_t simnum) { return ArchiveFolder() + "/" + std::to_string(simnum) + ".raf"; }

}  // namespace results
