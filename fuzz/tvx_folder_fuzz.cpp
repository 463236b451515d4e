// The optimiser exchange folder's import on a folder decoded from libFuzzer's bytes. A refused folder
// leaves the user's tables as they were; an accepted one gives the data set grower groups whose sales
// rows all have their group. Each input's changes are undone.

#include "frontend/datasets/exchtvx.h"
#include "fuzz/exchange_fuzz.h"
#include "platform/db/query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace exchfuzz;
  const int64_t demo = Scratch();
  const DecodedFolder folder(data, size, {"piggery.DB", "grower.DB", "sales.DB"});
  const std::string& alias = folder.alias();
  std::string source = "DEMO";
  try {
    db::Query q(alias);
    q.SQL.Add("SELECT Code FROM piggery");
    q.Open();
    if (!q.Eof()) source = q.Fields[0].AsString();
  } catch (const std::exception&) {
  }
  bool accepted = false;
  Writes writes;
  Undone([&] {
    writes.Start();
    try {
      datasets::ImportTvxDataSets(alias, demo, {{source, "FUZZED"}});
    } catch (const std::exception&) {
      Check(writes.Unchanged(), "a refused folder changed the tables");
      return;
    }
    accepted = true;
    writes.Note();
    db::Query q("pxwdata");
    q.SQL.Add("SELECT COUNT(*) FROM sales WHERE GrNum NOT IN (SELECT GRNum FROM grower)");
    q.Open();
    Check(q.Fields[0].AsInteger() == 0, "every sales row has its group");
  });
  // A refused input was compared within; what an accepted one wrote is undone by now.
  if (accepted) Check(writes.AsMade(), "the outer transaction undid the import");
  return 0;
}
