#include "model/run/progress_controller.h"

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/core/progress_view.h"
#include "model/run/startup.h"
#include "platform/db/dataset.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

TSidraProgressController::TSidraProgressController(std::vector<std::string> params)
    : params_(std::move(params)), mv_(std::make_unique<TModelVar>()) {
  if (!HasDataSetParams(params_)) position_ = ReadPosFileNow(PosFileParam(params_));
}

TSidraProgressController::~TSidraProgressController() = default;

void TSidraProgressController::FormCreate(ProgressView* memo, TfrmPleaseWait* pleaseWait) {
  modules_.Create(*mv_, pleaseWait);
  mv_->TraceMemo = memo;
  autoMode_ = IsAutoMode(params_);
  mv_->AutoMode = autoMode_;
  db::Dataset& dataSets = modules_.Base().PorvexDataSet;
  db::Dataset& clients = modules_.Base().ClientTbl;
  if (!HasDataSetParams(params_)) {
    const TPosFileSelection s = SelectDataSetFromPosFile(dataSets, clients, position_);
    // The front end waits for the run of one data set: without it there is no run, and it is told.
    // A developer sees the grid and keeps the first data set.
    if (!s.problem.empty() && autoMode_) {
      startupFailure_ = "Porvex did not simulate: " + s.problem + ".";
      dialogs::ShowMessage(startupFailure_);
    } else if (s.shown) {
      dialogs::ShowMessage(s.problem);
    }
  } else {
    dialogs::ShowMessage(DataSetParamsNotice(params_));
    selectdataset(params_);
    if (!autoMode_) PositionDeveloperGrids(params_, dataSets, clients);
  }
}

void TSidraProgressController::FormShow() { WriteStartupRegistry(); }

std::string TSidraProgressController::Heading(const std::string& caption) const { return HeadingText(caption); }

std::string TSidraProgressController::Caption(const std::string& caption) const {
  return caption + " " + OptionsText();
}

bool TSidraProgressController::RunModel(ProgressView* view, const TRunSwitches& switches) {
  if (running_ || !startupFailure_.empty()) return false;
  running_ = true;
  TModelVar& mv = *mv_;
  TModelDataModules::ClearRecord(mv);
  if (view != nullptr) view->ClearLines();
  mv.Progress = view;
  mv.TraceProgress = switches.TraceProgress;
  mv.SilentRun = switches.SilentRun;
  mv.LogToFile = switches.LogToFile;
  mv.VisualFeedback = switches.VisualFeedback;
  mv.ForceTvxOn = switches.ForceTvxOn;
  mv.ForceClimateOn = switches.ForceClimateOn;
  mv.ForceClimateOff = switches.ForceClimateOff;
  try {
    lastEnd_ = RunPorvexModel(mv, modules_.Environment());
  } catch (...) {
    running_ = false;
    throw;
  }
  hasRun_ = true;
  running_ = false;
  return true;
}

bool TSidraProgressController::CloseAfterRun() const {
  return autoMode_ && !(lastEnd_ == TRunEnd::Aborted && mv_->UserAborted);
}

bool TSidraProgressController::TimerCloses() const { return autoMode_ && mv_->UserAborted; }

int TSidraProgressController::ExitCode() const {
  if (!startupFailure_.empty()) return 1;
  // Only a run that reached its end succeeded; one ended by an error box, whoever answered it, did not.
  return lastEnd_ == TRunEnd::Completed ? 0 : 1;
}

}  // namespace sidra
