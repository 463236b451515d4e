#pragma once
// An automatic run without a screen: the run of the position file's data set through the progress
// controller, with no form. Nobody could see the form's widgets there, and building, laying out and
// painting them cost more than the run's days.

#include <string>
#include <vector>

namespace sidra {

// params: the command-line parameters after the program name (automatic mode). The data modules,
// the registry values of every start, the run; returns what the form's program would return. An
// exception that escapes the run is told as the form tells it.
int RunUnattended(std::vector<std::string> params);

}  // namespace sidra
