/*
 * Drives the functions that start NC's programs and checks them by what they return, the boxes
 * they show and the lines they leave in the run log. Most tests first call CodeFolder, which fills
 * a folder of the test's own and points the configuration at it, with shell scripts standing in
 * where a certain exit code or delay is wanted. A macro file is then written, since a run is
 * refused without one. A refused run leaves the log empty, while a started one is logged even when
 * it fails.
 */
#include "nclink/exec.h"

#include <filesystem>

#include "nclink/nccfg.h"
#include "nclink/ncfiles.h"
#include "tests/nclink/nc_fixture.h"

namespace nc::testing {
namespace {

namespace fs = std::filesystem;

// Only NC's own programs, as files directly inside the configured code folder, are run.
TEST_F(NCLink, OnlyNCsProgramsInItsCodeFolderAreRun) {
  const std::string code = CodeFolder({});
  const auto outside = home.folder("elsewhere") / "sglmix";
  fs::copy_file(fs::path(code) / "sglmix", outside);
  Write(code + "/notes", "#!/bin/sh\n");
  fs::permissions(code + "/notes", fs::perms::owner_all);
  // The link bears the name of an NC program but leads to a file outside the folder, so a right
  // name alone must not be enough.
  fs::create_symlink(outside, code + "/mulmix");
  Write(code + "/vbreak", "not executable");
  struct Case {
    std::string program;
    bool runs;
  };
  // Paths are judged by where they lead: code/../code/expimp comes back into the folder and runs,
  // and so does sub/../sglmix although no folder sub is made here.
  const Case cases[] = {
      {code + "/smedit", true},  {code + "/SMEDIT", false},  // no such file: names are found by SMEditFile
      {outside.string(), false}, {code + "/notes", false},         {code + "/mulmix", false},
      {code + "/vbreak", false}, {code + "/../code/expimp", true}, {code + "/sub/../sglmix", true},
  };
  for (const Case& c : cases) EXPECT_EQ(!ResolveNCProgram(*ncdm, c.program).empty(), c.runs) << c.program;
  EXPECT_EQ(SMEditFile(*ncdm), code + "/smedit");

  // The configured main program must be one of NC's programs too.
  Config({{"ProgramToRun", std::string("../elsewhere/sglmix")}});
  EXPECT_EQ(ResolveNCProgram(*ncdm, ProgramToRunFile(*ncdm)), "");
  Write(Macro("A.MAC"), "\t$END\r\n");
  EXPECT_FALSE(RunMacro(*ncdm, Macro("A.MAC")));
  EXPECT_TRUE(Shown("is not one of NC's programs in the NC code folder " + code));
  EXPECT_TRUE(Runs().empty());
}

TEST_F(NCLink, ARunIsLoggedAndItsFailureReported) {
  // The script gets "@" and the macro's path as its first argument; cut drops the "@", so args is
  // written beside the macro, and exit 3 makes the run fail.
  CodeFolder({{"expimp", "echo \"$@\" > \"$(dirname \"$1\" | cut -c2-)/args\"; exit 3"}});
  const std::string macro = Macro("MY MACRO.MAC");
  Write(macro, "\t$END\r\n");
  EXPECT_FALSE(RunExpImpMacro(*ncdm, macro));
  // The macro's path arrives as one argument, blank and all.
  EXPECT_EQ(Text(Macro("args")), "@" + macro + "\n");
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_NE(Runs()[0].find("\"@" + macro + "\" in \"" + folders.ncPlant + "\": ended with exit code 3"),
            std::string::npos)
      << Runs()[0];
  EXPECT_TRUE(Shown("ended with exit code 3"));
}

TEST_F(NCLink, AProgramPastItsTimeIsStopped) {
  CodeFolder({{"sglmix", "sleep 30"}});
  // 200 ms against a sleep of 30 s: the time limit ends the run long before the script could.
  ncdm->ProgramTimeLimit = std::chrono::milliseconds(200);
  Write(Macro("A.MAC"), "\t$END\r\n");
  EXPECT_FALSE(RunMacro(*ncdm, Macro("A.MAC")));
  EXPECT_TRUE(Shown("did not end within"));
  EXPECT_NE(Runs().at(0).find("was stopped"), std::string::npos);
}

TEST_F(NCLink, MissingMacrosAndPrograms) {
  struct Case {
    std::function<bool()> run;
    std::string message;
  };
  const std::string none = Macro("NONE.MAC");
  const Case cases[] = {
      {[&] { return RunExpImpMacro(*ncdm, none); },
       "The macro file " + none + " does not exist, and so Format NC Import/Export process has not proceeded."},
      {[&] { return RunSMEditMacro(*ncdm, none); },
       "The macro file " + none + " does not exist, and so Format NC Nutrient Editor process has not proceeded."},
      {[&] { return RunMacro(*ncdm, none); }, none + " does not exist !! "},
      {[&] { return RunNCProgram(*ncdm, "/no/such/program", {}); }, "Program /no/such/program does not exist !"},
  };
  for (const Case& c : cases) {
    // Boxes add up over a test, so they are cleared for each case; the comparison of the whole
    // list then proves that exactly one box was shown.
    dialogs.texts.clear();
    EXPECT_FALSE(c.run());
    EXPECT_EQ(dialogs.texts, std::vector<std::string>{c.message});
  }
  EXPECT_TRUE(Runs().empty());
}

}  // namespace
}  // namespace nc::testing
