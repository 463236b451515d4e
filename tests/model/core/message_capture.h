#pragma once
// The model's message rows and log lines of a test, captured for checking; the run is silent.

#include <string>
#include <vector>

#include "model/core/messages.h"

namespace sidra {

class CapturedMessages : public MessageSink {
public:
  CapturedMessages() { SetMessageSink(this); }
  ~CapturedMessages() override { SetMessageSink(nullptr); }
  CapturedMessages(const CapturedMessages&) = delete;
  CapturedMessages& operator=(const CapturedMessages&) = delete;

  void AddMessageRow(int, const std::string& text) override { rows.push_back(text); }
  void LogLine(const std::string& line) override { log.push_back(line); }

  std::vector<std::string> rows;  // messages-table rows
  std::vector<std::string> log;   // "ERROR - ", "WARNING - " and "INFO - " lines (LogToFile on)
};

inline std::string StepFaultText(const std::string& step) {
  return "ERROR - Porvex has encountered an error while running the model. Error probably caused by Divsion by "
         "zero due to possible missing nutrient data. (" + step + ")";
}

}  // namespace sidra
