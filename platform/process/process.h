#pragma once
// Starting another program of the suite (or an outside one) and waiting for it to end. The arguments
// reach the program exactly as given, one by one: no shell ever reads them, so blanks, quotes and
// other special characters need no quoting.

#include <sys/types.h>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace process {

// The exit code reported while a program is still running, as a polling loop sees it.
inline constexpr int kStillActive = 259;

struct Result {
  bool started = false;   // false: the program could not be started (missing, not executable, bad folder)
  int exitCode = -1;      // its exit code; 128 + the signal number when a signal ended it
  bool timedOut = false;  // RunAndWaitAtMost: the program outlived its time and was stopped
};

// Starts program with args (not counting the program itself) in workingFolder (empty: the caller's
// folder) and waits without time limit. A program name without "/" is looked up on PATH; a relative
// path is taken from the caller's folder, not from workingFolder.
Result RunAndWait(const std::string& program, const std::vector<std::string>& args,
                  const std::string& workingFolder = {});

// As RunAndWait, but a program still running after limit is stopped with whatever it started itself
// (SIGTERM, then SIGKILL after a grace second) and collected; the result then says timedOut.
Result RunAndWaitAtMost(const std::string& program, const std::vector<std::string>& args,
                        const std::string& workingFolder, std::chrono::milliseconds limit);

// A started program, for a caller that keeps its window responsive while the program runs.
// Dropping a Child neither stops the program nor waits for it.
class Child {
public:
  // ownGroup: the program leads a process group of its own, which Stop ends as a whole.
  static Child Start(const std::string& program, const std::vector<std::string>& args,
                     const std::string& workingFolder = {}, bool ownGroup = false);

  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() = default;

  bool Started() const { return pid_ > 0; }
  // True once the program has ended (or was never started); does not block.
  bool Finished();
  // Blocks until the program ends.
  Result Wait();
  // Calls whileWaiting about every pollMs milliseconds until the program ends. When whileWaiting
  // returns false the wait stops at once and the result carries kStillActive; the program goes on
  // and a later Wait or WaitForExit still collects it.
  Result WaitForExit(const std::function<bool()>& whileWaiting, int pollMs = 50);
  // Sends the program SIGTERM (SIGKILL when hard); nothing once it has ended.
  void Stop(bool hard = false);

private:
  Child() = default;
  bool Reap(bool block);

  pid_t pid_ = -1;
  bool ownGroup_ = false;
  bool done_ = false;
  int exitCode_ = -1;
};

}  // namespace process
