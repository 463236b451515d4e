#pragma once
// What the data modules tell the main window: the pig row or the data set changed (the sow
// commands), the current simulation or optimiser run changed (the wizard print commands), the
// optimiser expert details changed (its Precision command), a comparison list gained or lost rows (the
// Graphs Edit commands), the program's option to show hints changed (every window's hints). The
// main window sets the handlers of its context while it exists; before it exists, and after it has
// gone, nothing is told. A data module tells the notices it is given as it joins the context.

#include <functional>

namespace shell {

struct TMainWindowNotices {
  std::function<void()> UpdateSowMenuItems;
  std::function<void()> PorvexDisablePrintMenuItems;
  std::function<void()> TVXDisablePrintMenuItems;
  std::function<void()> UpdateTarvixESCheckPrecision;
  // Whether the growth-model, respectively optimiser, comparison list has rows.
  std::function<void(bool hasRows)> UpdateGraphMenu;
  std::function<void(bool hasRows)> UpdateTvxGraphMenu;
  // The hint option of pxsetup.DB changed: every control of every window shows hints or stops.
  std::function<void(bool showHint)> ShowHintChanged;
};

class TAppContext;
TMainWindowNotices& MainWindowNotices(TAppContext& app);

// Calls a handler when it is set.
inline void Tell(const std::function<void()>& handler) {
  if (handler) handler();
}
inline void Tell(const std::function<void(bool)>& handler, bool value) {
  if (handler) handler(value);
}

}  // namespace shell
