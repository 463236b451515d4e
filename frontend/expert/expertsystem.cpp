/*
 * Ties the grower, sow and optional optimiser analyses to the main window and to the data modules'
 * tables. A start-up maker builds the system once the data modules exist, puts it in the program's
 * context and sets the wizard services. A wizard command then passes through a service to a
 * Run...Step method, which rereads the tables, fills the form's footer facts and runs one
 * analysis. The analyses share one form, one set of screen calls and one report record. Screen
 * makers look the system up when called and give null while there is none.
 */
#include "frontend/expert/expertsystem.h"

#include "frontend/expert/growerforms.h"
#include "frontend/expert/maintenance.h"
#include "frontend/expert/optforms.h"
#include "frontend/expert/sowforms.h"
#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/dietspdm.h"
#include "frontend/shell/data/esdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/startup.h"
#include "optimiser/estvxdm.h"
#include "platform/dialogs/dialogs.h"

namespace expert {

namespace {

// The program's expert system, kept in its context.
struct TContextExpert {
  // Does not own the system: the shared pointer returned by the start-up maker does, and its
  // deleter resets this one.
  TExpertSystem* system = nullptr;
};

// The wizard plays no part in this mapping, so Print and Clear act on the same kind of report for
// a step whichever wizard asks.
TReportKind KindOf(shell::TWizardStep step) {
  switch (step) {
    case shell::TWizardStep::Precision: return TReportKind::Precision;
    case shell::TWizardStep::Observations: return TReportKind::Observations;
    case shell::TWizardStep::Recommendations: return TReportKind::Recommendations;
  }
  // Reached only by a value outside the three steps, which is treated as Observations.
  return TReportKind::Observations;
}

}  // namespace

TExpertSystem* ExpertSystem(shell::TAppContext& app) { return app.Part<TContextExpert>().system; }
void SetExpertSystem(shell::TAppContext& app, TExpertSystem* system) { app.Part<TContextExpert>().system = system; }

// The modules are held by reference or plain pointer, not owned, so they must outlive this object.
TExpertSystem::TExpertSystem(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report, shell::Tesdmfm& es,
                             tvlp::Testvxdmfm* tvx)
    : Report(report), Es(es), Dm(dm), TvxEs(tvx) {
  // This table belongs to the system itself, unlike the others handed to the experts, so it is
  // opened here.
  Buyers.Open();
  Grower = std::make_unique<TGrowerExpert>(Calls,
                                           TGrowerTables{report.currSimulationTbl, es.RunsTbl, es.custTbl, es.g2estbl,
                                                         es.g13Tbl, es.AskGroTbl, es.lastprofgro, Buyers},
                                           Record);
  Sow = std::make_unique<TSowExpert>(
      Calls,
      TSowTables{report.currSimulationTbl, es.RunsTbl, es.custTbl, es.essowtbl, es.b1estbl, es.b2esTbl, es.b3estbl,
                 es.espiglettbl, es.FactorTbl, es.pgldedtbl, es.AsksSowTbl, es.lastprofsowtbl},
      Record);
  // Without the optimiser module Tvx stays null, and the methods and screens that need it test for
  // that.
  if (TvxEs)
    Tvx = std::make_unique<TTvxExpert>(
        Calls,
        TTvxTables{TvxEs->tvrTbl, TvxEs->rgroweresTbl, TvxEs->rBuyersesTbl, TvxEs->MarketStratTbl, TvxEs->StabilityTbl,
                   TvxEs->MarketStratTbl2, TvxEs->AsksTvxTbl, TvxEs->lastproftvxtbl, TvxEs->SignConstraint},
        Record);
}

TExpertSystem::~TExpertSystem() = default;

// Client, Dataset and Description feed both the dialog's labels and the printed footer. An empty
// simulation table blanks them, so facts of an earlier run do not linger.
void TExpertSystem::ShowCurrentSimulation() {
  db::Table& sim = Report.currSimulationTbl;
  sim.Refresh();
  Form.Client = sim.IsEmpty() ? "" : sim.FieldByName("ClientCode").AsString();
  Form.Dataset = sim.IsEmpty() ? "" : sim.FieldByName("DataSet").AsString();
  Form.Description = sim.IsEmpty() ? "" : sim.FieldByName("Description").AsString();
}

void TExpertSystem::RunGrowerStep(shell::TWizardStep step) {
  // The tables must be open before the refresh, which makes the analysis see rows stored since the
  // last step.
  Es.openestables();
  for (db::Table* t : {&Es.RunsTbl, &Es.custTbl, &Es.g2estbl, &Es.g13Tbl, &Es.AskGroTbl, &Es.lastprofgro}) t->Refresh();
  ShowCurrentSimulation();
  switch (step) {
    case shell::TWizardStep::Precision: Grower->RunGrowerPrecision(); break;
    case shell::TWizardStep::Observations:
      // Raised just around the observations. The other two steps here do not set the flag, so they
      // depend on it being lowered again.
      Calls.ObservationsRequested = true;
      Grower->RunGrowerObservations();
      Calls.ObservationsRequested = false;
      break;
    case shell::TWizardStep::Recommendations: Grower->RunGrowerRecommendations(); break;
  }
  Form.hide();
}

void TExpertSystem::RunSowStep(shell::TWizardStep step) {
  Es.openestables();
  // Unlike the grower step, this refreshes only tables that are open and passes over a closed one.
  for (db::Table* t : {&Es.RunsTbl, &Es.custTbl, &Es.b1estbl, &Es.b2esTbl, &Es.b3estbl, &Es.essowtbl, &Es.espiglettbl,
                       &Es.FactorTbl, &Es.pgldedtbl, &Es.AsksSowTbl, &Es.lastprofsowtbl})
    if (t->Active()) t->Refresh();
  ShowCurrentSimulation();
  switch (step) {
    case shell::TWizardStep::Precision:
      // The sow steps set the flag explicitly each time, whatever value an earlier call left.
      Calls.ObservationsRequested = false;
      Sow->RunSowPrecision();
      break;
    case shell::TWizardStep::Observations:
      Calls.ObservationsRequested = true;
      Sow->RunSowObservations();
      Calls.ObservationsRequested = false;
      break;
    case shell::TWizardStep::Recommendations:
      Calls.ObservationsRequested = false;
      Sow->RunSowRecommendations();
      break;
  }
  Form.hide();
}

bool TExpertSystem::Stale(shell::TWizardStep step, std::uint8_t kind) const {
  db::Table& sim = Report.currSimulationTbl;
  // With the simulation table closed or empty the number compared is 0. The table is not refreshed
  // here, so the row is the one last read.
  const std::int64_t current = sim.Active() && !sim.IsEmpty() ? sim.FieldByName("SimNum").AsInteger() : 0;
  return Record.Stale(KindOf(step), current, kind);
}

void TExpertSystem::Clear(shell::TWizardStep step) { Record.Clear(KindOf(step)); }

// The date is blank without the optimiser module, with its run table closed or without a run.
void TExpertSystem::SetFooterRunDate() {
  db::Table* run = TvxEs ? &TvxEs->tvrTbl : nullptr;
  Form.RunDateLast = run && run->Active() && !run->IsEmpty() ? run->FieldByName("DateLast").AsString() : "";
}

void TExpertSystem::Print(shell::TWizardStep step) {
  // Must come before the preview, because PrintReport reads RunDateLast while the preview is
  // painting.
  SetFooterRunDate();
  Form.PreviewReport(KindOf(step));
}

void TExpertSystem::RunTvxStep(shell::TWizardStep step) {
  if (!Tvx) return;
  // The tables read again, on the run chosen: the answers as just stored, the run's latest rows.
  db::Table& run = TvxEs->tvrTbl;
  // Read before the tables are closed, since closing them loses the chosen row.
  const std::int64_t current = Tvx->SimNum();
  TvxEs->CloseAll();
  TvxEs->OpenAll();
  // Goes back to the chosen run after reopening. The number 0 means there was none, and the table
  // then stays where opening left it.
  if (current != 0) run.Locate("Simnum", {db::Variant(current)});
  Form.Client = run.IsEmpty() ? "" : run.FieldByName("ClientCode").AsString();
  Form.Dataset = run.IsEmpty() ? "" : run.FieldByName("Code").AsString();
  Form.Description = run.IsEmpty() ? "" : run.FieldByName("Desc").AsString();
  // Set for whichever step runs: true for Observations, false for the other two, and lowered again
  // once the analysis returns.
  Calls.ObservationsRequested = step == shell::TWizardStep::Observations;
  switch (step) {
    case shell::TWizardStep::Precision: Tvx->RunTvxPrecision(); break;
    case shell::TWizardStep::Observations: Tvx->RunTvxObservations(); break;
    case shell::TWizardStep::Recommendations: Tvx->RunTvxRecommendations(); break;
  }
  Calls.ObservationsRequested = false;
  Form.hide();
}

// Without the optimiser every result counts as stale. Otherwise the optimiser's expert judges by
// itself, not by the simulation number that Stale uses.
bool TExpertSystem::TvxStale(shell::TWizardStep step) const { return !Tvx || Tvx->Stale(KindOf(step)); }

void TExpertSystem::ClearTvxHistory() {
  if (TvxEs) ClearLastProfTvx(TvxEs->lastproftvxtbl);
}

std::string TExpertSystem::TvxTypeOfFacility() const {
  db::Table& t = Dm.TarvixExpertTbl;
  // Opening the table is possible in a const method because Dm is a reference to a module outside
  // this object.
  if (!t.Active()) t.Open();
  if (t.IsEmpty()) return "";
  // A row being edited or inserted is left current, so its value on screen is the one read;
  // otherwise the first row answers.
  if (t.State() != db::dsEdit && t.State() != db::dsInsert) t.First();
  return t.FieldByName("TypeOfFacility").AsString();
}

void TExpertSystem::ClearHistory() { ClearLastProfGro(Es.lastprofgro); }

void TExpertSystem::ClearSowHistory() {
  // Opened first so that the history can be cleared even if no sow step has run yet.
  Es.OpenSowESTables();
  ClearLastProfSow(Es.lastprofsowtbl);
}

namespace {

// Posts only rows in the middle of an edit or insert; closed tables and those merely being browsed
// are skipped.
void PostEdits(std::initializer_list<db::Table*> tables) {
  for (db::Table* t : tables)
    if (t->Active() && (t->State() == db::dsEdit || t->State() == db::dsInsert)) t->Post();
}

}  // namespace

// Answers can be pending in the expert module's table or in the main data module's, so both are
// posted. The steps reread stored rows and would miss an answer not yet posted.
void TExpertSystem::PostAnswers() { PostEdits({&Es.AskGroTbl, &Dm.GrowerExpertTbl}); }
void TExpertSystem::PostSowAnswers() { PostEdits({&Es.AsksSowTbl, &Dm.SowExpertTbl}); }
void TExpertSystem::PostTvxAnswers() {
  PostEdits({&Dm.TarvixExpertTbl});
  if (TvxEs) PostEdits({&TvxEs->AsksTvxTbl});
}

bool TExpertSystem::ValidSowRun() { return CheckValidSowRun(Es.b1estbl); }

// The services hold the system by reference, so it must still exist whenever one of them is
// called.
void SetExpertServices(shell::TAppContext& app, TExpertSystem& expert) {
  auto& s = shell::MainServices(app);
  using shell::TWizard;
  s.WizardAvailable = [&expert](TWizard w) {
    // The optimiser wizard is offered only if its expert was made, while the other two are
    // available in any case.
    return w == TWizard::Grower || w == TWizard::Sow || (w == TWizard::Tarvix && expert.Tvx);
  };
  s.RunWizardStep = [&expert](TWizard w, shell::TWizardStep step) {
    if (w == TWizard::Grower) expert.RunGrowerStep(step);
    if (w == TWizard::Sow) expert.RunSowStep(step);
    if (w == TWizard::Tarvix) expert.RunTvxStep(step);
  };
  s.WizardResultStale = [&expert](TWizard w, shell::TWizardStep step) {
    if (w == TWizard::Grower) return expert.Stale(step, kGrowerExpert);
    if (w == TWizard::Sow) return expert.Stale(step, kSowExpert);
    // Any wizard other than the grower's and the sow's ends up here.
    return expert.TvxStale(step);
  };
  s.ClearWizardResult = [&expert](TWizard, shell::TWizardStep step) { expert.Clear(step); };
  s.PrintWizardResult = [&expert](TWizard, shell::TWizardStep step) { expert.Print(step); };
  s.ClearWizardHistory = [&expert](TWizard w) {
    if (w == TWizard::Grower) expert.ClearHistory();
    if (w == TWizard::Sow) expert.ClearSowHistory();
    if (w == TWizard::Tarvix) expert.ClearTvxHistory();
  };
  s.PostWizardAnswers = [&expert](TWizard w) {
    if (w == TWizard::Grower) expert.PostAnswers();
    if (w == TWizard::Sow) expert.PostSowAnswers();
    if (w == TWizard::Tarvix) expert.PostTvxAnswers();
  };
  s.TarvixTypeOfFacility = [&expert] { return expert.TvxTypeOfFacility(); };
  s.CheckValidSowRun = [&expert] { return expert.ValidSowRun(); };
  // The request function may not be set yet; it is tested before the call, and the answer is then
  // false.
  s.TakeDietSpecsChanged = [] { return DietSpecs().DietsRequested && DietSpecs().DietsRequested(); };
}

void RegisterExpertScreens() {
  shell::RegisterScreen("TGrowerPrecisFm", [](shell::TpxwMainForm& main) -> QWidget* {
    TExpertSystem* e = ExpertSystem(main.App());
    return e ? new TGrowerPrecisFm(e->Dm, e->Es.AskGroTbl) : nullptr;
  });
  shell::RegisterScreen("TExpPigDetailsFM", [](shell::TpxwMainForm& main) -> QWidget* {
    TExpertSystem* e = ExpertSystem(main.App());
    return e ? new TExpPigDetailsFM(e->Dm, e->Es.AskGroTbl, e->Report.currSimulationTbl) : nullptr;
  });
  shell::RegisterScreen("TSowPrecisFm", [](shell::TpxwMainForm& main) -> QWidget* {
    TExpertSystem* e = ExpertSystem(main.App());
    if (!e) return nullptr;
    // The form is handed a table of this group, so the group is opened before the form is built.
    e->Es.OpenSowESTables();
    return new TSowPrecisFm(e->Dm, e->Dm.SowExpertTbl, e->Es.lastprofsowtbl);
  });
  shell::RegisterScreen("TSowEDESFm", [](shell::TpxwMainForm& main) -> QWidget* {
    TExpertSystem* e = ExpertSystem(main.App());
    if (!e) return nullptr;
    e->Es.OpenSowESTables();
    return new TSowEDESFm(e->Dm, e->Dm.SowExpertTbl, e->Es.lastprofsowtbl);
  });
  shell::RegisterScreen("TTvxPrecisFm", [](shell::TpxwMainForm& main) -> QWidget* {
    TExpertSystem* e = ExpertSystem(main.App());
    // Needs both the system and its optimiser expert; with either one absent no screen is made.
    return e && e->Tvx ? new TTvxPrecisFm(e->Dm, e->Dm.TarvixExpertTbl) : nullptr;
  });
  shell::RegisterScreen("TTvxPigDetfm", [](shell::TpxwMainForm& main) -> QWidget* {
    TExpertSystem* e = ExpertSystem(main.App());
    return e && e->Tvx ? new TTvxPigDetfm(e->Dm, e->Dm.TarvixExpertTbl) : nullptr;
  });
  shell::RegisterScreen("Tesscrgridfm", [](shell::TpxwMainForm& main) -> QWidget* {
    TExpertSystem* e = ExpertSystem(main.App());
    return e ? new Tesscrgridfm(e->Tables) : nullptr;
  });
  shell::RegisterScreen("Trunsviewerfm", [](shell::TpxwMainForm& main) -> QWidget* {
    TExpertSystem* e = ExpertSystem(main.App());
    return e ? new Trunsviewerfm(e->Report.currSimulationTbl, e->Es.RunsTbl) : nullptr;
  });
}

// The functions capture the context, not the module, and look the module up on each call. One
// created later is therefore found, and while there is none the requests do nothing and
// DietsRequested answers false.
void UseDietSpecModule(shell::TAppContext& app) {
  TDietSpecService& d = DietSpecs();
  d.changediet = [&app](const std::string& base, const std::string& level, double weight) {
    if (app.Dietspdmfm) app.Dietspdmfm->changediet(base, level, weight);
  };
  d.ClearDietSpecs = [&app] {
    if (app.Dietspdmfm) app.Dietspdmfm->ClearDietSpecs();
  };
  d.DietsRequested = [&app] { return app.Dietspdmfm && app.Dietspdmfm->DietSpecsRequested; };
}

void RegisterExpertSystem() {
  shell::RegisterStartupMaker("TBldRepFM", [](shell::TAppContext& app) -> std::shared_ptr<void> {
    // These three modules are required, and without any of them no system is made. The optimiser's
    // is not tested, because the constructor accepts null for it.
    if (!app.PORVEXDMFM || !app.ReportDMFM || !app.esdmfm) return nullptr;
    auto* system = new TExpertSystem(*app.PORVEXDMFM, *app.ReportDMFM, *app.esdmfm, app.TarvixExpert);
    // A system already in the context, such as one set by a test, keeps its place.
    if (!ExpertSystem(app)) SetExpertSystem(app, system);
    SetExpertServices(app, *system);
    UseDietSpecModule(app);
    // The pointer is held as void, so the deleter casts it back to run the right destructor. It
    // first clears the context, but only if that still points to this system, so that screen
    // makers find null and not a deleted object.
    return std::shared_ptr<void>(system, [&app](void* p) {
      if (ExpertSystem(app) == p) SetExpertSystem(app, nullptr);
      delete static_cast<TExpertSystem*>(p);
    });
  });
  // Can run before any system exists, since each screen maker looks for it only when called.
  RegisterExpertScreens();
}

}  // namespace expert
