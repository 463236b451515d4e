#pragma once
// The progress form's developer check box that a model step reads directly (it is not copied into
// the state record): "Output Hourly", the hourly developer log lines of the heat balance. Off unless a
// developer ticks it. The run's services hold it (mv.Services->Developer).

namespace sidra {

struct TDeveloperSwitches {
  bool OutputHourly = false;
};

}  // namespace sidra
