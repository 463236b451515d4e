/*
 * Connects the events of the report tables before opening them, and keeps the module's tables
 * registered for saving while it lives.
 */
#include "frontend/shell/data/reportdm.h"

#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/saveall.h"

namespace shell {

TReportDMFM::TReportDMFM() {
  currSimulationTbl.AfterPost = [this](db::Dataset&) { PorvexDisablePrintES(); };
  // The callback is looked up at each scroll, so it may be set after construction.
  TVRunsQry.AfterScroll = [this](db::Dataset& d) {
    if (TVRunsQryAfterScroll) TVRunsQryAfterScroll(d);
  };
  DataModuleCreate();
  SetSaveGroup(SaveGroup::Report, [this] { return SaveTables(); });
}

TReportDMFM::~TReportDMFM() {
  // The registered function uses this module, so it is withdrawn first.
  ClearSaveGroup(SaveGroup::Report);
  TVRunsQry.Close();
  RBItemQry.Close();
  DataModuleDestroy();
}

std::vector<db::Table*> TReportDMFM::SaveTables() {
  return {&currSimulationTbl, &SimulationsTbl, &errorstbl, &sidra1FactorTbl};
}

void TReportDMFM::PorvexDisablePrintES() {
  if (Notices) Tell(Notices->PorvexDisablePrintMenuItems);
}

}  // namespace shell
