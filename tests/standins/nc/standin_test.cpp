// The NC stand-in on the demonstration plant of a new collection: the requests of the NC link's
// macros, NC's errors and their traps, and macros it refuses.

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "platform/rtl/files.h"
#include "standins/nc/ncfiles.h"
#include "standins/nc/plant.h"
#include "standins/nc/programs.h"
#include "tests/support/temp_home.h"

namespace ncstandin {
namespace {

namespace fs = std::filesystem;

class StandIn : public testsupport::HomeTest {
protected:
  void SetUp() override {
    folders = database::CreateCollection((home.path() / "collection").string());
    previous_ = fs::current_path();
    fs::current_path(folders.ncPlant);
  }
  void TearDown() override { fs::current_path(previous_); }

  // Runs program on a macro of these lines; its exit code.
  int Run(const std::string& program, const std::vector<std::string>& lines) {
    const std::string macro = (home.path() / "test.mac").string();
    WriteLines(macro, lines);
    err.str("");
    return RunProgram(program, {"@" + macro}, err);
  }
  std::string File(const std::string& name) const { return (home.path() / name).string(); }

  database::CollectionFolders folders;
  std::ostringstream err;

private:
  fs::path previous_;
};

TEST_F(StandIn, NutrientNamesExport) {
  ASSERT_EQ(Run("smedit", {"\t<COMMAND>", "\tXEXP", "\t<OK>", "\t<SPACE>", "\t<DOWN>", "\t<DOWN>", File("N.TRF"),
                           "\t<OK>", "\t $end", "\t <OK>"}),
            0)
      << err.str();
  const auto lines = ReadLines(File("N.TRF"));
  ASSERT_GT(lines.size(), 11u);
  EXPECT_EQ(Fields(lines[1]).at(2), "DEMO PLANT");
  EXPECT_EQ(lines[11], "1,\"PROTEIN\",\"PROTEIN\",\"%\",");
}

TEST_F(StandIn, TemplatesDeletedDuplicatedAddedAndImported) {
  WriteLines(File("T.TRF"), {"\"SGLMIX\",", "5,\" \",", "\"NT\",", "\"EXP\",", "\"d\",", "\"t\",", "2,0,1,",
                             "\"PORVEX\",", "\"PORVEX NUTRIENTS\",", "3,", "\"d\",", "\"d\",", "\" \",", "0,", "3",
                             "1,\"[VOLUME]\",", "1,\"PROTEIN\",", "1,\"DE\","});
  const std::vector<std::string> import{
      "<label> ximport", "<on_error>", "XIMP",    "<ok>", "*",   "<ok>", File("T.TRF"), "<ok>", "<ok>",
      "<space>",         "<down>",     "<space>", "<ok>", "$END"};
  // PORVEX is not there to delete; NONPORVEX is, so it is duplicated; then the import.
  std::vector<std::string> macro{"<cancel>",
                                 "<command>",
                                 "",
                                 "<on_error> delerror",
                                 "NT",
                                 "<ok>",
                                 "EDEL",
                                 "<ok>",
                                 "PORVEX",
                                 "<ok>",
                                 "<ok>",
                                 "<space>",
                                 "<exit>",
                                 "<goto> dup",
                                 "<label> delerror",
                                 "<wait> 1",
                                 "<cancel>",
                                 "<label> dup",
                                 "<on_error> duperror",
                                 "EDUP",
                                 "<ok>",
                                 "NONPORVEX",
                                 "<ok>",
                                 "PORVEX",
                                 "<exit>",
                                 "<goto> ximport",
                                 "<label> duperror",
                                 "<cancel>",
                                 "EADD",
                                 "<ok>",
                                 "NONPORVEX",
                                 "<ok>",
                                 "<exit>",
                                 "<goto> dup"};
  macro.insert(macro.end(), import.begin(), import.end());
  ASSERT_EQ(Run("sglmix", macro), 0) << err.str();
  Plant plant(folders.ncPlant);
  ASSERT_NE(plant.FindTemplate("PORVEX"), nullptr);
  EXPECT_EQ(plant.FindTemplate("PORVEX")->codes, (std::vector<std::string>{"[VOLUME]", "PROTEIN", "DE"}));
  // Again: PORVEX is deleted first this time.
  ASSERT_EQ(Run("sglmix", macro), 0) << err.str();
  EXPECT_EQ(Plant(folders.ncPlant).Templates().size(), 2u);
  // A count on line 15 that the lines do not bear out fails the import.
  auto lines = ReadLines(File("T.TRF"));
  lines[14] = "5";
  WriteLines(File("T.TRF"), lines);
  EXPECT_EQ(Run("sglmix", macro), 1);
  EXPECT_NE(err.str().find("counts 5 nutrients on line 15 and lists 3"), std::string::npos) << err.str();
}

TEST_F(StandIn, FormulaNamesAndNutrientExports) {
  ASSERT_EQ(Run("expimp", {"<COMMAND>", "FM", "<OK>", "XEXP", "<OK>", "GROW1-GROW2", "<OK>",
                           folders.pxwsystem + "/FMNAMES.PRO", "<OK>", File("N.LST"), "<OK>", "$END"}),
            0)
      << err.str();
  const auto names = ReadLines(File("N.LST"));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(Fields(names[0]).at(1), "GROW1");
  EXPECT_EQ(Fields(names[1]).at(1), "GROW2");

  ASSERT_EQ(Run("expimp", {"<COMMAND>", "FM", "<OK>", "XEXP", "<OK>", "CREEP,GROW1", "<OK>",
                           folders.pxwsystem + "/FMNUTS.PRO", "<OK>", File("N.TMP"), "<OK>", "$END"}),
            0)
      << err.str();
  const auto lines = ReadLines(File("N.TMP"));
  ASSERT_EQ(lines.size(), 4u);  // two headers, each with its template NONPORVEX's one line
  EXPECT_EQ(lines[0].substr(0, 10), "1,\"CREEP\",");
  EXPECT_EQ(lines[1], "2,1,100,\"[VOLUME]\",");
  EXPECT_EQ(lines[2].substr(0, 10), "1,\"GROW1\",");
}

TEST_F(StandIn, NCErrorsWithoutATrapAndMacrosNotUnderstood) {
  struct Case {
    const char* program;
    std::vector<std::string> macro;
    int exitCode;
  };
  const Case cases[] = {
      {"expimp",
       {"<COMMAND>", "FM",     "<OK>",   "EAME",   "<OK>",   "NOSUCH", "<OK>",   "<DOWN>", "<DOWN>", "<DOWN>", "<DOWN>",
        "<DOWN>",    "<DOWN>", "<DOWN>", "<DOWN>", "<DOWN>", "<DOWN>", "<DOWN>", "<DOWN>", "PORVEX", "<EXIT>"},
       1},
      {"sglmix", {"<command>", "NT", "<ok>", "EDEL", "<ok>", "NOSUCH", "<ok>"}, 1},
      {"expimp",
       {"<COMMAND>", "FM", "<OK>", "XEXP", "<OK>", "A-B", "<OK>", "/no/profile.pro", "<OK>", "/tmp/x", "<OK>"},
       1},
      {"smedit", {"<COMMAND>", "FORMAT C:"}, 2},
      {"smedit", {"<COMMAND>", "XEXP", "<OK>", "<EXIT>"}, 2},
      {"sglmix", {"<command>", "NT", "<ok>", "XIMP", "<ok>", "NT", "<ok>"}, 2},
      {"expimp", {"<COMMAND>", "EAME"}, 2},
      {"sglmix", {"<goto> nowhere"}, 2},
      {"sglmix", {"<OK>"}, 2},
      {"sglmix", {"<command>", "NT", "<ok>", "EDEL", "<ok>"}, 2},
      {"notnc", {"$END"}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.program, c.macro), c.exitCode) << c.program << " " << c.macro.back();
  EXPECT_EQ(RunProgram("sglmix", {}, err), 2);
  EXPECT_EQ(RunProgram("sglmix", {File("no-at.mac")}, err), 2);
}

}  // namespace
}  // namespace ncstandin
