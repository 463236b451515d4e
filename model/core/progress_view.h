#pragma once
// What the model sees of the progress form: its memo of trace lines, the animal's age, live weight
// and parity, and the chance to let the application process pending window messages. The form
// implements it with widgets; tests and unattended runs give their own.

#include <string>

namespace sidra {

class ProgressView {
public:
  virtual ~ProgressView() = default;
  virtual void AddLine(const std::string& line) = 0;  // the memo
  virtual void ClearLines() = 0;
  virtual void SetAge(const std::string& text) = 0;
  virtual void SetLiveWeight(const std::string& text) = 0;
  virtual void SetParity(const std::string& text) = 0;
  virtual void SetParityLabel(const std::string& caption) = 0;
  virtual void SetParityVisible(bool visible) = 0;
  virtual void Repaint() = 0;  // the animal's edits and label, at once
  virtual void ProcessMessages() = 0;
};

// When on, adds label + " arnday=" + day to the memo. A missing memo takes nothing.
void TraceStep(ProgressView* memo, bool on, const std::string& label, int day);
// Adds the line to the memo and repaints it.
void TraceText(ProgressView* memo, const std::string& text);

}  // namespace sidra
