#include "nclink/exec.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/tools/tools.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "platform/dialogs/dialogs.h"
#include "platform/process/process.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace nc {

namespace fs = std::filesystem;

namespace {

bool IsNCProgramName(Tncdmfm& m, const std::string& name) {
  for (const char* p : {kSglMix, kMulMix, kVBreak, kSMEdit, kExpImp})
    if (rtl::SameText(name, p)) return true;
  const std::string main = GetNCProgramToRun(m);
  return !main.empty() && rtl::SameText(name, main);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

void Log(const std::string& line) {
  try {
    std::ofstream log(MacroFile(kNCRunsLog), std::ios::binary | std::ios::app);
    log << rtl::DateTimeToStr(rtl::Now()) << "  " << line << "\r\n";
  } catch (const std::exception&) {
    // The log is for the reader's information; a run does not fail for it.
  }
}

// program on "@" + macro; a missing macro is reported with the process's name.
bool RunProgramMacro(Tncdmfm& m, const std::string& program, const std::string& macro, const std::string& process) {
  if (!rtl::FileExists(macro)) {
    dialogs::ShowMessage("The macro file " + macro + " does not exist, and so Format NC " + process +
                         " process has not proceeded.");
    return false;
  }
  return RunNCProgram(m, program, {"@" + macro});
}

}  // namespace

std::string ResolveNCProgram(Tncdmfm& m, const std::string& program) {
  std::error_code ec;
  const fs::path codeDir = fs::weakly_canonical(GetNCCodeDir(m), ec);
  if (ec || GetNCCodeDir(m).empty() || !fs::is_directory(codeDir, ec)) return {};
  const fs::path file = fs::weakly_canonical(program, ec);
  if (ec || file.parent_path() != codeDir || !IsNCProgramName(m, file.filename().string())) return {};
  if (!fs::is_regular_file(file, ec) || ::access(file.c_str(), X_OK) != 0) return {};
  return file.string();
}

bool RunAndWaitInDir(Tncdmfm& m, const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder) {
  std::string argumentText;
  for (const std::string& a : arguments) argumentText += (argumentText.empty() ? "" : " ") + Quoted(a);
  const std::string command = Quoted(program) + (argumentText.empty() ? "" : " " + argumentText);
  const process::Result r = process::RunAndWaitAtMost(program, arguments, folder, m.ProgramTimeLimit);
  std::string outcome;
  if (!r.started)
    outcome = "could not be started";
  else if (r.timedOut)
    outcome = "did not end within " + std::to_string(m.ProgramTimeLimit.count() / 1000) + " seconds and was stopped";
  else if (r.exitCode != 0)
    outcome = "ended with exit code " + std::to_string(r.exitCode);
  Log(command + " in " + Quoted(folder) + ": " + (outcome.empty() ? "done" : outcome));
  if (outcome.empty()) return true;
  dialogs::ShowMessage("Program " + program + " " + outcome + " (in " + folder + ", arguments " +
                       (argumentText.empty() ? std::string("none") : argumentText) + ").");
  return false;
}

bool RunNCProgram(Tncdmfm& m, const std::string& program, const std::vector<std::string>& arguments) {
  if (!rtl::FileExists(program)) {
    dialogs::ShowMessage("Program " + program + " does not exist !");
    return false;
  }
  const std::string file = ResolveNCProgram(m, program);
  if (file.empty()) {
    dialogs::ShowMessage("Program " + program + " is not one of NC's programs in the NC code folder " +
                         GetNCCodeDir(m) + "; it is not run.");
    return false;
  }
  return RunAndWaitInDir(m, file, arguments, GetNCDataDir(m));
}

bool RunProgramToRun(Tncdmfm& m, const std::string& arguments) {
  if (!arguments.empty() && arguments[0] == '@' && !rtl::FileExists(arguments.substr(1))) {
    dialogs::ShowMessage(arguments.substr(1) + " does not exist !! ");
    return false;
  }
  return RunNCProgram(m, ProgramToRunFile(m), {arguments});
}

bool RunMacro(Tncdmfm& m, const std::string& macro) { return RunProgramToRun(m, "@" + macro); }

std::vector<std::string> SplitProgramParameter(const std::string& parameter) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : parameter) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

bool RunProgramToRunWithParameter(Tncdmfm& m) {
  const std::vector<std::string> words = SplitProgramParameter(GetNCProgramParameter(m));
  for (const std::string& w : words)
    if (!w.empty() && w[0] == '@' && !rtl::FileExists(w.substr(1))) {
      dialogs::ShowMessage(w.substr(1) + " does not exist !! ");
      return false;
    }
  return RunNCProgram(m, ProgramToRunFile(m), words);
}

bool RunLPNamesMacro(Tncdmfm& m) { return RunExpImpMacro(m, MacroFile(kLPNamesMac)); }

bool RunExpImpMacro(Tncdmfm& m, const std::string& macro) {
  return RunProgramMacro(m, ExpImpFile(m), macro, "Import/Export");
}

bool RunSMEditMacro(Tncdmfm& m, const std::string& macro) {
  return RunProgramMacro(m, SMEditFile(m), macro, "Nutrient Editor");
}

bool RunNutTemplateMacro(Tncdmfm& m) { return RunMacro(m, MacroFile(kPvexTmplMac)); }
bool RunTotalsTemplateMacro(Tncdmfm& m) { return RunMacro(m, MacroFile(kTotalsTmplMac)); }
bool RunFormulaProductNamesMacro(Tncdmfm& m) { return RunExpImpMacro(m, MacroFile(kFmPrNamesMac)); }
bool RunNCNutsMacro(Tncdmfm& m) { return RunExpImpMacro(m, MacroFile(kNCNutsMac)); }

}  // namespace nc
