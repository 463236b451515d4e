// porvex: the front end. It starts on the collection the aliases of $PORVEX_HOME name: the data
// checked and upgraded, the data modules opened on the client and data set last used, the main window
// shown. A start that cannot go on says why and ends with exit code 1.
// Without a display it runs on Qt's offscreen platform, answers every message box with its default,
// reports on standard output what it opened, and ends (no one could use its window).

#include <cstdlib>
#include <iostream>
#include <memory>

#include <QApplication>
#include <QTimer>

#include "frontend/datasets/clientscreens.h"
#include "frontend/datasets/dietsources.h"
#include "frontend/datasets/exchscreens.h"
#include "frontend/datasets/screens.h"
#include "frontend/expert/expertsystem.h"
#include "frontend/feeds/services.h"
#include "frontend/feeds/specgen/rnspecs.h"
#include "frontend/results/graphscreens.h"
#include "frontend/results/screens.h"
#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/dietspdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/mainparts.h"
#include "frontend/shell/screens.h"
#include "frontend/shell/startup.h"
#include "nclink/fmprnames.h"
#include "nclink/ncdm.h"
#include "platform/dialogs/batch.h"
#include "platform/dialogs/qt/qt_dialogs.h"
#include "platform/help/help.h"

namespace {

bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;  // the caller chose one
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

bool Unattended() {
  const QString name = QGuiApplication::platformName();
  return name == "offscreen" || name == "minimal";
}

std::string Opened(const shell::TPORVEXDMFM& dm) {
  const auto text = [](const db::Dataset& d, const char* field) {
    return d.Active() && !d.IsEmpty() ? d.FieldByName(field).AsString() : std::string("none");
  };
  return "Porvex started: client " + text(dm.ClientTbl, "ClientCode") + ", data set " +
         text(dm.PorvexDataSet, "DATASET") + " (" + text(dm.PorvexDataSet, "DSNum") + ")";
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  app.setApplicationName("porvex");

  std::unique_ptr<dialogs::DialogService> service;
  if (Unattended())
    service = std::make_unique<dialogs::BatchDialogs>();
  else
    service = std::make_unique<dialogs::QtDialogs>();
  dialogs::DialogServiceScope scope(*service);
  help::HelpWindow helpWindow;
  help::HelpServiceScope helpScope(helpWindow);

  // What the parts share while the program runs; the start fills it in.
  shell::TAppContext context;
  shell::RegisterRunModuleMakers();
  datasets::RegisterDataSetScreens(context);
  datasets::RegisterTarvixScreens(context);
  feeds::RegisterFeedServices(context);
  results::RegisterResultsScreens(context);
  results::RegisterGraphScreens();
  datasets::RegisterReferenceListScreens();
  datasets::RegisterClientScreens();
  datasets::RegisterExchangeScreens();
  // The specification list is closed while the formulation program runs and opened again after.
  shell::MainServices(context).DietSpecClose = [&context] {
    if (context.Dietspdmfm) context.Dietspdmfm->RNSpecClose();
  };
  shell::MainServices(context).DietSpecOpen = [&context] {
    if (context.Dietspdmfm) context.Dietspdmfm->RNSpecOpen();
  };
  // The feeding pages name NC's diets, refreshed, with their costs, and the client's formulated diets.
  datasets::DietSources().ReadFormulaProductNames = [&context] {
    std::vector<datasets::TNCName> names;
    if (!context.NCDMFM) return names;
    nc::ReadFormulaProductNames(*context.NCDMFM);
    db::MemTable& t = context.NCDMFM->NCFMPRTbl;
    for (t.First(); !t.Eof(); t.Next())
      names.push_back({t.FieldByName("Name").AsString(), t.FieldByName("Description").AsString(),
                       t.FieldByName("PorvexCost").AsFloat()});
    return names;
  };
  datasets::DietSources().ListClientDiets = [](const std::string& client) {
    std::vector<datasets::TClientDiet> diets;
    for (const feeds::TClientDietRow& d : feeds::ListClientDiets(client, client))
      diets.push_back({d.code, d.name, d.cost, d.unit});
    return diets;
  };
  expert::RegisterExpertSystem();
  int code = 0;
  {
    shell::PorvexStartup start(context);
    try {
      if (!start.Start()) return 1;
    } catch (const std::exception& e) {
      dialogs::ShowMessage(std::string("Porvex could not start: ") + e.what());
      return 1;
    }
    start.ShowMainWindow();
    if (Unattended()) {
      std::cout << Opened(*start.MainModule()) << std::endl;
      QTimer::singleShot(0, &app, &QApplication::quit);
    }
    code = app.exec();
  }
  return code;
}
