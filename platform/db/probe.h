#pragma once
// Looking into a folder's database without touching it: no file is made, nothing is written, and a
// folder without a database stays without one. For walks over folders that only look for data.

#include <string>

namespace db {

// Whether the folder holds a database with at least one table.
bool FolderHoldsTables(const std::string& folder);
// Whether the folder's database holds the table (a name as the engine takes it: "dataset.db",
// "DATASET", "dataset").
bool FolderHasTable(const std::string& folder, const std::string& tableName);

}  // namespace db
