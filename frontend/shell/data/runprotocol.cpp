#include "frontend/shell/data/runprotocol.h"

#include "database/position.h"
#include "foundation/aliases/aliases.h"
#include "frontend/shell/data/addreport.h"
#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/checkds.h"
#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/launch.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/results.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/tables.h"
#include "optimiser/tvrdm.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"

namespace shell {

namespace {

// The start code the feed formulation program expects as its only parameter.
const char* const kFeedProgramStartCode = "47305519";

void PostIfEditing(db::Table& t) {
  if (t.Active() && (t.State() == db::dsEdit || t.State() == db::dsInsert)) t.Post();
}

// Reports a failed start or a failure exit, naming the program; true when the program ran and ended
// normally.
bool ReportedOutcome(const std::string& program, const process::Result& result) {
  const std::string text = ProgramFailureText(program, result);
  if (text.empty()) return true;
  dialogs::MessageBeep();
  dialogs::MessageDlg(text, dialogs::mtError, dialogs::mbOK);
  return false;
}

TRunOutcome OutcomeOf(const process::Result& result) {
  if (!result.started) return TRunOutcome::NotStarted;
  return result.exitCode == 0 ? TRunOutcome::NoRun : TRunOutcome::Failed;
}

// Stops the run while a table still holds an edit that could not be posted: the model would read the
// rows without it.
bool UnsavedTablesReported() {
  const std::vector<std::string> left = TablesLeftEditing();
  if (left.empty()) return false;
  std::string names;
  for (const auto& n : left) names += (names.empty() ? "" : ", ") + n;
  dialogs::MessageBeep();
  dialogs::MessageDlg(
      "Changes to " + names + " could not be saved. Correct or cancel them before you run the simulation.",
      dialogs::mtError, dialogs::mbOK);
  return true;
}

// A run stamp is no edit of the data set: the field's tag tells the data set's post rule so.
void StampRun(db::Table& dataSet) {
  if (dataSet.State() == db::dsEdit) {
    dataSet.Post();
    return;
  }
  dataSet.Edit();
  db::Field& stamp = dataSet.FieldByName("LastRunStamp");
  stamp.SetAsDateTime(rtl::Now());
  stamp.Tag = 1;
  try {
    dataSet.Post();
  } catch (...) {
    stamp.Tag = 0;
    throw;
  }
  stamp.Tag = 0;
}

int64_t SimulationsCounter(const TReportDMFM& report) {
  return GetTableAutoIncValue(report.SimulationsTbl.DatabaseName, report.SimulationsTbl.TableName);
}

// Validation, stamp and the model run: steps shared by the user's run and the batch run. Refused when
// a table could not be saved or the data set has fatal errors (told to the user).
TRunResult ValidateStampAndRun(const TRunModules& modules, const TRunView* view, int64_t& before,
                               const std::function<void()>& whileRunning = {}) {
  if (!ReadyForModelRun(modules)) return {};
  if (view && view->CloseSimulateCurrent) view->CloseSimulateCurrent();
  before = SimulationsCounter(*modules.report);
  return StampAndRunModel(modules, whileRunning);
}

}  // namespace

bool ReadyForModelRun(const TRunModules& modules) {
  TPORVEXDMFM& main = *modules.main;
  PostPendingModelEdits(main);
  if (UnsavedTablesReported()) return false;
  const uint8_t check = CheckDataSet(main, main.PorvexDataSet.FieldByName("DSNum").AsInteger(), modules.app);
  if (check == 2 || check == 3) {
    dialogs::MessageBeep();
    dialogs::MessageDlg(FatalErrorsText(main.ClientTbl.FieldByName("ClientCode").AsString(),
                                        main.PorvexDataSet.FieldByName("DATASET").AsString()),
                        dialogs::mtError, dialogs::mbCancel);
    return false;
  }
  return true;
}

TRunResult StampAndRunModel(const TRunModules& modules, const std::function<void()>& whileRunning) {
  TPORVEXDMFM& main = *modules.main;
  StampRun(main.PorvexDataSet);
  const int64_t before = SimulationsCounter(*modules.report);
  const process::Result result = RunGrowthModel(main, whileRunning);
  if (!ReportedOutcome(kModelProgram, result)) return {OutcomeOf(result), 0};
  // The model's commits are read afresh: the counter, then the simulations table.
  const int64_t after = SimulationsCounter(*modules.report);
  if (after == before) return {TRunOutcome::NoRun, 0};
  return {TRunOutcome::NewRun, after};
}

void MakeCurrentSimulation(const TRunModules& modules, int64_t run) {
  TReportDMFM& report = *modules.report;
  report.SimulationsTbl.Refresh();
  if (report.SimulationsTbl.Locate("Simnum", {db::Variant(run)}))
    SetCurrentSimulation(modules.app, report.SimulationsTbl, report.currSimulationTbl);
}

TFeedServices& FeedServices(TAppContext& app) { return app.Part<TFeedServices>(); }

int64_t GetTableAutoIncValue(const std::string& alias, const std::string& tableName) {
  return db::LastAutoIncValue(alias, tableName);
}

process::Result RunGrowthModel(TPORVEXDMFM& main, const std::function<void()>& whileRunning) {
  main.SaveLastDataSet();
  return RunAndWaitInDir(SuiteProgramPath(kModelProgram), {"porvex"}, tools::AliasFolder("pxwdata"), whileRunning);
}

process::Result RunPiggeryOptimiser(TPORVEXDMFM& main) {
  const std::string client = std::to_string(main.ClientTbl.FieldByName("CltNum").AsInteger());
  const std::string piggery = std::to_string(main.PiggeryTbl.FieldByName("TVNum").AsInteger());
  return RunAndWaitInDir(SuiteProgramPath(kOptimiserProgram), {"porvex", client, piggery},
                         tools::AliasFolder("pxwdata"));
}

bool RunRationix(TAppContext& app, TPORVEXDMFM& main) {
  SaveAllTables();
  database::SaveCurrentClient(main.ClientTbl.FieldByName("ClientCode").AsString());
  const process::Result result = RunAndWaitInDir(SuiteProgramPath(kFeedProgram), {kFeedProgramStartCode},
                                                 tools::AliasFolder("feeddata"));
  if (!result.started)
    dialogs::MessageDlg("Cannot run rationix with this Operating System", dialogs::mtError, dialogs::mbOK);
  const bool ran = result.started && ReportedOutcome(kFeedProgram, result);
  if (FeedServices(app).ForceFeedDataReload) FeedServices(app).ForceFeedDataReload();
  database::LoadCurrentClient(main.ClientTbl);
  return ran;
}

bool RunFormatNC(TAppContext& app, TPORVEXDMFM& main) {
  SaveAllTables();
  database::SaveCurrentClient(main.ClientTbl.FieldByName("ClientCode").AsString());
  const auto& nc = FeedServices(app);
  const std::string program = nc.ProgramToRunFile ? nc.ProgramToRunFile() : std::string();
  const process::Result result = program.empty() ? process::Result{}
                                                 : RunAndWaitInDir(program, {}, nc.NCDataDir ? nc.NCDataDir() : "");
  bool ran = false;
  if (!result.started)
    dialogs::MessageDlg("Unable to run Format NC", dialogs::mtError, dialogs::mbOK);
  else
    ran = ReportedOutcome(program, result);
  database::LoadCurrentClient(main.ClientTbl);
  return ran;
}

void PostPendingModelEdits(TPORVEXDMFM& m) {
  for (db::Table* t :
       {&m.AltBuyersTbl,    &m.PXDietsTbl,    &m.BClimateTbl,        &m.BHouseTbl,      &m.bFeedTbl,
        &m.BuyersTbl,       &m.BuyersChedTbl, &m.ClimateRecTbl,      &m.ClimateListTbl, &m.DiseaseHistoryTbl,
        &m.GClimateTbl,     &m.GHousTbl,      &m.GenotypeFactorsTbl, &m.GenotypeTbl,    &m.GrowerFeeding,
        &m.GrowerExpertTbl, &m.SowExpertTbl,  &m.SowReprodTbl,       &m.WasteDetailTbl, &m.WasteTbl,
        &m.PigTbl,          &m.PorvexDataSet})
    PostIfEditing(*t);
  SaveAllTables();
}

void PostPendingTarvixEdits(TPORVEXDMFM& m) {
  for (db::Table* t : {&m.WasteDetailTbl, &m.WasteTbl, &m.SalesTbl, &m.GrowerTbl, &m.PiggeryTbl})
    if (t->Active() && t->State() == db::dsEdit) t->Post();
  SaveAllTables();
}

std::string FatalErrorsText(const std::string& clientCode, const std::string& dataSet) {
  return "Execution for client: " + clientCode + " Dataset: " + dataSet + " aborted as fatal errors found !";
}

TRunResult RunPig(const TRunModules& modules, const TRunView& view) {
  int64_t before = 0;
  TRunResult run;
  {
    dialogs::HourglassCursor wait;
    run = ValidateStampAndRun(modules, &view, before);
    if (run.outcome != TRunOutcome::NewRun) return run;
    TReportDMFM& report = *modules.report;
    MakeCurrentSimulation(modules, run.run);
    if (!report.RBItemQry.Active()) report.RBItemQry.Open();
    const bool reportGone = FillReportList(report.currSimulationTbl, report.RBItemQry);
    ArchiveInputReport(modules.app);
    CleanUpSimulations(modules.app);
    if (modules.graph && facts::IsAutoGraph(modules.main) && !facts::SimNotInReportTable(run.run))
      AddToCompareList(*modules.graph, run.run);
    if (view.DisplayReportsScreen) view.DisplayReportsScreen(reportGone);
  }
  SaveAllTables();
  return run;
}

std::vector<int64_t> RunMultiple(const TRunModules& modules, const std::vector<int64_t>& bookmarks) {
  TPORVEXDMFM& main = *modules.main;
  db::Table& ds = main.PorvexDataSet;
  if (bookmarks.empty()) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("Nothing to do !", dialogs::mtError, dialogs::mbOK);
    return {};
  }
  dialogs::HourglassCursor wait;
  if (ds.State() == db::dsEdit || ds.State() == db::dsInsert) ds.Post();
  const db::Bookmark here = ds.GetBookmark();
  std::vector<int64_t> runs(bookmarks.size(), 0);
  int made = 0;
  // The data-set table goes back to its row however the runs end.
  struct Back {
    db::Table& ds;
    db::Bookmark here;
    ~Back() {
      try {
        if (ds.BookmarkValid(here)) ds.GotoBookmark(here);
      } catch (const rtl::Exception&) {
      }
    }
  } back{ds, here};
  for (std::size_t i = 0; i < bookmarks.size(); ++i) {
    if (!ds.BookmarkValid(bookmarks[i])) continue;
    ds.GotoBookmark(bookmarks[i]);
    const uint8_t check = CheckDataSet(main, ds.FieldByName("DSNum").AsInteger(), modules.app);
    if (check == 2 || check == 3) {
      dialogs::MessageBeep();
      dialogs::MessageDlg(
          FatalErrorsText(main.ClientTbl.FieldByName("ClientCode").AsString(), ds.FieldByName("DATASET").AsString()) +
              "\n\r" + "All errors need to be corrected before you do a run",
          dialogs::mtError, dialogs::mbCancel);
      continue;
    }
    const TRunResult run = StampAndRunModel(modules);
    if (run.outcome != TRunOutcome::NewRun) continue;
    ++made;
    runs[i] = run.run;
    MakeCurrentSimulation(modules, run.run);
    ArchiveInputReport(modules.app);
  }
  if (made == 0) return runs;
  CleanUpSimulations(modules.app);
  if (modules.graph && facts::IsAutoGraph(modules.main)) {
    try {
      for (int64_t run : runs)
        if (run != 0 && !facts::SimNotInReportTable(run)) AddToCompareList(*modules.graph, run);
    } catch (const rtl::EDatabaseError& e) {
      // The comparison list is left as it is; the runs themselves are made.
      dialogs::MessageDlg("The new runs could not be added to the comparison list: " + e.Message(), dialogs::mtError,
                          dialogs::mbOK);
    }
  }
  return runs;
}

bool TryModelRun(const TRunModules& modules, int64_t& newRun, bool prune, const std::function<void()>& beforePrune) {
  int64_t before = SimulationsCounter(*modules.report);
  TRunResult run;
  {
    dialogs::HourglassCursor wait;
    bool done = false;
    const std::function<void()> once = [&] {
      if (done || !beforePrune) return;
      done = true;
      beforePrune();
    };
    run = ValidateStampAndRun(modules, nullptr, before, beforePrune ? once : std::function<void()>());
    once();
    newRun = run.outcome == TRunOutcome::NewRun ? run.run : before;
    if (prune) CleanUpSimulations(modules.app);
  }
  SaveAllTables();
  return run.outcome == TRunOutcome::NewRun;
}

namespace {

// Every grower group of the current piggery has a share above 0 %.
bool AllGrowerGroupsAboveZero(TPORVEXDMFM& m) {
  db::Table groups("pxwdata", "grower.DB");
  groups.SetFilter("TVNum = " + std::to_string(m.PiggeryTbl.FieldByName("TVNum").AsInteger()));
  groups.SetFiltered(true);
  groups.Open();
  for (groups.First(); !groups.Eof(); groups.Next())
    if (!(groups.FieldByName("GrowerPC").AsFloat() > 0)) return false;
  return true;
}

// The current piggery's grower groups none of whose sales rows has deaths (cd100gp above 0).
int GroupsWithoutDeaths(TPORVEXDMFM& m) {
  db::Table groups("pxwdata", "grower.DB");
  groups.SetFilter("TVNum = " + std::to_string(m.PiggeryTbl.FieldByName("TVNum").AsInteger()));
  groups.SetFiltered(true);
  groups.Open();
  db::Table sales("pxwdata", "sales.DB");
  sales.Open();
  int count = 0;
  for (groups.First(); !groups.Eof(); groups.Next()) {
    sales.SetFilter("(GrNum = " + std::to_string(groups.FieldByName("GRNum").AsInteger()) + ") and (cd100gp > 0)");
    sales.SetFiltered(true);
    if (sales.IsEmpty()) ++count;
  }
  return count;
}

void TarvixWarnings(TPORVEXDMFM& m) {
  const int count = GroupsWithoutDeaths(m);
  if (count > 1)
    dialogs::ShowMessage("Warning: There are " + std::to_string(count) + " GrowerGroups with NO deaths");
  else if (count == 1)
    dialogs::ShowMessage("Warning: There is one GrowerGroup with NO deaths");
}

}  // namespace

TRunResult RunTarvix(const TRunModules& modules, const TRunView& view) {
  TPORVEXDMFM& main = *modules.main;
  PostPendingTarvixEdits(main);
  if (!AllGrowerGroupsAboveZero(main)) {
    dialogs::MessageDlg(
        "All Grower Groups must be greater than 0 %.  Formulation halted.   Delete Grower Groups with 0 % and try "
        "again.",
        dialogs::mtError, dialogs::mbCancel);
    return {};
  }
  const int64_t before = GetTableAutoIncValue("pxwdata", "tvruns.db");
  TarvixWarnings(main);
  const process::Result result = RunPiggeryOptimiser(main);
  if (!ReportedOutcome(kOptimiserProgram, result)) return {OutcomeOf(result), 0};
  const int64_t after = GetTableAutoIncValue("pxwdata", "tvruns.db");
  if (after == before) return {TRunOutcome::NoRun, 0};
  CleanUpTvxRuns(modules.app);
  if (modules.tvr) {
    modules.tvr->tvrunsTbl.Refresh();
    modules.tvr->TvrunsQry.Close();
    modules.tvr->TvrunsQry.Open();
  }
  if (modules.graph && facts::IsAutoGraph(modules.main)) AddToTvxCompareList(*modules.graph, after);
  if (view.ShowTarvixReports) view.ShowTarvixReports();
  SaveAllTables();
  return {TRunOutcome::NewRun, after};
}

}  // namespace shell
