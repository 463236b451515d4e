#pragma once
// The graph screens in the main window's registry: "Select Simulations" of both lists, the simulation
// graph editor and the optimiser graph editor.

namespace results {

void RegisterGraphScreens();

}  // namespace results
