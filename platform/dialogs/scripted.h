#pragma once
// Dialogs for tests: every dialog shown is recorded, and each takes the next answer the test queued.
// A dialog with no answer queued for it, of another kind than the answer, or an answer that is not
// one of the box's buttons, is recorded in Failures() and raises UnexpectedDialog, which fails the
// test unless the code under test swallows it (then Failures() still tells).

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace dialogs {

// Not an rtl::Exception, so the system's own handlers do not take it for one of theirs.
class UnexpectedDialog : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

class ScriptedDialogs : public DialogService {
public:
  enum class Kind { Message, Input, OpenFile, SaveFile, SelectFolder, PrinterSetup };

  struct Shown {
    Kind kind = Kind::Message;
    std::string text;     // the message, the input prompt, or the file or folder dialog's title
    std::string caption;  // the input box's caption
    MsgDlgType type = mtCustom;
    MsgDlgButtons buttons = mbOK;
    int helpCtx = 0;
    std::string value;                 // the text an input box offered
    FileDialogOptions file;            // file dialogs; SelectFolder fills title and initialFolder
    bool beepBefore = false;           // a beep sounded since the dialog before
    ModalResult answer = mrNone;       // messages
    std::optional<std::string> reply;  // input, file and folder dialogs
  };

  // The next message box (ShowMessage or MessageDlg) is answered with answer.
  void ExpectMessage(ModalResult answer = mrOk);
  // The next input box gets text and OK, or Cancel when text is nothing.
  void ExpectInput(std::optional<std::string> text);
  // The next open, save or folder dialog chooses path, or is cancelled when path is nothing.
  void ExpectFile(std::optional<std::string> path);
  // The next printer set-up dialog is confirmed, or cancelled.
  void ExpectPrinterSetup(bool confirm);

  const std::vector<Shown>& Messages() const { return shown_; }
  // The texts of the message boxes shown, in order.
  std::vector<std::string> MessageTexts() const;
  const std::vector<std::string>& Failures() const { return failures_; }
  // Answers queued and not yet used.
  std::size_t Pending() const { return queue_.size(); }
  int Beeps() const { return beeps_; }
  int HourglassDepth() const { return hourglass_; }

  ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) override;
  void MessageBeep() override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  std::optional<std::string> OpenFile(const FileDialogOptions& options) override;
  std::optional<std::string> SaveFile(const FileDialogOptions& options) override;
  std::optional<std::string> SelectFolder(const std::string& title, const std::string& initialFolder) override;
  bool PrinterSetup() override;
  void BeginHourglass() override { ++hourglass_; }
  void EndHourglass() override { --hourglass_; }

private:
  enum class Expect { Message, Input, File, PrinterSetup };
  struct Answer {
    Expect expect;
    ModalResult result = mrNone;
    std::optional<std::string> text;
  };
  // Records the dialog and takes the next answer, which must be of the expected kind.
  Answer Take(Shown shown, Expect expect);
  std::optional<std::string> TakeFile(Kind kind, const FileDialogOptions& options);
  [[noreturn]] void Fail(const std::string& why);

  std::deque<Answer> queue_;
  std::vector<Shown> shown_;
  std::vector<std::string> failures_;
  int beeps_ = 0;
  bool beeped_ = false;
  int hourglass_ = 0;
};

}  // namespace dialogs
