#include "platform/dialogs/dialogs.h"

#include <atomic>

#include "platform/dialogs/batch.h"

namespace dialogs {

namespace {
std::atomic<DialogService*> current{nullptr};
}  // namespace

ModalResult DefaultAnswer(MsgDlgButtons buttons) {
  for (const auto& b : kButtons)
    if (buttons & b.button) return b.answer;
  return mrOk;
}

bool IsAnswerOf(ModalResult answer, MsgDlgButtons buttons) {
  if (buttons == 0) return answer == mrOk;
  for (const auto& b : kButtons)
    if ((buttons & b.button) && b.answer == answer) return true;
  return false;
}

DialogService* SetDialogService(DialogService* service) { return current.exchange(service); }

DialogService& CurrentDialogService() {
  static BatchDialogs batch;
  DialogService* s = current.load();
  return s ? *s : batch;
}

void ShowMessage(const std::string& text) { CurrentDialogService().ShowMessage(text); }

ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) {
  return CurrentDialogService().MessageDlg(text, type, buttons, helpCtx);
}

void MessageBeep() { CurrentDialogService().MessageBeep(); }

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
  std::string value = defaultText;
  return CurrentDialogService().InputQuery(caption, prompt, value) ? value : defaultText;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  return CurrentDialogService().InputQuery(caption, prompt, value);
}

std::optional<std::string> OpenFile(const FileDialogOptions& options) {
  return CurrentDialogService().OpenFile(options);
}

std::optional<std::string> SaveFile(const FileDialogOptions& options) {
  return CurrentDialogService().SaveFile(options);
}

std::optional<std::string> SelectFolder(const std::string& title, const std::string& initialFolder) {
  return CurrentDialogService().SelectFolder(title, initialFolder);
}

bool PrinterSetup() { return CurrentDialogService().PrinterSetup(); }

}  // namespace dialogs
