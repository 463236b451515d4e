#pragma once
// The run's data modules in the start: the report data module, the graph comparison data module and
// the optimiser's run data module made in their start-up places, and handed to the main window.

#include "frontend/shell/data/runprotocol.h"

namespace shell {

class PorvexStartup;

// Registers the makers of TReportDMFM, TPorvexGraphDM and TtvrDMFM.
void RegisterRunModuleMakers();
// The modules the start made (null for one not made).
TRunModules RunModulesOf(const PorvexStartup& start);

}  // namespace shell
