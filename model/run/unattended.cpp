#include "model/run/unattended.h"

#include <exception>
#include <memory>

#include "model/core/progress_view.h"
#include "model/run/progress_controller.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

namespace {

// The form's memo and edits where no one sees them.
class TNoProgressView : public ProgressView {
public:
  void AddLine(const std::string&) override {}
  void ClearLines() override {}
  void SetAge(const std::string&) override {}
  void SetLiveWeight(const std::string&) override {}
  void SetParity(const std::string&) override {}
  void SetParityLabel(const std::string&) override {}
  void SetParityVisible(bool) override {}
  void Repaint() override {}
  void ProcessMessages() override {}
};

}  // namespace

int RunUnattended(std::vector<std::string> params) {
  TNoProgressView view;
  // The controller is on the heap: the state record is large.
  auto controller = std::make_unique<TSidraProgressController>(std::move(params));
  try {
    controller->FormCreate(&view);
  } catch (const std::exception& e) {
    dialogs::ShowMessage(std::string("Porvex could not open its data: ") + e.what());
    return 1;
  }
  controller->FormShow();
  try {
    controller->RunModel(&view, TRunSwitches{});
  } catch (const std::exception& e) {
    dialogs::ShowMessage(std::string("The model run failed: ") + e.what());
    return 1;
  } catch (...) {
    dialogs::ShowMessage("The model run failed: unknown exception");
    return 1;
  }
  return controller->ExitCode();
}

}  // namespace sidra
