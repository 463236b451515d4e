#include "model/run/message_sink.h"

#include <fstream>

#include "model/core/csvlog.h"
#include "model/core/modelvar.h"
#include "model/outputs/write_batch.h"
#include "platform/db/dataset.h"
#include "platform/db/table.h"

namespace sidra {

namespace {

bool LogOpen(const TModelVar& mv) { return mv.RunLogFile && mv.RunLogFile->is_open(); }

void WriteLine(TModelVar& mv, const std::string& line) {
  std::ofstream& file = *mv.RunLogFile;
  // A full disk or a lost file only loses the line, and the developer log's held lines with it.
  file << line << '\n';
  if (!file) NoteCsvLogWriteFailed(mv);
  file.clear();
}

}  // namespace

void RunMessageSink::AddMessageRow(int simnum, const std::string& text) {
  if (errors_ == nullptr) return;
  errors_->Insert();
  try {
    errors_->FieldByName("SIMNUM").SetAsInteger(simnum);
    errors_->FieldByName("ErrorText").SetAsString(text);
    // Another program writing to the folder is waited for as long as a day's rows are.
    const auto* table = dynamic_cast<const db::Table*>(errors_);
    const auto batch = table != nullptr ? BeginLongBatch(table->DatabaseName) : nullptr;
    errors_->Post();
    if (batch) batch->Commit();
  } catch (...) {
    // The failed row must not stay pending and be posted again by the next message.
    if (errors_->State() == db::dsInsert) errors_->Cancel();
    throw;
  }
}

void RunMessageSink::LogLine(const std::string& line) {
  if (LogOpen(mv_))
    WriteLine(mv_, line);
  else
    held_.push_back(line);
}

void RunMessageSink::FlushHeldLines() {
  if (!LogOpen(mv_)) return;
  for (const std::string& line : held_) WriteLine(mv_, line);
  held_.clear();
}

MessageSinkScope::MessageSinkScope(TModelVar& mv, MessageSink* sink)
    : services_(mv.Services), previous_(services_->Messages) {
  services_->Messages = sink;
}

MessageSinkScope::~MessageSinkScope() { services_->Messages = previous_; }

}  // namespace sidra
