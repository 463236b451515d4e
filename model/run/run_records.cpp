#include "model/run/run_records.h"

#include <string>
#include <utility>
#include <vector>

#include "model/core/modelvar.h"
#include "model/outputs/write_batch.h"
#include "model/run/rndiets.h"
#include "platform/db/dataset.h"
#include "platform/db/errors.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

// A one-letter text of a code; a code never set gives an empty text.
std::string Letter(char c) { return c == '\0' ? std::string() : std::string(1, c); }

// The run's own row, whatever another step did with the cursor.
void GotoRunRow(const TModelVar& mv, db::Dataset& sims) {
  if (!sims.Locate("Simnum", {db::Variant(int64_t{mv.simnum})}))
    throw rtl::EDatabaseError("the row of simulation " + std::to_string(mv.simnum) + " is not in simulations.db");
}

// The fields currsimulation.db takes from the run's simulations.db row after its identity.
const char* const kSummaryFields[] = {"LastRunStamp", "DataSet",     "Description", "LastEditedStamp", "Sex",
                                      "Buyer1",       "Buyer2",      "Buyer3",      "MCPPS1",          "MCPPS2",
                                      "MCPPS3",       "IPVal",       "PigVC",       "ILwt1",           "Housing",
                                      "Age_mating",   "Age_weaning", "Reprod",      "Allp6p",          "SimClimat"};

// The simulations row's diet fields the run used, each with its diet's name.
std::vector<std::pair<std::string, std::string>> UsedDiets(const TModelVar& mv) {
  std::vector<std::pair<std::string, std::string>> used;
  for (int k = 1; k <= 20; ++k) {
    const int d = mv.ordfd[k];
    if (d > 0 && d <= mv.fdnam.size()) used.emplace_back("Diet" + std::to_string(k), mv.fdnam[d]);
  }
  return used;
}

}  // namespace

bool CreateEntryInSimulationsTable(TModelVar& mv, const TRunTables& t) {
  if (t.DataSet == nullptr || !t.DataSet->Active())
    dialogs::ShowMessage("Dataset not open!  (in \"CreateEntryInSimulationsTable\")");
  try {
    db::Dataset& ds = *t.DataSet;
    db::Dataset& sims = *t.Simulations;
    // The row is made whole in one post, so that no program ever sees it blank; the data set is
    // stamped when the run has ended (saveoutputdatatosimulations).
    sims.Insert();
    if (sims.State() != db::dsInsert) dialogs::ShowMessage("1 not in edit mode");
    sims.FieldByName("ClientCode").SetAsString(t.Client->FieldByName("ClientCode").AsString());
    sims.FieldByName("CltNum").SetAsInteger(ds.FieldByName("CltNum").AsInteger());
    sims.FieldByName("DSNum").SetAsInteger(ds.FieldByName("DSNum").AsInteger());
    sims.FieldByName("DataSet").SetAsString(ds.FieldByName("DATASET").AsString());
    sims.FieldByName("Description").SetAsString(ds.FieldByName("Description").AsString());
    sims.FieldByName("LastRunStamp").SetAsDateTime(rtl::Now());
    sims.FieldByName("LastEditedStamp").Assign(ds.FieldByName("LastEditedStamp"));
    // Another program writing to the folder is waited for as long as a day's rows are.
    PostWaitingLong(sims);
    mv.simnum = static_cast<int32_t>(sims.FieldByName("Simnum").AsInteger());
    if (mv.simnum <= 0) throw rtl::EDatabaseError("the new row has no simulation number");
    return true;
  } catch (const std::exception& e) {
    if (t.Simulations != nullptr && t.Simulations->Active() && t.Simulations->State() != db::dsBrowse)
      t.Simulations->Cancel();
    mv.simnum = 0;
    dialogs::ShowMessage(std::string("CreateEntryInSimulationsTable : Error : ") + e.what());
    return false;
  }
}

void saveinputdatatosimulations(TModelVar& mv, const TRunTables& t) {
  db::Dataset& sims = *t.Simulations;
  try {
    GotoRunRow(mv, sims);
    sims.Edit();
    sims.FieldByName("Sex").SetAsString(Letter(mv.sex[1]));
    for (int b = 1; b <= 3; ++b) {
      sims.FieldByName("Buyer" + std::to_string(b)).SetAsString(mv.buynam[b]);
      sims.FieldByName("MCPPS" + std::to_string(b)).SetAsFloat(mv.mcpps[b]);
    }
    sims.FieldByName("IPVal").SetAsFloat(mv.ipval);
    sims.FieldByName("PigVC").SetAsFloat(mv.pigvc);
    sims.FieldByName("ILwt1").SetAsFloat(mv.ilwt[1]);
    sims.FieldByName("Housing").SetAsString(mv.housg);
    sims.FieldByName("Age_mating").SetAsInteger(rtl::Round(mv.agem));
    sims.FieldByName("Age_weaning").SetAsInteger(mv.wean);
    sims.FieldByName("Reprod").SetAsString(Letter(mv.creprod));
    sims.FieldByName("Allp6p").SetAsString(Letter(mv.allp6p));
    sims.FieldByName("SimClimat").SetAsString(Letter(mv.clmat));
  } catch (const std::exception& e) {
    if (sims.Active() && sims.State() != db::dsBrowse) sims.Cancel();
    dialogs::ShowMessage(std::string("saveinputdatatosimulations : Error : ") + e.what());
    return;
  }
  try {
    PostWaitingLong(sims);
  } catch (const std::exception& e) {
    sims.Cancel();
    const std::string text = "saveinputdatatosimulations unable to save changes to simulations.db";
    // The folder could not take the row: the run would be stored without its inputs.
    if (IsStorageFailure(e)) throw EOutputWriteError(text + ": " + e.what());
    dialogs::ShowMessage(text);
  }
}

bool saveoutputdatatosimulations(TModelVar& mv, const TRunTables& t) {
  db::Dataset& sims = *t.Simulations;
  db::Dataset* ds = t.DataSet;
  try {
    // The diets used and the data set's run stamp in one commit: the end of the run. On its own the row
    // is found and filled before the folder's write lock is waited for, as long as a day's rows wait;
    // inside the days' commit it runs under that commit's lock, its statements made ready beforehand.
    db::BatchScope batch("pxwdata", db::WriteLock::WhenWritten, kLongWriteWaitMs);
    GotoRunRow(mv, sims);
    sims.Edit();
    for (const auto& [field, diet] : UsedDiets(mv)) sims.FieldByName(field).SetAsString(diet);
    sims.Post();
    if (ds != nullptr && ds->Active() && ds->Locate("DSNum", {db::Variant(sims.FieldByName("DSNum").AsInteger())})) {
      ds->Edit();
      ds->FieldByName("LastRunStamp").Assign(sims.FieldByName("LastRunStamp"));
      ds->Post();
    }
    batch.Commit();
    return true;
  } catch (const std::exception& e) {
    for (db::Dataset* d : {&sims, ds})
      if (d != nullptr && d->Active() && d->State() != db::dsBrowse) d->Cancel();
    dialogs::ShowMessage(std::string("saveoutputdatatosimulations unable to save changes to simulations.db, Error : ") +
                         e.what());
    return false;
  }
}

namespace {
// Runs that end together each write the one current-simulation row; a post that finds the row
// changed by another since it was read is tried again on the row as it now is, so the run that ends
// last is the current one, as when runs follow each other.
constexpr int kCurrentRowAttempts = 10;

void SaveCurrentRow(TModelVar& mv, const TRunTables& t) {
  db::Dataset& cur = *t.CurrSimulation;
  db::Dataset& sims = *t.Simulations;
  // The current simulation's details (the run's report rows among them) follow its row once, when it
  // is saved, not at every step of filling it.
  const TQuietWhileFilled quiet(cur);
  try {
    cur.First();
  } catch (const std::exception&) {
    dialogs::ShowMessage("first : error");
  }
  try {
    cur.Edit();
  } catch (const std::exception&) {
    dialogs::ShowMessage("edit : error");
  }
  if (cur.State() != db::dsEdit && cur.State() != db::dsInsert) {
    dialogs::ShowMessage("1 not in edit mode");
    return;
  }
  // A failure while the row is filled is a failure to save it.
  try {
    GotoRunRow(mv, sims);
    cur.FieldByName("DSNum").Assign(sims.FieldByName("DSNum"));
    cur.FieldByName("SimNum").Assign(sims.FieldByName("Simnum"));
    cur.FieldByName("CltNum").Assign(sims.FieldByName("CltNum"));
    const int64_t cltnum = sims.FieldByName("CltNum").AsInteger();
    // Looked up, not located: moving the client table would move its data sets, and the developer's
    // next run would take the first data set of the client.
    const db::Variant code = t.Client->Lookup("CLTNUM", {db::Variant(cltnum)}, "ClientCode");
    std::string clientCode;
    if (!db::VarIsNull(code))
      clientCode = std::get<std::string>(code);
    else
      dialogs::ShowMessage("currsimulationbase : cant find related client given CltNum=" + std::to_string(cltnum));
    cur.FieldByName("ClientCode").SetAsString(clientCode);
    for (const char* f : kSummaryFields) cur.FieldByName(f).Assign(sims.FieldByName(f));
    for (int k = 1; k <= 20; ++k) {
      const std::string f = "Diet" + std::to_string(k);
      cur.FieldByName(f).Assign(sims.FieldByName(f));
    }
    cur.Post();
  } catch (const rtl::EDatabaseError& e) {
    if (e.ErrorCode() == db::errRecordChanged) throw;
    if (cur.Active() && cur.State() != db::dsBrowse) cur.Cancel();
    dialogs::ShowMessage("CurrSimulationBase : unable to save changes to currsimulation.db");
  } catch (const std::exception&) {
    if (cur.Active() && cur.State() != db::dsBrowse) cur.Cancel();
    dialogs::ShowMessage("CurrSimulationBase : unable to save changes to currsimulation.db");
  }
}

}  // namespace

TQuietWhileFilled::TQuietWhileFilled(db::Dataset& d) : d_(d) { d_.DisableControls(); }

TQuietWhileFilled::~TQuietWhileFilled() {
  // The row is saved or not by then: a detail that cannot follow it must not make it a failure.
  try {
    d_.EnableControls();
  } catch (const std::exception&) {
  }
}

void currsimulationbase(TModelVar& mv, const TRunTables& t) {
  for (int attempt = 1;; ++attempt) {
    try {
      SaveCurrentRow(mv, t);
      return;
    } catch (const rtl::EDatabaseError& e) {
      if (t.CurrSimulation->Active() && t.CurrSimulation->State() != db::dsBrowse) t.CurrSimulation->Cancel();
      if (e.ErrorCode() == db::errRecordChanged && attempt < kCurrentRowAttempts) continue;
      dialogs::ShowMessage("CurrSimulationBase : unable to save changes to currsimulation.db");
      return;
    }
  }
}

void PrepareRunEnd(const TModelVar& mv, const TRunTables& t) {
  auto prepare = [](db::Dataset* d, const std::vector<std::string>& fields) {
    try {
      if (d != nullptr && d->Active()) d->PrepareEdit(fields);
    } catch (const std::exception&) {
      // Only time is lost: the post makes its own.
    }
  };
  std::vector<std::string> diets, current{"DSNum", "SimNum", "CltNum", "ClientCode"};
  for (const auto& used : UsedDiets(mv)) diets.push_back(used.first);
  current.insert(current.end(), std::begin(kSummaryFields), std::end(kSummaryFields));
  for (int k = 1; k <= 20; ++k) current.push_back("Diet" + std::to_string(k));
  prepare(t.Simulations, diets);
  prepare(t.DataSet, {"LastRunStamp"});
  prepare(t.CurrSimulation, current);
}

void OpenRationixDietTables(const std::string& clientCode) {
  static bool clientPrepared = false;
  if (!clientPrepared) {
    PrepareRationixClient(clientCode);
    clientPrepared = true;
  }
  if (!RNDietTablesOpen()) OpenRNDietTables();
}

void CloseRationixDietTables() {
  if (RNDietTablesOpen()) CloseRNDietTables();
}

}  // namespace sidra
