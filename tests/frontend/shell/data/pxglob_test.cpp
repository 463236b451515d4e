// The data-set helpers over the demo collection: the dressed weight, the sale and start ranges they
// write to the ranges table, the weaner and last pens, letters and texts, and the import folders.

#include <cmath>
#include <filesystem>

#include "database/schema.h"
#include "foundation/aliases/aliases.h"
#include "frontend/shell/data/pxglob.h"
#include "platform/rtl/files.h"
#include "tests/frontend/shell/data/rules_fixture.h"

namespace shelltest {
namespace {

using namespace shell;

// The demo buyer's carcass yield (0.93) times the data sets' first alternative buyer's (1).
constexpr double kYield = 0.93;

// Works out the expected dressed weight apart from the code under test. The percentage rises with
// live weight up to a cap, reached near 126.5 kg for both formulas. For 'F' at 25 kg it is 74.575,
// which gives about 17.34 kg after the yield.
double Dressed(char sex, double lw) {
  const double d = sex == 'E' ? std::min(0.083 * lw + 70.5, 81.0) : std::min(0.083 * lw + 72.5, 83.0);
  return lw * d * kYield / 100;
}

TEST(DataSetHelpers, DressedWeight) {
  struct Case {
    char sex;
    double yield, lw, dressed;
  };
  // 'E' at 100 kg dresses at 78.8 percent. 'F' at 200 kg would reach 89.1 but is held to 83,
  // giving 166 kg. 'C' uses the same line as 'F'. A weight as small as 0.001 gives 0, not the tiny
  // product.
  const Case cases[] = {{'E', 1, 100, 78.8}, {'F', 1, 200, 166},    {'E', 1, 0, 0},
                        {'E', 1, 200, 162},  {'C', 0.5, 100, 40.4}, {'F', 1, 0.001, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.sex) + " " + std::to_string(c.lw));
    EXPECT_NEAR(CalcDressed(c.sex, c.yield, c.lw), c.dressed, 1e-9);
  }
}

TEST(DataSetHelpers, TextsOfBracketsFloorsAndFolders) {
  struct Case {
    const char* in;
    const char* out;
  };
  EXPECT_EQ(InBrackets(" \tkg/d \t"), "(kg/d)");
  EXPECT_EQ(InBrackets(""), "()");
  // Trailing slashes do not count as a level, a name without a folder comes back as it is, and the
  // parent of a top folder is the root.
  for (const Case& c : {Case{"/a/b/c", "/a/b"}, {"/a/b/c//", "/a/b"}, {"name", "name"}, {"name/", "name"}, {"/a", "/"}})
    EXPECT_EQ(ParentDir(c.in), c.out) << c.in;
  EXPECT_EQ(FloorMaterialText('W'), "wire mesh");
  EXPECT_EQ(FloorMaterialText('M'), "");
}

TEST_F(RulesTest, LettersOfThePig) {
  struct Case {
    const char* sex;
    char letter;
  };
  // Leading blanks are skipped, and both an empty sex and "male" give 'E'.
  for (const Case& c : {Case{"", 'E'}, {" male", 'E'}, {"female", 'F'}, {"castrate", 'C'}, {"E", 'E'}}) {
    dm->PigTbl.Edit();
    dm->PigTbl.FieldByName("PigSex").SetAsString(c.sex);
    EXPECT_EQ(GetPigSexLetter(*dm), c.letter) << '"' << c.sex << '"';
    dm->PigTbl.Cancel();
  }
  // Words ("Yes", "Female") make a sow simulation by first letters, but not a reproducing sow by
  // whole codes; the demo sow stores the codes.
  GoToDataSet(kDemoSow);
  EXPECT_TRUE(IsReproducingSow(*dm));
  // Whole words are not enough here, whereas the single letters below are accepted in either case.
  Set(dm->PigTbl, {{"Reproduce", S("Yes")}, {"PigSex", S("Female")}});
  EXPECT_FALSE(IsReproducingSow(*dm));
  Set(dm->PigTbl, {{"Reproduce", S("y")}, {"PigSex", S("f")}});
  EXPECT_TRUE(IsReproducingSow(*dm));
  // The unit of this value depends on the data set: a parity for the reproducing sow, the last
  // pen's exit weight in kg for the grower.
  EXPECT_DOUBLE_EQ(GetEndOfRunValue(*dm), 3);
  GoToDataSet(kDemoGrower);
  EXPECT_DOUBLE_EQ(GetEndOfRunValue(*dm), 110);
  EXPECT_DOUBLE_EQ(GetMaxStartFat(*dm), 12.5);
}

TEST_F(RulesTest, LastAndWeanerPens) {
  struct Case {
    int64_t dsnum;
    char lastExit;
    double lastAt;
    std::string lastCode;
    char weanerExit;
    double weanerAt;
  };
  const Case cases[] = {{kDemoGrower, 'W', 110, "FIN", 'W', 50}, {kDemoSow, 'A', 225, "GILT", 'A', 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dsnum);
    GoToDataSet(c.dsnum);
    // The helpers have to look at other pens to answer, so the bookmark shows that they put the
    // cursor back.
    const db::Bookmark pen = dm->GHousTbl.GetBookmark();
    EXPECT_EQ(GetLastPenExitWhen(*dm), c.lastExit);
    EXPECT_DOUBLE_EQ(GetLastPenExitAt(*dm), c.lastAt);
    EXPECT_EQ(GetLastPenTypCode(*dm), c.lastCode);
    EXPECT_EQ(GetWeanerPenExitWhen(*dm), c.weanerExit);
    EXPECT_DOUBLE_EQ(GetWeanerPenExitAt(*dm), c.weanerAt);
    EXPECT_TRUE(LastPenExitAfterStart(*dm));
    EXPECT_EQ(dm->GHousTbl.GetBookmark(), pen);  // the screens' cursor stays
  }
  // A data set without pens.
  GoToDataSet(kDemoGrower);
  // The grower has three pens. With none left, the last-pen answers are empty, while the weaner
  // pen falls back to age 0, the same answer the sow gives.
  for (int i = 0; i < 3; ++i) dm->GHousTbl.Delete();
  EXPECT_EQ(GetLastPenExitWhen(*dm), '\0');
  EXPECT_EQ(GetLastPenTypCode(*dm), "");
  EXPECT_EQ(GetWeanerPenExitWhen(*dm), 'A');
  EXPECT_DOUBLE_EQ(GetWeanerPenExitAt(*dm), 0);
  EXPECT_EQ(GetEndOfRunText(*dm), "");
}

TEST_F(RulesTest, SaleRangesFollowThePensAndAreWrittenToTheRangesTable) {
  struct Case {
    const char* name;
    int64_t dsnum;
    const char* sellBy;
    const char* transfer;
    double lastExitAt;  // of the last pen's last period; 0 as shipped
    const char* row;    // the ranges row written
    double min, max;    // -1: the row is left as it was
  };
  // The order matters: a lastExitAt of 0 changes nothing in the climate table, so the cases that
  // count on the shipped exit of 110 kg stand before those that store 80 and 30. The lower bound
  // comes from the pig's start, or from the weaner pen's exit when data goes to the optimiser.
  // When the last pen ends by the other measure, the upper bound is a fixed 200 days or 400 kg.
  const Case cases[] = {
      {"weight, last pen by weight", kDemoGrower, "W", "N", 0, "SALEWEIGHT", Dressed('F', 25), Dressed('F', 110)},
      {"age, last pen by weight", kDemoGrower, "A", "N", 0, "SALEAGE", 70, 200},
      {"age, last pen by age", kDemoSow, "A", "N", 0, "SALEAGE", 161, 225},
      {"weight, last pen by age", kDemoSow, "W", "N", 0, "SALEWEIGHT", Dressed('F', 105), 400},
      {"from the weaner pen", kDemoGrower, "W", "Y", 80, "SALEWEIGHT", Dressed('F', 50), Dressed('F', 80)},
      {"maximum below minimum", kDemoGrower, "W", "Y", 30, "SALEWEIGHT", -1, -1},
  };
  // Indexed by data set number, so the first entry is just a filler.
  const int64_t lastPen[] = {0, 3, 4};  // HNum of each data set's last pen
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GoToDataSet(c.dsnum);
    Set(dm->PorvexDataSet, {{"SELLBY", S(c.sellBy)}, {"TransferDataToTarvix", S(c.transfer)}});
    if (c.lastExitAt > 0) SetStored("gclimate", "HNum", {I(lastPen[c.dsnum])}, {{"ChangeEnvAt", c.lastExitAt}});
    // A value no case expects, which shows afterwards whether the row was written or left alone.
    StoreBounds("DATASET.DB", c.row, -5, -5);
    UpdateSaleRanges(*dm);
    const Bounds b = StoredBounds("DATASET.DB", c.row);
    if (c.min < 0) {
      EXPECT_DOUBLE_EQ(b.min, -5);
      EXPECT_DOUBLE_EQ(b.max, -5);
    } else {
      EXPECT_NEAR(b.min, c.min, 1e-9);
      EXPECT_NEAR(b.max, c.max, 1e-9);
    }
    double max = 0, min = 0;
    // The maximum comes before the minimum in the arguments. An exit at 30 kg below the weaner
    // pen's 50 kg still gives both values here, the wrong way round, although such a range is not
    // stored.
    SetSaleRangeChecks(*dm, max, min);
    if (c.min >= 0)
      EXPECT_NEAR(max, c.max, 1e-9);
    else
      EXPECT_LT(max, min);
  }
}

TEST_F(RulesTest, StartWeightAndAgeKeptWithinThePens) {
  struct Case {
    const char* name;
    int64_t dsnum;
    const char* transfer;
    int64_t ageWean, startAge;
    double startWeight;
    double weightMax;
    int64_t ageMin, ageMax;
    double weightAfter;
    int64_t ageAfter;
  };
  // The lowest age is the weaning age plus one, so 24 gives 25 and 21 gives 22. A start weight
  // outside the range goes to the minimum even when it was too high: 200 kg becomes 0.1, not 110.
  // For the optimiser the age is fixed at 25 and the weight ends at the weaner pen's 50 kg. The
  // sow's last pen ends by age, so the weight limit is 1000.
  const Case cases[] = {
      {"within", kDemoGrower, "N", 24, 70, 25, 110, 25, 2000, 25, 70},
      {"too light and too young", kDemoGrower, "N", 21, 10, 0.05, 110, 22, 2000, 0.1, 22},
      {"heavier than the last pen", kDemoGrower, "N", 24, 70, 200, 110, 25, 2000, 0.1, 70},
      {"to the optimiser: from the weaner pen", kDemoGrower, "Y", 24, 70, 25, 50, 25, 25, 25, 25},
      {"sow", kDemoSow, "N", 24, 161, 105, 1000, 25, 2000, 105, 161},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GoToDataSet(c.dsnum);
    Set(dm->PorvexDataSet, {{"TransferDataToTarvix", S(c.transfer)}});
    Set(dm->PigTbl, {{"AGEWEAN", I(c.ageWean)}});
    dm->PigTbl.Edit();
    // Clears the bounds left on the fields, so that a start value outside the range, such as 200
    // kg, can be entered for the helpers to correct.
    for (const char* f : {"STRTAGE", "STRTWEIGHT"})
      dm->PigTbl.FieldByName(f).MinValue = dm->PigTbl.FieldByName(f).MaxValue = 0;
    dm->PigTbl.FieldByName("STRTAGE").SetAsInteger(c.startAge);
    dm->PigTbl.FieldByName("STRTWEIGHT").SetAsFloat(c.startWeight);
    SetPigStartWeightRange(*dm);
    const auto hint = SetPigStartAgeRange(*dm);
    EXPECT_TRUE(hint.set);
    EXPECT_DOUBLE_EQ(dm->PigTbl.FieldByName("STRTWEIGHT").AsFloat(), c.weightAfter);
    EXPECT_EQ(dm->PigTbl.FieldByName("STRTAGE").AsInteger(), c.ageAfter);
    EXPECT_DOUBLE_EQ(dm->PigTbl.FieldByName("STRTWEIGHT").MaxValue, c.weightMax);  // kg shown as kg
    EXPECT_DOUBLE_EQ(dm->PigTbl.FieldByName("STRTAGE").MinValue, double(c.ageMin));
    // The helpers change the row while it is being edited; this post is what carries the corrected
    // values to the table read at the end of the case.
    dm->PigTbl.Post();
    const Bounds weight = StoredBounds("PIG.DB", "STRTWEIGHT"), age = StoredBounds("PIG.DB", "STRTAGE");
    EXPECT_DOUBLE_EQ(weight.min, 0.1);
    EXPECT_DOUBLE_EQ(weight.max, c.weightMax);
    EXPECT_DOUBLE_EQ(age.min, double(c.ageMin));
    EXPECT_DOUBLE_EQ(age.max, double(c.ageMax));
    EXPECT_EQ(std::get<int64_t>(Stored("pig", "DSNum", {I(c.dsnum)}, "STRTAGE")), c.ageAfter);
  }
}

TEST_F(RulesTest, TextsOfTheDataSet) {
  GoToDataSet(kDemoGrower);
  EXPECT_EQ(GetHousingOptionText(*dm), "existing");
  EXPECT_EQ(GetClimateOptionText(*dm), "no");
  EXPECT_EQ(GetEndOfRunText(*dm), "last pen weight");
  EXPECT_EQ(GetEndOfRunUnits(*dm), "kg");
  EXPECT_EQ(GetSellByUnits(*dm), "kg");
  EXPECT_EQ(GetOutputFreqUnitsText(*dm), "days");
  EXPECT_EQ(GetStartWeightUnits(), "kg");
  EXPECT_EQ(GetFieldUnitName("PIG.DB", "NoSuchField"), "");
  EXPECT_EQ(GetRangeDisplayLabel("PIG.DB", "STRTWEIGHT"), "Start weight");
  EXPECT_EQ(GetUserUnitsOf("no such class"), "");
  std::string text = "kept";
  GetHemisphereText(*dm, text);
  EXPECT_EQ(text, "southern");
  // With no hemisphere stored the caller's text is left alone, not cleared.
  Set(dm->PorvexDataSet, {{"HEMISPHERE", S("")}});
  text = "kept";
  GetHemisphereText(*dm, text);
  EXPECT_EQ(text, "kept");
  ShowClassIn("kg1", "lb", 2.20462262185);
  std::string value = "100";
  // Converts and formats the text in place; a field without a range leaves it as it was.
  FormatRangesValue(value, "PIG.DB", "STRTWEIGHT");
  EXPECT_EQ(value, "220.5");
  value = "100";
  FormatRangesValue(value, "PIG.DB", "NoSuchField");
  EXPECT_EQ(value, "100");
  GoToDataSet(kDemoSow);
  EXPECT_EQ(GetEndOfRunText(*dm), "parity");
  // The same data set stops being a reproducing sow, so its run no longer ends by parity but by
  // the age at which its last pen ends.
  Set(dm->PigTbl, {{"Reproduce", S("N")}});
  EXPECT_EQ(GetEndOfRunText(*dm), "last pen age");
  EXPECT_EQ(GetLastPenExitUnits(*dm), "days");
}

TEST_F(RulesTest, FeedFormulationPackage) {
  EXPECT_TRUE(FeedFormPkgIsPXDiets(*dm));
  Set(dm->pxSetupTbl, {{"FeedFormPkg", S("NC")}});
  EXPECT_TRUE(FeedFormPkgIsNC(*dm));
  Set(dm->pxSetupTbl, {{"FeedFormPkg", S("RN")}});
  EXPECT_TRUE(FeedFormPkgIsRationix(*dm));
}

TEST_F(RulesTest, ImportAndExportFolders) {
  const std::string beside = ParentDir(tools::DataAliasDirectory());
  std::string path;
  // The last argument picks the folder, 0 for import and 1 for export. With nothing usable stored,
  // the answer is a folder beside the data folder, and it exists after the call.
  GetImportExportPath(*dm, path, 0);
  EXPECT_EQ(path, beside + "/Import");
  EXPECT_TRUE(rtl::DirectoryExists(path));
  // The path passed in does not count: it is overwritten, even when it names a folder.
  path = "/no/such/folder";
  GetImportExportPath(*dm, path, 1);
  EXPECT_EQ(path, beside + "/Export");
  EXPECT_TRUE(rtl::DirectoryExists(path));

  const std::string chosen = home.folder("chosen").string();
  SetImportExportPath(*dm, chosen, 0);
  // A folder that does not exist is not stored, so the export path stays empty, while the existing
  // import folder is kept and returned.
  SetImportExportPath(*dm, "/no/such/folder", 1);
  db::Table setup("pxwsystem", "pxsetup");
  setup.Open();
  EXPECT_EQ(setup.FieldByName("ImportDataPath").AsString(), chosen);
  EXPECT_EQ(setup.FieldByName("ExportDataPath").AsString(), "");
  GetImportExportPath(*dm, path, 0);
  EXPECT_EQ(path, chosen);
}

TEST_F(RulesTest, FoldersMatchingAMaskAreDeletedWithTheirFiles) {
  const auto top = home.folder("work");
  for (const char* name : {"Tmp1", "Tmp22", "Keep"}) std::filesystem::create_directories(top / name / "inner");
  rtl::SaveFileText((top / "Tmp1" / "inner" / "file.txt").string(), "x");
  rtl::SaveFileText((top / "TmpFile").string(), "a file, not a folder");
  // "Tmp*.*" also matches names without a dot. Matching folders go with what they contain, but a
  // file that matches the mask stays.
  DeleteDirsMatching((top / "Tmp*.*").string());
  EXPECT_FALSE(std::filesystem::exists(top / "Tmp1"));
  EXPECT_FALSE(std::filesystem::exists(top / "Tmp22"));
  EXPECT_TRUE(std::filesystem::exists(top / "Keep" / "inner"));
  EXPECT_TRUE(std::filesystem::exists(top / "TmpFile"));
}

}  // namespace
}  // namespace shelltest
