#pragma once
// The run's data modules in the start: the report, graph comparison, optimiser-run, diet
// specification and both expert-system data modules made in their start-up places; the run's modules
// handed to the main window.

#include "frontend/shell/data/runprotocol.h"

namespace tvlp {
class Testvxdmfm;
}

namespace shell {

class PorvexStartup;

// Registers the makers of TReportDMFM, TPorvexGraphDM, TtvrDMFM, TDietspdmfm, Tesdmfm and Testvxdmfm.
void RegisterRunModuleMakers();
// The optimiser expert data module the start made (null before it and after it is freed).
tvlp::Testvxdmfm* TarvixExpertModule();
// The modules the start made (null for one not made).
TRunModules RunModulesOf(const PorvexStartup& start);

}  // namespace shell
