// The growth-model exchange folder's import on a folder decoded from libFuzzer's bytes (missing
// tables or fields, repeated and dangling keys, values of the wrong kind, over-long texts). A refused
// folder leaves the user's tables as they were; an accepted one gives the demo client data sets whose
// rows all have their parents and keep the model's limits. Each input's changes are undone.

#include "frontend/datasets/exchfolder.h"
#include "fuzz/exchange_fuzz.h"
#include "platform/db/query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace exchfuzz;
  const int64_t demo = Scratch();
  const DecodedFolder folder(data, size, datasets::ExchangeFolderTables());
  const std::string& alias = folder.alias();
  std::string source = "GROWER";
  try {
    db::Query q(alias);
    q.SQL.Add("SELECT DATASET FROM dataset");
    q.Open();
    if (!q.Eof()) source = q.Fields[0].AsString();
  } catch (const std::exception&) {
  }
  bool accepted = false;
  Writes writes;
  Undone([&] {
    writes.Start();
    try {
      datasets::ImportDataSets(alias, demo, {{source, "FUZZED"}, {source, "FUZZED"}});
      Check(false, "two choices of one destination are refused");
    } catch (const std::exception&) {
      Check(writes.Unchanged(), "a refused choice changed the tables");
    }
    try {
      datasets::ImportDataSets(alias, demo, {{source, "FUZZED"}});
    } catch (const std::exception&) {
      Check(writes.Unchanged(), "a refused folder changed the tables");
      return;
    }
    accepted = true;
    writes.Note();
    CheckDataSetsOf(demo);
  });
  // A refused input was compared within; what an accepted one wrote is undone by now.
  if (accepted) Check(writes.AsMade(), "the outer transaction undid the import");
  return 0;
}
