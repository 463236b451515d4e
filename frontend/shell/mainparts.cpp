#include "frontend/shell/mainparts.h"

#include "frontend/shell/data/dietspdm.h"
#include "frontend/shell/data/esdm.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/startup.h"
#include "optimiser/estvxdm.h"
#include "optimiser/tvrdm.h"

namespace shell {

namespace {

tvlp::Testvxdmfm* tarvixExpertModule = nullptr;

}  // namespace

tvlp::Testvxdmfm* TarvixExpertModule() { return tarvixExpertModule; }

void RegisterRunModuleMakers() {
  RegisterStartupMaker("TPorvexGraphDM", [] {
    return PORVEXDMFM ? std::shared_ptr<void>(std::make_shared<TPorvexGraphDM>(*PORVEXDMFM)) : nullptr;
  });
  RegisterStartupMaker("TReportDMFM", [] { return std::shared_ptr<void>(std::make_shared<TReportDMFM>()); });
  RegisterStartupMaker("TtvrDMFM", [] { return std::shared_ptr<void>(std::make_shared<tvlp::TtvrDMFM>()); });
  RegisterStartupMaker("TDietspdmfm", [] {
    return PORVEXDMFM ? std::shared_ptr<void>(std::make_shared<TDietspdmfm>(PORVEXDMFM->currSimulationTbl)) : nullptr;
  });
  RegisterStartupMaker(
      "Tesdmfm", [] { return ReportDMFM ? std::shared_ptr<void>(std::make_shared<Tesdmfm>(*ReportDMFM)) : nullptr; });
  RegisterStartupMaker("Testvxdmfm", [] {
    auto* es = new tvlp::Testvxdmfm;
    tarvixExpertModule = es;
    // The optimiser expert's runs follow the report list of optimiser runs while both live.
    if (ReportDMFM)
      ReportDMFM->TVRunsQryAfterScroll = [es](db::Dataset& run) {
        if (es->tvrTbl.Active()) es->tvrTbl.Locate("DateLast", {run.FieldByName("DateLast").Value()});
      };
    return std::shared_ptr<void>(es, [](void* p) {
      if (ReportDMFM) ReportDMFM->TVRunsQryAfterScroll = nullptr;
      if (tarvixExpertModule == p) tarvixExpertModule = nullptr;
      delete static_cast<tvlp::Testvxdmfm*>(p);
    });
  });
}

TRunModules RunModulesOf(const PorvexStartup& start) {
  auto made = [&](const char* slot) { return start.Made(slot).get(); };
  return {start.MainModule(), static_cast<TReportDMFM*>(made("TReportDMFM")),
          static_cast<TPorvexGraphDM*>(made("TPorvexGraphDM")), static_cast<tvlp::TtvrDMFM*>(made("TtvrDMFM"))};
}

}  // namespace shell
