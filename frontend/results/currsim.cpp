/*
 * Keeps a one-row table and the simulations table in step, in either direction.
 * findcurrentsimulation takes the run number from the row and moves the simulations table to that
 * run; the other two copy the simulations table's current record into the row and post it. Both
 * copies end in CopyAndPost, which expects the simulations table to be on the wanted run already.
 * A failed edit or post ends in a message, while an error during the copying itself goes on to the
 * caller.
 */
#include "frontend/results/currsim.h"

#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace results {

namespace {

// The fields both copies take, in order; the run number goes into SimNum.
const char* const kCopied[] = {"DSNum",           "CltNum",      "ClientCode", "LastRunStamp", "DataSet", "Description",
                               "LastEditedStamp", "Sex",         "Buyer1",     "Buyer2",       "Buyer3",  "MCPPS1",
                               "MCPPS2",          "MCPPS3",      "IPVal",      "PigVC",        "ILwt1",   "Housing",
                               "Age_mating",      "Age_weaning", "Reprod",     "Allp6p"};

bool Editing(const db::Dataset& d) { return d.State() == db::dsEdit || d.State() == db::dsInsert; }

// Fills the record buffer only; the table is not changed until the caller posts.
void CopyRun(db::Dataset& from, db::Dataset& to) {
  to.FieldByName("DSNum").SetValue(from.FieldByName("DSNum").Value());
  to.FieldByName("SimNum").SetValue(from.FieldByName("Simnum").Value());
  for (const char* f : kCopied) to.FieldByName(f).SetValue(from.FieldByName(f).Value());
  for (int i = 1; i <= 20; ++i) {
    const std::string f = "Diet" + std::to_string(i);
    to.FieldByName(f).SetValue(from.FieldByName(f).Value());
  }
  // The run's climate goes with it: a row chosen on a screen (not just made by the model) would
  // otherwise keep another run's.
  to.FieldByName("SimClimat").SetValue(from.FieldByName("SimClimat").Value());
}

void PostCurrent(db::Dataset& current) {
  try {
    current.Post();
  } catch (const rtl::Exception&) {
    // Drops the copied values, so the row keeps what it held before; the caller sees the message
    // but no exception.
    current.Cancel();
    dialogs::ShowMessage("CurrSimulation :unable to save changes to currsimulation.db");
  }
}

// A field that cannot be written leaves nothing half-copied behind.
void CopyAndPost(db::Dataset& simulations, db::Dataset& current) {
  try {
    CopyRun(simulations, current);
  } catch (...) {
    // The state is tested because the callers go on after a failed Edit, so the copy can also fail
    // with no edit to cancel.
    if (Editing(current)) current.Cancel();
    throw;
  }
  PostCurrent(current);
}

}  // namespace

void findcurrentsimulation(db::Dataset& simulations, db::Dataset& current) {
  std::string dataSet;
  // An empty table or a failed read leaves 0 here, and the search below then looks for run 0.
  int64_t simnum = 0;
  try {
    current.First();
    if (!current.IsEmpty()) {
      dataSet = current.FieldByName("DataSet").AsString();
      simnum = current.FieldByName("SimNum").AsInteger();
    }
  } catch (const rtl::Exception&) {
  }
  if (!simulations.Locate("Simnum", {db::Variant(simnum)}))
    dialogs::ShowMessage("CurrSimulation : findcurrentsimulation Unable to find " + dataSet +
                         " simnum=" + std::to_string(simnum) + " in simulations.db");
}

void SetCurrentSimulation(db::Dataset& simulations, db::Dataset& current) {
  try {
    current.First();
  } catch (const rtl::Exception&) {
    dialogs::ShowMessage("error (Cannot find first record of Current Simulation table)");
  }
  try {
    current.Edit();  // an empty table gets its one row here
  } catch (const rtl::Exception&) {
    dialogs::ShowMessage("error (Cannot put Current Simulation table into edit mode)");
  }
  if (!Editing(current)) dialogs::ShowMessage("error: Current Simulation table not in edit mode");
  CopyAndPost(simulations, current);
}

void UpdateCurrentSimulation(db::Dataset& simulations, db::Dataset& current) {
  // An edit already under way is continued, and the final post stores it together with the copied
  // fields.
  if (!Editing(current)) {
    try {
      current.Edit();
    } catch (const rtl::Exception&) {
      dialogs::ShowMessage("edit : error");
    }
  }
  if (!Editing(current)) dialogs::ShowMessage("1 not in edit mode");
  CopyAndPost(simulations, current);
}

}  // namespace results
