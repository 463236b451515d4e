#include "frontend/shell/data/launch.h"

#include <filesystem>

#include "platform/rtl/files.h"

namespace shell {

namespace {

std::string programFolder;
TProgramWaitView* waitView = nullptr;

std::string RunningProgramFolder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string ProgramFolder() { return programFolder.empty() ? RunningProgramFolder() : programFolder; }

void SetProgramFolder(const std::string& folder) { programFolder = WithoutTrailingSlash(folder); }

std::string SuiteProgramPath(const std::string& name) { return ProgramFolder() + "/" + name; }

int GetOSFamily() { return 3; }

TProgramWaitView* SetProgramWaitView(TProgramWaitView* view) {
  TProgramWaitView* previous = waitView;
  waitView = view;
  return previous;
}

process::Result RunAndWaitInDir(const std::string& program, const std::vector<std::string>& args,
                                const std::string& folder, const std::function<void()>& whileRunning) {
  process::Child child = process::Child::Start(program, args, folder);
  if (!child.Started()) return {};
  if (whileRunning) {
    try {
      whileRunning();
    } catch (...) {
      child.Wait();
      throw;
    }
  }
  TProgramWaitView* view = waitView;
  if (!view) return child.Wait();
  view->Begin(std::filesystem::path(program).filename().string());
  process::Result result;
  try {
    result = child.WaitForExit([view] {
      view->Poll();
      return true;
    });
  } catch (...) {
    view->End();
    child.Wait();
    throw;
  }
  view->End();
  return result;
}

process::Result RunAndWait(const std::string& program, const std::vector<std::string>& args) {
  std::string folder = rtl::ExtractFilePath(program);
  return RunAndWaitInDir(program, args, folder);
}

int ShellRunAndPoll(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
  const process::Result result = RunAndWaitInDir(program, args, folder);
  return result.started ? result.exitCode : -1;
}

std::string ProgramFailureText(const std::string& program, const process::Result& result) {
  const std::string name = std::filesystem::path(program).filename().string();
  if (!result.started) return name + " could not be started (" + program + ").";
  if (result.exitCode == 0) return {};
  if (result.exitCode > 128) return name + " was stopped by signal " + std::to_string(result.exitCode - 128) + ".";
  return name + " ended with a failure (exit code " + std::to_string(result.exitCode) + ").";
}

}  // namespace shell
