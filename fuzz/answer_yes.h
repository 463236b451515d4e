#pragma once
// The fuzz targets' dialog service: every question answered Yes, every other box with its first
// button, nothing chosen in file and folder dialogs; and their scratch home, removed at exit.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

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
  bool PrinterSetup() override { return false; }
  void BeginHourglass() override {}
  void EndHourglass() override {}
};

// The folder scratch homes go in: PORVEX_FUZZ_SCRATCH when set (scripts/fuzz removes it after each
// target, also after a finding), else memory (/dev/shm) where the system has it, so that no input
// waits for a disk, else the temporary folder.
inline std::filesystem::path ScratchParent() {
  if (const char* given = std::getenv("PORVEX_FUZZ_SCRATCH"); given != nullptr && *given != '\0') return given;
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  if (std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK | X_OK) == 0) return shm;
  return std::filesystem::temp_directory_path();
}

// A private home made once (PORVEX_HOME names it, every question answered Yes); libFuzzer ends a
// timed run through exit(), so the folder goes with the process and runs leave nothing behind.
inline const std::string& ScratchHome() {
  static const std::string home = [] {
    std::string pattern = (ScratchParent() / "porvex-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("a scratch folder");
      std::abort();
    }
    setenv("PORVEX_HOME", pattern.c_str(), 1);
    static AnswerYes answers;
    dialogs::SetDialogService(&answers);
    return pattern;
  }();
  static const bool removed = [] {
    return std::atexit([] {
             std::error_code ec;
             std::filesystem::remove_all(home, ec);
           }) == 0;
  }();
  (void)removed;
  return home;
}

}  // namespace fuzzsupport
