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

}  // namespace

TSpecGeneration* SharedSpecGeneration() {
  static std::unique_ptr<TSpecGeneration> gen;
  static const void* madeFor = nullptr;
  if (!shell::Dietspdmfm || !shell::PORVEXDMFM) {
    gen.reset();  // its modules are gone
    madeFor = nullptr;
    return nullptr;
  }
  // A new start (tests make several) has new modules.
  if (madeFor != shell::Dietspdmfm) {
    gen = std::make_unique<TSpecGeneration>(*shell::Dietspdmfm, shell::PORVEXDMFM->currSimulationTbl,
                                            shell::PORVEXDMFM->pxSetupTbl, shell::NCDMFM);
    madeFor = shell::Dietspdmfm;
  }
  return gen.get();
}

void RegisterExchangeScreens() {
  shell::RegisterScreen("TGenerateSpecFM", [](shell::TpxwMainForm& main) -> QWidget* {
    TSpecGeneration* gen = SharedSpecGeneration();
    if (!gen) return nullptr;
    auto* screen = new TGenerateSpecFM(*gen);
    OnActivation(main, screen, [screen] { screen->FormActivate(); });
    return screen;
  });
  shell::RegisterScreen("TDietSpecFM", [](shell::TpxwMainForm& main) -> QWidget* {
    TSpecGeneration* gen = SharedSpecGeneration();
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
    if (!shell::PORVEXDMFM) return nullptr;
    if (!shell::PORVEXDMFM->PXDietsTbl.Active()) shell::PORVEXDMFM->PXDietsTbl.Open();
    return new TPXDietsGridFM(shell::PORVEXDMFM->pxSetupTbl, shell::PORVEXDMFM->PXDietsDS, shell::NCDMFM, Opener(main));
  });
  shell::RegisterScreen("TPXDietsEditFM", [](shell::TpxwMainForm& main) -> QWidget* {
    if (!shell::PORVEXDMFM) return nullptr;
    if (!shell::PORVEXDMFM->PXDietsTbl.Active()) shell::PORVEXDMFM->PXDietsTbl.Open();
    return new TPXDietsEditFM(shell::PORVEXDMFM->PXDietsDS, Opener(main));
  });
  shell::RegisterScreen("TNCNutrntViewFM", [](shell::TpxwMainForm&) -> QWidget* {
    return shell::NCDMFM ? new TNCNutrntViewFM(*shell::NCDMFM) : nullptr;
  });
  shell::RegisterScreen("TImpNCtoPXDietsFM", [](shell::TpxwMainForm&) -> QWidget* {
    if (!shell::PORVEXDMFM || !shell::NCDMFM) return nullptr;
    return new TImpNCtoPXDietsFM(shell::PORVEXDMFM->pxSetupTbl, shell::PORVEXDMFM->PXDietsTbl, *shell::NCDMFM);
  });
  shell::RegisterScreen("TexpNCtoPXDietsFM", [](shell::TpxwMainForm& main) -> QWidget* {
    if (!shell::PORVEXDMFM || !shell::NCDMFM) return nullptr;
    auto* screen = new TexpNCtoPXDietsFM(shell::PORVEXDMFM->pxSetupTbl, *shell::NCDMFM, [] {
      return shell::PORVEXDMFM ? shell::PORVEXDMFM->ClientTbl.FieldByName("ClientCode").AsString() : std::string();
    });
    OnActivation(main, screen, [screen] {
      if (!screen->FormActivate()) screen->CloseForm();
    });
    return screen;
  });

  auto& services = shell::FeedServices();
  services.NCSetupValid = [] { return shell::NCDMFM && nc::NCSetupValid(*shell::NCDMFM); };
  services.ProgramToRunFile = [] { return shell::NCDMFM ? nc::ProgramToRunFile(*shell::NCDMFM) : std::string(); };
  services.NCDataDir = [] { return shell::NCDMFM ? nc::GetNCDataDir(*shell::NCDMFM) : std::string(); };
  services.RunNCProgram = [] {
    if (shell::NCDMFM) nc::RunProgramToRunWithParameter(*shell::NCDMFM);
  };
  services.NCDietNames = [] {
    std::vector<std::string> names;
    if (!shell::NCDMFM) return names;
    nc::ReadFormulaProductNames(*shell::NCDMFM);
    db::MemTable& t = shell::NCDMFM->NCFMPRTbl;
    for (t.First(); !t.Eof(); t.Next()) names.push_back(t.FieldByName("Name").AsString());
    return names;
  };
}

}  // namespace feeds
