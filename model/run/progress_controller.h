#pragma once
// The model program's progress and control form without its widgets: it owns the one state record
// and the data modules, decides the mode from the command line, finds the data set, records the
// version in the registry and runs the model. The form on screen is a thin shell over it.

#include <memory>
#include <string>
#include <vector>

#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "model/run/startup.h"

namespace sidra {

struct TModelVar;
class ProgressView;

// The form's check boxes that a run copies into the record.
struct TRunSwitches {
  bool TraceProgress = false;
  bool SilentRun = false;
  bool LogToFile = true;
  bool VisualFeedback = true;
  bool ForceTvxOn = false;
  bool ForceClimateOn = false;  // read by the data-set reader over the data set's climate switch
  bool ForceClimateOff = false;
};

class TSidraProgressController {
public:
  // params: the command-line parameters after the program name.
  explicit TSidraProgressController(std::vector<std::string> params);
  ~TSidraProgressController();
  TSidraProgressController(const TSidraProgressController&) = delete;
  TSidraProgressController& operator=(const TSidraProgressController&) = delete;

  // FormCreate: the data modules, the mode, and the data set (position file, or the developer
  // parameters' notices and checks). memo receives the trace lines; pleaseWait is the form's
  // please-wait window (none without one).
  void FormCreate(ProgressView* memo, TfrmPleaseWait* pleaseWait = nullptr);
  // FormShow: the registry values of every start.
  void FormShow();
  std::string Heading(const std::string& caption) const;
  std::string Caption(const std::string& caption) const;  // caption + " " + the options text

  // RunModel: one run on the selected data set with the form's switches; false (and nothing done)
  // while a run is in progress, since the loop lets window messages through, and in automatic mode
  // when the position file named no data set to run (StartupFailure).
  bool RunModel(ProgressView* view, const TRunSwitches& switches);
  bool Running() const { return running_; }

  bool AutoMode() const { return autoMode_; }
  // After an automatic run the form closes at once, except after an Abort answer to an error box,
  // when its timer closes it.
  bool CloseAfterRun() const;
  bool TimerCloses() const;
  // The output tables could not be set up: the program ends at once, in either mode.
  bool EndsProgram() const { return hasRun_ && lastEnd_ == TRunEnd::SetupFailed; }
  // What the program returns: 0 when the last run reached its end, 1 when it was stopped (an error box
  // answered Abort, a fault, a failure) or could not start.
  int ExitCode() const;
  // Why an automatic run cannot start (the position file); empty when it can.
  const std::string& StartupFailure() const { return startupFailure_; }
  TRunEnd LastEnd() const { return lastEnd_; }
  bool HasRun() const { return hasRun_; }

  TModelVar& ModelVar() { return *mv_; }
  TModelDataModules& DataModules() { return modules_; }
  const std::vector<std::string>& Params() const { return params_; }

private:
  std::vector<std::string> params_;
  std::unique_ptr<TModelVar> mv_;
  TModelDataModules modules_;
  bool autoMode_ = false;
  bool running_ = false;
  bool hasRun_ = false;
  TRunEnd lastEnd_ = TRunEnd::Completed;
  std::string startupFailure_;
  TPosFileRead position_;  // read as the program starts
};

}  // namespace sidra
