// The inputs report of a run: archived with each run of the main window, its sections by the kind of
// data set, and the archived input reports screen that lists the runs and shows their archives.

#include "tests/frontend/results/results_fixture.h"

#include "frontend/results/archive.h"
#include "frontend/results/inputreport.h"
#include "frontend/results/inputreports.h"
#include "platform/report/qt/output.h"
#include "platform/rtl/files.h"

namespace resultstest {
namespace {

// The text of each page.
std::vector<std::string> PageTexts(const report::Pages& pages) {
  std::vector<std::string> out;
  for (const auto& page : pages.pages) {
    std::string text;
    for (const auto& item : page.items) text += item.text + "\n";
    out.push_back(text);
  }
  return out;
}
// The first page that holds the text; -1 when none does.
int PageWith(const report::Pages& pages, const std::string& text) {
  const auto texts = PageTexts(pages);
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i].find(text) != std::string::npos) return int(i);
  return -1;
}

TEST(InputReportLayout, TheSectionsShownFollowTheKindOfDataSet) {
  struct Case {
    const char* what;
    results::InputSections in;
    std::vector<std::string> shown, hidden;
  };
  const Case cases[] = {
      {"a grower with climate from files",
       {false, 'T', false, false, false},
       {"GrowerHousing3", "ClimateFile", "PigDescription", "Genotype", "GrowerFeeding", "Marketing"},
       {"GrowerHousing1", "GrowerHousing2", "SeasonalClimate", "BreederHousing3", "BreederClimateFile", "Reproduction",
        "SowAtStart", "BreederHerd", "SowFeeding", "GrowthHormone", "GenotypeChange"}},
      {"a sow in an existing facility without climate",
       {true, 'N', true, false, false},
       {"GrowerHousing2", "BreederHousing2", "Reproduction", "SowAtStart", "BreederHerd", "SowFeeding"},
       {"GrowerHousing1", "GrowerHousing3", "BreederHousing3", "ClimateFile", "SeasonalClimate"}},
      {"a grower with seasonal climate, growth hormone and a genotype change",
       {false, 'Y', false, true, true},
       {"GrowerHousing3", "SeasonalClimate", "GrowthHormone", "GenotypeChange"},
       {"ClimateFile", "BreederSeasonalClimate", "GrowerHousing1"}},
      {"a designed grower house without climate",
       {false, 'N', false, false, false},
       {"GrowerHousing1"},
       {"GrowerHousing2", "GrowerHousing3", "BreederHousing1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const report::Layout l = results::InputReportLayout(c.in);
    for (const auto& name : c.shown) {
      ASSERT_NE(l.FindSection(name), nullptr) << name;
      EXPECT_TRUE(l.FindSection(name)->visible) << name;
    }
    for (const auto& name : c.hidden) EXPECT_FALSE(l.FindSection(name)->visible) << name;
  }
  EXPECT_TRUE(results::InputReportLayout({}).FindSection("SowFeeding")->newPage);
}

// The data set reading its climate from the demo recording (climate from files).
constexpr int kRecordedGrower = 5;

TEST_F(ResultsTest, AClimatePenShowsItsCoolingHeatingWetSkinAndTheRecordingByName) {
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t(kRecordedGrower))}));
  db::Table& climate = dm->GClimateTbl;
  ASSERT_FALSE(climate.IsEmpty());
  climate.First();
  climate.Edit();
  climate.FieldByName("SprayCool").SetAsString("Y");
  climate.FieldByName("TEMPSCOOL").SetAsFloat(26);
  climate.FieldByName("FloorTempOption").SetAsString("D");
  climate.FieldByName("WETSKINMIN").SetAsFloat(5);
  climate.FieldByName("WETSKINMAX").SetAsFloat(12.5);
  climate.Post();
  const report::Pages pages = results::MakeInputReport(*dm, *report);
  // Kept with the pictures for review.
  report::WritePdf(
      pages, (std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "frontend" / "recorded_climate_inputs.pdf").string());
  const std::string text = PageTexts(pages)[0];
  for (const char* want : {"Spray Cooling", "Floor Heating", "Wet Skin Min/Max %", "Yes  26", "No", "5.0 / 12.5",
                           "DEMOCLIM  Generated hourly climate"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  // Each pen shows its own climate period: only the first pen's was changed, and each pen is left at
  // its own weight.
  EXPECT_EQ(text.find("Yes  26"), text.rfind("Yes  26"));
  for (const char* exit : {"50.0 kg", "75.0 kg", "110.0 kg"}) EXPECT_NE(text.find(exit), std::string::npos) << exit;
}

TEST_F(ResultsTest, EachRunArchivesItsInputsReportWhichTheArchiveScreenShows) {
  const int64_t grower = Run(shelltest::kDemoGrower);
  const int64_t sow = Run(shelltest::kDemoSow);
  for (int64_t run : {grower, sow}) ASSERT_TRUE(rtl::FileExists(results::ArchiveFileOf(run))) << run;
  const report::Pages growerPages = report::LoadArchive(results::ArchiveFileOf(grower));
  EXPECT_EQ(PageWith(growerPages, "PORVEX MODEL SIMULATION OPTIONS"), 0);
  EXPECT_GE(PageWith(growerPages, "GROWER FEEDING REGIMES"), 0);
  EXPECT_GE(PageWith(growerPages, "Report: GROWER"), 0);
  EXPECT_EQ(PageWith(growerPages, "BREEDER HERD INFORMATION"), -1);
  const report::Pages sowPages = report::LoadArchive(results::ArchiveFileOf(sow));
  const int herd = PageWith(sowPages, "BREEDER HERD INFORMATION");
  ASSERT_GE(herd, 0);
  EXPECT_GT(PageWith(sowPages, "SOW & PIGLET FEEDING REGIMES"), herd);  // on a page of its own
  EXPECT_GE(PageWith(sowPages, "Parity: "), 0);
  EXPECT_EQ(PageTexts(sowPages)[0].find('{'), std::string::npos) << PageTexts(sowPages)[0];

  auto* screen = dynamic_cast<results::TInputReportsfm*>(window->OpenScreen("TInputReportsfm"));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->SimNumAt(0), sow);  // newest first
  EXPECT_EQ(screen->ReportGrid->currentRow(), 0);
  EXPECT_TRUE(screen->PrintBtn->isEnabled());
  EXPECT_EQ(screen->Viewer->PageCount(), int(sowPages.pages.size()));
  Picture(screen, "input_reports");

  // A run without an archive keeps the preview and disables both buttons.
  rtl::DeleteFile(results::ArchiveFileOf(grower));
  screen->ReportGrid->setCurrentCell(1, 0);
  EXPECT_EQ(screen->SimNumAt(1), grower);
  EXPECT_FALSE(screen->PrintBtn->isEnabled());
  EXPECT_FALSE(screen->PreviewBtn->isEnabled());
  EXPECT_EQ(screen->Viewer->PageCount(), int(sowPages.pages.size()));

  // A run made while the screen is open is listed once it is activated again.
  const int64_t third = Run(shelltest::kDemoGrower);
  screen->FormActivate();
  EXPECT_EQ(screen->SimNumAt(0), third);
  screen->SearchEd->setText("gro");
  EXPECT_EQ(screen->SimNumAt(screen->ReportGrid->currentRow()), third);

  PrintToPdf pdf(File("inputs.pdf"));
  screen->PrintService = &pdf;
  screen->ReportGrid->setCurrentCell(0, 0);
  screen->PrintBtn->click();
  EXPECT_NE(PdfText(File("inputs.pdf")).find("PORVEX MODEL DATA SET REPORT"), std::string::npos);
  EXPECT_TRUE(script.MessageTexts().empty()) << ::testing::PrintToString(script.MessageTexts());
}

}  // namespace
}  // namespace resultstest
