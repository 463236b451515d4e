#pragma once
// What the front end and the programs it starts share besides the tables: the current client (the
// row CLIENT of param.db on feeddata, whose ParameterData holds the client code) and the position
// file porvex.pos in the pxwdata folder, one line holding the current data set's DSNum.

#include <cstdint>
#include <string>

namespace db {
class Dataset;
}

namespace database {

// The client of param.db made current in clients. A CLIENT row naming no client makes the first client
// current and corrects the row; a missing row is added for the first client, and the user told.
void LoadCurrentClient(db::Dataset& clients);
// Writes clientCode into the CLIENT row, adding the row when it is missing.
void SaveCurrentClient(const std::string& clientCode);

// The path of porvex.pos in the pxwdata folder.
std::string PosFilePath();
// The data-set number of the position file; -1 when the file is missing. rtl::EInOutError when its
// first line is not a number.
int32_t ReadPosFile(const std::string& path);
// Replaces the file with one line holding dsnum; rtl::EInOutError when it cannot be written.
void WritePosFile(const std::string& path, int64_t dsnum);
// The same for a position file that one run reads and that is removed when the run ends: written
// whole, but not waited for on the disk.
void WriteRunPosFile(const std::string& path, int64_t dsnum);

}  // namespace database
