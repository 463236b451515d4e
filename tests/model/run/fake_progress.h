#pragma once
// A progress view that records what the run shows on it.

#include <string>
#include <vector>

#include "model/core/progress_view.h"

namespace sidra::testing {

class FakeProgress : public ProgressView {
public:
  void AddLine(const std::string& line) override { lines.push_back(line); }
  void ClearLines() override { lines.clear(); }
  void SetAge(const std::string& text) override { ages.push_back(text); }
  void SetLiveWeight(const std::string& text) override { weights.push_back(text); }
  void SetParity(const std::string& text) override { parity = text; }
  void SetParityLabel(const std::string& caption) override { parityLabel = caption; }
  void SetParityVisible(bool visible) override { parityVisible = visible; }
  void Repaint() override { ++repaints; }
  void ProcessMessages() override { ++processed; }

  std::vector<std::string> lines, ages, weights;
  std::string parity, parityLabel;
  bool parityVisible = false;
  int repaints = 0, processed = 0;
};

}  // namespace sidra::testing
