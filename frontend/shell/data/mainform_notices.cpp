#include "frontend/shell/data/mainform_notices.h"

#include <utility>

namespace shell {

namespace {
TMainFormReceiver& Receiver() {
  static TMainFormReceiver receiver;
  return receiver;
}
std::function<void(bool)>& HintReceiver() {
  static std::function<void(bool)> receiver;
  return receiver;
}
}  // namespace

void SetMainFormReceiver(TMainFormReceiver receiver) { Receiver() = std::move(receiver); }

bool HasMainForm() { return bool(Receiver()); }

void NotifyMainForm(TMainFormNotice notice) {
  // A copy, so that a receiver that clears itself while it runs stays alive to the end.
  if (TMainFormReceiver receiver = Receiver()) receiver(notice);
}

void SetShowHintReceiver(std::function<void(bool)> receiver) { HintReceiver() = std::move(receiver); }

void ApplyShowHint(bool showHint) {
  if (auto receiver = HintReceiver()) receiver(showHint);
}

}  // namespace shell
