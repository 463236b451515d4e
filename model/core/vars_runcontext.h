#pragma once
// The run context: switches and references the progress form and the data-set reader set before a
// run, the genotype of each pig type, and the run's services.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "model/core/arr.h"
#include "model/core/run_services.h"
#include "model/core/vars_genotype.h"

namespace sidra {

class ProgressView;

struct RunContextVars {
  bool simantinut{};          // simulate anti-nutrients at all; the next three only when this is set
  bool simsatunsat{};         // saturated/unsaturated fat effect
  bool simtannin{};           // tannin effect
  bool simtia{};              // trypsin-inhibitor effect
  Arr<double, 18> aaphytfac;  // the day's phytase factor of each amino acid
  int32_t CurrentHour{};      // hour 1..24 worked by the hourly heat balance
  bool AutoMode{};            // the program runs unattended
  // The progress form: its memo, the Age, LiveWeight and Parity edits and the parity label. Not owned.
  ProgressView* Progress = nullptr;
  bool TraceProgress{};
  bool SilentRun{};
  bool LogToFile{};
  bool VisualFeedback{};
  std::shared_ptr<std::ofstream> RunLogFile;  // open while LogToFile is on
  // While a day is simulated the developer log's lines wait in the file's buffer and are written at
  // the day's end: the label of the first line not yet known written, and whether a write into the
  // buffer failed since.
  bool RunLogHeld{};
  std::optional<std::string> RunLogUnwritten;
  bool RunLogLost{};
  bool UserAborted{};  // the user answered Abort in an error box
  bool ErrorReported{};
  bool FatalReported{};  // a fault ended the run (FatalModelError)
  bool WarningReported{};
  bool ForceTvxOn{};  // write the optimiser transfer rows although the data set does not ask for them
  // The form's "Force Climate On" and "Force Climate Off" boxes, over the data set's climate switch.
  bool ForceClimateOn{};
  bool ForceClimateOff{};
  TGenoTypeFactorsArray GenotypeFactors;
  Arr<tpgenotyperec, 2> ParentGenotypes;
  // The hooks and lists of the run (run_services.h); the program's run control shares its own.
  std::shared_ptr<TRunServices> Services = std::make_shared<TRunServices>();
};

}  // namespace sidra
