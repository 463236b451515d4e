// The client file's import as the import dialog runs it, on bytes libFuzzer makes, under a new code.
// A refused file, or one with a row the engine refuses, leaves the user's tables as they were; an
// accepted one gives the new client data sets whose rows all have their parents and keep the model's
// limits. Each input's changes are undone afterwards.

#include "frontend/datasets/clienttransfer.h"
#include "fuzz/exchange_fuzz.h"
#include "platform/db/query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace exchfuzz;
  Scratch();
  const std::string path = WriteFile("client.csv", data, size);
  // The tables' registration reads their definitions: done once, a copy for each input.
  static const datasets::TbalDB registered = datasets::BuildClientTransferDB(true, true, true);
  datasets::TbalDB db = registered;
  if (db.LoadFromCsv(path) != 0) return 0;
  const auto codes = db.ListFieldValues("client", "ClientCode");
  const std::string chosen = codes.empty() ? "DEMO" : codes.front();
  bool accepted = false;
  Writes writes;
  Undone([&] {
    writes.Start();
    const auto result = datasets::ImportClientRows(db, chosen, "FUZZNEW", WriteFile("Errors.txt", nullptr, 0));
    if (!result.Imported()) {
      Check(writes.Unchanged(), "a refused client file changed the tables");
      return;
    }
    accepted = true;
    writes.Note();
    db::Query q("feeddata");
    q.SQL.Add("SELECT CltNum FROM client WHERE ClientCode = 'FUZZNEW'");
    q.Open();
    Check(!q.Eof(), "an accepted file adds its client");
    CheckDataSetsOf(q.Fields[0].AsInteger());
  });
  // A refused input was compared within; what an accepted one wrote is undone by now.
  if (accepted) Check(writes.AsMade(), "the outer transaction undid the import");
  return 0;
}
