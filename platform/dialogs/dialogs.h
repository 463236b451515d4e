#pragma once
// Message boxes, input boxes and file dialogs, and the hourglass cursor, behind one interface, so the
// same code asks the user on screen (Qt), follows a test's script, or runs unattended (batch).

#include <optional>
#include <string>

namespace dialogs {

enum MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message box; a set is the buttons or-ed together (mbYes | mbNo).
enum MsgDlgBtn : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbAll = 1u << 7,
};
using MsgDlgButtons = unsigned;
inline constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr MsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// The answer: which button closed the box (mrCancel also when the box was closed without one).
enum ModalResult { mrNone = 0, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrAll };

// The buttons in the order a box shows them, each with its answer.
struct ButtonAnswer {
  MsgDlgBtn button;
  ModalResult answer;
};
inline constexpr ButtonAnswer kButtons[] = {
    {mbYes, mrYes},     {mbNo, mrNo},       {mbOK, mrOk},         {mbCancel, mrCancel},
    {mbAbort, mrAbort}, {mbRetry, mrRetry}, {mbIgnore, mrIgnore}, {mbAll, mrAll},
};
// The answer that taking the default gives: the first button the box shows (OK for an empty set).
ModalResult DefaultAnswer(MsgDlgButtons buttons);
// Whether answer is one of the buttons' answers.
bool IsAnswerOf(ModalResult answer, MsgDlgButtons buttons);

// An open or save dialog. filter is in the form "Text Files|*.txt|All Files|*.*" (several masks of
// one entry separated by ";"); defaultExt ("txt" or "*.txt") is added to a typed name without one.
struct FileDialogOptions {
  std::string title;
  std::string filter;
  std::string initialFolder;
  std::string fileName;
  std::string defaultExt;
};

class DialogService {
public:
  virtual ~DialogService() = default;
  virtual ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) = 0;
  virtual void MessageBeep() = 0;
  // True when the user confirmed; value holds the offered text on entry and the answer on return.
  virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
  // The chosen path; nothing when the dialog was cancelled.
  virtual std::optional<std::string> OpenFile(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> SelectFolder(const std::string& title, const std::string& initialFolder) = 0;
  // The printer set-up dialog: the printer (and its settings) that later prints start from; true
  // when the user confirmed.
  virtual bool PrinterSetup() = 0;
  // Nested: the cursor is back to normal after as many ends as begins.
  virtual void BeginHourglass() = 0;
  virtual void EndHourglass() = 0;

  // A plain box: no icon, an OK button.
  void ShowMessage(const std::string& text) { MessageDlg(text, mtCustom, mbOK, 0); }
};

// The service every free function below uses; null restores the default, a batch service that
// writes to stderr. Returns the previous service.
DialogService* SetDialogService(DialogService* service);
DialogService& CurrentDialogService();

// Installs a service for a scope and puts the previous one back.
class DialogServiceScope {
public:
  explicit DialogServiceScope(DialogService& service) : previous_(SetDialogService(&service)) {}
  ~DialogServiceScope() { SetDialogService(previous_); }
  DialogServiceScope(const DialogServiceScope&) = delete;
  DialogServiceScope& operator=(const DialogServiceScope&) = delete;

private:
  DialogService* previous_;
};

void ShowMessage(const std::string& text);
ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx = 0);
void MessageBeep();
// The confirmed text, or defaultText when the box was cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
std::optional<std::string> OpenFile(const FileDialogOptions& options);
std::optional<std::string> SaveFile(const FileDialogOptions& options);
std::optional<std::string> SelectFolder(const std::string& title, const std::string& initialFolder = {});
bool PrinterSetup();

// The hourglass for the life of the object, on the service current when it was made.
class HourglassCursor {
public:
  HourglassCursor() : service_(CurrentDialogService()) { service_.BeginHourglass(); }
  ~HourglassCursor() { service_.EndHourglass(); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
  DialogService& service_;
};

}  // namespace dialogs
