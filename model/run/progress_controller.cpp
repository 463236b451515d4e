#include "model/run/progress_controller.h"

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/core/progress_view.h"
#include "model/run/startup.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

TSidraProgressController::TSidraProgressController(std::vector<std::string> params)
    : params_(std::move(params)), mv_(std::make_unique<TModelVar>()) {}

TSidraProgressController::~TSidraProgressController() = default;

void TSidraProgressController::FormCreate(ProgressView* memo, TfrmPleaseWait* pleaseWait) {
  modules_.Create(*mv_, pleaseWait);
  mv_->TraceMemo = memo;
  autoMode_ = IsAutoMode(params_);
  mv_->AutoMode = autoMode_;
  if (!HasDataSetParams(params_)) {
    try {
      SelectDataSetFromPosFile(modules_.Base().PorvexDataSet, modules_.Base().ClientTbl);
    } catch (const rtl::EInOutError& e) {
      // The platform's own report of a position file that is not a number; the data set stays first.
      dialogs::ShowMessage(e.Message());
    }
  } else {
    dialogs::ShowMessage(DataSetParamsNotice(params_));
    selectdataset(params_);
  }
}

void TSidraProgressController::FormShow() { WriteStartupRegistry(); }

std::string TSidraProgressController::Heading(const std::string& caption) const { return HeadingText(caption); }

std::string TSidraProgressController::Caption(const std::string& caption) const {
  return caption + " " + OptionsText();
}

bool TSidraProgressController::RunModel(ProgressView* view, const TRunSwitches& switches) {
  if (running_) return false;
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
  switch (lastEnd_) {
    case TRunEnd::Completed:
    case TRunEnd::Aborted: return 0;
    default: return 1;
  }
}

}  // namespace sidra
