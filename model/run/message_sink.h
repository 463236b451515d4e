#pragma once
// Where the model's messages of a run go: rows of the messages table errors.db, and lines of the
// run's log file. Lines given before the log file is open (while the data set is read) are held and
// written once it opens; a failed log write is dropped and never ends the run.

#include <memory>
#include <string>
#include <vector>

#include "model/core/messages.h"

namespace db {
class Dataset;
}

namespace sidra {

struct TModelVar;
struct TRunServices;

class RunMessageSink : public MessageSink {
public:
  // errorsTable: the report data module's errors.db (null: rows are dropped).
  RunMessageSink(TModelVar& mv, db::Dataset* errorsTable) : mv_(mv), errors_(errorsTable) {}

  // Inserts and posts the row; a failing post raises the engine's exception to the caller.
  void AddMessageRow(int simnum, const std::string& text) override;
  void LogLine(const std::string& line) override;

  // Writes the held lines to the run's log file once it is open.
  void FlushHeldLines();
  void DropHeldLines() { held_.clear(); }
  const std::vector<std::string>& HeldLines() const { return held_; }

private:
  TModelVar& mv_;
  db::Dataset* errors_;
  std::vector<std::string> held_;
};

// Installs a sink as the record's services' Messages for a scope and puts the previous one back.
class MessageSinkScope {
public:
  MessageSinkScope(TModelVar& mv, MessageSink* sink);
  ~MessageSinkScope();
  MessageSinkScope(const MessageSinkScope&) = delete;
  MessageSinkScope& operator=(const MessageSinkScope&) = delete;

private:
  std::shared_ptr<TRunServices> services_;
  MessageSink* previous_;
};

}  // namespace sidra
