// How an automatic run ends on a fault of its data set, and what it leaves: the messages row (written
// before any box), the end, and the program's exit code. Unattended, every box that offers Ignore is
// answered Ignore, so a warning lets the run go on.

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/run/progress_controller.h"
#include "platform/db/aliases.h"
#include "platform/db/table.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

struct FaultCase {
  const char* what;
  int dsnum;
  std::function<void(database::Tporvexdmfmbase&)> edit;
  const char* row;  // the messages row the run leaves
  const char* box;  // the box shown, answered by the batch service; none: no box
  TRunEnd end;
  int exitCode;
};

void SetField(db::Dataset& t, const char* field, const db::Variant& value) {
  t.Edit();
  t.FieldByName(field).SetValue(value);
  t.Post();
}

// Writes past the engine, as another program may, and lets the table read its rows again.
void RawUpdate(db::Table& t, const std::string& sql) {
  sqlite3* raw = nullptr;
  const std::string file = db::AliasPath(t.DatabaseName) + "/porvex.sqlite";
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
  sqlite3_close(raw);
  t.Refresh();
}

const FaultCase kCases[] = {
    {"no pig row", 1,
     [](database::Tporvexdmfmbase& dm) {
       while (!dm.PigTbl.IsEmpty()) dm.PigTbl.Delete();
     },
     "FATAL : the data set GROWER has no pig description", "has no pig description", TRunEnd::Faulted, 1},
    {"a grower pen of 0 pigs", 1,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.GHousTbl, "PIGSPERPEN", int64_t{0}); },
     "has 0 pigs per pen", "has 0 pigs per pen", TRunEnd::Faulted, 1},
    {"an unknown feeding mode", 1,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.GrowerFeeding, "INTOPT", std::string("NONE")); },
     "MODE OF FEEDING (NONE) INVALID : RUN ABORTED.", nullptr, TRunEnd::Faulted, 1},
    // Values outside their physical sense or their kind's range, and numbers that are none.
    {"a start age beyond 32 bits", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.PigTbl, "UPDATE pig SET STRTAGE = 2147483648"); },
     "FATAL : Invalid input in the data set: STRTAGE of pig.DB cannot be read: ", "STRTAGE of pig.DB",
     TRunEnd::Faulted, 1},
    {"an infinite start weight", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.PigTbl, "UPDATE pig SET STRTWEIGHT = 9e999"); },
     "FATAL : Invalid input in the data set: STRTWEIGHT of pig.DB is not a finite number", "STRTWEIGHT",
     TRunEnd::Faulted, 1},
    {"a start weight of 0", 1, [](database::Tporvexdmfmbase& dm) { SetField(dm.PigTbl, "STRTWEIGHT", 0.0); },
     "FATAL : Invalid input in the data set: STRTWEIGHT of pig.DB (0) must be above 0", "must be above 0",
     TRunEnd::Faulted, 1},
    {"a feed waste of -50 %", 1,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.GrowerFeeding, "FEEDWASTE", -50.0); },
     "FATAL : Invalid input in the data set: FEEDWASTE of gfeed (-50) must be between 0 and 100 %", "FEEDWASTE",
     TRunEnd::Faulted, 1},
    {"a weaning age of 0", 2, [](database::Tporvexdmfmbase& dm) { SetField(dm.PigTbl, "AGEWEAN", int64_t{0}); },
     "FATAL : Invalid input in the data set: AGEWEAN of pig.DB (0) must be above 0", "AGEWEAN", TRunEnd::Faulted,
     1},
    {"no start date", 1, [](database::Tporvexdmfmbase& dm) { SetField(dm.PorvexDataSet, "STARTDATE", db::Null); },
     "FATAL : Invalid input in the data set: STARTDATE of dataset.DB has no date", "has no date", TRunEnd::Faulted,
     1},
    // A warning the run goes on after: the end parity is cut to the most the model simulates.
    {"an end parity beyond 10", 2, [](database::Tporvexdmfmbase& dm) { SetField(dm.PigTbl, "ENDPARITY", int64_t{40}); },
     "parity at end of simulation reset to maximum allowed (10)",
     "parity at end of simulation reset to maximum allowed (10)", TRunEnd::Completed, 0},
};

class RunEnds : public testing::DemoRun, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RunEnds, OfAFaultyDataSet) {
  const FaultCase& c = GetParam();
  std::ofstream(folders.pxwdata + "/porvex.pos") << c.dsnum << "\n";
  TSidraProgressController controller({"porvex"});
  controller.FormCreate(nullptr);
  c.edit(controller.DataModules().Base());
  if (c.end == TRunEnd::Completed)
    controller.ModelVar().Services->DayBiology = [](TModelVar& m) { AbortRun(m); };
  TRunSwitches switches;
  switches.LogToFile = false;
  ASSERT_TRUE(controller.RunModel(nullptr, switches));
  EXPECT_EQ(controller.LastEnd(), c.end);
  EXPECT_EQ(controller.ExitCode(), c.exitCode);
  if (c.box != nullptr) {
    EXPECT_TRUE(answers.Shown(c.box));
  }

  db::Table errors("pxwdata", "errors.db");
  errors.Open();
  bool found = false;
  for (errors.First(); !errors.Eof(); errors.Next())
    found = found || (errors.FieldByName("SIMNUM").AsInteger() == controller.ModelVar().simnum &&
                      errors.FieldByName("ErrorText").AsString().find(c.row) != std::string::npos);
  EXPECT_TRUE(found) << c.row;
}

INSTANTIATE_TEST_SUITE_P(Cases, RunEnds, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
});

}  // namespace
}  // namespace sidra
