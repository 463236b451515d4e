#pragma once
// The expert system in the front end: its screen tables, the report form, the screen calls, the
// record of the last reports, the grower and sow knowledge bases over the expert data module's
// tables and the optimiser knowledge base over the optimiser expert data module's; the wizards'
// commands of the main window (run, print the last report unless stale, clear the history, post the
// answers, whether a sow run exists) and the expert screens in its registry.

#include <memory>

#include "frontend/expert/bldrep.h"
#include "frontend/expert/rules/grower.h"
#include "frontend/expert/rules/optkb.h"
#include "frontend/expert/rules/sow.h"
#include "frontend/shell/screens.h"

namespace shell {
class TAppContext;
class TPORVEXDMFM;
class TReportDMFM;
class Tesdmfm;
}  // namespace shell
namespace tvlp {
class Testvxdmfm;
}

namespace expert {

class TExpertSystem {
public:
  // Without the optimiser expert data module, the optimiser wizards are not offered.
  TExpertSystem(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report, shell::Tesdmfm& es,
                tvlp::Testvxdmfm* tvx = nullptr);
  ~TExpertSystem();

  // A grower wizard's step: the report form's screen type and caption, the observations flag
  // around the observations, the analysis, its report kept.
  void RunGrowerStep(shell::TWizardStep step);
  void RunSowStep(shell::TWizardStep step);
  bool Stale(shell::TWizardStep step, std::uint8_t kind = kGrowerExpert) const;
  void Clear(shell::TWizardStep step);
  void Print(shell::TWizardStep step);
  void ClearHistory();
  void ClearSowHistory();
  void PostAnswers();
  void PostSowAnswers();
  bool ValidSowRun();
  // The optimiser's: its tables read again on the run chosen before each analysis.
  void RunTvxStep(shell::TWizardStep step);
  bool TvxStale(shell::TWizardStep step) const;
  void ClearTvxHistory();
  void PostTvxAnswers();
  // The optimiser answers' facility type ("" without answers).
  std::string TvxTypeOfFacility() const;
  // The footer's time of the current optimiser run, as a print takes it.
  void SetFooterRunDate();

  TScreenTables Tables;
  TBldRepFM Form;
  TScreenCalls Calls{Form, Tables};
  TReportRecord Record;
  db::Table Buyers{"pxwdata", "buyer.db"};
  shell::TReportDMFM& Report;
  shell::Tesdmfm& Es;
  shell::TPORVEXDMFM& Dm;
  std::unique_ptr<TGrowerExpert> Grower;
  std::unique_ptr<TSowExpert> Sow;
  tvlp::Testvxdmfm* TvxEs;
  std::unique_ptr<TTvxExpert> Tvx;

private:
  void ShowCurrentSimulation();
};

// The one expert system of the program's context (null before the start made it); a test that makes
// its own sets it there.
TExpertSystem* ExpertSystem(shell::TAppContext& app);
void SetExpertSystem(shell::TAppContext& app, TExpertSystem* system);

// The expert system made in its start-up place once the data modules exist, the main window's
// services of the grower wizards set, and the expert screens registered.
void RegisterExpertSystem();
// The services set for an expert system (for tests that make their own).
void SetExpertServices(shell::TAppContext& app, TExpertSystem& expert);
void RegisterExpertScreens();
// The rules' diet specification requests through the front end's diet specification module.
void UseDietSpecModule(shell::TAppContext& app);

}  // namespace expert
