#pragma once
// Where a run's inputs report is archived: <data folder>/Archive/<SimNum>.raf.

#include <cstdint>
#include <string>

namespace results {

std::string ArchiveFolder();  // made when missing
std::string ArchiveFileOf(int64_t simnum);

}  // namespace results
