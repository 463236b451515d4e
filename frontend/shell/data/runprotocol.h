#pragma once
// The run protocol from the front end's side: the current client and data set handed over (param.db's
// CLIENT row and the position file), the growth model sidra1 and the optimiser tvlp started for them
// in the data folder and waited for, and the outcome judged: a program that could not be started or
// ended with a failure is reported by name and its run goes no further; a run that ended normally is
// recognised by the run counter of simulations.db (tvruns.db), and a new run is made current, archived,
// added to the comparison list and shown. The feed formulation program and NC's main program are
// started the same way.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/process/process.h"

namespace tvlp {
class TtvrDMFM;
}

namespace shell {

class TAppContext;
class TPORVEXDMFM;
class TReportDMFM;
class TPorvexGraphDM;

inline constexpr const char* kModelProgram = "sidra1";
inline constexpr const char* kOptimiserProgram = "tvlp";
inline constexpr const char* kFeedProgram = "rn";

// The data modules a run reads and feeds.
struct TRunModules {
  TPORVEXDMFM* main = nullptr;
  TReportDMFM* report = nullptr;
  TPorvexGraphDM* graph = nullptr;
  tvlp::TtvrDMFM* tvr = nullptr;
  // The program's context, whose feed and results services the run uses (none: they are unset).
  TAppContext* app = nullptr;
};

// What the protocol asks of the window around a run.
struct TRunView {
  std::function<void()> CloseSimulateCurrent;
  // The report selection screen brought to the front (activated again when asked) or opened.
  std::function<void(bool reactivate)> DisplayReportsScreen;
  // Every optimiser report shown.
  std::function<void()> ShowTarvixReports;
};

// The feed side's services the feed programs' starts use; set by the feed screens.
struct TFeedServices {
  std::function<void()> ForceFeedDataReload;
  std::function<bool()> NCSetupValid;
  std::function<std::string()> ProgramToRunFile;  // NC's main program
  std::function<std::string()> NCDataDir;
  // NC's main program run with its configured parameter.
  std::function<void()> RunNCProgram;
  // NC's formula (or product) names, brought up to date; none: NC diets are not checked.
  std::function<std::vector<std::string>()> NCDietNames;
  // A client's feed data (supply, specifications, saved diets) copied to another client; an empty
  // target is asked for.
  std::function<void(const std::string& sourceClient, const std::string& targetClient)> CopyFeedClient;
};
TFeedServices& FeedServices(TAppContext& app);

// The last number the table has given out, read through the engine.
int64_t GetTableAutoIncValue(const std::string& alias, const std::string& tableName);

// The position handed over (client in param.db, data set in porvex.pos), then "sidra1 porvex" in the
// data folder, waited for (whileRunning done meanwhile).
process::Result RunGrowthModel(TPORVEXDMFM& main, const std::function<void()>& whileRunning = {});
// "tvlp porvex <client number> <piggery number>" in the data folder, waited for.
process::Result RunPiggeryOptimiser(TPORVEXDMFM& main);
// The feed formulation program with its start code, the current client handed over before and taken
// back after; NC's main program in NC's data folder. Each says so when the program cannot be started
// or fails; true when it ran and ended normally.
bool RunRationix(TAppContext& app, TPORVEXDMFM& main);
bool RunFormatNC(TAppContext& app, TPORVEXDMFM& main);

// Posts every pending growth-model edit of the main data module (in the fixed order, the data set
// last), then saves all tables.
void PostPendingModelEdits(TPORVEXDMFM& main);
void PostPendingTarvixEdits(TPORVEXDMFM& main);

enum class TRunOutcome {
  Refused,     // stopped before anything was started (unsaved tables, validation errors, a check)
  NotStarted,  // the program could not be started (reported)
  Failed,      // the program ended with a failure (reported)
  NoRun,       // it ended normally and added no run: nothing is shown
  NewRun,
};
struct TRunResult {
  TRunOutcome outcome = TRunOutcome::Refused;
  int64_t run = 0;  // the new run's number
};

// The user's model run: pending edits posted (any table left unposted is reported and stops it), the
// data set validated (errors stop it), stamped, the model run; a new run made current, its report
// list filled, its input report archived, old runs pruned, the run added to the comparison list when
// graphs are automatic and it has report rows, and the report selection shown.
TRunResult RunPig(const TRunModules& modules, const TRunView& view);
// Pending edits posted and the data set checked, as before every model run: false, told, when a table
// could not be saved or the data set has fatal errors.
bool ReadyForModelRun(const TRunModules& modules);
// The same run without screens for batch callers: validation errors also stop it. newRun gets the
// counter after the run; old runs are pruned when prune is set. True when a run was added.
// beforePrune, when given, is done once: while the model runs, or, when it does not, before the prune.
bool TryModelRun(const TRunModules& modules, int64_t& newRun, bool prune,
                 const std::function<void()>& beforePrune = {});
// The user's optimiser run: every grower group above 0 %, the warnings on groups without deaths,
// tvlp, and for a new run: pruning, the runs query read again, the comparison list, the reports.
TRunResult RunTarvix(const TRunModules& modules, const TRunView& view);

// The steps the multiple-run screen shares: the current data set stamped and the model run for it
// (its failure reported), whileRunning done while it runs; a new run made the current simulation.
TRunResult StampAndRunModel(const TRunModules& modules, const std::function<void()>& whileRunning = {});
void MakeCurrentSimulation(const TRunModules& modules, int64_t run);

// The multiple run over the data sets at the bookmarks of the data-set table, in their order: each
// checked (errors skip it with a message) and run; each new run made current and its input report
// archived; then old runs pruned and, with automatic graphs, every new run with report rows put on the
// comparison list; the data-set table back on its row. The new runs' numbers, 0 for a data set that
// gave none; an empty selection says "Nothing to do !".
std::vector<int64_t> RunMultiple(const TRunModules& modules, const std::vector<int64_t>& bookmarks);

// The message the run gives when the data set has fatal errors.
std::string FatalErrorsText(const std::string& clientCode, const std::string& dataSet);

}  // namespace shell
