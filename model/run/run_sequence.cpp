#include "model/run/run_sequence.h"

#include <optional>

#include "model/core/bcomp.h"
#include "model/core/bvcalc.h"
#include "model/core/climat.h"
#include "model/core/csvlog.h"
#include "model/core/diet.h"
#include "model/core/disease.h"
#include "model/core/econ.h"
#include "model/core/groruns.h"
#include "model/core/helpers.h"
#include "model/core/housing.h"
#include "model/core/messages.h"
#include "model/core/mineral_pool.h"
#include "model/core/modelvar.h"
#include "model/core/nkbal.h"
#include "model/core/progress_view.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"
#include "model/outputs/outputs.h"
#include "model/outputs/write_batch.h"
#include "model/run/daily_loop.h"
#include "model/run/dataset_reader.h"
#include "model/run/genotypefactors.h"
#include "model/run/message_sink.h"
#include "model/run/ncdiets.h"
#include "model/run/pxdiets.h"
#include "model/run/readdiets.h"
#include "model/run/run_context.h"
#include "model/run/run_inputs.h"
#include "model/run/startup.h"
#include "platform/db/dataset.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

namespace sidra {

namespace {

void Trace(TModelVar& mv, const char* label) {
  SetRunStep(mv, label);
  TraceStep(mv.TraceMemo, mv.TraceProgress, label, 0);
}

// What the run has made so far, so that an ended run frees exactly that.
struct RunState {
  bool groRuns = false;
  bool prepared = false;
  bool logOpen = false;
};

// The end of a run, also after an Abort answer or a failure: the lists, the output requests and the
// run's objects are freed and the log file is closed.
void EndRun(TModelVar& mv, RunState& state, bool traced) {
  if (traced) Trace(mv, "closefiles");
  if (state.groRuns) FreeGroRuns(mv);
  state.groRuns = false;
  RunContext(mv).DietList.reset();
  if (traced) Trace(mv, "done prepares");
  if (state.prepared) DonePrepares(mv);
  state.prepared = false;
  FreeRunObjects(mv);
  if (state.logOpen) CloseCsvLog(mv);
  state.logOpen = false;
}

// The run's log file; a file that cannot be made only costs the log, noted in the messages table.
void OpenRunLog(TModelVar& mv, RunMessageSink& sink, RunState& state) {
  try {
    // A folder of the run's own under the data folder: runs started together never share a file.
    mv.Services->LogFolder = RunLogFolder(mv.simnum);
    if (!rtl::ForceDirectories(mv.Services->LogFolder))
      throw rtl::EInOutError("Cannot create folder " + mv.Services->LogFolder);
    OpenCsvLog(mv);
    state.logOpen = true;
    sink.FlushHeldLines();
  } catch (const rtl::Exception& e) {
    sink.DropHeldLines();
    ModelMessage(mv, e.Message());
  }
}

// A failure that ends the run: its messages row first, so that it is stored whatever the error box
// is answered, then the model error.
void ReportRunFailure(TModelVar& mv, const std::string& text) {
  try {
    ModelMessage(mv, text);
  } catch (const std::exception&) {
    // The messages table itself failed (the same disk, the same lock): the error tells alone.
  }
  try {
    ModelError(mv, text);
  } catch (const rtl::EAbort&) {
    // The run is ending already.
  }
}

// An exception nobody expected: reported naming the step.
void ReportFailure(TModelVar& mv, const std::string& what) {
  ReportRunFailure(mv, std::string("RunAndTrace : Error in step ") + mv.Services->RunStep + " : " + what);
}

// Freeing after a failure must not hide it.
void EndFailedRun(TModelVar& mv, RunState& state) {
  try {
    EndRun(mv, state, false);
  } catch (const std::exception&) {
  }
}

// What the stage and balance steps take from the readers and the disease list.
void ConnectUnits(TModelVar& mv) {
  mv.Services->GenotypeLookup = ReloadGenotypeFactors;
  mv.Services->DiseaseSeverity = [](const TModelVar& m, int kind) {
    return m.DiseaseStates ? m.DiseaseStates->SumSeverity(kind) : 0.0;
  };
}

}  // namespace

void SetRunStep(TModelVar& mv, const char* step) { mv.Services->RunStep = step; }
const char* RunStep(const TModelVar& mv) { return mv.Services->RunStep; }

TRunEnd RunPorvexModel(TModelVar& mv, const TRunEnvironment& env) {
  TraceStep(mv.TraceMemo, mv.TraceProgress, "RunPorvexModel", 0);
  return RunAndTrace(mv, env);
}

TRunEnd RunAndTrace(TModelVar& mv, const TRunEnvironment& env) {
  RunMessageSink sink(mv, env.Errors);
  MessageSinkScope scope(mv, &sink);
  RunState state;
  try {
    Trace(mv, "RunandTrace");
    SetRunClient(mv, env.Records);
    Trace(mv, "CreateEntryInSimulationsTable");
    if (!CreateEntryInSimulationsTable(mv, env.Records)) return TRunEnd::RecordFailed;
    Trace(mv, "RunAndTrace 2");
    Trace(mv, "RunAndTrace 3");
    Trace(mv, "RunAndTrace 4");
    state.prepared = true;
    SetupOutputFiles(mv, "pxwreports");
    Trace(mv, "RunAndTrace 5");
    TRunContext& run = RunContext(mv);
    run.DietList = std::make_shared<TPxDietList>();
    ReadPXdietsintoArray(*run.DietList, run.ncdmfm);
    CreateGroRuns(mv);
    state.groRuns = true;
    Trace(mv, "initmodel");
    const bool stopped = initmodel(mv);
    if (mv.LogToFile) OpenRunLog(mv, sink, state);
    SetRunStep(mv, "saveinputdatatosimulations");
    saveinputdatatosimulations(mv, env.Records);
    SetRunStep(mv, "WriteFactorReport");
    WriteFactorReport(mv);
    // The run's end: the diets used are its end-of-run mark (a run a fault stopped leaves them out,
    // so that it is never told complete), then the current simulation. Written in the days' commit,
    // so that the folder's write lock is taken once at the end; the current simulation's details
    // follow its row after that commit, outside the lock.
    bool saved = false;
    std::optional<TQuietWhileFilled> quiet;
    auto end = [&](bool simulated) {
      if (simulated) ReportUnsettledSearches(mv);
      Trace(mv, "After Simulate");
      saved = mv.FatalReported || saveoutputdatatosimulations(mv, env.Records);
      SetRunStep(mv, "currsimulationbase");
      if (!saved) return;
      quiet.emplace(*env.Records.CurrSimulation);
      currsimulationbase(mv, env.Records);
    };
    // A reader that stopped the run leaves the loop out; the inputs and the summary are still saved so
    // that the run and its messages can be seen.
    if (!stopped) {
      DecideOutputOnlyValues(mv);
      Trace(mv, "Simulate");
      mv.pigtypeindex = 1;
      WriteCsvLogLine("Before Simulation", mv);
      Simulate(
          mv, [&] { end(true); }, [&] { PrepareRunEnd(mv, env.Records); });
    } else {
      end(false);
    }
    quiet.reset();
    EndRun(mv, state, true);
    if (!saved) return TRunEnd::WriteFailed;
    return mv.FatalReported ? TRunEnd::Faulted : TRunEnd::Completed;
  } catch (const EHaltProgram&) {
    // Its message has been shown; the run's row stays as made.
    EndFailedRun(mv, state);
    return TRunEnd::SetupFailed;
  } catch (const rtl::EAbort&) {
    EndFailedRun(mv, state);
    return TRunEnd::Aborted;
  } catch (const EOutputWriteError& e) {
    ReportRunFailure(mv, e.Message());
    EndFailedRun(mv, state);
    return TRunEnd::WriteFailed;
  } catch (const std::exception& e) {
    ReportFailure(mv, e.what());
    EndFailedRun(mv, state);
    return TRunEnd::Failed;
  }
}

bool initmodel(TModelVar& mv) {
  mv.UserAborted = false;
  mv.ErrorReported = false;
  mv.WarningReported = false;
  mv.FatalReported = false;
  InitModelUnits(mv);
  database::Tporvexdmfmbase* dm = RunContext(mv).porvexdmfmbase;
  InitDiseaseStates(mv.DiseaseStates, dm != nullptr ? ReadDiseaseHistory(*dm) : std::vector<TDiseaseHistoryRow>{});
  ConnectUnits(mv);
  mv.PhosphorusPool = std::make_shared<TPool>("Phosphorous");
  mv.SodiumPool = std::make_shared<TPool>("Sodium");
  mv.PotassiumPool = std::make_shared<TPool>("Potassium");
  mv.MagnesiumPool = std::make_shared<TPool>("Magnesium");
  if (GetFeedFormPkg(mv) == fpRationix) OpenRationixDietTables(mv.cltcod);
  SetRunStep(mv, "readdataset");
  readdataset(mv);
  return mv.trmnat;
}

void InitModelUnits(TModelVar& mv) {
  InitModelDefaults(mv);
  InitDiet(mv);
  InitDietComp(mv);
  InitState(mv);
  InitClimat(mv);
  InitBvcalc(mv);
  InitBcomp(mv);
  InitHousing(mv);
  InitEcon(mv);
  InitTvxTransfer(mv);
  InitP2History(mv);
  InitReportingVariables(mv);
  // DietList is emptied where it is read, just before: emptying it here would lose this run's list.
}

void SetRunClient(TModelVar& mv, const TRunTables& t) {
  mv.cltcod = t.Client->FieldByName("ClientCode").AsString();
  mv.cltnum = static_cast<int32_t>(t.DataSet->FieldByName("CltNum").AsInteger());
}

void FreeRunObjects(TModelVar& mv) {
  CloseRationixDietTables();
  FreeDiseaseStates(mv.DiseaseStates);
  mv.PigsSold.reset();
  mv.PhosphorusPool.reset();
  mv.SodiumPool.reset();
  mv.PotassiumPool.reset();
  mv.MagnesiumPool.reset();
  DoneDietComp(mv);
  DoneP2History(mv);
  if (mv.usetape) mv.ClimCache.reset();
}

}  // namespace sidra
