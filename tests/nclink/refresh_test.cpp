// When NC's nutrient names and the PORVEX template are exported and imported again, and when the
// stored stamps say they are up to date.

#include "nclink/filestamp.h"
#include "nclink/nccfg.h"
#include "nclink/ncfiles.h"
#include "nclink/ncnutrnt.h"
#include "nclink/ncnuts.h"
#include "nclink/nutnames.h"
#include "nclink/readdefs.h"
#include "platform/rtl/exceptions.h"
#include "tests/nclink/nc_fixture.h"

namespace nc::testing {
namespace {

// Date-times count in days, so a second is 1/86400 of a day.
constexpr double kSecond = 1.0 / 86400;

class Refresh : public NCLink {
protected:
  // Filled in when the definition files are read, so a setup check or a ReadNutNames has to come
  // first.
  std::string NutrientFile() { return ncdm->DefFiles.NE_FILE; }
  // NUTNAMES.TRF as given, and the stamps saying it is the current export.
  void CurrentNames(const std::string& text) {
    // The nutrient file's path is needed below. A failed assertion here leaves only this helper,
    // and the calling test carries on.
    ASSERT_TRUE(NCSetupValid(*ncdm));
    Write(Macro(kNutNamesTrf), text);
    SetNEFileCheck(*ncdm, DateTimeStamp(NutrientFile()));
    // Must follow the write, which gives the file the present time. One second after the nutrient
    // file is enough to make the export count as current; otherwise ReadNutNames would export
    // again and overwrite the given text.
    stampfile(Macro(kNutNamesTrf), DateTimeStamp(NutrientFile()) + kSecond);
  }
};

TEST_F(Refresh, NamesAreExportedOnceAndStampedWhenDone) {
  ReadNutNames(*ncdm);
  EXPECT_TRUE(ncdm->NutNamesRefreshed);
  EXPECT_TRUE(SameStamp(GetNEFileCheck(*ncdm), DateTimeStamp(NutrientFile())));
  ASSERT_FALSE(ncdm->NutNames.codes.empty());
  EXPECT_EQ(ncdm->NutNames.codes[0], "PROTEIN");
  EXPECT_EQ(ncdm->NutNames.second[0], "PROTEIN");
  EXPECT_EQ(ncdm->NutNames.third[0], "%");
  // A second read finds the stamps in order: the flag goes back to false, and the run count stays
  // at 1.
  ReadNutNames(*ncdm);
  EXPECT_FALSE(ncdm->NutNamesRefreshed);
  EXPECT_EQ(Runs().size(), 1u);
}

TEST_F(Refresh, NamesOutOfDate) {
  ASSERT_TRUE(NCSetupValid(*ncdm));
  const rtl::TDateTime ne = DateTimeStamp(NutrientFile());
  struct Case {
    const char* what;
    bool transferFile;
    double stored, transfer;  // stamps relative to the nutrient file's
    bool outOfDate;
  };
  // Two conditions must hold together: the stored stamp equals the nutrient file's, and
  // NUTNAMES.TRF is not older than that file. The third case breaks only the first, the fourth
  // only the second.
  const Case cases[] = {
      {"no NUTNAMES.TRF", false, 0, 0, true},
      {"stamps as stored", true, 0, kSecond, false},
      {"the nutrient file changed since", true, -kSecond, kSecond, true},
      {"stamp equal, but the nutrient file later than NUTNAMES.TRF", true, 0, -kSecond, true},
  };
  for (const Case& c : cases) {
    // Clears what the case before left, so that the one without a transfer file really has none.
    rtl::DeleteFile(Macro(kNutNamesTrf));
    if (c.transferFile) {
      Write(Macro(kNutNamesTrf), "x");
      stampfile(Macro(kNutNamesTrf), ne + c.transfer);
    }
    SetNEFileCheck(*ncdm, ne + c.stored);
    EXPECT_EQ(NutNamesOutOfDate(*ncdm), c.outOfDate) << c.what;
  }
}

// A failed export is not stamped, so the next run exports again.
TEST_F(Refresh, AnExportThatWroteNothingIsNotStamped) {
  // The program reports success but writes no file, so the exit code alone must not count as a
  // finished export.
  CodeFolder({{"smedit", "exit 0"}});
  EXPECT_FALSE(RefreshNutNames(*ncdm));
  // Zero means that no stamp has been stored.
  EXPECT_EQ(GetNEFileCheck(*ncdm), 0);
  EXPECT_TRUE(NutNamesOutOfDate(*ncdm));
}

TEST_F(Refresh, ReadingNutrientNames) {
  std::string nine;
  for (int i = 3; i <= 11; ++i) nine += "x,\r\n";
  // The nutrient with a blank code is left out, so two of the three lines are kept. " DE " loses
  // its blanks, and the comma in "Energy, digestible" does not split the name.
  CurrentNames(
      "\"SMEDIT\",\r\n5,\"NE\",\"ANOTHER PLANT\",\r\n" + nine +
      "1,\"PROTEIN\",\"Crude protein\",\"%\",\r\n2,\" \",\"gap\",\"\",\r\n3,\" DE \",\"Energy, digestible\",\"MJ/kg\",\r\n");
  ReadNutNames(*ncdm);
  EXPECT_FALSE(ncdm->NutNamesRefreshed);  // another plant's export is used all the same
  EXPECT_EQ(ncdm->NutNames.codes, (std::vector<std::string>{"PROTEIN", "DE"}));
  EXPECT_EQ(ncdm->NutNames.second, (std::vector<std::string>{"Crude protein", "Energy, digestible"}));

  // The line number is a word here. That raises a conversion error instead of skipping the line.
  CurrentNames("\"SMEDIT\",\r\n5,\"NE\",\"P\",\r\n" + nine + "one,\"PROTEIN\",\"\",\"\",\r\n");
  EXPECT_THROW(ReadNutNames(*ncdm), rtl::EConvertError);
}

TEST_F(Refresh, MappedTemplateNutrients) {
  // Mapping is judged against NC's list of names, so the names have to be loaded before the maps
  // are changed.
  ReadNutNames(*ncdm);
  // Either fault is enough to unmap a nutrient: DE keeps its code but loses its unit, while AV LYS
  // gets a code that NC does not have.
  Map("DE", {{"Units", std::string("")}});
  Map("AV LYS", {{"NCNutrientCode", std::string("NOTINNC")}});
  struct Case {
    const char* nutrient;
    bool mapped;
  };
  const Case cases[] = {{"PROTEIN", true}, {"DE", false}, {"AV LYS", false}, {"NOT A NUTRIENT", false}};
  for (const Case& c : cases) EXPECT_EQ(TemplateNutMapped(*ncdm, c.nutrient, false), c.mapped) << c.nutrient;
  std::string report;
  EXPECT_FALSE(AllNutrientsMapped(*ncdm, report));
  EXPECT_EQ(report, "The following nutrients are not yet mapped: DE, AV LYS, ");
  // TANNINS is optional: counted only while mapped.
  EXPECT_EQ(MappedTemplateCount(*ncdm), 5);
  Map("TANNINS", {{"NCNutrientCode", std::string("")}});
  // Clearing the code of TANNINS lowers the count from 5 to 4. An optional nutrient is not
  // reported as missing; it just drops out.
  EXPECT_EQ(MappedTemplateCount(*ncdm), 4);
  EXPECT_EQ(TotalsTemplateCount(*ncdm), 3);
}

TEST_F(Refresh, TheTemplateIsLoadedOnceAndAgainWhenItsTransferFileIsGone) {
  EXPECT_TRUE(CheckNCReady(*ncdm));
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"reading template"});
  // The stored stamp has to match the template file as it stands after the import, or the next
  // check would load it again.
  EXPECT_TRUE(SameStamp(GetTPFileCheck(*ncdm), DateTimeStamp(ncdm->DefFiles.NT_FILE)));
  EXPECT_NE(Text(ncdm->DefFiles.NT_FILE).find("1,\"PORVEX\",\"PORVEX NUTRIENTS\","), std::string::npos);
  const std::size_t runs = Runs().size();
  EXPECT_EQ(runs, 2u);  // the names, then the template

  dialogs.texts.clear();
  EXPECT_TRUE(CheckNCReady(*ncdm));
  EXPECT_TRUE(dialogs.texts.empty());
  EXPECT_EQ(Runs().size(), runs);

  // The stamp still matches, so the missing transfer file alone makes the template out of date.
  // One run is added, not two, because the names remain current.
  rtl::DeleteFile(Macro(kPvexTmplTrf));
  EXPECT_TRUE(NutTemplateOutOfDate(*ncdm));
  EXPECT_TRUE(CheckNCReady(*ncdm));
  EXPECT_EQ(Runs().size(), runs + 1);
}

// A template NC could not be given is neither stamped nor left looking current.
TEST_F(Refresh, ATemplateNotWrittenOrNotImportedIsNotStamped) {
  ReadNutNames(*ncdm);
  // An old transfer file is put in place to show that a refused refresh removes it; left there, it
  // could pass for a current template.
  Write(Macro(kPvexTmplTrf), "an old template");
  Map("AV LYS", {{"NCNutrientCode", std::string("")}});
  EXPECT_FALSE(RefreshNutTemplate(*ncdm));
  EXPECT_TRUE(
      Shown("No nutrient template has been generated because all required \rPorvex nutrients have not been "
            "mapped to NC nutrients."));
  EXPECT_FALSE(rtl::FileExists(Macro(kPvexTmplTrf)));
  EXPECT_FALSE(rtl::FileExists(Macro(kPvexTmplMac)));
  EXPECT_EQ(GetTPFileCheck(*ncdm), 0);
  EXPECT_EQ(Runs().size(), 1u);  // the names only

  dialogs.texts.clear();
  EXPECT_FALSE(CheckNCReady(*ncdm));
  EXPECT_EQ(dialogs.texts.back(), "unable to process NC template");

  // With the nutrient mapped again, the template can be written, so the failure that follows comes
  // from the import program's exit code. The transfer file is deleted in that case too.
  Map("AV LYS", {{"NCNutrientCode", std::string("AVLYS")}});
  CodeFolder({{"sglmix", "exit 1"}});
  EXPECT_FALSE(RefreshNutTemplate(*ncdm));
  EXPECT_FALSE(rtl::FileExists(Macro(kPvexTmplTrf)));
  EXPECT_EQ(GetTPFileCheck(*ncdm), 0);
}

TEST_F(Refresh, UnmappedNutrientsStopTheNCDiets) {
  ReadNutNames(*ncdm);
  // Loads the template while all is still mapped. Without this the later check would stop at the
  // outdated template, with its own message, before reaching the one about essential nutrients.
  CheckNCReady(*ncdm);
  Map("PROTEIN", {{"Units", std::string("")}});
  dialogs.texts.clear();
  EXPECT_FALSE(CheckNCReady(*ncdm));
  EXPECT_EQ(dialogs.texts.back(),
            "Some of the essential nutrients required by Porvex are not mapped to NC Nutrients. Please go to NC SETUP "
            "and indicate the names used in NC for PORVEX essential nutrients before you can run the PORVEX Model "
            "using NC data.");
}

TEST_F(Refresh, ABrokenSetupIsReported) {
  // The folder exists but holds no plant table. Comparing the whole list of messages shows that
  // nothing more is tried after the setup fails.
  Config({{"PlantTblDir", folders.top}});
  EXPECT_FALSE(CheckNCReady(*ncdm));
  EXPECT_EQ(dialogs.texts,
            std::vector<std::string>{
                "NC is not correctly configured : Path to program or data invalid, please correct at setup"});
}

}  // namespace
}  // namespace nc::testing
