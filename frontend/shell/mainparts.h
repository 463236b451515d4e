#pragma once
// The run's data modules in the start: the report, graph comparison, optimiser-run, diet
// specification and both expert-system data modules made in their start-up places; the run's modules
// handed to the main window.

#include "frontend/shell/data/runprotocol.h"

namespace shell {

class PorvexStartup;

// Registers the makers of TReportDMFM, TPorvexGraphDM, TtvrDMFM, TDietspdmfm, Tesdmfm and Testvxdmfm.
void RegisterRunModuleMakers();
// The modules the start made (null for one not made).
TRunModules RunModulesOf(const PorvexStartup& start);

}  // namespace shell
