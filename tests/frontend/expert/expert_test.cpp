// The expert system's windows on the demo collection, driven by control name: a recommendations
// wizard answered on screen, the grower's and the optimiser's input screens, the screens editor, the
// runs viewer, and reports printed to PDF; each window's picture saved for review.

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "frontend/expert/expertsystem.h"
#include "frontend/expert/growerforms.h"
#include "frontend/expert/maintenance.h"
#include "frontend/expert/optforms.h"
#include "frontend/expert/sowforms.h"
#include "frontend/shell/data/dietspdm.h"
#include "frontend/shell/data/esdm.h"
#include "frontend/shell/data/runprotocol.h"
#include "optimiser/estvxdm.h"
#include "platform/help/help.h"
#include "tests/frontend/shell/mainwin_fixture.h"

namespace experttest {
namespace {

using shell::TWizard;
using shell::TWizardStep;

class ExpertWindowsTest : public mainwintest::MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    es = std::make_unique<shell::Tesdmfm>(*report);
    tvx = std::make_unique<tvlp::Testvxdmfm>();
    expert = std::make_unique<expert::TExpertSystem>(*dm, *report, *es, tvx.get());
    expert::SetExpertSystem(context, expert.get());
    expert::SetExpertServices(context, *expert);
    expert::RegisterExpertScreens();
    window->UpdateCommands();
    Show();
  }
  void TearDown() override {
    window.reset();  // its screens follow the expert's tables
    expert::SetExpertSystem(context, nullptr);
    expert.reset();
    tvx.reset();
    es.reset();
    MainWindowTest::TearDown();
  }
  // The model run on a demo data set, made current.
  void Run(int dsnum) {
    ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{dsnum})}));
    int64_t run = 0;
    ASSERT_TRUE(shell::TryModelRun(modules, run, false)) << ::testing::PrintToString(script.MessageTexts());
    shell::MakeCurrentSimulation(modules, run);
    report->currSimulationTbl.Refresh();
  }
  // While the report form is shown, answer takes each screen's text and clicks a button of it.
  void AnswerOnScreen(std::function<QPushButton*(expert::TBldRepFM&, const QString&)> answer) {
    auto* timer = new QTimer(window.get());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [this, answer] {
      expert::TBldRepFM& form = expert->Form;
      if (!form.isVisible()) return;
      if (!pictured) {
        Picture(&form, "expert_report_form");
        pictured = true;
      }
      shownTexts.push_back(form.DisplayRichEdit->toPlainText());
      answer(form, shownTexts.back())->click();
    });
    timer->start();
  }
  template <class T>
  T* Screen(const char* className) {
    window->OpenScreen(className);
    return dynamic_cast<T*>(window->ScreenWindow(className));
  }
  std::unique_ptr<shell::Tesdmfm> es;
  std::unique_ptr<tvlp::Testvxdmfm> tvx;
  std::unique_ptr<expert::TExpertSystem> expert;
  std::vector<QString> shownTexts;
  bool pictured = false;
};

TEST_F(ExpertWindowsTest, ARecommendationsWizardIsAnsweredOnScreen) {
  Run(1);
  int yes = 0;
  help::RecordingHelp pages;
  help::HelpServiceScope helpScope(pages);
  AnswerOnScreen([&](expert::TBldRepFM& form, const QString& text) {
    EXPECT_TRUE(form.AcceptBtn->isVisible());
    EXPECT_FALSE(form.OKBtn->isVisible());
    EXPECT_FALSE(form.isMaximized());
    if (pages.shown.empty()) {
      form.HelpBtn->click();
      EXPECT_EQ(pages.shown.size(), 1u);
    }
    if (text.contains("Sell to")) {
      ++yes;
      return form.AcceptBtn;
    }
    return form.RejectBtn;
  });
  shell::MainServices(context).RunWizardStep(TWizard::Grower, TWizardStep::Recommendations);
  EXPECT_EQ(yes, 1);
  ASSERT_EQ(pages.shown.size(), 1u);
  EXPECT_EQ(pages.shown[0].title, "Porvex Wizard");
  EXPECT_GT(shownTexts.size(), 1u);
  EXPECT_FALSE(expert->Form.isVisible());
  EXPECT_FALSE(shell::MainServices(context).WizardResultStale(TWizard::Grower, TWizardStep::Recommendations));
  EXPECT_TRUE(shell::MainServices(context).WizardResultStale(TWizard::Grower, TWizardStep::Observations));
  const std::string kept = expert->Form.KeptReportPlain(expert::TReportKind::Recommendations);
  EXPECT_EQ(kept.find("Recommendations"), 0u);
  EXPECT_NE(kept.find("Sell to LEAN PREMIUM"), std::string::npos);
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
}

// The grower expert's menu: its commands on, the sow's off for a grower's run; an
// observations run enables its print command, and once another simulation is current the print
// refuses the stale report.
TEST_F(ExpertWindowsTest, TheGrowerMenuRunsTheWizardsAndRefusesAStaleReport) {
  Run(1);
  window->UpdateCommands();
  EXPECT_TRUE(Item("pxStrategiesWizardObservations")->isEnabled());
  EXPECT_FALSE(Item("pxSowStrategiesWizardObservations")->isEnabled());
  QAction* print = Item("pxStrategiesWizardPrintLastObservations");
  EXPECT_FALSE(print->isEnabled());
  AnswerOnScreen([](expert::TBldRepFM& form, const QString&) { return form.btnSkip; });
  Trigger("pxStrategiesWizardObservations");
  EXPECT_EQ(shownTexts.size(), 1u);
  EXPECT_TRUE(print->isEnabled());
  EXPECT_FALSE(expert->Stale(TWizardStep::Observations));
  Run(1);  // a new simulation is current: the main window disables the print commands
  EXPECT_TRUE(expert->Stale(TWizardStep::Observations));
  EXPECT_FALSE(print->isEnabled());
  print->setEnabled(true);  // were it offered, the print would refuse the stale report
  script.ExpectMessage();
  print->trigger();
  ASSERT_FALSE(script.MessageTexts().empty());
  EXPECT_EQ(script.MessageTexts().back(),
            "The selected data set has changed, please rerun observation analysis and then click print");
  EXPECT_FALSE(print->isEnabled());
  Trigger("pxStrategiesWizardExpertSystemScreensEditor");
  EXPECT_NE(window->ScreenWindow("Tesscrgridfm"), nullptr);
}

// An adopted diet change goes to the front end's diet specification module: one request row, and
// the main window told to open the diet specifications.
TEST_F(ExpertWindowsTest, AnAdoptedDietChangeIsRequestedFromTheDietSpecifications) {
  Run(1);
  shell::TDietspdmfm specs(report->currSimulationTbl);
  context.Dietspdmfm = &specs;
  expert::UseDietSpecModule(context);
  bool adopted = false;
  AnswerOnScreen([&](expert::TBldRepFM& form, const QString& text) {
    if (!adopted && text.contains("Reformulate GROW2")) {
      adopted = true;
      return form.AcceptBtn;
    }
    return form.RejectBtn;
  });
  script.ExpectMessage();  // control passes to the diet specifications
  shell::MainServices(context).RunWizardStep(TWizard::Grower, TWizardStep::Recommendations);
  ASSERT_TRUE(adopted);
  EXPECT_TRUE(shell::MainServices(context).TakeDietSpecsChanged());
  db::Table requests("pxwdata", "dietsp.DB");
  requests.Open();
  ASSERT_EQ(requests.RecordCount(), 1);
  EXPECT_EQ(requests.FieldByName("BaseDietSpec").AsString(), "GROW2");
  EXPECT_EQ(requests.FieldByName("PerformanceLevel").AsString(), "MG");
  expert::DietSpecs() = {};
}

TEST_F(ExpertWindowsTest, ThePiggeryDetailsOfferTheRunsBuyersAndNoTemperaturesForTheSeasonalClimate) {
  const struct {
    int dsnum;
    bool temperatures;
  } cases[] = {{1, true}, {3, false}};
  for (const auto& c : cases) {
    Run(c.dsnum);
    auto* form = Screen<expert::TExpPigDetailsFM>("TExpPigDetailsFM");
    ASSERT_NE(form, nullptr);
    form->FormActivate();
    EXPECT_EQ(form->TemperatureGrp->isEnabled(), c.temperatures) << c.dsnum;
    const int buyers = c.dsnum == 1 ? 2 : 1;  // the demo grower sells to two buyers, the summer grower to one
    EXPECT_EQ(form->BuyerCmb->RowCount(), buyers) << c.dsnum;
    EXPECT_EQ(form->NSaleWeightUnitLbl->text(), "kg");
    EXPECT_EQ(form->MidSumTUnitLbl->text(), "°C");
    Picture(window.get(), c.temperatures ? "expert_piggery_details" : "expert_piggery_details_seasonal");
    form->CloseFormBtn->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  auto* precision = Screen<expert::TGrowerPrecisFm>("TGrowerPrecisFm");
  ASSERT_NE(precision, nullptr);
  EXPECT_EQ(precision->GainGrp->title(), " Liveweight gain from birth to normal sale weight (g/d)");
  EXPECT_EQ(precision->P2Grp->title(), "Slaughter P2 backfat at normal  sale weight for your current buyer (mm)");
  EXPECT_EQ(precision->LWObservEdt->text(), "620");
  Picture(window.get(), "expert_precision_information");
}

TEST_F(ExpertWindowsTest, TheScreensEditorsTextIsWhatTheNextAnalysisShows) {
  auto* editor = Screen<expert::Tesscrgridfm>("Tesscrgridfm");
  ASSERT_NE(editor, nullptr);
  editor->ComboBox1->setCurrentText("esg1.db");
  EXPECT_EQ(expert->Tables.SelectedName(), "esg1.db");
  ASSERT_TRUE(expert->Tables.ScreenTbl.Locate("ScreenID", {db::Variant(std::string("OBS06000"))}));
  editor->editscreen();
  EXPECT_TRUE(editor->wwDBRichEdit2->toPlainText().contains("critical temperatures"));
  editor->wwDBRichEdit2->setHtml("<p>Your pigs' comfort zone is outside your temperatures.</p>");
  editor->SaveBtn->click();
  Picture(window.get(), "expert_screens_editor");
  ASSERT_TRUE(expert->Calls.GetScreen("OBS06000"));
  EXPECT_NE(expert->Form.PlainText().find("comfort zone is outside"), std::string::npos);
  // A table that is not there: the engine's error, the table left closed.
  script.ExpectMessage();
  editor->ComboBox1->setCurrentText("esg01.db");
  EXPECT_FALSE(expert->Tables.ScreenTbl.Active());
}

TEST_F(ExpertWindowsTest, TheRunsViewerListsTheCurrentSimulationsRuns) {
  Run(1);
  es->RunsTbl.Refresh();
  auto* viewer = Screen<expert::Trunsviewerfm>("Trunsviewerfm");
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->SimulationLbl->text(), "GROWER");
  EXPECT_EQ(viewer->RunsGrid->model()->rowCount(), es->RunsTbl.RecordCount());
  EXPECT_GT(es->RunsTbl.RecordCount(), 0);
  Picture(window.get(), "expert_runs_viewer");
}

TEST_F(ExpertWindowsTest, ALongReportPrintsOnLetterWithItsFooterOnEveryPage) {
  Run(1);
  AnswerOnScreen([](expert::TBldRepFM& form, const QString&) { return form.OKBtn; });
  shell::MainServices(context).RunWizardStep(TWizard::Grower, TWizardStep::Observations);
  const std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "frontend";
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "expert_observations.pdf").string();
  const auto pages = expert->Form.PrintReportToPdf(expert::TReportKind::Observations, pdf);
  ASSERT_GE(pages.size(), 2u);
  std::string all;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string n = "page " + std::to_string(i + 1) + " of " + std::to_string(pages.size());
    EXPECT_NE(pages[i].footer.find(n), std::string::npos) << pages[i].footer;
    EXPECT_NE(pages[i].footer.find("Client DEMO"), std::string::npos) << pages[i].footer;
    EXPECT_NE(pages[i].footer.find("Dataset GROWER"), std::string::npos) << pages[i].footer;
    EXPECT_NE(pages[i].footer.find("Printed on"), std::string::npos);
    all += pages[i].text;
  }
  EXPECT_NE(all.find("DEMO PROCESSOR"), std::string::npos);
  EXPECT_NE(all.find("diet GROW2"), std::string::npos);
  QFile file(QString::fromStdString(pdf));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_TRUE(bytes.contains("/MediaBox [0 0 612.000000 792.000000]"));  // Letter, in points
}

// The sow's input screens on the demo sow's answers: the parity spin edits its parity's row, a change
// left unposted empties the productivity history when the screen closes; the criterion stored as its
// code and the observations choice shown as stored.
TEST_F(ExpertWindowsTest, TheSowScreensEditTheirParitysRow) {
  Run(shelltest::kDemoSow);
  db::Table history("pxwdata", "lastprofsow.DB");
  history.Open();
  history.Append();
  history.FieldByName("Simnum").SetAsInteger(99);
  history.Post();
  auto* precision = Screen<expert::TSowPrecisFm>("TSowPrecisFm");
  ASSERT_NE(precision, nullptr);
  precision->FormActivate();
  EXPECT_EQ(precision->SpinEdit1->value(), 1);
  EXPECT_TRUE(precision->Edits["Wt_mating"]->text().startsWith("151"))
      << precision->Edits["Wt_mating"]->text().toStdString();
  EXPECT_EQ(precision->UnitLabels["FAR_INT"]->text(), "(days)");
  EXPECT_EQ(precision->UnitLabels["WT_MATING"]->text(), "(kg)");
  precision->SpinEdit1->setValue(2);
  EXPECT_TRUE(precision->Edits["Wt_mating"]->text().startsWith("201"));
  for (int p : {0, 11}) {
    precision->SpinEdit1->setValue(p);
    EXPECT_EQ(precision->SpinEdit1->value(), p == 0 ? 1 : 10);
  }
  precision->SpinEdit1->setValue(2);
  Picture(window.get(), "expert_sow_precision_information");
  dm->SowExpertTbl.Edit();
  dm->SowExpertTbl.FieldByName("Wt_mating_tol").SetAsFloat(12);
  precision->CloseFormBtn->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  history.Refresh();
  EXPECT_TRUE(history.IsEmpty());
  ASSERT_TRUE(dm->SowExpertTbl.Locate("Parity", {db::Variant(int64_t{2})}));
  EXPECT_DOUBLE_EQ(dm->SowExpertTbl.FieldByName("Wt_mating_tol").AsFloat(), 12);
  EXPECT_FALSE(dm->SowExpertTbl.Filtered());

  auto* details = Screen<expert::TSowEDESFm>("TSowEDESFm");
  ASSERT_NE(details, nullptr);
  details->FormActivate();
  EXPECT_EQ(details->ObservationGrp->ItemIndex(), 1);  // shipped true: kept for review, not shown
  EXPECT_TRUE(details->TemperatureGrp->title().endsWith("(°C)"));
  details->CriterionCmb->Choose(3);
  EXPECT_EQ(details->CriterionCmb->currentText(), "Weight piglets weaned/sow/year/t feed");
  Picture(window.get(), "expert_sow_piggery_details");
  details->CloseFormBtn->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(dm->SowExpertTbl.Locate("Parity", {db::Variant(int64_t{1})}));
  EXPECT_EQ(dm->SowExpertTbl.FieldByName("Criterion").AsString(), "WPWSTF");
}

// The sow wizard answered on screen, and its report printed with the sow's data set in the footer.
TEST_F(ExpertWindowsTest, TheSowWizardRunsAndPrints) {
  Run(shelltest::kDemoSow);
  window->UpdateCommands();
  AnswerOnScreen([](expert::TBldRepFM& form, const QString&) { return form.OKBtn; });
  shell::MainServices(context).RunWizardStep(TWizard::Sow, TWizardStep::Observations);
  EXPECT_GT(shownTexts.size(), 3u);
  EXPECT_TRUE(shownTexts.front().contains("piglets weaned per sow per year"));
  EXPECT_FALSE(shell::MainServices(context).WizardResultStale(TWizard::Sow, TWizardStep::Observations));
  EXPECT_TRUE(shell::MainServices(context).WizardResultStale(TWizard::Grower, TWizardStep::Observations));
  const std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "frontend";
  std::filesystem::create_directories(dir);
  const auto pages = expert->Form.PrintReportToPdf(expert::TReportKind::Observations,
                                                   (dir / "expert_sow_observations.pdf").string());
  ASSERT_FALSE(pages.empty());
  EXPECT_NE(pages[0].footer.find("Dataset SOW"), std::string::npos) << pages[0].footer;
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
}

// The optimiser expert's menu over the demo piggery's run: the details screen's facility type
// stored at once and Precision offered only for an existing piggery; the precision screen's Save
// storing what is typed, which the precision check then uses; a recommendations wizard answered on
// screen; and its report printed with the piggery and the run's time in the footer.
TEST_F(ExpertWindowsTest, TheOptimiserExpertsScreensWizardsAndReport) {
  ASSERT_TRUE(dm->ClientTbl.Locate("CltNum", {db::Variant(int64_t{1})}));
  ASSERT_TRUE(dm->PiggeryTbl.Locate("TVNum", {db::Variant(int64_t{1})}));
  ASSERT_EQ(shell::RunPiggeryOptimiser(*dm).exitCode, 0);
  tvx->CloseAll();
  tvx->OpenAll();
  tvx->tvrTbl.Last();
  window->UpdateCommands();
  QAction* precision = Item("tvPrecisionWizardPrecision");
  EXPECT_TRUE(precision->isEnabled());
  EXPECT_TRUE(Item("tvStrategiesWizardObservations")->isEnabled());

  auto* details = Screen<expert::TTvxPigDetfm>("TTvxPigDetfm");
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->DBRadioGroup1->ItemIndex(), 0);  // the shipped existing piggery
  EXPECT_EQ(details->MinProportionEdt->text(), "80.0");
  details->DBRadioGroup1->Button(1)->click();  // "New Design"
  EXPECT_FALSE(precision->isEnabled());
  db::Table stored("pxwdata", "TarvixExpert");
  stored.Open();
  EXPECT_EQ(stored.FieldByName("TypeOfFacility").AsString(), "N");
  Picture(window.get(), "expert_optimiser_details");
  details->DBRadioGroup1->Button(0)->click();  // "Existing Piggery"
  EXPECT_TRUE(precision->isEnabled());
  details->CloseFormBtn->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  auto* answers = Screen<expert::TTvxPrecisFm>("TTvxPrecisFm");
  ASSERT_NE(answers, nullptr);
  EXPECT_EQ(answers->Button1->text(), "Save");
  for (auto [name, value] : {std::pair{"TotNetRevObsEdt", "520000"}, std::pair{"TotOtherCObsEdt", "330000"}}) {
    auto* edit = answers->findChild<ranges::TqvDBEdit*>(name);
    ASSERT_NE(edit, nullptr) << name;
    edit->selectAll();
    QTest::keyClicks(edit, value);
    edit->UpdateRecord();
  }
  answers->Button1->click();
  stored.Refresh();
  EXPECT_EQ(stored.FieldByName("TotNetRevObs").AsFloat(), 520000);
  Picture(window.get(), "expert_optimiser_precision_information");
  // Observations are read on; of the recommendations permanent labour is kept, the stalls and pens
  // relaxed, the grower floor not, and the new levels worked out.
  int constraints = 0;
  AnswerOnScreen([&](expert::TBldRepFM& form, const QString& text) {
    if (form.OKBtn->isVisible()) return form.OKBtn;
    if (text.contains("relax this constraint")) return ++constraints <= 2 ? form.AcceptBtn : form.RejectBtn;
    if (text.contains("Employ less permanent labour")) return form.RejectBtn;
    return form.AcceptBtn;
  });
  precision->trigger();
  EXPECT_TRUE(std::any_of(shownTexts.begin(), shownTexts.end(),
                          [](const QString& t) { return t.contains("higher other costs than you paid"); }));
  EXPECT_TRUE(Item("tvPrecisionWizardPrintLastPrecisionCheck")->isEnabled());

  Trigger("tvStrategiesWizardRecommendImprovedStrategies");
  EXPECT_EQ(constraints, 3);
  const std::string kept = expert->Form.KeptReportPlain(expert::TReportKind::Recommendations);
  EXPECT_NE(kept.find("New levels of the chosen constraints"), std::string::npos) << kept;
  EXPECT_FALSE(shell::MainServices(context).WizardResultStale(TWizard::Tarvix, TWizardStep::Recommendations));

  const std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "frontend";
  std::filesystem::create_directories(dir);
  expert->SetFooterRunDate();
  const std::string runTime = tvx->tvrTbl.FieldByName("DateLast").AsString();
  EXPECT_FALSE(runTime.empty());
  for (const auto& page :
       expert->Form.PrintReportToPdf(expert::TReportKind::Recommendations, (dir / "expert_optimiser.pdf").string())) {
    EXPECT_NE(page.footer.find("Client DEMO"), std::string::npos) << page.footer;
    EXPECT_NE(page.footer.find("Dataset DEMO"), std::string::npos) << page.footer;
    EXPECT_NE(page.footer.find(runTime), std::string::npos) << page.footer;
  }
}

}  // namespace
}  // namespace experttest
