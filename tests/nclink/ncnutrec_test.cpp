#include "nclink/ncnutrec.h"

#include "nclink/ncfiles.h"
#include "nclink/ncnuts.h"
#include "tests/nclink/nc_fixture.h"

namespace nc::testing {
namespace {

class DietTransfer : public NCLink {
protected:
  // NCNUTS.TRF of these diet lines, opened.
  void Open(const std::string& diets) {
    Write(Macro(kNCNutsTrf), folders.ncPlant + "\r\nDEMO PLANT\r\n" + diets);
    ASSERT_TRUE(OpenStdNCNutsTrf(*ncdm));
  }
  const tdietinfo& Diet() const { return ncdm->NutsFile->diet; }
};

TEST_F(DietTransfer, DietsOneAfterAnother) {
  Config({{"CostBasis", std::string("Cost plus margin")}});
  Open(
      "1,\"GROW1\",\"Grower, high lysine\",200,230,15,7,\"PORVEX\",\"P\",\"FM\",\"D\",9\r\n"
      "2,1,12,\"PROTEIN\",\r\n2,2,14.5,\"DE\",\r\n"
      "1,\"GROW1\",\"again\",1,2,3,0,\"a\",\"b\",\"c\",\"d\",0\r\n2,1,x,\"PROTEIN\"\r\n"
      "1,\"LAST\",\"header only\",1,1,1,0,\"a\",\"b\",\"c\",\"d\",0\r\n");
  EXPECT_EQ(NCNutsTrfPlantDir(*ncdm), folders.ncPlant);
  EXPECT_EQ(NCNutsTrfPlantName(*ncdm), "DEMO PLANT");

  ASSERT_TRUE(ReadNextDiet(*ncdm));
  EXPECT_EQ(NCDietName(*ncdm), "GROW1");
  EXPECT_EQ(Diet().description, "Grower, high lysine");  // its comma moves no price
  EXPECT_EQ(Diet().costPrice, 200);
  EXPECT_EQ(Diet().sellPrice, 230);
  EXPECT_EQ(Diet().margin, 15);
  EXPECT_EQ(Diet().texts[0], "PORVEX");
  EXPECT_EQ(Diet().fifthNumber, 9);
  EXPECT_EQ(NCDietCost(*ncdm), 215);  // AU$/t
  ASSERT_EQ(Diet().nutrients.size(), 2u);
  EXPECT_EQ(GetPXNCNutrient(*ncdm, "PROTEIN"), 12);

  // The same name again, at its own place in the request.
  ASSERT_TRUE(ReadNextDiet(*ncdm));
  EXPECT_EQ(NCDietName(*ncdm), "GROW1");
  EXPECT_EQ(Diet().nutrients.at(0).value, tools::NoRealField);

  // A header as the last line: no nutrients, so each asked for is reported and reads 0.
  ASSERT_TRUE(ReadNextDiet(*ncdm));
  EXPECT_EQ(NCDietName(*ncdm), "LAST");
  EXPECT_TRUE(Diet().nutrients.empty());
  EXPECT_EQ(GetPXNCNutrient(*ncdm, "PROTEIN"), 0);
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"ncnutrec.GetPXNCNutrient couldnt find PROTEIN in dietarray"});
  EXPECT_EQ(GetPXNCNutrientQuiet(*ncdm, "PROTEIN"), 0);
  double de = -1;
  EXPECT_FALSE(FindPXNutrient(*ncdm, "DE", de));
  EXPECT_EQ(de, 0);
  EXPECT_EQ(dialogs.texts.back(), "ncnutrec.FindPXNutrient couldnt findDE");
  EXPECT_FALSE(ReadNextDiet(*ncdm));
  CloseNCNutsTrf(*ncdm);
  EXPECT_FALSE(ReadNextDiet(*ncdm));
}

TEST_F(DietTransfer, ValuesInTheModelsUnits) {
  Map("PROTEIN", {{"Units", std::string("g/kg")}});
  Map("AV LYS:DE", {{"Units", std::string("10g/MJ")}});
  Map("DE", {{"Units", std::string("kcal/kg")}});
  Map("FAT", {{"NCNutrientCode", std::string("")}});
  Open(
      "1,\"D\",\"d\",1,1,1,0,\"a\",\"b\",\"c\",\"d\",0\r\n2,1,12,\"PROTEIN\",\r\n2,2,0.6,\"AVLYSDE\",\r\n"
      "2,3,3300,\"DE\",\r\n2,4,7,\"DE \",\r\n");
  ASSERT_TRUE(ReadNextDiet(*ncdm));
  EXPECT_DOUBLE_EQ(GetPXNCNutrient(*ncdm, "PROTEIN"), 1.2);
  EXPECT_DOUBLE_EQ(GetPXNCNutrient(*ncdm, "AV LYS:DE"), 6);
  double de = 0;
  EXPECT_TRUE(FindPXNutrient(*ncdm, "DE", de));
  EXPECT_DOUBLE_EQ(de, 3300 / 238.8459);
  // Only the blanks outside the quotes are stripped from a code.
  int index = -1;
  EXPECT_TRUE(FindDietNutrient(*ncdm, "DE ", index));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(GetPXNCNutrient(*ncdm, "FAT"), 0);
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"ncnutrec.GetPXNCNutrient couldnt find FAT in NCNUTRNT.DB"});
}

// A run's module looks each nutrient of the map up once: another program's change meanwhile is not seen,
// its own post is, and a nutrient the map lacks is still reported each time it is asked for.
TEST_F(DietTransfer, ARunKeepsTheNutrientMapUntilItPostsToIt) {
  ncdm->KeepNutMap = true;
  Map("FAT", {{"NCNutrientCode", std::string("")}});
  Open("1,\"D\",\"d\",1,1,1,0,\"a\",\"b\",\"c\",\"d\",0\r\n2,1,12,\"PROTEIN\",\r\n");
  ASSERT_TRUE(ReadNextDiet(*ncdm));
  EXPECT_EQ(GetPXNCNutrient(*ncdm, "PROTEIN"), 12);
  {
    db::Table other("pxwsetup", "ncnutrnt");
    other.Open();
    ASSERT_TRUE(other.Locate("PorvexNutrientDescription", {std::string("PROTEIN")}));
    other.Edit();
    other.FieldByName("NCNutrientCode").SetAsString("");
    other.Post();
  }
  EXPECT_EQ(GetPXNCNutrient(*ncdm, "PROTEIN"), 12);
  Map("PROTEIN", {{"Units", std::string("g/kg")}});
  EXPECT_EQ(GetPXNCNutrient(*ncdm, "PROTEIN"), 0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(GetPXNCNutrient(*ncdm, "FAT"), 0);
  EXPECT_EQ(dialogs.texts, (std::vector<std::string>{"ncnutrec.GetPXNCNutrient couldnt find PROTEIN in NCNUTRNT.DB",
                                                     "ncnutrec.GetPXNCNutrient couldnt find FAT in NCNUTRNT.DB",
                                                     "ncnutrec.GetPXNCNutrient couldnt find FAT in NCNUTRNT.DB"}));
}

TEST_F(DietTransfer, CostBases) {
  struct Case {
    const char* basis;
    double cost;
  };
  const Case cases[] = {{"Cost", 200}, {"Sell", 230}, {"Cost plus margin", 215}, {"cost", 200}};
  for (const Case& c : cases) {
    Config({{"CostBasis", std::string(c.basis)}});
    Open("1,\"D\",\"d\",200,230,15,0,\"a\",\"b\",\"c\",\"d\",0\r\n");
    ASSERT_TRUE(ReadNextDiet(*ncdm));
    EXPECT_EQ(NCDietCost(*ncdm), c.cost) << c.basis;
  }
  EXPECT_EQ(dialogs.texts,
            std::vector<std::string>{"NCNUTREC.ReadNextDiet : invalid field value for nccfg.db field CostBasis=cost"});
}

TEST_F(DietTransfer, ATransferFileThatCannotBeRead) {
  EXPECT_FALSE(openNCNutsTrf(*ncdm, Macro("none.trf")));
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"openNCNutsTrf unable to open " + Macro("none.trf")});
  Write(Macro("short.trf"), "one line\r\n");
  EXPECT_FALSE(openNCNutsTrf(*ncdm, Macro("short.trf")));
  EXPECT_FALSE(ReadNextDiet(*ncdm));
}

// The names NC is sent are typed into its macros: refused when NC would read them otherwise.
TEST_F(DietTransfer, NamesThatCannotBeSent) {
  struct Case {
    std::vector<std::string> names;
    bool sent;
    const char* message;
  };
  const Case cases[] = {
      {{"GROW1", "GROW2", "GROW1"}, true, ""},
      {{"GROWERDIET1", "GROWERDIET2"}, false, "are both sent to NC as \"GROWERDIET\""},
      {{"grow1", "GROW1"}, false, "are both sent to NC as"},
      {{"GROW,1"}, false, "The diet name \"GROW,1\" cannot be sent to NC: it holds a comma."},
      {{"<EXIT>"}, false, "it holds < or >"},
      {{"$END"}, false, "it begins with $"},
      {{" GROW1"}, false, "begins or ends with a blank"},
      {{""}, false, "it is empty"},
      {{"ABCDEFGHIJ,K"}, true, ""},  // what is past the first 10 characters is not sent
  };
  for (const Case& c : cases) {
    dialogs.texts.clear();
    EXPECT_EQ(MakeFormulaeNutrientContentRequestMacro(*ncdm, Macro(kNCNutsTmp), c.names), c.sent) << c.message;
    if (!c.sent) {
      EXPECT_TRUE(Shown(c.message)) << c.message;
    }
    rtl::DeleteFile(Macro(kNCNutsMac));
  }
}

// NC's export of the diets asked for, by way of the stand-in, in the order asked; a formula NC does
// not hold fails NC's run, and with it the request.
TEST_F(DietTransfer, TheRequestThroughNC) {
  ASSERT_TRUE(CheckNCReady(*ncdm));
  EXPECT_FALSE(RequestNCDietNutrients(*ncdm, Macro(kNCNutsTrf), {"FINISH", "NONE", "GROW1"}));
  EXPECT_TRUE(Shown("expimp ended with exit code 1"));
  ASSERT_TRUE(RequestNCDietNutrients(*ncdm, Macro(kNCNutsTrf), {"FINISH", "GROW1"})) << dialogs.texts.back();
  EXPECT_TRUE(rtl::FileExists(Macro(kFmPrNamesLst)));
  ASSERT_TRUE(OpenStdNCNutsTrf(*ncdm));
  ASSERT_TRUE(ReadNextDiet(*ncdm));
  EXPECT_EQ(NCDietName(*ncdm), "FINISH");
  ASSERT_TRUE(ReadNextDiet(*ncdm));
  EXPECT_EQ(NCDietName(*ncdm), "GROW1");
  EXPECT_EQ(Diet().nutrients.size(), ncdm->Templates.nutrients.size() + 1);  // [VOLUME] first
  EXPECT_FALSE(ReadNextDiet(*ncdm));
  // The names list is stamped with the formula file's date-time.
  EXPECT_EQ(rtl::FileAge(Macro(kFmPrNamesLst)), rtl::FileAge(ncdm->DefFiles.FM_FILE));
}

}  // namespace
}  // namespace nc::testing
