// How an automatic run ends on a fault of its data set, and what it leaves: the messages row (written
// before any box), the end, and the program's exit code. Unattended, an error box is answered Abort,
// which ends the run; a warning box is answered Ignore, so the run goes on.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/outputs/run_summary.h"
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
  const char* row;  // the messages row the run leaves; empty: none looked for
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
     "FATAL : the data set GROWER has no pig description", "has no pig description", TRunEnd::Aborted, 1},
    {"a grower pen of 0 pigs", 1,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.GHousTbl, "PIGSPERPEN", int64_t{0}); }, "has 0 pigs per pen",
     "has 0 pigs per pen", TRunEnd::Aborted, 1},
    {"an unknown feeding mode", 1,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.GrowerFeeding, "INTOPT", std::string("NONE")); },
     "MODE OF FEEDING (NONE) INVALID : RUN ABORTED.", nullptr, TRunEnd::Faulted, 1},
    // Values outside their physical sense or their kind's range, and numbers that are none.
    {"a start age beyond 32 bits", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.PigTbl, "UPDATE pig SET STRTAGE = 2147483648"); },
     "FATAL : Invalid input in the data set: STRTAGE of pig.DB cannot be read: ", "STRTAGE of pig.DB", TRunEnd::Aborted,
     1},
    {"an infinite start weight", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.PigTbl, "UPDATE pig SET STRTWEIGHT = 9e999"); },
     "FATAL : Invalid input in the data set: STRTWEIGHT of pig.DB is not a finite number", "STRTWEIGHT",
     TRunEnd::Aborted, 1},
    {"a start weight of 0", 1, [](database::Tporvexdmfmbase& dm) { SetField(dm.PigTbl, "STRTWEIGHT", 0.0); },
     "FATAL : Invalid input in the data set: STRTWEIGHT of pig.DB (0) must be above 0", "must be above 0",
     TRunEnd::Aborted, 1},
    {"a feed waste of -50 %", 1, [](database::Tporvexdmfmbase& dm) { SetField(dm.GrowerFeeding, "FEEDWASTE", -50.0); },
     "FATAL : Invalid input in the data set: FEEDWASTE of gfeed (-50) must be between 0 and 100 %", "FEEDWASTE",
     TRunEnd::Aborted, 1},
    {"a weaning age of 0", 2, [](database::Tporvexdmfmbase& dm) { SetField(dm.PigTbl, "AGEWEAN", int64_t{0}); },
     "FATAL : Invalid input in the data set: AGEWEAN of pig.DB (0) must be above 0", "AGEWEAN", TRunEnd::Aborted, 1},
    {"no start date", 1, [](database::Tporvexdmfmbase& dm) { SetField(dm.PorvexDataSet, "STARTDATE", db::Null); },
     "FATAL : Invalid input in the data set: STARTDATE of dataset.DB has no date", "has no date", TRunEnd::Aborted, 1},
    {"no P2 to body fat file", 1,
     [](database::Tporvexdmfmbase&) {
       std::filesystem::remove(std::filesystem::path(db::AliasPath("pxwsystem")) / "P2BFAT.DAT");
     },
     "FATAL : unable to read p2 backfat file ", "unable to read p2 backfat file", TRunEnd::Aborted, 1},
    {"a diet of no dry matter", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.PigTbl, "UPDATE PXDIETS SET DRYMATTER = 0"); },
     "has a dry matter of 0 %", "has a dry matter of 0 %", TRunEnd::Aborted, 1},
    {"an infinite available lysine", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.PigTbl, "UPDATE PXDIETS SET AV_LYS = 9e999"); },
     "has a value of AV LYS that is not a number", "AV LYS", TRunEnd::Aborted, 1},
    {"a feeding step of no diet", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.PigTbl, "UPDATE gfeed SET PXDietNum = NULL, DIETCODE = ''"); },
     "feeding step 1 of gfeed names no diet", "names no diet", TRunEnd::Aborted, 1},
    {"a batch interval of 0", 1,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.PorvexDataSet, "BATCHINT", int64_t{0}); },
     "a batch interval or a number of pigs per pen of 0. (housing)",
     "a batch interval or a number of pigs per pen of 0", TRunEnd::Aborted, 1},
    {"a sow pen of 0 pigs", 2, [](database::Tporvexdmfmbase& dm) { SetField(dm.BHouseTbl, "PIGSPERPEN", int64_t{0}); },
     "has 0 pigs per pen", "has 0 pigs per pen", TRunEnd::Aborted, 1},
    {"no sow reproduction rows", 2,
     [](database::Tporvexdmfmbase& dm) {
       while (!dm.SowReprodTbl.IsEmpty()) dm.SowReprodTbl.Delete();
     },
     "has no sow reproduction rows", "has no sow reproduction rows", TRunEnd::Aborted, 1},
    {"sale points of an unknown kind", 1,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.PorvexDataSet, "SELLBY", std::string("Z")); },
     "SELLBY of dataset.DB (Z) must be A", "SELLBY of dataset.DB (Z)", TRunEnd::Aborted, 1},
    {"a carcass yield of 0", 1, [](database::Tporvexdmfmbase& dm) { SetField(dm.AltBuyersTbl, "CARCYIELD", 0.0); },
     "CARCYIELD of alternativebuyers", "CARCYIELD of alternativebuyers", TRunEnd::Aborted, 1},
    {"a buyer's carcass yield of 0", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.BuyersTbl, "UPDATE buyer SET CARCYIELD = 0"); },
     "CARCYIELD of buyer.DB (0) must be above 0", "CARCYIELD of buyer.DB", TRunEnd::Aborted, 1},
    {"a grid buyer with no fat classes", 1,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.BuyersTbl, "UPDATE buyer SET FATCLASSES = 0"); },
     "has 0 fat classes: 1 to 12 are allowed", "has 0 fat classes", TRunEnd::Aborted, 1},
    {"a weaning age of 0 in the reproduction rows", 2,
     [](database::Tporvexdmfmbase& dm) { RawUpdate(dm.SowReprodTbl, "UPDATE sowreprod SET WAGE = 0"); },
     "WAGE of sowreprod", "WAGE of sowreprod", TRunEnd::Aborted, 1},
    {"a live mortality of 150 %", 2,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.SowReprodTbl, "MORTLIVE", 150.0); }, "MORTLIVE of sowreprod",
     "MORTLIVE of sowreprod", TRunEnd::Aborted, 1},
    // Readings of a climate recording no pig house has.
    {"a recorded wind of -10", 5,
     [](database::Tporvexdmfmbase& dm) {
       RawUpdate(dm.ClimateRecTbl, "UPDATE climaterec SET Wind = -10 WHERE Id = 100");
     },
     "Wind of climaterec.db (-10) must be between 0 and 100 m/s", "Wind of climaterec", TRunEnd::Aborted, 1},
    {"a recorded temperature of 1e6", 5,
     [](database::Tporvexdmfmbase& dm) {
       RawUpdate(dm.ClimateRecTbl, "UPDATE climaterec SET Temperature = 1e6 WHERE Id = 100");
     },
     "Temperature of climaterec.db (1000000) must be between -50", "Temperature of climaterec", TRunEnd::Aborted, 1},
    {"a recorded temperature of -300", 5,
     [](database::Tporvexdmfmbase& dm) {
       RawUpdate(dm.ClimateRecTbl, "UPDATE climaterec SET Temperature = -300 WHERE Id = 100");
     },
     "Temperature of climaterec.db (-300) must be between -50", "Temperature of climaterec", TRunEnd::Aborted, 1},
    {"no recorded temperature", 5,
     [](database::Tporvexdmfmbase& dm) {
       RawUpdate(dm.ClimateRecTbl, "UPDATE climaterec SET Temperature = NULL WHERE Id = 100");
     },
     "Temperature of climaterec.db has no value", "Temperature of climaterec", TRunEnd::Aborted, 1},
    {"a recorded humidity of 500", 5,
     [](database::Tporvexdmfmbase& dm) {
       RawUpdate(dm.ClimateRecTbl, "UPDATE climaterec SET Humidity = 500 WHERE Id = 100");
     },
     "Humidity of climaterec.db (500) must be between 0 and 100 %", "Humidity of climaterec", TRunEnd::Aborted, 1},
    {"30 days missing from a recording", 5,
     [](database::Tporvexdmfmbase& dm) {
       RawUpdate(dm.ClimateRecTbl, "DELETE FROM climaterec WHERE Id BETWEEN 200 AND 200 + 24 * 30");
     },
     "climate DEMOCLIM misses 29 days from ", "misses 29 days", TRunEnd::Aborted, 1},
    // An error the model could go on after still ends an unattended run: no one judged going on.
    {"an end parity beyond 10", 2, [](database::Tporvexdmfmbase& dm) { SetField(dm.PigTbl, "ENDPARITY", int64_t{40}); },
     "parity at end of simulation reset to maximum allowed (10)",
     "parity at end of simulation reset to maximum allowed (10)", TRunEnd::Aborted, 1},
    // A warning the run goes on after.
    {"a diet fed ad lib at a factor of 0", 1,
     [](database::Tporvexdmfmbase& dm) { SetField(dm.GrowerFeeding, "Amount", 0.0); }, "", "with an adlib factor of 0",
     TRunEnd::Completed, 0},
};

class RunEnds : public testing::DemoRun, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RunEnds, OfAFaultyDataSet) {
  const FaultCase& c = GetParam();
  std::ofstream(folders.pxwdata + "/porvex.pos") << c.dsnum << "\n";
  TSidraProgressController controller({"porvex"});
  controller.FormCreate(nullptr);
  // A run leaves the front end's tables (the feeding tables among them) closed until asked for.
  controller.DataModules().Base().OpenTables();
  c.edit(controller.DataModules().Base());
  if (c.end == TRunEnd::Completed) controller.ModelVar().Services->DayBiology = [](TModelVar& m) { AbortRun(m); };
  TRunSwitches switches;
  switches.LogToFile = false;
  ASSERT_TRUE(controller.RunModel(nullptr, switches));
  EXPECT_EQ(controller.LastEnd(), c.end) << ::testing::PrintToString(answers.texts);
  EXPECT_EQ(controller.ExitCode(), c.exitCode);
  if (c.box != nullptr) {
    EXPECT_TRUE(answers.Shown(c.box)) << ::testing::PrintToString(answers.texts);
  }

  db::Table errors("pxwdata", "errors.db");
  errors.Open();
  bool found = false;
  std::vector<std::string> rows;
  for (errors.First(); !errors.Eof(); errors.Next()) {
    if (errors.FieldByName("SIMNUM").AsInteger() != controller.ModelVar().simnum) continue;
    rows.push_back(errors.FieldByName("ErrorText").AsString());
    found = found || rows.back().find(c.row) != std::string::npos;
  }
  EXPECT_TRUE(found || *c.row == 0) << c.row << " in " << ::testing::PrintToString(rows);

  // A run stopped before its end never says it reached it.
  if (c.exitCode != 0) {
    db::Table sims("pxwdata", "simulations");
    sims.Open();
    ASSERT_TRUE(sims.Locate("Simnum", {int64_t{controller.ModelVar().simnum}}));
    EXPECT_FALSE(RunCompleted(sims));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunEnds, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
});

}  // namespace
}  // namespace sidra
