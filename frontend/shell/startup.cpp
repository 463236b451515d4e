#include "frontend/shell/startup.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <algorithm>
#include <map>

#include "database/porvexdmbase.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/engine_settings.h"
#include "frontend/shell/data/logger.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/nutnames.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/upgrades.h"
#include "frontend/shell/mainparts.h"
#include "frontend/shell/screens.h"
#include "frontend/shell/startforms.h"
#include "nclink/ncdm.h"
#include "platform/rtl/exceptions.h"

namespace shell {

namespace {

std::map<std::string, StartupMaker>& Makers() {
  static std::map<std::string, StartupMaker> makers;
  return makers;
}

const std::vector<std::string> kClientWindows = {"TfrmExportClient", "TfrmImportClient"};
// The data modules after the NC module, each logged with its number.
const std::vector<std::pair<std::string, const char*>> kModules = {{"TPorvexGraphDM", "4.1"},
                                                                   {"TMiniModvarDMFM", "4.2"},
                                                                   {"TReportDMFM", "5"},
                                                                   {"TtvrDMFM", "6"},
                                                                   {"TReportsdmfm", "7"},
                                                                   {"TDietspdmfm", "8"},
                                                                   {"Tesdmfm", "9"},
                                                                   {"Testvxdmfm", "9.1"},
                                                                   {"TGenerateSpecFM", "9.2"},
                                                                   {"TfrmPleaseWait", "9.3"},
                                                                   {"TNCNutrntViewFM", "10"},
                                                                   {"TPXDietsGridFM", "11"},
                                                                   {"TImpNCtoPXDietsFM", "12"},
                                                                   {"TPXDietsEditFM", "13"},
                                                                   {"TReplaceNCNutsDlg", "14"},
                                                                   {"TReplaceDietDlg", "14.1"},
                                                                   {"TexpNCtoPXDietsFM", "15"}};
// Made last, without log lines.
const std::vector<std::string> kLastWindows = {"Tesscreendmfm", "Tesscrgridfm", "Trunsviewerfm", "TBldRepFM",
                                               "TfrmAbout"};

}  // namespace

const std::vector<std::string>& StartupSlots() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> s = kClientWindows;
    for (const auto& [name, n] : kModules) s.push_back(name);
    s.insert(s.end(), kLastWindows.begin(), kLastWindows.end());
    return s;
  }();
  return names;
}

void RegisterStartupMaker(const std::string& slot, StartupMaker maker) {
  const auto& names = StartupSlots();
  if (std::find(names.begin(), names.end(), slot) == names.end()) throw rtl::Exception("No start-up slot " + slot);
  Makers()[slot] = std::move(maker);
}

void ClearStartupMakers() { Makers().clear(); }

PorvexStartup::PorvexStartup(TAppContext& app) : app_(app) {}

PorvexStartup::~PorvexStartup() { Release(); }

void PorvexStartup::Release() {
  DisableTableSaving();
  // The screens follow the data modules' tables: they go before them.
  if (mainForm_) mainForm_->CloseScreens();
  while (!made_.empty()) made_.pop_back();
  // The screens inside the main window follow the data modules' tables: they go first, so that no
  // screen hears of a table closing under it.
  mainForm_.reset();
  app_.NCDMFM = nullptr;
  nc_.reset();
  app_.DMMemory = nullptr;
  memory_.reset();
  app_.PORVEXDMFM = nullptr;
  main_.reset();
  base_.reset();
  if (ranges_) ranges::doneunit();
  ranges_ = false;
  form3_.reset();
  MainServices(app_).ShowCleanup = nullptr;
  cleanup_.reset();
  splash_.reset();
}

TForm3* PorvexStartup::Form3() {
  if (!form3_) form3_ = std::make_unique<TForm3>();
  return form3_.get();
}

std::shared_ptr<void> PorvexStartup::Made(const std::string& slot) const {
  for (const auto& [name, thing] : made_)
    if (name == slot) return thing;
  return nullptr;
}

void PorvexStartup::MakeSlot(const std::string& slot) {
  const auto it = Makers().find(slot);
  if (it == Makers().end() || !it->second) return;
  made_.emplace_back(slot, it->second(app_));
}

bool PorvexStartup::Start() {
  // What ran as the units were initialised: the data-set table and the data tables' upgrade.
  (void)ModelNutrientNames();
  (void)AvailabilityNutrientNames();
  StartUpgrades upgrades;
  if (!upgrades.Check()) return false;

  try {
    SetLogging(false);
    CreateLog();
    LogMessage("Porvex Start");
    QApplication::setApplicationDisplayName("Porvex");
    mainForm_ = std::make_unique<TpxwMainForm>(app_);
    LogMessage("After Create Main Form");
    splash_ = std::make_unique<TfrmSplash>();
    LogMessage("After Create Splash");
    LogMessage("After Create Report");
    LogMessage("After Create Form1");
    cleanup_ = std::make_unique<TfrmTableCleanup>();
    MainServices(app_).ShowCleanup = [this] {
      cleanup_->show();
      cleanup_->raise();
      cleanup_->activateWindow();
    };
    LogMessage("After Create Table CleanUp");
    MakeSlot(kClientWindows[0]);
    LogMessage("After Create Export CLient");
    MakeSlot(kClientWindows[1]);

    LogMessage("Before Splash Show");
    splash_->show();
    splash_->repaint();
    LogMessage("Before Check database settings");
    CheckEngineSettings();
    LogMessage("Before Update RN database");
    upgrades.Rest();

    LogMessage("Before Create forms");
    ranges::initunit(ranges::TRangesBuild::Programs);
    ranges_ = true;
    LogMessage("Before Create forms 1");
    base_ = std::make_unique<database::Tporvexdmfmbase>();
    LogMessage("Before Create forms 2");
    main_ = std::make_unique<TPORVEXDMFM>();
    app_.PORVEXDMFM = main_.get();
    main_->Notices = &MainWindowNotices(app_);
    LogMessage("Before Create forms 3");
    memory_ = std::make_unique<TDMMemory>();
    app_.DMMemory = memory_.get();
    LogMessage("Before Create forms 4");
    nc_ = std::make_unique<nc::Tncdmfm>();
    app_.NCDMFM = nc_.get();
    nc_->Templates = {ModelNutrientNames(), NutrientListHigh(), AvailabilityNutrientNames()};
    for (const auto& [slot, number] : kModules) {
      LogMessage(std::string("Before Create forms ") + number);
      MakeSlot(slot);
    }
    for (const auto& slot : kLastWindows) MakeSlot(slot);
    LogMessage("Before Application Run");
  } catch (...) {
    Release();
    throw;
  }
  return true;
}

void PorvexStartup::ShowMainWindow() {
  mainForm_->SetModules(RunModulesOf(*this));
  mainForm_->OnFirstShown = [this] {
    if (splash_) splash_->hide();
    EnableTableSaving();
  };
  // The place the window had when the program last ended; else large enough for the report screen
  // (its navigation row is about 1200 pixels wide), maximised on a screen smaller than that.
  if (!mainForm_->restoreGeometry(QSettings().value(kMainWindowPlace).toByteArray())) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 900);
    const QSize wanted(1280, 900);
    if (room.width() < wanted.width() || room.height() < wanted.height()) {
      mainForm_->showMaximized();
      return;
    }
    mainForm_->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted, room));
  }
  mainForm_->show();
}

}  // namespace shell
