#include "platform/process/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

extern char** environ;

namespace process {

namespace {

// Closes the spawn attribute objects on every path.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
};

pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& workingFolder,
            bool ownGroup) {
  if (program.empty()) return -1;
  std::string path = program;
  // The child changes folder before it starts the program, so a relative path is fixed first.
  if (path.find('/') != std::string::npos) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(path, ec);
    if (ec) return -1;
    path = absolute.string();
  }

  std::vector<char*> argv;
  argv.reserve(args.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  SpawnSetup setup;
  if (!workingFolder.empty() && posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.c_str()) != 0)
    return -1;
  // The child starts with no blocked signals and default handling, whatever the caller set up.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&setup.attr, &none);
  posix_spawnattr_setsigdefault(&setup.attr, &all);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (ownGroup) {
    flags |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setpgroup(&setup.attr, 0);
  }
  posix_spawnattr_setflags(&setup.attr, flags);

  pid_t pid = -1;
  if (posix_spawnp(&pid, path.c_str(), &setup.actions, &setup.attr, argv.data(), environ) != 0) return -1;
  return pid;
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

Result RunAndWait(const std::string& program, const std::vector<std::string>& args, const std::string& workingFolder) {
  return Child::Start(program, args, workingFolder).Wait();
}

Result RunAndWaitAtMost(const std::string& program, const std::vector<std::string>& args,
                        const std::string& workingFolder, std::chrono::milliseconds limit) {
  Child child = Child::Start(program, args, workingFolder, true);
  if (!child.Started()) return child.Wait();
  const auto deadline = std::chrono::steady_clock::now() + limit;
  Result r = child.WaitForExit([&] { return std::chrono::steady_clock::now() < deadline; }, 10);
  if (r.exitCode != kStillActive || child.Finished()) return child.Wait();
  child.Stop();
  const auto grace = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  child.WaitForExit([&] { return std::chrono::steady_clock::now() < grace; }, 10);
  if (!child.Finished()) child.Stop(true);
  r = child.Wait();
  r.timedOut = true;
  return r;
}

Child Child::Start(const std::string& program, const std::vector<std::string>& args, const std::string& workingFolder,
                   bool ownGroup) {
  Child c;
  c.pid_ = Spawn(program, args, workingFolder, ownGroup);
  c.ownGroup_ = ownGroup;
  c.done_ = c.pid_ <= 0;
  return c;
}

Child::Child(Child&& other) noexcept { *this = std::move(other); }

Child& Child::operator=(Child&& other) noexcept {
  pid_ = other.pid_;
  ownGroup_ = other.ownGroup_;
  done_ = other.done_;
  exitCode_ = other.exitCode_;
  other.pid_ = -1;
  other.done_ = true;
  return *this;
}

bool Child::Reap(bool block) {
  if (done_) return true;
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid_, &status, block ? 0 : WNOHANG);
    if (r == pid_) {
      exitCode_ = ExitCodeOf(status);
      done_ = true;
      return true;
    }
    if (r == 0) return false;
    if (errno != EINTR) {  // someone else collected it: its code is lost
      done_ = true;
      return true;
    }
  }
}

bool Child::Finished() { return Reap(false); }

Result Child::Wait() {
  Reap(true);
  return {Started(), exitCode_};
}

void Child::Stop(bool hard) {
  if (!Started() || done_) return;
  ::kill(ownGroup_ ? -pid_ : pid_, hard ? SIGKILL : SIGTERM);
}

Result Child::WaitForExit(const std::function<bool()>& whileWaiting, int pollMs) {
  while (!Reap(false)) {
    if (whileWaiting && !whileWaiting()) return {true, kStillActive};
    std::this_thread::sleep_for(std::chrono::milliseconds(pollMs > 0 ? pollMs : 1));
  }
  return {Started(), exitCode_};
}

}  // namespace process
