#pragma once
// How the model tells the user and the stored run what happened: pop-ups with the first-error-only
// and first-warning-only rules and the silent switch, lines of the run's log file, and rows of the
// run's messages table. Where rows and log lines go is set by the run control: the run's
// services' Messages sink (mv.Services->Messages).

#include <string>

namespace sidra {

struct TModelVar;

// Receives the messages-table rows and the log lines of the run in hand.
class MessageSink {
public:
  virtual ~MessageSink() = default;
  virtual void AddMessageRow(int simnum, const std::string& text) = 0;
  virtual void LogLine(const std::string& line) = 0;
};

extern const char* const kModelErrorSentence;  // "Porvex has encountered an error while running the model. "

// Answered Abort (as an unattended run answers every error), the messages row with the text is written
// before the run unwinds, so the stored run names its cause.
void ModelError(TModelVar& mv, const std::string& text);
void ModelWarning(TModelVar& mv, const std::string& text);
void ModelInfo(TModelVar& mv, const std::string& text);

// A line of the run's log file alone (when LogToFile is on), shown to no one.
void ModelLog(TModelVar& mv, const std::string& line);
// A fault of the inputs or the model that the run cannot go on with: the messages-table row first
// (kept whatever the error box is answered), then, unless errorText is empty, the model error; the
// run stops (AbortRun) and counts as ended by the fault (FatalReported).
void FatalModelError(TModelVar& mv, const std::string& rowText, const std::string& errorText);
void FatalModelError(TModelVar& mv, const std::string& text);

void AddMessageRow(TModelVar& mv, const std::string& text);
void ModelMessage(TModelVar& mv, const std::string& text);
void ModelNote(TModelVar& mv, const std::string& text);
void ModelMessage3(TModelVar& mv, const std::string& a, const std::string& b, const std::string& c);
void ModelMessage4(TModelVar& mv, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d);
void ModelMessage5(TModelVar& mv, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, const std::string& e);
void ModelMessage6(TModelVar& mv, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, const std::string& e, const std::string& f);

// The one handler of a daily biology step: an arithmetic fault becomes a model error naming the
// step, e.g. StepFault(mv, "pigmod.metab"), and the day goes on.
void StepFault(TModelVar& mv, const std::string& step);

}  // namespace sidra
