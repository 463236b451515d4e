#pragma once
// The model's message rows and log lines of a test's record, captured for checking; the run is
// silent.

#include <memory>
#include <string>
#include <vector>

#include "model/core/messages.h"
#include "model/core/modelvar.h"

namespace sidra {

// Receives the record's messages (its services' sink) while it lives.
class CapturedMessages : public MessageSink {
public:
  explicit CapturedMessages(TModelVar& mv) : services_(mv.Services) { services_->Messages = this; }
  ~CapturedMessages() override {
    if (services_->Messages == this) services_->Messages = nullptr;
  }
  CapturedMessages(const CapturedMessages&) = delete;
  CapturedMessages& operator=(const CapturedMessages&) = delete;

  void AddMessageRow(int, const std::string& text) override { rows.push_back(text); }
  void LogLine(const std::string& line) override { log.push_back(line); }

  std::vector<std::string> rows;  // messages-table rows
  std::vector<std::string> log;   // "ERROR - ", "WARNING - " and "INFO - " lines (LogToFile on)

private:
  std::shared_ptr<TRunServices> services_;
};

inline std::string StepFaultText(const std::string& step) {
  return "ERROR - Porvex has encountered an error while running the model. Error probably caused by Divsion by "
         "zero due to possible missing nutrient data. (" +
         step + ")";
}

}  // namespace sidra
