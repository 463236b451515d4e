#pragma once
// The progress form's developer check box that a model step reads directly (it is not copied into
// the state record): "Output Hourly", the hourly developer log lines of the heat balance. Off unless a
// developer ticks it.

namespace sidra {

struct TDeveloperSwitches {
  bool OutputHourly = false;
};

extern TDeveloperSwitches DeveloperSwitches;

}  // namespace sidra
