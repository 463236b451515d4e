// How an automatic run ends on a fault of its data set, and what it leaves: the messages row (written
// before any box), the end, and the program's exit code. Unattended, every box that offers Ignore is
// answered Ignore, so a warning lets the run go on.

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/run/progress_controller.h"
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
