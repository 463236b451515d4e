#pragma once
// Copying, renaming and deleting a client with everything it owns: its feed formulation records, its
// growth-model and optimiser data sets and its waste record. Each is one transaction over the feed
// data and the user's data: a failure part way changes nothing and is raised.
//
// The feed records go through a seam the feed formulation fills; until it does, a stand-in copies
// and deletes the client's rows of the feed tables (client, stock, diet specifications and saved
// diets with every version and detail row).

#include <cstdint>
#include <functional>
#include <string>

namespace shell {
class TPORVEXDMFM;
class TDMMemory;
}  // namespace shell

namespace datasets {

struct TFeedClientOps {
  // The client's feed records copied to the new code; true when a client row was added for it.
  std::function<bool(const std::string& from, const std::string& to)> CopyClient;
  // The client's feed records (stock, specifications, saved diets) deleted; the client row stays.
  std::function<void(const std::string& code)> DeleteClientRecords;
};
TFeedClientOps& FeedClientOps();
// The stand-in's two operations.
bool CopyFeedClientRows(const std::string& from, const std::string& to);
void DeleteFeedClientRows(const std::string& code);

// Whether the client table holds the code, without regard to case.
bool ClientCodeExists(const std::string& code);

// The current client copied to code (cut to 10 characters, upper-cased), with every data set,
// optimiser data set and waste record; the copy becomes current. rtl::Exception "Client ... already
// exists!" when the code is taken, "Error in copying Rationix data !" when the feed copy adds no
// client row; nothing copied then.
void CopyClient(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, const std::string& code);
// The current client renamed: copied, then the old one deleted, in one transaction.
void RenameClient(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, const std::string& code);
// The current client and everything it owns deleted; rtl::Exception "You are not allowed to delete
// the last record !" when it is the only client.
void DeleteClient(shell::TPORVEXDMFM& dm);

}  // namespace datasets
