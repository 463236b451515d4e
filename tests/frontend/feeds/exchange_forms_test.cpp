// The feed exchange's screens driven by their controls after a run of the demo grower: the request
// form's levels and buttons, Generate filling the summary and Send and Formulate saying what it did;
// the PX diets list's menus by feed package; the NC dump import and export. Each screen's picture is
// saved under the build's test output.

#include <filesystem>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>

#include "database/collection.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/feeds/exchange_screens.h"
#include "frontend/feeds/modal.h"
#include "frontend/feeds/pxdiets_forms.h"
#include "frontend/feeds/specgen_forms.h"
#include "frontend/shell/data/dietspdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/screens.h"
#include "nclink/lpnames.h"
#include "nclink/ncdm.h"
#include "platform/dialogs/batch.h"
#include "platform/process/process.h"
#include "platform/rtl/files.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

void Picture(QWidget* w, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "frontend" / "feeds";
  std::filesystem::create_directories(dir);
  w->resize(1100, 500);
  w->show();
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().save(QString::fromStdString((dir / (name + ".png")).string())));
}

class Boxes : public dialogs::BatchDialogs {
public:
  Boxes() : BatchDialogs([](const std::string&) {}) {}
  dialogs::ModalResult MessageDlg(const std::string& text, dialogs::MsgDlgType type, dialogs::MsgDlgButtons buttons,
                                  int helpCtx) override {
    texts.push_back(text);
    return BatchDialogs::MessageDlg(text, type, buttons, helpCtx);
  }
  bool Shown(const std::string& part) const {
    for (const auto& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> texts;
};

class ExchangeForms : public testsupport::HomeTest {
protected:
  void Start(const std::string& package) {
    database::CollectionOptions options;
    options.ncCodeFolder = PORVEX_BIN_DIR "/nc";
    if (package == "NC") options.dietSource = "NC";
    folders = database::CreateCollection((home.path() / "collection").string(), options);
    rtl::SaveFileText(folders.pxwdata + "/porvex.pos", "1\r\n");
    ASSERT_EQ(process::RunAndWait(PORVEX_BIN_DIR "/sidra1", {"porvex"}, folders.pxwdata).exitCode, 0);
    SetPackage(package);
    current.Open();
    dm = std::make_unique<shell::TDietspdmfm>(current);
    ncdm = std::make_unique<nc::Tncdmfm>();
    gen = std::make_unique<TSpecGeneration>(*dm, current, setup, ncdm.get());
  }
  void SetPackage(const std::string& package) {
    if (!setup.Active()) setup.Open();
    setup.First();
    setup.Edit();
    setup.FieldByName("FeedFormPkg").SetAsString(package);
    setup.Post();
  }
  void Request(db::Table& t, const std::string& code, const std::string& level, double weight) {
    t.Append();
    t.FieldByName("NewDietCode").SetAsString(code);
    t.FieldByName("BaseDietSpec").SetAsString("GROW1");
    t.FieldByName("PerformanceLevel").SetAsString(level);
    t.FieldByName("Weight").SetAsFloat(weight);
    t.Post();
  }
  void TearDown() override { SetModalRunner(nullptr); }

  database::CollectionFolders folders;
  Boxes boxes;
  dialogs::DialogServiceScope scope{boxes};
  db::Table setup{"pxwsystem", "pxsetup"};
  db::Table current{"pxwdata", "currsimulation"};
  std::unique_ptr<shell::TDietspdmfm> dm;
  std::unique_ptr<nc::Tncdmfm> ncdm;
  std::unique_ptr<TSpecGeneration> gen;
};

TEST_F(ExchangeForms, RequestsGeneratedSummarisedAndFormulated) {
  Start("Rationix");
  TGenerateSpecFM summary(*gen);
  TDietSpecFM form(*gen, [&summary] { return &summary; });
  EXPECT_FALSE(form.btnDelete->isEnabled());  // empty when made, and so it stays
  const ui::TGridColumn* levels = form.DietSpecGrid->Column(1);
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->choices.Values, (QStringList{"MG", "BP", "CG", "GG", "LG"}));
  EXPECT_TRUE(form.DataSetLbl->text().contains("GROWER"));
  EXPECT_TRUE(form.FeedPkgLbl->text().endsWith("Rationix"));
  EXPECT_EQ(form.DietSpecGrid->Column(3)->choices.Values.count("GROW1"), 1);

  Request(form.DietSpecTbl, "GROWER50KGX", "CG", 50);
  form.Enablebuttons();
  form.GenerateBtn->click();
  EXPECT_TRUE(boxes.Shown("New Diet Spec Codes must not exceed 10 characters. Please correct first."));
  form.DietSpecTbl.First();
  form.DietSpecTbl.Edit();
  form.DietSpecTbl.FieldByName("NewDietCode").SetAsString("S50");
  form.DietSpecTbl.Post();
  Request(form.DietSpecTbl, "S80", "MG", 80);
  QKeyEvent f7(QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier);
  QApplication::sendEvent(&form, &f7);
  EXPECT_TRUE(boxes.Shown("F7 not working here : For now please just click the simulate button"));
  EXPECT_EQ(summary.SummaryGrid->model()->rowCount(), 2);
  EXPECT_EQ(summary.StringGrid1->RowCount(), 3);
  EXPECT_EQ(summary.StringGrid1->Cell(2, 1), "S50");
  Picture(&form, "diet_spec_requests");
  Picture(&summary, "diet_spec_summary");

  summary.SendBtn->click();
  EXPECT_EQ(summary.SummaryText(),
            "Client:DEMO  Specification:S50  Successful formulation\r\n"
            "Client:DEMO  Specification:S80  Successful formulation\r\n");
  EXPECT_EQ(summary.frmPleaseWait->Message()->text(), "Formulation Complete");
  EXPECT_TRUE(summary.frmPleaseWait->isHidden());
  EXPECT_TRUE(boxes.Shown(summary.SummaryText()));
  EXPECT_FALSE(boxes.Shown("NOTE THAT some diets FAILED"));

  // An energy no ingredient reaches: that request fails, the warning follows the summary.
  db::Table& requests = dm->DietSpecTbl;
  requests.First();
  requests.Edit();
  requests.FieldByName("DE").SetAsFloat(40);
  requests.Post();
  summary.SendBtn->click();
  EXPECT_NE(summary.SummaryText().find("Specification:S50  FAILED FORMULATION"), std::string::npos);
  EXPECT_TRUE(boxes.Shown("NOTE THAT some diets FAILED to FORMULATE. You will need to manually formulate these"));
}

TEST_F(ExchangeForms, AnElevenCharacterCodeGeneratesWithNC) {
  Start("NC");
  TGenerateSpecFM summary(*gen);
  TDietSpecFM form(*gen, [&summary] { return &summary; });
  EXPECT_TRUE(form.PlantLbl->text().startsWith("Plant : "));
  EXPECT_EQ(form.DietSpecGrid->Column(3)->choices.Values.count("GROW1"), 1);  // NC's LP names
  Request(form.DietSpecTbl, "GROWER50KGX", "CG", 50);
  form.GenerateBtn->click();
  EXPECT_FALSE(boxes.Shown("must not exceed 10 characters"));
  EXPECT_EQ(summary.StringGrid1->Cell(2, 1),
            "GROWER50KG"
            "X");
  EXPECT_EQ(summary.StringGrid1->Cell(5, 0), "DE");
}

// Import when the package is the PX diets table or NC; export with NC (set up) or the formulation
// program; the menus as they were when the list was made.
TEST_F(ExchangeForms, TheDietsListOffersByPackage) {
  Start("NC");
  db::Table pxdiets("pxwdata", "PXDIETS");
  db::DataSource source(&pxdiets);
  pxdiets.Open();
  const struct {
    const char* package;
    bool import, exportFromNC;
  } cases[] = {{"PXDIETS", true, false}, {"Rationix", false, true}, {"NC", true, true}};
  for (const auto& c : cases) {
    SetPackage(c.package);
    TPXDietsGridFM list(setup, source, ncdm.get(), [](const std::string&) {});
    EXPECT_EQ(list.Import2->isEnabled(), c.import) << c.package;
    EXPECT_EQ(list.ExportfromNC1->isEnabled(), c.exportFromNC) << c.package;
    SetPackage("PXDIETS");
    EXPECT_EQ(list.ExportfromNC1->isEnabled(), c.exportFromNC) << c.package;
    if (std::string(c.package) == "NC") Picture(&list, "pxdiets_list");
  }
  TPXDietsEditFM one(source, [](const std::string&) {});
  Picture(&one, "pxdiets_diet");
  TNCNutrntViewFM mapping(*ncdm);
  EXPECT_EQ(mapping.PlantEdit->text().toStdString(), folders.ncPlant);
  Picture(&mapping, "nc_nutrient_mappings");
}

TEST_F(ExchangeForms, ExportFromNCThenImportAndReplace) {
  Start("NC");
  TexpNCtoPXDietsFM exporter(setup, *ncdm, [] { return std::string("DEMO"); });
  ASSERT_TRUE(exporter.FormActivate());
  EXPECT_EQ(exporter.PlantName->text(), "DEMO PLANT");
  for (const char* code : {"grow1", "finish"}) {
    exporter.DietExpListTbl.Append();
    exporter.DietExpListTbl.FieldByName("DietCode").SetAsString(code);
    exporter.DietExpListTbl.Post();
  }
  const std::string dump = home.folder("exchange").string() + "/NCNUTS.TRF";
  exporter.Edit1->setText(QString::fromStdString(dump));
  exporter.ExportNC2PXDiets->click();
  ASSERT_TRUE(rtl::FileExists(dump));
  setup.Refresh();
  EXPECT_EQ(setup.FieldByName("ExportDataPath").AsString(), home.folder("exchange").string());
  Picture(&exporter, "nc_export");
  // The file exists: "No" writes nothing.
  int asked = 0;
  SetModalRunner([&asked](QDialog&) {
    ++asked;
    return int(dialogs::mrCancel);
  });
  rtl::SaveFileText(dump, "kept");
  exporter.ExportNC2PXDiets->click();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(rtl::LoadFileText(dump), "kept");
  exporter.ExportNC2PXDiets->setEnabled(true);
  SetModalRunner(nullptr);

  // Another installation, with the PX diets package, imports the dump.
  SetPackage("PXDIETS");
  EXPECT_FALSE(exporter.FormActivate());
  EXPECT_TRUE(boxes.Shown("This form is for use when feed package is set to NC or Rationix."));
  SetPackage("NC");
  SetModalRunner([](QDialog&) { return int(dialogs::mrOk); });
  exporter.ExportNC2PXDiets->click();
  SetModalRunner(nullptr);
  db::Table pxdiets("pxwdata", "PXDIETS");
  pxdiets.Open();
  TImpNCtoPXDietsFM importer(setup, pxdiets, *ncdm);
  importer.Edit1->setText(QString::fromStdString(dump));
  importer.ClearFirst->setChecked(true);
  importer.ImportBtn->click();
  EXPECT_EQ(pxdiets.RecordCount(), 2);
  EXPECT_EQ(importer.Memo1->toPlainText(), "GROW1 imported\nFINISH imported");
  setup.Refresh();
  EXPECT_EQ(setup.FieldByName("ImportDataPath").AsString(), home.folder("exchange").string());
  importer.ClearFirst->setChecked(false);
  std::vector<std::string> codes;
  SetModalRunner([&](QDialog& d) {
    codes.push_back(static_cast<TReplaceDlg&>(d).Label2->text().toStdString());
    return int(codes.size() == 1 ? dialogs::mrOk : dialogs::mrCancel);
  });
  importer.ImportBtn->click();
  EXPECT_EQ(codes, (std::vector<std::string>{"GROW1", "FINISH"}));
  EXPECT_EQ(importer.Memo1->toPlainText(), "GROW1 : Existing diet deleted\nGROW1 imported");
  EXPECT_EQ(pxdiets.RecordCount(), 2);
  Picture(&importer, "nc_import");
  importer.Edit1->setText("/no/such/NCNUTS.TRF");
  importer.ImportBtn->click();
  EXPECT_TRUE(boxes.Shown("Please select a valid NC dump file to import"));
}

// Through the main window: the Reports menu's "Diet Specifications" opens the request form over the
// start's modules, and its Generate brings up the summary.
TEST_F(ExchangeForms, TheMainWindowsDietSpecifications) {
  Start("Rationix");
  ranges::initunit();
  shell::TAppContext context;
  {
    auto main = std::make_unique<shell::TPORVEXDMFM>();
    auto specs = std::make_unique<shell::TDietspdmfm>(main->currSimulationTbl);
    context.PORVEXDMFM = main.get();
    context.Dietspdmfm = specs.get();
    RegisterExchangeScreens(context);
    shell::TRunModules modules;
    modules.main = main.get();
    shell::TpxwMainForm window(context, modules);
    window.resize(1200, 800);
    window.show();
    window.UpdateCommands();
    QAction* item = window.Item("pxReportsDietSpecifications");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* form = dynamic_cast<TDietSpecFM*>(window.ScreenWindow("TDietSpecFM"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DietSpecGrid->Column(1)->choices.Values, (QStringList{"MG", "BP", "CG", "GG", "LG"}));
    Request(form->DietSpecTbl, "S60", "GG", 60);
    form->GenerateBtn->click();
    auto* summary = dynamic_cast<TGenerateSpecFM*>(window.ScreenWindow("TGenerateSpecFM"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->StringGrid1->Cell(2, 1), "S60");
    window.MdiArea()->closeAllSubWindows();
    shell::ClearScreens();
    context.Dietspdmfm = nullptr;
    context.PORVEXDMFM = nullptr;
  }
  EXPECT_EQ(SharedSpecGeneration(context), nullptr);  // nothing kept over the modules that are gone
  ranges::doneunit();
}

}  // namespace
}  // namespace feeds
