#pragma once
// Dialogs for unattended runs: every box is written to a log; an error box offering Abort is answered
// Abort, any other box offering Ignore is answered Ignore, else with its default (the first button it
// shows, the offered text); file and folder dialogs are cancelled.

#include <functional>
#include <string>

#include "platform/dialogs/dialogs.h"

namespace dialogs {

class BatchDialogs : public DialogService {
public:
  using LogSink = std::function<void(const std::string& line)>;
  // No sink: lines go to stderr.
  explicit BatchDialogs(LogSink sink = {});

  ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) override;
  void MessageBeep() override {}
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  std::optional<std::string> OpenFile(const FileDialogOptions& options) override;
  std::optional<std::string> SaveFile(const FileDialogOptions& options) override;
  std::optional<std::string> SelectFolder(const std::string& title, const std::string& initialFolder) override;
  bool PrinterSetup() override;
  void BeginHourglass() override {}
  void EndHourglass() override {}

private:
  void Log(const std::string& line);
  LogSink sink_;
};

// The box's caption for a message type, as the boxes show it ("Error", "Confirm", ...; empty for mtCustom).
std::string TypeCaption(MsgDlgType type);
// The answer as its button reads ("Yes", "OK", ...).
std::string AnswerText(ModalResult answer);

}  // namespace dialogs
