// The genotype list on the demo collection: the shared factors of "All sexes ?", the lock, copies,
// the guarded delete with the data sets moved first, the search and the printed report.

#include <QTest>

#include "frontend/datasets/genotypes.h"
#include "frontend/datasets/reflistrpt.h"
#include "tests/frontend/datasets/reflist_fixture.h"

namespace reflisttest {
namespace {

using datasets::TGenListfm;

// The tests open the genotype screen and work on the shared table GenotypeTblCodeIdx, whose
// current record decides which genotype a step touches. Factor and SetFactor open the factors
// table on their own, past the screen's filter, so a test can see rows the screen hides. A changed
// field does not update the screen by itself: ApplySexFilter follows a change of TuneType, and
// DisableEnableLockedUnlocked a change of the lock. Modal dialogs are answered by handlers set up
// before the click that opens them.
class GenotypesScreenTest : public RefListScreenTest {
protected:
  TGenListfm* OpenGenotypes() { return Open<TGenListfm>("pxEditGenotypes", "TGenListfm"); }
  // Looks up one row by genotype and sex. A missing row gives -1, which differs from the values
  // the tests expect, so it shows as a failed comparison.
  static double Factor(int64_t genotype, const char* sex, const char* field) {
    db::Table t("pxwdata", "genotypefactors");
    t.Open();
    return t.FindKey({db::Variant(genotype), db::Variant(sex)}) ? t.FieldByName(field).AsFloat() : -1;
  }
  static void SetFactor(int64_t genotype, const char* sex, const char* field, double value) {
    db::Table t("pxwdata", "genotypefactors");
    t.Open();
    ASSERT_TRUE(t.FindKey({db::Variant(genotype), db::Variant(sex)}));
    t.Edit();
    t.FieldByName(field).SetAsFloat(value);
    t.Post();
  }
  // Acts on the current genotype, so a Locate has to come first. It changes the stored value only.
  void Lock(bool locked) { Set(dm->GenotypeTblCodeIdx, {{"BIsLocked", db::Variant(int64_t(locked))}}); }
};

TEST_F(GenotypesScreenTest, AllSexesCopiesEightFactorsButNotTheWeightVariation) {
  TGenListfm* screen = OpenGenotypes();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(dm->GenotypeTblCodeIdx.Locate("Code", {db::Variant("LEAN")}));
  Lock(false);
  // The female factors are made to differ from the male ones first; otherwise a copy from male to
  // female could not be seen. The same goes for the check that the male value is not 0.5.
  SetFactor(1, "F", "PBED", 0.5);
  SetFactor(1, "F", "WeightVarnFactor", 0.7);
  const double male = Factor(1, "M", "PBED");
  ASSERT_NE(male, 0.5);
  Set(dm->GenotypeTblCodeIdx, {{"TuneType", db::Variant("S")}});
  // This call copies the male values as well as filtering: F and C take PBED from M, while the
  // female WeightVarnFactor keeps its 0.7.
  screen->ApplySexFilter();
  for (const char* sex : {"F", "C"}) EXPECT_EQ(Factor(1, sex, "PBED"), male) << sex;
  EXPECT_EQ(Factor(1, "F", "WeightVarnFactor"), 0.7);
  EXPECT_EQ(dm->GenotypeFactorsTbl2.RecordCount(), 1);
  EXPECT_EQ(dm->GenotypeFactorsTbl2.FieldByName("Sex").DisplayText(), "All sexes");
  // Back to separate sexes, the filter shows the three rows again; they were hidden, not deleted.
  Set(dm->GenotypeTblCodeIdx, {{"TuneType", db::Variant("D")}});
  screen->ApplySexFilter();
  EXPECT_EQ(dm->GenotypeFactorsTbl2.RecordCount(), 3);
}

TEST_F(GenotypesScreenTest, ALockedGenotypeIsReadOnlyButForItsBoxAndItsCopyIsLocked) {
  TGenListfm* screen = OpenGenotypes();
  ASSERT_TRUE(dm->GenotypeTblCodeIdx.Locate("Code", {db::Variant("LEAN")}));
  Lock(true);
  screen->DisableEnableLockedUnlocked();
  EXPECT_TRUE(dm->GenotypeTblCodeIdx.FieldByName("Descrip").ReadOnly);
  EXPECT_FALSE(dm->GenotypeTblCodeIdx.FieldByName("BIsLocked").ReadOnly);
  EXPECT_TRUE(screen->FactorsGrid->ReadOnly());
  // Refused to delete while locked.
  script.ExpectMessage();
  screen->DeleteBtn->click();
  EXPECT_EQ(script.MessageTexts().back(), "Genotype LEAN is locked !");

  // The handler is registered first because the click on CopyBtn does not return until the dialog
  // has closed.
  WhenModal<datasets::TCopyRefItemDlg>([](datasets::TCopyRefItemDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Copy Genotype (LEAN)");
    d.CodeEdt->setText("LEAN2");
    d.OKBtn->click();
  });
  screen->CopyBtn->click();
  // After copying, the list stands on the new genotype, so the lock, the number and the steps that
  // follow are those of LEAN2.
  ASSERT_EQ(dm->GenotypeTblCodeIdx.FieldByName("Code").AsString(), "LEAN2");
  EXPECT_TRUE(dm->GenotypeTblCodeIdx.FieldByName("BIsLocked").AsBoolean());
  EXPECT_TRUE(dm->GenotypeTblCodeIdx.FieldByName("Descrip").ReadOnly);
  const int64_t copy = dm->GenotypeTblCodeIdx.FieldByName("GenotypeNum").AsInteger();
  EXPECT_EQ(Rows("pxwdata", "genotypefactors", "GenotypeNum = " + std::to_string(copy)), 3);
  // Its box cleared, then "All sexes ?" ticked on the copy.
  Lock(false);
  screen->DisableEnableLockedUnlocked();
  Set(dm->GenotypeTblCodeIdx, {{"TuneType", db::Variant("S")}});
  screen->ApplySexFilter();
  EXPECT_EQ(dm->GenotypeFactorsTbl2.RecordCount(), 1);
  // The copy is locked again before the data sets are moved to it, so the steps below also show
  // that a locked genotype can receive them.
  Lock(true);

  // LEAN is used by the data sets: deleting it is refused until they are moved to the copy.
  ASSERT_TRUE(dm->GenotypeTblCodeIdx.Locate("Code", {db::Variant("LEAN")}));
  Lock(false);
  // Deletion opens up step by step: the button is off while data sets use LEAN, moving them all to
  // LEAN2 empties the grid, and only then can it be pressed.
  WhenModal<datasets::TDeleteRefItemDlg>([](datasets::TDeleteRefItemDlg& d) {
    EXPECT_FALSE(d.DeleteBtn->isEnabled());
    EXPECT_GE(d.DataSetsGrid->RowCount(), 2);
    d.OtherCmb->setCurrentText("LEAN2");
    d.DataSetsGrid->selectAll();
    d.ReassignBtn->click();
    EXPECT_EQ(d.DataSetsGrid->RowCount(), 0);
    EXPECT_TRUE(d.DeleteBtn->isEnabled());
    d.DeleteBtn->click();
  });
  script.ExpectMessage(dialogs::mrYes);
  screen->DeleteBtn->click();
  EXPECT_EQ(Rows("pxwdata", "genotype", "Code = 'LEAN'"), 0);
  // The pig rows must now carry the number of the copy, and LEAN's factor rows must have gone with
  // it.
  EXPECT_EQ(Rows("pxwdata", "pig", "GenotypeNum = " + std::to_string(copy)), 9);
  EXPECT_EQ(Rows("pxwdata", "genotypefactors", "GenotypeNum = 1"), 0);
}

TEST_F(GenotypesScreenTest, SearchAndPrintedReport) {
  TGenListfm* screen = OpenGenotypes();
  // The search converts what is typed to upper case and moves to the code that begins with it.
  // LEAN is shorter than LEANS, so LEANSOW is the match.
  QTest::keyClicks(screen->SearchEdt, "leans");
  EXPECT_EQ(dm->GenotypeTblCodeIdx.FieldByName("Code").AsString(), "LEANSOW");
  EXPECT_EQ(screen->SearchEdt->text(), "LEANS");
  // The search left the list on LEANSOW, so this genotype is the one unlocked and set to "All
  // sexes" for the report.
  Lock(false);
  Set(dm->GenotypeTblCodeIdx, {{"TuneType", db::Variant("S")}});
  screen->PrintBtn->click();
  ASSERT_NE(screen->LastPreview, nullptr);
  const std::string text = PdfText(datasets::GenotypeRptPages(), "genotypes");
  // The report must show both forms: one line for all sexes from the genotype just changed, and
  // separate sexes as well. The date is today's, worked out when the test runs.
  for (const std::string& want :
       {std::string("PORVEX GENOTYPE REPORT"), rtl::DateToStr(rtl::Date()), std::string("LEAN"), std::string("LEANSOW"),
        std::string("All sexes"), std::string("castrate"), std::string("female")})
    EXPECT_NE(text.find(want), std::string::npos) << want;
  Picture(window.get(), "genotypes");
}

}  // namespace
}  // namespace reflisttest
