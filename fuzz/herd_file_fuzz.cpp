// The herd recording update of the demo piggery on a file libFuzzer makes (an odd first byte:
// mortalities only). A refused or short file leaves the tables as they were; an accepted one leaves
// whole-number fields whole and every death figure a number. Each input's changes are undone.

#include <cmath>

#include "frontend/datasets/herdfile.h"
#include "fuzz/exchange_fuzz.h"
#include "platform/db/query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace exchfuzz;
  Scratch();
  const std::string path = WriteFile("RECPACK.TRF", data, size);
  const bool mortalityOnly = size > 0 && (data[0] & 1);
  bool accepted = false;
  Writes writes;
  Undone([&] {
    writes.Start();
    datasets::THerdUpdate result;
    try {
      result = datasets::UpdateFromHerdFile(1, path, mortalityOnly);
    } catch (const std::exception&) {
      Check(writes.Unchanged(), "a failed update changed the tables");
      return;
    }
    if (result.tooShort || !result.problems.empty()) {
      Check(writes.Unchanged(), "a refused file changed the tables");
      return;
    }
    accepted = true;
    writes.Note();
    db::Query q("pxwdata");
    q.SQL.Add("SELECT cd100gp FROM sales");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) Check(std::isfinite(q.Fields[0].AsFloat()), "deaths are numbers");
  });
  // A refused file was compared within; what an accepted one wrote is undone by now.
  if (accepted) Check(writes.AsMade(), "the outer transaction undid the update");
  return 0;
}
