#include "platform/process/process.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_home.h"

namespace fs = std::filesystem;

namespace {

class ProcessTest : public testsupport::HomeTest {
protected:
  fs::path record() const { return home.path() / "record.bin"; }

  std::vector<std::string> Arguments(const std::string& exitCode, const std::vector<std::string>& args,
                                     const std::string& waitFor = {}) const {
    std::vector<std::string> v{record().string(), exitCode};
    if (!waitFor.empty()) v.insert(v.end(), {"--wait-for", waitFor});
    v.insert(v.end(), args.begin(), args.end());
    return v;
  }

  // The helper's record: its working folder, then the arguments it received.
  std::vector<std::string> Recorded() const {
    std::ifstream in(record(), std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> parts;
    std::string::size_type start = 0, end;
    while ((end = all.find('\0', start)) != std::string::npos) {
      parts.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    return parts;
  }
};

TEST_F(ProcessTest, ArgumentsArriveIntactAndTheExitCodeIsRead) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  const Case cases[] = {
      {{}, 0},
      {{"porvex"}, 1},
      {{"with blanks", " leading blank", "trailing blank "}, 42},
      {{"\"double quoted\"", "it's", "a\"b", "\\\"", "\"", ""}, 3},
      {{"$HOME", "`id`", "a;b|c&d", "*", "@C:\\nc data\\macro.mac", "line\nbreak"}, 255},
  };
  for (const auto& c : cases) {
    auto r = process::RunAndWait(PROCESS_TEST_HELPER, Arguments(std::to_string(c.exitCode), c.args));
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, c.exitCode);
    auto got = Recorded();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), c.args);
  }
}

TEST_F(ProcessTest, RunsInTheGivenFolderOrTheCallersFolder) {
  // The program itself lies in a folder whose name holds blanks, as installed programs may.
  auto bin = home.folder("Program Files/porvex bin");
  auto program = bin / "helper";
  fs::copy_file(PROCESS_TEST_HELPER, program);
  auto work = home.folder("nc data");

  auto r = process::RunAndWait(program.string(), Arguments("0", {}), work.string());
  ASSERT_TRUE(r.started);
  EXPECT_EQ(fs::path(Recorded().at(0)), fs::canonical(work));

  r = process::RunAndWait(program.string(), Arguments("0", {}));
  ASSERT_TRUE(r.started);
  EXPECT_EQ(fs::path(Recorded().at(0)), fs::current_path());
}

TEST_F(ProcessTest, AProgramThatCannotStartReportsNotStarted) {
  auto notExecutable = home.path() / "plain.txt";
  std::ofstream(notExecutable) << "not a program\n";
  struct Case {
    std::string program;
    std::string folder;
  };
  const Case cases[] = {
      {(home.path() / "missing").string(), ""},
      {"porvex-no-such-program", ""},
      {notExecutable.string(), ""},
      {PROCESS_TEST_HELPER, (home.path() / "no such folder").string()},
      {"", ""},
  };
  for (const auto& c : cases) {
    auto r = process::RunAndWait(c.program, Arguments("0", {}), c.folder);
    EXPECT_FALSE(r.started) << c.program << " in " << c.folder;
    EXPECT_EQ(r.exitCode, -1);
    auto child = process::Child::Start(c.program, {}, c.folder);
    EXPECT_FALSE(child.Started());
    EXPECT_TRUE(child.Finished());
  }
  EXPECT_FALSE(fs::exists(record()));
}

TEST_F(ProcessTest, WaitingKeepsCallingBackUntilTheProgramEnds) {
  auto go = home.path() / "go";
  auto child = process::Child::Start(PROCESS_TEST_HELPER, Arguments("7", {"a b"}, go.string()));
  ASSERT_TRUE(child.Started());
  int calls = 0;
  // The helper cannot end before the first call creates its go file.
  auto r = child.WaitForExit(
      [&] {
        if (++calls == 1) std::ofstream(go) << "go";
        return true;
      },
      1);
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 7);
  EXPECT_GE(calls, 1);
  EXPECT_TRUE(child.Finished());
  EXPECT_EQ(Recorded().at(1), "a b");
}

TEST_F(ProcessTest, AStoppedWaitLeavesTheProgramToBeCollectedLater) {
  auto go = home.path() / "go";
  auto child = process::Child::Start(PROCESS_TEST_HELPER, Arguments("5", {}, go.string()));
  ASSERT_TRUE(child.Started());
  auto r = child.WaitForExit([] { return false; });
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, process::kStillActive);
  EXPECT_FALSE(child.Finished());
  std::ofstream(go) << "go";
  EXPECT_EQ(child.Wait().exitCode, 5);
}

TEST_F(ProcessTest, AProgramPastItsTimeIsStopped) {
  auto never = home.path() / "never";
  auto r = process::RunAndWaitAtMost(PROCESS_TEST_HELPER, Arguments("0", {}, never.string()), {},
                                     std::chrono::milliseconds(100));
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.exitCode, 128 + SIGTERM);

  r = process::RunAndWaitAtMost(PROCESS_TEST_HELPER, Arguments("4", {}), {}, std::chrono::seconds(60));
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 4);
}

}  // namespace
