#pragma once
// The fuzz targets' dialog service: every question answered Yes, every other box with its first
// button, nothing chosen in file and folder dialogs.

#include "platform/dialogs/dialogs.h"

namespace fuzzsupport {

class AnswerYes : public dialogs::DialogService {
public:
  dialogs::ModalResult MessageDlg(const std::string&, dialogs::MsgDlgType, dialogs::MsgDlgButtons buttons,
                                  int) override {
    return buttons & dialogs::mbYes ? dialogs::mrYes : dialogs::DefaultAnswer(buttons);
  }
  void MessageBeep() override {}
  bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
  std::optional<std::string> OpenFile(const dialogs::FileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const dialogs::FileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  void BeginHourglass() override {}
  void EndHourglass() override {}
};

}  // namespace fuzzsupport
