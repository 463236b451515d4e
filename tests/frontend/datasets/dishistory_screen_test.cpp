// The disease history page on the demo GROWER, and the disease and treatment lists.

#include <QTest>

#include "frontend/datasets/dishistory.h"
#include "frontend/datasets/reflistrpt.h"
#include "tests/frontend/datasets/reflist_fixture.h"

namespace reflisttest {
namespace {

using datasets::TDisHistoryFM;

// Opens the history page through its menu command and works on the same DiseaseHistoryTbl that the
// page shows, so rows added by a test and rows made by the page's buttons are seen by both.
class DiseaseHistoryTest : public RefListScreenTest {
protected:
  TDisHistoryFM* OpenPage() {
    // GROWER has to be the current data set before the page opens; the first test counts on its
    // history being empty.
    EXPECT_TRUE(dm->PorvexDataSet.Locate("DATASET", {db::Variant("GROWER")}));
    return Open<TDisHistoryFM>("pxEditDiseaseHistory", "TDisHistoryFM");
  }
  // Appends and posts one row directly in the table, without the page's buttons. histNr gives the
  // row its place in the order; an untreated row leaves its treatment fields unset.
  void AddRow(double histNr, bool treat) {
    db::Table& h = dm->DiseaseHistoryTbl;
    h.Append();
    h.FieldByName("Mode").SetAsString("Acute");
    h.FieldByName("DiseaseNum").SetAsInteger(1);
    h.FieldByName("Severity").SetAsFloat(3);
    h.FieldByName("AgeorWeightInfect").SetAsString("Age");
    h.FieldByName("InfectAt").SetAsFloat(90);
    h.FieldByName("HistNr").SetAsFloat(histNr);
    // Set before the treatment fields, which are read-only as long as the row is untreated.
    h.FieldByName("Treat").SetAsBoolean(treat);
    if (treat) {
      h.FieldByName("TreatNum").SetAsInteger(1);
      h.FieldByName("AgeOrWeightTreat").SetAsString("Weight");
      h.FieldByName("TreatAt").SetAsFloat(55);
      h.FieldByName("TreatBenefit").SetAsFloat(4);
    }
    h.Post();
  }
};

TEST_F(DiseaseHistoryTest, RowsAreAddedTreatedCopiedAndKeptToOne) {
  TDisHistoryFM* page = OpenPage();
  ASSERT_NE(page, nullptr);
  db::Table& h = dm->DiseaseHistoryTbl;
  // Starting from no rows makes the record counts further down exact.
  ASSERT_TRUE(h.IsEmpty());
  EXPECT_FALSE(page->CopyBtn->isEnabled());
  EXPECT_FALSE(page->DeleteBtn->isEnabled());

  page->AddNewBtn->click();
  ASSERT_EQ(h.State(), db::dsInsert);
  h.FieldByName("Mode").SetAsString("Chronic");
  h.FieldByName("DiseaseNum").SetAsInteger(1);
  h.FieldByName("AgeorWeightInfect").SetAsString("Weight");
  h.FieldByName("InfectAt").SetAsFloat(50);
  h.Post();
  // Severity was not entered above and reads as 0 after the post.
  EXPECT_EQ(h.FieldByName("Severity").AsFloat(), 0);
  EXPECT_TRUE(page->CopyBtn->isEnabled());
  // Untreated: the treatment fields take nothing; ticking Treat opens them at once.
  EXPECT_TRUE(h.FieldByName("TreatAt").ReadOnly);
  Set(h, {{"Treat", db::Variant(int64_t{1})}});
  EXPECT_FALSE(h.FieldByName("TreatAt").ReadOnly);
  Set(h, {{"TreatNum", db::Variant(int64_t{1})},
          {"TreatAt", db::Variant(55.0)},
          {"AgeOrWeightTreat", db::Variant("Weight")}});

  // A copy of the last row is ordered one after it; between two rows midway.
  const double last = h.FieldByName("HistNr").AsFloat();
  // The new row is the last one, so its copy gets HistNr last + 1 and takes the treatment values
  // along.
  page->CopyBtn->click();
  EXPECT_EQ(h.RecordCount(), 2);
  h.Last();
  EXPECT_EQ(h.FieldByName("HistNr").AsFloat(), last + 1);
  EXPECT_TRUE(h.FieldByName("Treat").AsBoolean());
  EXPECT_EQ(h.FieldByName("TreatAt").AsFloat(), 55);
  // From the first of two rows the copy goes between them: with HistNr 1 and 2 it gets 1.5.
  h.First();
  page->CopyBtn->click();
  // The order is now last, last + 0.5, last + 1, so one step from the first row reaches the new
  // copy.
  h.First();
  h.Next();
  EXPECT_EQ(h.FieldByName("HistNr").AsFloat(), last + 0.5);

  // Down to the last row, which stays.
  while (h.RecordCount() > 1) {
    // Each of these deletes asks for confirmation, and the answer must be queued before the click.
    // Three rows take two rounds.
    script.ExpectMessage(dialogs::mrYes);
    page->DeleteBtn->click();
  }
  script.ExpectMessage();
  page->DeleteBtn->click();
  EXPECT_EQ(script.MessageTexts().back(), "You are not allowed to delete the last record !");
  EXPECT_EQ(h.RecordCount(), 1);
  Picture(window.get(), "disease_history");
}

TEST_F(DiseaseHistoryTest, ThePrintedHistoryShowsTreatmentsOnlyOnTreatedRows) {
  TDisHistoryFM* page = OpenPage();
  // Both rows name disease 1 but only the second has a treatment, so the treatment's name tells
  // the two apart in the text.
  AddRow(1, false);
  AddRow(2, true);
  page->PrintBtn->click();
  ASSERT_NE(page->LastPreview, nullptr);
  // The text comes from pages built anew from the data module, not from the preview window opened
  // by the button.
  const std::string text = PdfText(datasets::DiseaseHistoryRptPages(*dm), "history");
  db::Table diseases("pxwsystem", "disease"), treatments("pxwsystem", "treatment");
  diseases.Open();
  treatments.Open();
  // The expected names are looked up under number 1, the number AddRow stores, so the test does
  // not depend on the catalogue's wording.
  ASSERT_TRUE(diseases.Locate("DiseaseNum", {db::Variant(int64_t{1})}));
  ASSERT_TRUE(treatments.Locate("TreatNum", {db::Variant(int64_t{1})}));
  const std::string treatment = treatments.FieldByName("TreatmentID").AsString();
  for (const std::string& want : {std::string("PORVEX MODEL DISEASE HISTORY REPORT"), rtl::DateToStr(rtl::Date()),
                                  std::string("Client: DEMO"), diseases.FieldByName("DiseaseID").AsString(), treatment})
    EXPECT_NE(text.find(want), std::string::npos) << want;
  // One treatment printed, for the one treated row.
  size_t count = 0;
  // Each search starts one character past the previous hit, until find returns npos.
  for (size_t at = text.find(treatment); at != std::string::npos; at = text.find(treatment, at + 1)) ++count;
  EXPECT_EQ(count, 1u);
}

TEST_F(DiseaseHistoryTest, TheCataloguesShowTheirFieldsWithLabels) {
  Trigger("pxEditDiseases");
  // The cast gives null both when the window did not open and when it is of another type. The
  // disease and treatment lists share the TCatalogueForm class and differ by window name.
  auto* diseases = dynamic_cast<datasets::TCatalogueForm*>(window->ScreenWindow("TDiseaseEditFm"));
  ASSERT_NE(diseases, nullptr);
  EXPECT_EQ(diseases->windowTitle(), "List of Diseases");
  ASSERT_NE(diseases->RecordView->EditOf("DiseaseID"), nullptr);
  // The key number gets no edit in the record view, unlike the code field.
  EXPECT_EQ(diseases->RecordView->EditOf("DiseaseNum"), nullptr);
  Trigger("pxEditTreatments");
  auto* treatments = dynamic_cast<datasets::TCatalogueForm*>(window->ScreenWindow("TTreatmentEditFM"));
  ASSERT_NE(treatments, nullptr);
  EXPECT_NE(treatments->RecordView->EditOf("TreatLagFacA"), nullptr);
}

}  // namespace
}  // namespace reflisttest
