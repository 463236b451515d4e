#pragma once
// Modal showing of the feed screens' dialogs, which a test can take over: when a runner is set it is
// called in place of the dialog's own loop and its answer is the dialog's result.

#include <functional>

class QDialog;

namespace feeds {

using TModalRunner = std::function<int(QDialog& dialog)>;
int ShowModal(QDialog& dialog);
// Sets the runner (none: the dialog's own loop); the previous one is returned.
TModalRunner SetModalRunner(TModalRunner runner);

}  // namespace feeds
