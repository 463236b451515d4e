#pragma once
// The screens and outside services the main window's commands reach. Each screen is registered by
// its class name with a factory that makes its window; the subsystems register theirs when the
// program is put together. A command whose screen or service is not registered is shown disabled.

#include <functional>
#include <string>
#include <vector>

#include "frontend/shell/data/errreport.h"

class QWidget;

namespace shell {

class TpxwMainForm;

using TScreenFactory = std::function<QWidget*(TpxwMainForm& main)>;

void RegisterScreen(const std::string& className, TScreenFactory factory);
void UnregisterScreen(const std::string& className);
// The factory of a registered screen; null when none.
const TScreenFactory* FindScreen(const std::string& className);
bool IsScreenRegistered(const std::string& className);
// The class names of the registered screens, in name order.
std::vector<std::string> RegisteredScreens();
// Every screen unregistered (tests).
void ClearScreens();

// The wizards' kinds and steps, for the expert system's services.
enum class TWizard { Grower, Sow, Tarvix };
enum class TWizardStep { Precision, Observations, Recommendations };

// What the expert system, the results and the feeds give the main window's commands; each is set by
// its subsystem.
struct TMainServices {
  // Runs a wizard step (the wizard window in its mode, the observation flag as the step needs).
  std::function<void(TWizard, TWizardStep)> RunWizardStep;
  // Whether a wizard's knowledge base is built (unset: every wizard is).
  std::function<bool(TWizard)> WizardAvailable;
  // Whether the last result of a step belongs to another run; forgetting it; printing it.
  std::function<bool(TWizard, TWizardStep)> WizardResultStale;
  std::function<void(TWizard, TWizardStep)> ClearWizardResult;
  std::function<void(TWizard, TWizardStep)> PrintWizardResult;
  // Empties a wizard's history.
  std::function<void(TWizard)> ClearWizardHistory;
  // Posts the expert answers table of a wizard when it is being edited.
  std::function<void(TWizard)> PostWizardAnswers;
  // A sow run the sow expert can analyse exists.
  std::function<bool()> CheckValidSowRun;
  // The optimiser expert answers' TypeOfFacility (Precision is offered unless it is "N").
  std::function<std::string()> TarvixTypeOfFacility;
  // The recommendations added diet specifications (the flag cleared when read).
  std::function<bool()> TakeDietSpecsChanged;
  // The report selection screen activated again; the optimiser report window given its report
  // number and generated.
  std::function<void(QWidget* screen)> ReactivateReports;
  std::function<void(QWidget* screen, const std::string& reportName)> ShowReportName;
  std::function<void(QWidget* screen, int report)> SetTarvixReport;
  // The feeds: the diet specifications closed and opened around the feed program; the grower
  // feeding page's diet names rebuilt.
  std::function<void()> DietSpecClose, DietSpecOpen;
  std::function<void(QWidget* page)> RebuildDietNames;
  // Shows the about box; the cleanup window.
  std::function<void()> ShowAbout, ShowCleanup;
  // Shows a data-set check's error report as a printed report over the owner; none: the main
  // window's own report window.
  std::function<void(const TGenErrReport& report, QWidget* owner)> ShowDataSetErrorReport;
};
class TAppContext;
// The program's services of the main window's commands, kept in its context.
TMainServices& MainServices(TAppContext& app);

}  // namespace shell
