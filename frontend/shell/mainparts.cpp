#include "frontend/shell/mainparts.h"

#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/dietspdm.h"
#include "frontend/shell/data/esdm.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/startup.h"
#include "optimiser/estvxdm.h"
#include "optimiser/tvrdm.h"

namespace shell {

void RegisterRunModuleMakers() {
  RegisterStartupMaker("TPorvexGraphDM", [](TAppContext& app) {
    if (!app.PORVEXDMFM) return std::shared_ptr<void>();
    auto* graph = new TPorvexGraphDM(*app.PORVEXDMFM);
    graph->Notices = &MainWindowNotices(app);
    if (!app.PorvexGraphDM) app.PorvexGraphDM = graph;
    return std::shared_ptr<void>(graph, [&app](void* p) {
      if (app.PorvexGraphDM == p) app.PorvexGraphDM = nullptr;
      delete static_cast<TPorvexGraphDM*>(p);
    });
  });
  RegisterStartupMaker("TReportDMFM", [](TAppContext& app) {
    auto* report = new TReportDMFM;
    report->Notices = &MainWindowNotices(app);
    if (!app.ReportDMFM) app.ReportDMFM = report;
    return std::shared_ptr<void>(report, [&app](void* p) {
      if (app.ReportDMFM == p) app.ReportDMFM = nullptr;
      delete static_cast<TReportDMFM*>(p);
    });
  });
  RegisterStartupMaker("TtvrDMFM",
                       [](TAppContext&) { return std::shared_ptr<void>(std::make_shared<tvlp::TtvrDMFM>()); });
  RegisterStartupMaker("TDietspdmfm", [](TAppContext& app) {
    if (!app.PORVEXDMFM) return std::shared_ptr<void>();
    auto* specs = new TDietspdmfm(app.PORVEXDMFM->currSimulationTbl);
    app.Dietspdmfm = specs;
    return std::shared_ptr<void>(specs, [&app](void* p) {
      if (app.Dietspdmfm == p) app.Dietspdmfm = nullptr;
      delete static_cast<TDietspdmfm*>(p);
    });
  });
  RegisterStartupMaker("Tesdmfm", [](TAppContext& app) {
    if (!app.ReportDMFM) return std::shared_ptr<void>();
    auto* es = new Tesdmfm(*app.ReportDMFM);
    if (!app.esdmfm) app.esdmfm = es;
    return std::shared_ptr<void>(es, [&app](void* p) {
      if (app.esdmfm == p) app.esdmfm = nullptr;
      delete static_cast<Tesdmfm*>(p);
    });
  });
  RegisterStartupMaker("Testvxdmfm", [](TAppContext& app) {
    auto* es = new tvlp::Testvxdmfm;
    app.TarvixExpert = es;
    // The optimiser expert's runs follow the report list of optimiser runs while both live.
    if (app.ReportDMFM)
      app.ReportDMFM->TVRunsQryAfterScroll = [es](db::Dataset& run) {
        if (es->tvrTbl.Active()) es->tvrTbl.Locate("DateLast", {run.FieldByName("DateLast").Value()});
      };
    return std::shared_ptr<void>(es, [&app](void* p) {
      if (app.ReportDMFM) app.ReportDMFM->TVRunsQryAfterScroll = nullptr;
      if (app.TarvixExpert == p) app.TarvixExpert = nullptr;
      delete static_cast<tvlp::Testvxdmfm*>(p);
    });
  });
}

TRunModules RunModulesOf(const PorvexStartup& start) {
  auto made = [&](const char* slot) { return start.Made(slot).get(); };
  return {start.MainModule(), static_cast<TReportDMFM*>(made("TReportDMFM")),
          static_cast<TPorvexGraphDM*>(made("TPorvexGraphDM")), static_cast<tvlp::TtvrDMFM*>(made("TtvrDMFM")),
          &start.App()};
}

}  // namespace shell
