#pragma once
// Starting the suite's other programs and outside programs, and waiting for them. Programs are
// started with an argument vector, never through a shell, so no text of the user's can become a
// command. The suite's programs are found in the one folder that holds the installed programs (the
// folder of the running program unless set otherwise).
//
// While a started program runs, the wait view installed by the window layer is told, so that the
// window repaints and shows that a program is running; without one the wait simply blocks.

#include <functional>
#include <string>
#include <vector>

#include "platform/process/process.h"

namespace shell {

// The folder of the installed programs (with no trailing "/"): the one SetProgramFolder gave, else
// the folder of the running program.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
// A program of the suite: ProgramFolder() + "/" + name.
std::string SuiteProgramPath(const std::string& name);

// The operating-system family the callers choose their way of starting by: 3, where programs are
// created directly and waited for (the only family Linux has).
int GetOSFamily();

// What the window layer does while a program runs: Begin once with the program's name, Poll about
// every 50 ms until it ends, End once afterwards (also when the wait fails).
class TProgramWaitView {
public:
  virtual ~TProgramWaitView() = default;
  virtual void Begin(const std::string& program) = 0;
  virtual void Poll() = 0;
  virtual void End() = 0;
};
// Installs the view (null: none); returns the one before.
TProgramWaitView* SetProgramWaitView(TProgramWaitView* view);

// Starts the program with args in folder and waits until it ends; the result says whether it could be
// started and how it ended. Nothing is shown: the callers say what failed. whileRunning, when given,
// is done once the program has started, before the wait, so that the two overlap (raised once the
// program has ended, when it raises).
process::Result RunAndWaitInDir(const std::string& program, const std::vector<std::string>& args,
                                const std::string& folder, const std::function<void()>& whileRunning = {});
// RunAndWaitInDir in the program's own folder.
process::Result RunAndWait(const std::string& program, const std::vector<std::string>& args);
// The program's exit code; -1 when it cannot be started.
int ShellRunAndPoll(const std::string& program, const std::vector<std::string>& args, const std::string& folder);

// The text of a failed run for the user: empty when the program started and ended with exit code 0;
// otherwise what happened, naming the program ("sidra1 could not be started: ...", "tvlp ended with
// exit code 2.").
std::string ProgramFailureText(const std::string& program, const process::Result& result);

}  // namespace shell
