#include "model/core/developer_switches.h"

namespace sidra {

TDeveloperSwitches DeveloperSwitches;

}  // namespace sidra
