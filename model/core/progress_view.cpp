#include "model/core/progress_view.h"

namespace sidra {

void TraceStep(ProgressView* memo, bool on, const std::string& label, int day) {
  if (on && memo != nullptr) memo->AddLine(label + " arnday=" + std::to_string(day));
}

void TraceText(ProgressView* memo, const std::string& text) {
  if (memo == nullptr) return;
  memo->AddLine(text);
  memo->Repaint();
}

}  // namespace sidra
