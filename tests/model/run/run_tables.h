#pragma once
// The tables of a run in a test collection: one client table, a data set, and the run records'
// tables, opened as the program's data modules hold them.

#include <memory>

#include "model/run/run_sequence.h"
#include "platform/db/table.h"
#include "platform/rtl/datetime.h"
#include "tests/model/run/test_collection.h"

namespace sidra::testing {

class RunTables {
public:
  RunTables() {
    for (const char* t : {"dataset", "simulations", "currsimulation", "errors"}) collection.Create("pxwdata", t);
    collection.Create("feeddata", "client");
    clients.Open();
    for (const char* code : {"ALPHA", "BETA"}) {
      clients.Append();
      clients.FieldByName("ClientCode").SetAsString(code);
      clients.Post();
    }
    clients.First();
    dataSets.Open();
    dataSets.Append();
    dataSets.FieldByName("CltNum").SetAsInteger(2);
    dataSets.FieldByName("DATASET").SetAsString("GROW");
    dataSets.FieldByName("Description").SetAsString("A demo grower");
    dataSets.FieldByName("LastEditedStamp").SetAsDateTime(edited);
    dataSets.Post();
    simulations.Open();
    currSimulation.Open();
    errors.Open();
  }

  TRunEnvironment Environment() { return {{&dataSets, &clients, &simulations, &currSimulation}, &errors}; }

  TestCollection collection;
  const double edited = rtl::EncodeDate(2024, 5, 6) + rtl::EncodeTime(7, 8, 9, 0);
  db::Table clients{"feeddata", "client.db"};
  db::Table dataSets{"pxwdata", "dataset.db"};
  db::Table simulations{"pxwdata", "simulations.db"};
  db::Table currSimulation{"pxwdata", "currsimulation.db"};
  db::Table errors{"pxwdata", "errors.db"};
};

}  // namespace sidra::testing
