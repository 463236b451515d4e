#pragma once
// Copying the current data set (growth-model or optimiser) under a new name, for the same or another
// client, with all its rows: the check that the client has no data set of that name, and the copy
// itself, made in one transaction through the record copies of the data module.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {
class TPORVEXDMFM;
class TDMMemory;
}  // namespace shell

namespace datasets {

enum class TCopyKind { GrowthModel, Optimiser };

// The settings' Client option: data sets may be copied to other clients.
bool MultiClientSetting(shell::TPORVEXDMFM& dm);
// Every client code, in code order.
std::vector<std::string> ClientCodes();
// The client number of a code, none when there is no such client.
std::optional<int64_t> ClientNumberOf(const std::string& clientCode);
// The refusal of a name the client already has a data set (optimiser data set) of; "" when the name
// is free or the client is unknown.
std::string CopyNameTakenText(TCopyKind kind, const std::string& clientCode, const std::string& name);
// The current data set (the main data module's dataset or piggery row) copied for the client under the
// name: the new data set's number, 0 when nothing was copied (the refusal or failure told to the
// user). The source stays current.
int64_t CopyCurrentDataSet(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, TCopyKind kind, int64_t cltNum,
                           const std::string& name);

}  // namespace datasets
