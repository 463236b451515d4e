#pragma once
// The dialogs on screen: Qt message boxes, input dialogs and file dialogs over the active window.

#include <memory>

#include <QString>

#include "platform/dialogs/dialogs.h"

namespace dialogs {

// For a program's main, before the application object: Qt's offscreen platform when the caller chose
// no platform and there is no display.
void UseOffscreenWithoutDisplay();
// The settings key of the printer chosen in the printer set-up dialog, where prints start from.
inline constexpr const char* kChosenPrinter = "print/printer";
// True on Qt's offscreen or minimal platform, where nobody is there to answer a box.
bool Unattended();
// The service a program's main installs once its application object is made: the batch service
// (messages to stderr, default answers) when Unattended, else the Qt dialogs.
std::unique_ptr<DialogService> ProgramDialogService();

class QtDialogs : public DialogService {
public:
  ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) override;
  void MessageBeep() override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  std::optional<std::string> OpenFile(const FileDialogOptions& options) override;
  std::optional<std::string> SaveFile(const FileDialogOptions& options) override;
  std::optional<std::string> SelectFolder(const std::string& title, const std::string& initialFolder) override;
  bool PrinterSetup() override;
  void BeginHourglass() override;
  void EndHourglass() override;

  // Where a file or folder dialog opens: the folder it is given, else the folder of the last choice
  // made through this service, else the user's home folder.
  QString StartFolder(const std::string& initialFolder) const;

private:
  std::optional<std::string> Remember(std::optional<std::string> chosen, bool isFolder);
  QString lastFolder_;
};

// "Text Files|*.txt|All Files|*.*" as Qt writes it: "Text Files (*.txt);;All Files (*)".
QString ToQtFilter(const std::string& filter);
// Line breaks written "\n\r", "\r\n" or "\r" made plain "\n" for display.
QString DisplayText(const std::string& text);

}  // namespace dialogs
