#include "model/core/messages.h"

#include <string>

#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

namespace {

void LogLine(TModelVar& mv, const std::string& line) {
  if (mv.LogToFile && mv.Services->Messages != nullptr) mv.Services->Messages->LogLine(line);
}

}  // namespace

const char* const kModelErrorSentence = "Porvex has encountered an error while running the model. ";

namespace {

// An error answered Abort ends the run: its row goes first, as nothing of the run after the box is kept.
void ShowModelError(TModelVar& mv, const std::string& text, bool rowWritten) {
  if (mv.ErrorReported) return;
  mv.ErrorReported = true;
  LogLine(mv, "ERROR - " + text);
  if (mv.SilentRun) return;
  std::string shown = text.find(kModelErrorSentence) == std::string::npos ? kModelErrorSentence + text : text;
  if (dialogs::MessageDlg(shown, dialogs::mtError, dialogs::mbAbort | dialogs::mbIgnore) == dialogs::mrAbort) {
    if (!rowWritten) {
      // The row holds 100 characters: the cause, not the sentence every error box starts with.
      std::string row = text;
      if (const auto at = row.find(kModelErrorSentence); at != std::string::npos)
        row.erase(at, std::char_traits<char>::length(kModelErrorSentence));
      AddMessageRow(mv, row);
    }
    mv.UserAborted = true;
    rtl::Abort();
  }
}

}  // namespace

void ModelError(TModelVar& mv, const std::string& text) { ShowModelError(mv, text, false); }

void ModelWarning(TModelVar& mv, const std::string& text) {
  if (mv.WarningReported) return;
  mv.WarningReported = true;
  LogLine(mv, "WARNING - " + text);
  if (mv.SilentRun) return;
  if (dialogs::MessageDlg(text, dialogs::mtWarning, dialogs::mbAbort | dialogs::mbIgnore) == dialogs::mrAbort)
    rtl::Abort();
}

void ModelInfo(TModelVar& mv, const std::string& text) {
  LogLine(mv, "INFO - " + text);
  if (!mv.SilentRun) dialogs::MessageDlg(text, dialogs::mtInformation, dialogs::mbOK);
}

void ModelLog(TModelVar& mv, const std::string& line) { LogLine(mv, line); }

void FatalModelError(TModelVar& mv, const std::string& rowText, const std::string& errorText) {
  mv.FatalReported = true;
  AbortRun(mv);
  AddMessageRow(mv, rowText);
  if (!errorText.empty()) ShowModelError(mv, errorText, true);
}

void FatalModelError(TModelVar& mv, const std::string& text) { FatalModelError(mv, text, text); }

void AddMessageRow(TModelVar& mv, const std::string& text) {
  if (mv.Services->Messages != nullptr) mv.Services->Messages->AddMessageRow(mv.simnum, text);
}

void ModelMessage(TModelVar& mv, const std::string& text) { AddMessageRow(mv, text); }
void ModelNote(TModelVar& mv, const std::string& text) { AddMessageRow(mv, text); }

void ModelMessage3(TModelVar& mv, const std::string& a, const std::string& b, const std::string& c) {
  AddMessageRow(mv, a + b + c);
}
void ModelMessage4(TModelVar& mv, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d) {
  AddMessageRow(mv, a + b + c + d);
}
void ModelMessage5(TModelVar& mv, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, const std::string& e) {
  AddMessageRow(mv, a + b + c + d + e);
}
void ModelMessage6(TModelVar& mv, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, const std::string& e, const std::string& f) {
  AddMessageRow(mv, a + b + c + d + e + f);
}

void StepFault(TModelVar& mv, const std::string& step) {
  ModelError(mv, std::string(kModelErrorSentence) +
                     "Error probably caused by Divsion by zero due to possible missing nutrient data. (" + step + ")");
}

}  // namespace sidra
