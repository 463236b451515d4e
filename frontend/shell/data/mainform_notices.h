#pragma once
// Notices the data modules give the main window: refresh the sow commands, disable the optimiser's or
// the grower and sow wizards' print commands, refresh the optimiser Precision command; and the hint
// option given to every window. The main
// window takes them while it exists (it sets the receiver when it is made and clears it when it
// goes); before that, and without a window at all (tests, batch runs), a notice goes nowhere.

#include <functional>

namespace shell {

enum class TMainFormNotice {
  UpdateSowMenuItems = 1224,
  TVXDisablePrintMenuItems = 1324,
  PorvexDisablePrintMenuItems = 1424,
  UpdateTarvixESCheckPrecision = 1724,
};

using TMainFormReceiver = std::function<void(TMainFormNotice)>;

// The main window's receiver; an empty one means there is no main window.
void SetMainFormReceiver(TMainFormReceiver receiver);
bool HasMainForm();
// Hands the notice to the main window, when there is one.
void NotifyMainForm(TMainFormNotice notice);

// The program's option to show hints changed: the windows show hints, or stop showing them, at once.
// The windows' side sets the receiver; without one nothing is shown anyway.
void SetShowHintReceiver(std::function<void(bool)> receiver);
void ApplyShowHint(bool showHint);

}  // namespace shell
