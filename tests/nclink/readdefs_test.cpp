/*
 * Checks how a plant's definition files are turned into a plant name and file paths. Most tests
 * write a $SYSTEM.DEF or $SGLMIX.DEF whose line positions are chosen on purpose, call the reader
 * and compare the paths left in the shared DefFiles state. Which line holds which path depends on
 * the NC version's record in ncparamstbl, on marker words and on an optional plantlin.dat. The
 * file-name functions rely on that state, so the definition files must be read before them.
 */
#include "nclink/readdefs.h"

#include <filesystem>

#include "nclink/nccfg.h"
#include "nclink/ncfiles.h"
#include "nclink/ncplants.h"
#include "tests/nclink/nc_fixture.h"

namespace nc::testing {
namespace {

namespace fs = std::filesystem;

// Ends every line with CR LF, the last one too, as Windows text files do.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// n lines of settings.
std::vector<std::string> Settings(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("SETTING " + std::to_string(i));
  return lines;
}

TEST_F(NCLink, TheDemoInstallationIsAValidSetup) {
  EXPECT_TRUE(NCProgramFilesPresent(*ncdm));
  EXPECT_TRUE(PlantTblPresent(*ncdm));
  EXPECT_TRUE(NCSetupValid(*ncdm));
  EXPECT_EQ(CurrentPlantName(*ncdm), "DEMO PLANT");
  EXPECT_TRUE(ncdm->DefFiles.DefFilesRead);
  // The definition files' upper-case Windows lines name the plant's lower-case files.
  EXPECT_EQ(ncdm->DefFiles.FM_FILE, Plant("data/formula.fm"));
  EXPECT_EQ(NCNutrientFile(*ncdm), Plant("data/nutrient.ne"));
  EXPECT_TRUE(dialogs.texts.empty());
}

TEST_F(NCLink, DefinitionLinesAsPaths) {
  const std::string f = folders.ncPlant;
  struct Case {
    const char* line;
    std::string path;
  };
  // Blanks in front and everything from /SHARE on are dropped. A relative path is joined to the
  // plant folder and takes the letter case of an existing file, so DATA\FORMULA.FM becomes
  // data/formula.fm, while NUTRIENT.NE stays in upper case. A path with a drive or a leading
  // backslash is not joined and comes out in upper case.
  const Case cases[] = {
      {"NUTRIENT.NE /SHARE", f + "/NUTRIENT.NE"},      {"  data\\nutrient.ne /share anything", f + "/data/nutrient.ne"},
      {"DATA\\FORMULA.FM", f + "/data/formula.fm"},    {"D:\\DATA\\NUT.NE", "D:\\DATA\\NUT.NE"},
      {"d:\\data\\nut.ne /SHARE", "D:\\DATA\\NUT.NE"}, {"\\DATA\\NUT.NE", "\\DATA\\NUT.NE"},
      {"DATA\\..\\$SYSTEM.DEF", f + "/$SYSTEM.DEF"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveDefPath(f, c.line), c.path) << c.line;
}

// The plant name after the first $END past line 17 (or on plantlin.dat's line), and the nutrient file
// on the first line holding NE_FILE (or on the version's line 20).
TEST_F(NCLink, SystemDefinitionFiles) {
  // Takes its first list by value, so head can be extended in several cases without changing.
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int plantlin;  // 0: no plantlin.dat
    std::string name, nutrientFile;
  };
  const auto head = Settings(17);
  const Case cases[] = {
      {"no line names NE_FILE", with(head, {"$END", "PLANT ONE", "NUT20.NE"}), 0, "PLANT ONE", "NUT20.NE"},
      {"the first NE_FILE line",
       with(Settings(4), with({"NE_FILE5.NE"}, with(Settings(12), {"$end", "P", "X", "NE_FILE21.NE"}))), 0, "P",
       "NE_FILE5.NE"},
      {"an $END before line 18 is passed over", with({"A", "$END", "B"}, with(Settings(14), {"$END", "LATE", "N.NE"})),
       0, "LATE", "N.NE"},
      {"no $END after line 17", with(head, {"NAME?", "X", "N.NE"}), 0, "", "N.NE"},
      {"plantlin.dat 1", with({"FIRST LINE"}, with(Settings(16), {"$END", "P", "N.NE"})), 1, "FIRST LINE", "N.NE"},
      {"plantlin.dat 18", with(head, {"EIGHTEENTH", "$END", "N.NE"}), 18, "EIGHTEENTH", "N.NE"},
  };
  const std::string plantlin = folders.pxwsetup + "/plantlin.dat";
  for (const Case& c : cases) {
    Write(Plant("$SYSTEM.DEF"), Join(c.lines));
    // The cases share one setup folder, so a plantlin.dat left by an earlier case has to go or it
    // would choose the name here.
    if (c.plantlin > 0)
      Write(plantlin, std::to_string(c.plantlin) + "\r\n");
    else
      fs::remove(plantlin);
    // The preset value shows that the reader clears the name when it finds none; the case without
    // $END expects an empty text, not "unset".
    std::string name = "unset";
    ASSERT_TRUE(ReadSystemDef(*ncdm, folders.ncPlant, name)) << c.what;
    EXPECT_EQ(name, c.name) << c.what;
    EXPECT_EQ(ncdm->DefFiles.NE_FILE, Plant(c.nutrientFile)) << c.what;
  }
  // A plantlin.dat that names no line is reported with its path and passed over.
  Write(plantlin, "none\r\n");
  Write(Plant("$SYSTEM.DEF"), Join(with(head, {"$END", "PLANT ONE", "NUT20.NE"})));
  std::string name;
  ASSERT_TRUE(ReadSystemDef(*ncdm, folders.ncPlant, name));
  EXPECT_EQ(name, "PLANT ONE");
  EXPECT_TRUE(Shown(plantlin));
  // A folder without $SYSTEM.DEF.
  EXPECT_FALSE(ReadSystemDef(*ncdm, folders.top, name));
  EXPECT_TRUE(Shown("NOTE Plants.ReadPlants : " + folders.top +
                    " in $PLANT.TBL doesnt exist/or contain a $system.def, "
                    "Not adding to plantlist."));
}

TEST_F(NCLink, SglMixLinesInDecreasingOrderTakeTheNextLines) {
  db::Table& p = ncdm->ncparamstbl;
  ASSERT_TRUE(p.Locate("NCVersion", {std::string("DEMO")}));
  p.Edit();
  // The file is read forwards only. RM_Line 6 takes L6; LP_Line 5 is already passed, so it takes
  // the next line, L7, and the remaining three follow with L8, L9 and L10.
  for (const auto& [field, line] :
       {std::pair{"RM_Line", 6}, {"LP_Line", 5}, {"FM_line", 4}, {"PR_Line", 3}, {"NT_Line", 2}})
    p.FieldByName(field).SetAsInteger(line);
  p.Post();
  // Ten lines are the least that will do: six up to the first path and one more for each of the
  // other four.
  Write(Plant("$SGLMIX.DEF"), Join({"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"}));
  ASSERT_TRUE(ReadSglMixDef(*ncdm, folders.ncPlant));
  const TDefFileState& d = ncdm->DefFiles;
  EXPECT_EQ((std::vector<std::string>{d.RMFILE, d.LP_FILE, d.FM_FILE, d.PR_File, d.NT_FILE}),
            (std::vector<std::string>{Plant("L6"), Plant("L7"), Plant("L8"), Plant("L9"), Plant("L10")}));
  // No files L6 or L7 exist in the plant. That is reported but does not make the read fail.
  EXPECT_TRUE(Shown("RMFILE missing or path invalid " + Plant("L6")));
  EXPECT_TRUE(Shown("LP[_FILE missing or path invalid " + Plant("L7")));
}

TEST_F(NCLink, AVersionWithoutLinesIsReported) {
  // No ncparams record exists for 9.9. The test fixes the message only and leaves the return value
  // unchecked.
  Config({{"Version", std::string("9.9")}});
  std::string name;
  ReadSystemDef(*ncdm, folders.ncPlant, name);
  EXPECT_TRUE(Shown("unable to locate record in ncparams.db for selected version9.9"));
}

TEST_F(NCLink, FilePathsBeforeTheDefinitionFilesAreRead) {
  // No setup check has run in this test, so the paths are still unread. The call answers with an
  // empty path and one message that names the calling function.
  EXPECT_EQ(NCNutrientFile(*ncdm), "");
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"ncfiles.checkinit NCNutrientFile hasnt yet read .def files, so "
                                                    "cant call functions for nc file names"});
}

}  // namespace
}  // namespace nc::testing
