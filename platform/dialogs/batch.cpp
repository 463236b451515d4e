#include "platform/dialogs/batch.h"

#include <iostream>

namespace dialogs {

std::string TypeCaption(MsgDlgType type) {
  switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    case mtCustom: break;
  }
  return {};
}

std::string AnswerText(ModalResult answer) {
  switch (answer) {
    case mrOk: return "OK";
    case mrCancel: return "Cancel";
    case mrAbort: return "Abort";
    case mrRetry: return "Retry";
    case mrIgnore: return "Ignore";
    case mrYes: return "Yes";
    case mrNo: return "No";
    case mrAll: return "All";
    case mrNone: break;
  }
  return "None";
}

BatchDialogs::BatchDialogs(LogSink sink) : sink_(std::move(sink)) {}

void BatchDialogs::Log(const std::string& line) {
  if (sink_)
    sink_(line);
  else
    std::cerr << line << '\n';
}

ModalResult BatchDialogs::MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int) {
  // An error ends an unattended job where the box offers Abort: no one is there to judge going on.
  // Any other box offering Ignore (a warning) lets the job go on; otherwise the default.
  ModalResult answer = DefaultAnswer(buttons);
  if (type == mtError && (buttons & mbAbort))
    answer = mrAbort;
  else if (buttons & mbIgnore)
    answer = mrIgnore;
  std::string caption = TypeCaption(type);
  Log((caption.empty() ? "Message" : caption) + ": " + text + " [" + AnswerText(answer) + "]");
  return answer;
}

bool BatchDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  Log(caption + ": " + prompt + " [" + value + "]");
  return true;
}

std::optional<std::string> BatchDialogs::OpenFile(const FileDialogOptions& options) {
  Log("Open file: " + options.title + " [cancelled]");
  return std::nullopt;
}

std::optional<std::string> BatchDialogs::SaveFile(const FileDialogOptions& options) {
  Log("Save file: " + options.title + " [cancelled]");
  return std::nullopt;
}

std::optional<std::string> BatchDialogs::SelectFolder(const std::string& title, const std::string&) {
  Log("Select folder: " + title + " [cancelled]");
  return std::nullopt;
}

bool BatchDialogs::PrinterSetup() {
  Log("Printer setup [cancelled]");
  return false;
}

}  // namespace dialogs
