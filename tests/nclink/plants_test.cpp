/*
 * Checks how the plant that PORVEX is configured for and the plant marked current in NC's
 * $PLANT.TBL are brought into line. The tests write a plant table, set the DataDir setting, run
 * the plant check and then look at the messages, the rewritten table and the remaining transfer
 * files. Table and setting have to be in place before the check, which reads the list and may
 * write it back. Some tests create and read the list directly to look at its operations alone.
 */
#include "nclink/ncplants.h"

#include <filesystem>

#include "nclink/nccfg.h"
#include "nclink/ncfiles.h"
#include "nclink/readdefs.h"
#include "tests/nclink/nc_fixture.h"

namespace nc::testing {
namespace {

namespace fs = std::filesystem;

// Adds a second listed plant to the demo installation, so that the configured plant and NC's
// current one can differ.
class Plants : public NCLink {
protected:
  // A second plant, a copy of the demo plant, listed after it in $PLANT.TBL.
  std::string AddSecondPlant() {
    const std::string second = folders.ncPlantTable + "/Second";
    fs::copy(folders.ncPlant, second, fs::copy_options::recursive);
    // The first number is the current flag, so the demo plant starts as NC's current one. The
    // uneven blanks and the trailing empty line are deliberate input: a rewrite puts loaded plants
    // into one fixed layout and drops the empty line.
    Write(folders.ncPlantTable + "/$PLANT.TBL", " 1,   1," + folders.ncPlant + "\r\n0,2, " + second + "\r\n\r\n");
    return second;
  }
};

TEST_F(Plants, TheConfiguredPlantIsMadeCurrentInNC) {
  const std::string second = AddSecondPlant();
  Config({{"DataDir", second}});
  EXPECT_TRUE(NCPlantValid(*ncdm));
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"Please note : Making the PORVEX selected plant " + second +
                                                    " current in NC. Current in NC was " + folders.ncPlant});
  // Written back: one blank, the flag, a comma, three blanks, the number, a comma, the folder.
  EXPECT_EQ(Text(folders.ncPlantTable + "/$PLANT.TBL"),
            " 0,   1," + folders.ncPlant + "\r\n 1,   2," + second + "\r\n");
  // The switch reaches the list in memory and the definition files as well as the table; the
  // formula file now lies in the second plant's folder.
  EXPECT_EQ(ncdm->Plants->CurrentPlantDir(), second);
  EXPECT_EQ(ncdm->DefFiles.FM_FILE, second + "/data/formula.fm");
}

TEST_F(Plants, AConfiguredFolderThatIsNoPlantGivesWayToNCsCurrentPlant) {
  // Both transfer files must exist beforehand, or their absence at the end would not show that
  // falling back to another plant deletes them.
  Write(Macro(kNutNamesTrf), "x");
  Write(Macro(kPvexTmplTrf), "x");
  Config({{"DataDir", folders.top}});
  EXPECT_TRUE(NCPlantValid(*ncdm));
  EXPECT_EQ(GetNCDataDir(*ncdm), folders.ncPlant);
  EXPECT_TRUE(Shown("Please note : The PORVEX selected plant " + folders.top +
                    " is not a valid plant, using current plant in NC"));
  EXPECT_FALSE(rtl::FileExists(Macro(kNutNamesTrf)));
  EXPECT_FALSE(rtl::FileExists(Macro(kPvexTmplTrf)));
}

TEST_F(Plants, ListOperations) {
  const std::string second = AddSecondPlant();
  // Calling readplants directly needs the list object first; it is null until something creates
  // it.
  CreatePlants(*ncdm);
  TPlants& p = *ncdm->Plants;
  p.readplants(*ncdm);
  ASSERT_TRUE(p.Read());
  ASSERT_EQ(p.Items().size(), 2u);
  // The copy carries the same definition files and therefore the same name, so plants have to be
  // told apart by folder.
  EXPECT_EQ(p.Items()[1].name, "DEMO PLANT");
  EXPECT_TRUE(p.FindPlant(second));
  // FindPlant leaves the selection on its match, counted from zero: the second plant is 1.
  EXPECT_EQ(p.Selected(), 1);
  EXPECT_TRUE(p.IsCurrentPlant(folders.ncPlant));
  dialogs.texts.clear();
  EXPECT_TRUE(p.MarkPorvexChoiceasCurrent(*ncdm, folders.ncPlant));
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"already current " + folders.ncPlant + " then why call it ! "});
  EXPECT_FALSE(p.MarkPorvexChoiceasCurrent(*ncdm, "/nowhere"));
  EXPECT_FALSE(p.SetAsCurrent("/nowhere"));
  EXPECT_TRUE(Shown("PLANTS.SetAsCurrent No Plant found with directory = /nowhere"));
  // After the refused folder no plant counts as current, although the demo plant did a few lines
  // earlier.
  EXPECT_EQ(p.CurrentPlantDir(), "");
}

TEST_F(Plants, APlantTableWithoutPlants) {
  // The only listed folder does not exist, so nothing is loaded, and a table with a line in it is
  // still reported as empty.
  Write(folders.ncPlantTable + "/$PLANT.TBL", " 1,   1," + folders.top + "/gone\r\n");
  EXPECT_FALSE(NCPlantValid(*ncdm));
  EXPECT_TRUE(Shown("ncplants.readplants : Plant list file appears to be empty !"));
  EXPECT_FALSE(ncdm->Plants->Read());
}

TEST_F(Plants, AMissingNCProgramFailsTheSetupBeforeThePlantListIsRead) {
  CodeFolder({{"smedit", ""}});
  EXPECT_FALSE(NCProgramFilesPresent(*ncdm));
  EXPECT_FALSE(NCSetupValid(*ncdm));
  // A null list shows that the setup check stopped at the program files; reading the plants would
  // have needed the object.
  EXPECT_EQ(ncdm->Plants, nullptr);
  EXPECT_TRUE(dialogs.texts.empty());
}

}  // namespace
}  // namespace nc::testing

namespace nc::testing {
namespace {

TEST_F(Plants, APlantWhoseDefinitionsCannotBeReadIsKeptWhenTheTableIsRewritten) {
  const std::string second = AddSecondPlant();
  const std::string broken = folders.ncPlantTable + "/Broken";
  fs::create_directories(broken);  // no $SYSTEM.DEF
  Write(folders.ncPlantTable + "/$PLANT.TBL",
        " 1,   1," + folders.ncPlant + "\r\n0,7, " + broken + "\r\n0,2, " + second + "\r\n");
  Config({{"DataDir", second}});
  EXPECT_TRUE(NCPlantValid(*ncdm));
  // Three lines are listed but only two plants load. The third must survive in the file even
  // though no item stands for it.
  ASSERT_EQ(ncdm->Plants->Items().size(), 2u);
  // The unreadable plant's line comes back character for character, in its old place and spacing,
  // while the loaded plants' lines are laid out afresh.
  EXPECT_EQ(Text(folders.ncPlantTable + "/$PLANT.TBL"),
            " 0,   1," + folders.ncPlant + "\r\n0,7, " + broken + "\r\n 1,   2," + second + "\r\n");
}

TEST_F(Plants, WithoutACurrentPlantInNCTheConfiguredFolderAndItsFilesStay) {
  // With flag 0 on the only line NC has no current plant, so there is nothing to fall back to when
  // the configured folder proves invalid.
  Write(folders.ncPlantTable + "/$PLANT.TBL", " 0,   1," + folders.ncPlant + "\r\n");
  Write(Macro(kNutNamesTrf), "x");
  Write(Macro(kPvexTmplTrf), "x");
  Config({{"DataDir", folders.top}});
  CreatePlants(*ncdm);
  ncdm->Plants->readplants(*ncdm);
  EXPECT_EQ(GetNCDataDir(*ncdm), folders.top);
  EXPECT_TRUE(rtl::FileExists(Macro(kNutNamesTrf)));
  EXPECT_TRUE(rtl::FileExists(Macro(kPvexTmplTrf)));
  EXPECT_TRUE(Shown("Please note : NC has no current plant; the PORVEX selected plant " + folders.top + " is kept"));
}

}  // namespace
}  // namespace nc::testing
