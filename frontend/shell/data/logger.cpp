#include "frontend/shell/data/logger.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/dialogs/dialogs.h"
#include "platform/registry/registry.h"
#include "platform/rtl/datetime.h"

namespace shell {

namespace {

bool logging = false;
std::FILE* file = nullptr;

}  // namespace

bool IsLogging() { return logging; }
void SetLogging(bool on) { logging = on; }

std::string LogFilePath() { return (registry::StoreFolder() / "PorvexLogger.txt").string(); }

void CreateLog() {
  if (!logging) return;
  CloseLog();
  std::error_code ignored;
  std::filesystem::create_directories(registry::StoreFolder(), ignored);
  file = std::fopen(LogFilePath().c_str(), "w");
  if (!file) dialogs::ShowMessage("Unable to create log file " + LogFilePath());
}

void OpenLog() {
  if (!logging) return;
  CloseLog();
  file = std::fopen(LogFilePath().c_str(), "a");
  if (!file) dialogs::ShowMessage("Unable to Open Log file " + LogFilePath());
}

void LogMessage(const std::string& text) {
  if (!logging) return;
  const std::string line = rtl::TimeToStr(rtl::Now()) + " " + text + "\n";
  if (!file || std::fputs(line.c_str(), file) < 0) dialogs::ShowMessage("Unable to write to log file " + LogFilePath());
  // Closed and opened again, so the line is on disk.
  CloseLog();
  OpenLog();
}

void CloseLog() {
  if (!logging || !file) return;
  std::fclose(file);
  file = nullptr;
}

}  // namespace shell
