// The NC screens against the NC stand-in: NC's programs and plants, the nutrient mapping and its
// templates, and the Feed Exchange raw-material import.

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiSubWindow>

#include "database/collection.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "platform/dialogs/batch.h"
#include "platform/rtl/files.h"
#include "setup/context.h"
#include "setup/core/ncsetup.h"
#include "setup/mainform.h"
#include "setup/ncforms.h"
#include "tests/support/temp_home.h"

namespace fs = std::filesystem;

namespace {

// Every box recorded and answered with its default, or with the answer queued for it.
class Answers : public dialogs::BatchDialogs {
public:
  Answers() : BatchDialogs([](const std::string&) {}) {}
  dialogs::ModalResult MessageDlg(const std::string& text, dialogs::MsgDlgType type, dialogs::MsgDlgButtons buttons,
                                  int helpCtx) override {
    texts.push_back(text);
    if (!queued.empty()) {
      auto a = queued.front();
      queued.erase(queued.begin());
      return a;
    }
    return BatchDialogs::MessageDlg(text, type, buttons, helpCtx);
  }
  bool Shown(const std::string& part) const {
    for (const auto& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> texts;
  std::vector<dialogs::ModalResult> queued;
};

class NCScreensTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CollectionOptions options;
    options.dietSource = "NC";
    options.ncCodeFolder = PORVEX_BIN_DIR "/nc";
    folders = database::CreateCollection((home.path() / "px" / "A").string(), options);
    context = std::make_unique<setup::TSetupContext>(std::vector<std::string>{});
    main = std::make_unique<setup::TMainFM>(*context);
    main->show();
  }
  void TearDown() override {
    main.reset();
    context.reset();
  }
  nc::Tncdmfm& NC() { return context->NCDM(); }
  std::string Macro(const std::string& name) const { return folders.pxwdata + "/" + name; }
  static std::string Text(const std::string& file) { return rtl::LoadFileText(file); }
  static void Picture(QWidget& w, const std::string& name) {
    const auto dir = fs::path(PORVEX_TEST_OUTPUT_DIR) / "setup";
    fs::create_directories(dir);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((dir / (name + ".png")).string()))) << name;
  }
  int Runs() const {
    if (!rtl::FileExists(Macro("NCRUNS.LOG"))) return 0;
    const std::string log = Text(Macro("NCRUNS.LOG"));
    int n = 0;
    for (size_t p = 0; (p = log.find("\r\n", p)) != std::string::npos; p += 2) ++n;
    return n;
  }
  // Every file below a folder with its text, to see that nothing changed.
  static std::map<std::string, std::string> Files(const fs::path& top) {
    std::map<std::string, std::string> out;
    for (auto& e : fs::recursive_directory_iterator(top))
      if (e.is_regular_file() && e.path().extension() != ".sqlite" &&
          e.path().string().find("porvex.sqlite") == std::string::npos)
        out[e.path().string()] = Text(e.path().string());
    return out;
  }
  database::CollectionFolders folders;
  Answers dialogs;
  dialogs::DialogServiceScope scope{dialogs};
  std::unique_ptr<setup::TSetupContext> context;
  std::unique_ptr<setup::TMainFM> main;
};

TEST_F(NCScreensTest, NCsProgramsAreListedInTheirOrder) {
  const fs::path code = home.folder("code");
  for (const char* p : {"vbreak", "smedit", "expimp", "sglmix"})
    fs::copy_file(fs::path(PORVEX_BIN_DIR) / "nc" / "sglmix", code / p);
  db::Table& cfg = NC().NCCfgTbl;
  cfg.Edit();
  cfg.FieldByName("CodeDir").SetAsString(code.string());
  cfg.Post();
  EXPECT_EQ(setup::ListOfExes(NC()), (std::vector<std::string>{"sglmix", "vbreak"}));
  EXPECT_TRUE(setup::NCCodeDirValid(NC()));
  fs::remove(code / "expimp");
  EXPECT_FALSE(setup::NCCodeDirValid(NC()));
}

TEST_F(NCScreensTest, ChoosingAnotherPlantMakesItCurrentInNCAndDropsTheOldPlantsExports) {
  ASSERT_TRUE(main->NCMenu->isEnabled());
  main->Action("PORVEXNCSetup2Click")->trigger();
  auto* cfg = main->NCCfgEditFm();
  ASSERT_TRUE(main->ChildWindow(cfg)->isMaximized());
  ASSERT_EQ(NC().PlantsTbl.RecordCount(), 2);
  EXPECT_TRUE(cfg->MapNutrientsBtn->isEnabled());
  for (const char* f : {nc::kNutNamesTrf, nc::kPvexTmplTrf}) rtl::SaveFileText(Macro(f), "x");
  const std::string second = folders.ncPlantTable + "/SECOND";
  cfg->DataDirCmb->Choose(1);
  cfg->DataDirExit();
  EXPECT_EQ(Text(folders.ncPlantTable + "/$PLANT.TBL"),
            " 0,   1," + folders.ncPlant + "\r\n 1,   2," + second + "\r\n");
  for (const char* f : {nc::kNutNamesTrf, nc::kPvexTmplTrf}) EXPECT_FALSE(rtl::FileExists(Macro(f))) << f;
  EXPECT_TRUE(cfg->NoteLbl->text().isEmpty()) << cfg->NoteLbl->text().toStdString();
  Picture(*cfg, "nc-setup");
  // Leaving the field unchanged runs nothing.
  const std::string table = Text(folders.ncPlantTable + "/$PLANT.TBL");
  rtl::SaveFileText(Macro(nc::kNutNamesTrf), "x");
  cfg->DataDirExit();
  EXPECT_TRUE(rtl::FileExists(Macro(nc::kNutNamesTrf)));
  EXPECT_EQ(Text(folders.ncPlantTable + "/$PLANT.TBL"), table);
}

TEST_F(NCScreensTest, WithoutAPlantTableThePlantListIsEmptyWithItsNote) {
  db::Table& t = NC().NCCfgTbl;
  t.Edit();
  t.FieldByName("PlantTblDir").SetAsString(home.folder("noplants").string());
  t.Post();
  main->Action("PORVEXNCSetup2Click")->trigger();
  auto* cfg = main->NCCfgEditFm();
  EXPECT_EQ(cfg->NoteLbl->text().toStdString(),
            "Please note : The list of plants will be blank until the path to $plant.tbl is entered");
  EXPECT_FALSE(NC().PlantsTbl.Active());
}

TEST_F(NCScreensTest, TheNutrientDropDownShowsPaddedCodesAndStoresTheCode) {
  main->Action("PORVEXNCNutrientMapping1Click")->trigger();
  auto* map = main->NCNutrntEditFM();
  ASSERT_FALSE(map->NutNames.empty());
  const auto& first = NC().NutNames;
  std::string code = first.codes[0], unit = first.third[0];
  std::string shown = code + std::string(12 - code.size(), '_') + unit + std::string(8 - unit.size(), '_') +
                      first.second[0];
  EXPECT_EQ(map->NutNames[0].shown, shown);
  EXPECT_EQ(map->NutNames[0].code, code);
  db::Table& t = NC().NCNutrntTbl;
  ASSERT_TRUE(t.Locate("PorvexNutrientDescription", {db::Variant("PROTEIN")}));
  map->NCNutrientCmb->Choose(2);
  t.Post();
  EXPECT_EQ(t.FieldByName("NCNutrientCode").AsString(), map->NutNames[2].code);
  struct Case {
    const char* nutrient;
    std::vector<std::string> units;
  };
  const Case cases[] = {{"DE", {"MJ/kg", "MJ/lb", "kcal/kg", "kcal/lb", "Mcal/kg", "Mcal/lb"}},
                        {"AV LYS:DE", {"10g/MJ"}},
                        {"PROTEIN", {"%", "g/kg", "g/lb"}}};
  for (const auto& c : cases) EXPECT_EQ(setup::UnitsForNutrient(c.nutrient), c.units) << c.nutrient;
  // Availables only: the other rows leave and the column of the calculation shows.
  map->AvailablesChk->setChecked(true);
  map->setupwwgrid();
  for (t.First(); !t.Eof(); t.Next()) EXPECT_EQ(t.FieldByName("SortCode").AsString(), "Available");
  EXPECT_FALSE(map->NutrientGrid->isColumnHidden(map->NutrientGrid->ColumnOf("Selected")));
  Picture(*map, "nc-nutrients");
}

TEST_F(NCScreensTest, AnUnmappedNutrientBlocksTheTemplateAndAChangeSendsItOnClosing) {
  main->Action("PORVEXNCNutrientMapping1Click")->trigger();
  auto* map = main->NCNutrntEditFM();
  db::Table& t = NC().NCNutrntTbl;
  ASSERT_TRUE(t.Locate("PorvexNutrientDescription", {db::Variant("PROTEIN")}));
  const std::string protein = t.FieldByName("NCNutrientCode").AsString();
  t.Edit();
  t.FieldByName("NCNutrientCode").SetAsString("");
  t.Post();
  rtl::DeleteFile(Macro(nc::kPvexTmplTrf));
  map->SendPorvexTemplateClick();
  EXPECT_TRUE(dialogs.Shown("The following nutrients are not yet mapped: PROTEIN, ")) << dialogs.texts.back();
  EXPECT_FALSE(rtl::FileExists(Macro(nc::kPvexTmplTrf)));
  // Mapped again, a close sends the template to NC.
  ASSERT_TRUE(t.Locate("PorvexNutrientDescription", {db::Variant("PROTEIN")}));
  t.Edit();
  t.FieldByName("NCNutrientCode").SetAsString(protein);
  t.Post();
  const int before = Runs();
  map->FormClose();
  EXPECT_GT(Runs(), before);
  EXPECT_TRUE(rtl::FileExists(Macro(nc::kPvexTmplTrf)));
  EXPECT_NE(Text(folders.ncPlant + "/data/template.nt").find("PORVEX"), std::string::npos);
  // Closed again unchanged, with names and template up to date, nothing runs in NC.
  main->editnutmappings();
  const int after = Runs();
  map->FormClose();
  EXPECT_EQ(Runs(), after);
}

TEST_F(NCScreensTest, TheFeedExchangeImportWritesItsMacroAndNCsRawMaterialsChange) {
  const std::string file = (home.path() / "rmnuts.trf").string();
  fs::copy_file(fs::path(PORVEX_SOURCE_DIR) / "tests/setup/data/rmnuts.trf", file);
  main->Action("ImportFeedExchangeintoNC1Click")->trigger();
  auto* fe = main->FeedExchangeToNC();
  fe->FileEd->setText(QString::fromStdString(file));
  fe->ImportRMIntoMapGridClick();
  EXPECT_FALSE(fe->ImportMapBtn->isEnabled());
  EXPECT_TRUE(fe->ImportNCBtn->isEnabled());
  ASSERT_EQ(fe->MapGrid->RowCount(), 3);
  EXPECT_EQ(fe->MapGrid->Cell(0, 0).toStdString(), "Feed Exchange RM");
  EXPECT_EQ(fe->MapGrid->Cell(1, 1).toStdString(), "FE01");
  fe->MapGrid->SetCell(1, 1, "WHEAT");  // FE01 is imported as NC's WHEAT
  // No changes no file.
  const auto before = Files(home.path() / "px");
  dialogs.queued.push_back(dialogs::mrNo);
  fe->ImportIntoNCClick();
  EXPECT_EQ(Files(home.path() / "px"), before);
  fe->ImportIntoNCClick();
  std::string macro = Text(Macro(setup::kRMNutsIMac));
  const std::string golden = Text(PORVEX_SOURCE_DIR "/tests/setup/golden/RMNUTSI.MAC");
  std::string expected = golden;
  for (auto [token, path] : {std::pair{std::string("{PROFILE}"), folders.pxwsystem + "/RMNUTS.PRO"},
                             std::pair{std::string("{FILE}"), Macro("RMNUTSI.TRF")}})
    expected.replace(expected.find(token), token.size(), path);
  EXPECT_EQ(macro, expected);
  EXPECT_EQ(Text(file), Text(PORVEX_SOURCE_DIR "/tests/setup/data/rmnuts.trf")) << "the user's file is untouched";
  const std::string rm = Text(folders.ncPlant + "/data/rawmat.rm");
  EXPECT_NE(rm.find("1,\"WHEAT\",\"Wheat\",250"), std::string::npos) << rm;
  EXPECT_NE(rm.find("1,\"FE02\",\"Barley, feed\",230"), std::string::npos) << rm;
  EXPECT_NE(rm.find("2,\"NDFIBRE\",12.1"), std::string::npos) << "an underscore name is the nutrient's NC code";
  EXPECT_NE(rm.find("2,\"AVLYS\",0.38"), std::string::npos) << rm;
  EXPECT_EQ(Text(Macro(setup::kNCRMMap)),
            "Feed Exchange RM,Format NC RM CODE,RM NAME\r\nFE01,WHEAT,Wheat\r\nFE02,FE02,\"Barley, feed\"\r\n");
  Picture(*fe, "nc-feedexchange");
  // Imported again the known codes keep their rows and names.
  fe->Import.ReplaceNames = false;
  fe->Import.ImportRMIntoMapGrid(file);
  EXPECT_EQ(fe->Import.MapGrid.RowCount(), 3);
  EXPECT_EQ(fe->Import.MapGrid.Cell(1, 1), "WHEAT");
}

TEST_F(NCScreensTest, AMapNeverLoadedInThisRunIsNotReplacedOnClosing) {
  rtl::SaveFileText(Macro(setup::kNCRMMap), "Feed Exchange RM,Format NC RM CODE,RM NAME\r\nX,Y,Z\r\n");
  main->Action("ImportFeedExchangeintoNC1Click")->trigger();
  main->close();
  EXPECT_EQ(Text(Macro(setup::kNCRMMap)), "Feed Exchange RM,Format NC RM CODE,RM NAME\r\nX,Y,Z\r\n");
}

}  // namespace
