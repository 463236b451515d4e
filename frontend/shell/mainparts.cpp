#include "frontend/shell/mainparts.h"

#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/startup.h"
#include "optimiser/tvrdm.h"

namespace shell {

void RegisterRunModuleMakers() {
  RegisterStartupMaker("TPorvexGraphDM", [] {
    return PORVEXDMFM ? std::shared_ptr<void>(std::make_shared<TPorvexGraphDM>(*PORVEXDMFM)) : nullptr;
  });
  RegisterStartupMaker("TReportDMFM", [] { return std::shared_ptr<void>(std::make_shared<TReportDMFM>()); });
  RegisterStartupMaker("TtvrDMFM", [] { return std::shared_ptr<void>(std::make_shared<tvlp::TtvrDMFM>()); });
}

TRunModules RunModulesOf(const PorvexStartup& start) {
  auto made = [&](const char* slot) { return start.Made(slot).get(); };
  return {start.MainModule(), static_cast<TReportDMFM*>(made("TReportDMFM")),
          static_cast<TPorvexGraphDM*>(made("TPorvexGraphDM")), static_cast<tvlp::TtvrDMFM*>(made("TtvrDMFM"))};
}

}  // namespace shell
