#include "frontend/feeds/exchange_screens.h"

#include <memory>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "frontend/feeds/pxdiets_forms.h"
#include "frontend/feeds/specgen_forms.h"
#include "frontend/shell/data/dietspdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/runprotocol.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/screens.h"
#include "frontend/shell/startup.h"
#include "nclink/exec.h"
#include "nclink/fmprnames.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/readdefs.h"

namespace feeds {

namespace {

// step runs each time the screen's window becomes the active one again.
void OnActivation(shell::TpxwMainForm& main, QWidget* screen, std::function<void()> step) {
  QObject::connect(main.MdiArea(), &QMdiArea::subWindowActivated, screen,
                   [screen, step = std::move(step), active = true](QMdiSubWindow* sub) mutable {
                     const bool now = sub && sub->widget() == screen;
                     if (now && !active && screen->isVisible()) step();
                     active = now;
                   });
}

TOpenScreen Opener(shell::TpxwMainForm& main) {
  return [&main](const std::string& name) { main.OpenScreen(name); };
}

// The program's one generation and the specification module it was made over.
struct TSharedGeneration {
  std::unique_ptr<TSpecGeneration> gen;
  const void* madeFor = nullptr;
};

}  // namespace

TSpecGeneration* SharedSpecGeneration(shell::TAppContext& app) {
  auto& [gen, madeFor] = app.Part<TSharedGeneration>();
  if (!app.Dietspdmfm || !app.PORVEXDMFM) {
    gen.reset();  // its modules are gone
    madeFor = nullptr;
    return nullptr;
  }
  // A new start (tests make several) has new modules.
  if (madeFor != app.Dietspdmfm) {
    gen = std::make_unique<TSpecGeneration>(*app.Dietspdmfm, app.PORVEXDMFM->currSimulationTbl,
                                            app.PORVEXDMFM->pxSetupTbl, app.NCDMFM);
    madeFor = app.Dietspdmfm;
  }
  return gen.get();
}

void RegisterExchangeScreens(shell::TAppContext& app) {
  shell::RegisterScreen("TGenerateSpecFM", [](shell::TpxwMainForm& main) -> QWidget* {
    TSpecGeneration* gen = SharedSpecGeneration(main.App());
    if (!gen) return nullptr;
    auto* screen = new TGenerateSpecFM(*gen);
    OnActivation(main, screen, [screen] { screen->FormActivate(); });
    return screen;
  });
  shell::RegisterScreen("TDietSpecFM", [](shell::TpxwMainForm& main) -> QWidget* {
    TSpecGeneration* gen = SharedSpecGeneration(main.App());
    if (!gen) return nullptr;
    auto* screen = new TDietSpecFM(
        *gen, [&main] { return dynamic_cast<TGenerateSpecFM*>(main.OpenScreen("TGenerateSpecFM")); });
    OnActivation(main, screen, [screen] { screen->FormActivate(); });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, screen, [screen](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive && RefreshOnActivate()) screen->SetupForm();
    });
    return screen;
  });
  shell::RegisterScreen("TPXDietsGridFM", [](shell::TpxwMainForm& main) -> QWidget* {
    if (!main.App().PORVEXDMFM) return nullptr;
    if (!main.App().PORVEXDMFM->PXDietsTbl.Active()) main.App().PORVEXDMFM->PXDietsTbl.Open();
    return new TPXDietsGridFM(main.App().PORVEXDMFM->pxSetupTbl, main.App().PORVEXDMFM->PXDietsDS, main.App().NCDMFM,
                              Opener(main));
  });
  shell::RegisterScreen("TPXDietsEditFM", [](shell::TpxwMainForm& main) -> QWidget* {
    if (!main.App().PORVEXDMFM) return nullptr;
    if (!main.App().PORVEXDMFM->PXDietsTbl.Active()) main.App().PORVEXDMFM->PXDietsTbl.Open();
    return new TPXDietsEditFM(main.App().PORVEXDMFM->PXDietsDS, Opener(main));
  });
  shell::RegisterScreen("TNCNutrntViewFM", [](shell::TpxwMainForm& main) -> QWidget* {
    return main.App().NCDMFM ? new TNCNutrntViewFM(*main.App().NCDMFM) : nullptr;
  });
  shell::RegisterScreen("TImpNCtoPXDietsFM", [](shell::TpxwMainForm& main) -> QWidget* {
    if (!main.App().PORVEXDMFM || !main.App().NCDMFM) return nullptr;
    return new TImpNCtoPXDietsFM(main.App().PORVEXDMFM->pxSetupTbl, main.App().PORVEXDMFM->PXDietsTbl,
                                 *main.App().NCDMFM);
  });
  shell::RegisterScreen("TexpNCtoPXDietsFM", [](shell::TpxwMainForm& main) -> QWidget* {
    if (!main.App().PORVEXDMFM || !main.App().NCDMFM) return nullptr;
    auto* screen = new TexpNCtoPXDietsFM(main.App().PORVEXDMFM->pxSetupTbl, *main.App().NCDMFM, [&app = main.App()] {
      return app.PORVEXDMFM ? app.PORVEXDMFM->ClientTbl.FieldByName("ClientCode").AsString() : std::string();
    });
    OnActivation(main, screen, [screen] {
      if (!screen->FormActivate()) screen->CloseForm();
    });
    return screen;
  });

  auto& services = shell::FeedServices(app);
  services.NCSetupValid = [&app] { return app.NCDMFM && nc::NCSetupValid(*app.NCDMFM); };
  services.ProgramToRunFile = [&app] { return app.NCDMFM ? nc::ProgramToRunFile(*app.NCDMFM) : std::string(); };
  services.NCDataDir = [&app] { return app.NCDMFM ? nc::GetNCDataDir(*app.NCDMFM) : std::string(); };
  services.RunNCProgram = [&app] {
    if (app.NCDMFM) nc::RunProgramToRunWithParameter(*app.NCDMFM);
  };
  services.NCDietNames = [&app] {
    std::vector<std::string> names;
    if (!app.NCDMFM) return names;
    nc::ReadFormulaProductNames(*app.NCDMFM);
    db::MemTable& t = app.NCDMFM->NCFMPRTbl;
    for (t.First(); !t.Eof(); t.Next()) names.push_back(t.FieldByName("Name").AsString());
    return names;
  };
}

}  // namespace feeds
