#include "setup/ncforms.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>

#include "nclink/exec.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/ncnutrnt.h"
#include "nclink/ncplants.h"
#include "nclink/nutnames.h"
#include "nclink/readdefs.h"
#include "platform/dialogs/dialogs.h"

namespace setup {

// ---- NC configuration ----

TNCCfgEditFm::TNCCfgEditFm(TSetupContext& context) : TSetupScreen(context, "NCCfgEditFm", "PORVEX-NC Setup") {
  nc::Tncdmfm& m = ctx_.NCDM();
  db::DataSource* cfg = &m.NCCFGDS;
  Navigator("NCCfgNavigator", cfg);
  CodeDirEd = Edit("CodeDirEd", "Code Folder", cfg, "CodeDir");
  Combo("VersionCmb", "NC Version", cfg, "Version", FieldItems(m.ncparamstbl, "NCVersion"));
  DataDirCmb = new ui::TDBLookupCombo(this);
  DataDirCmb->setObjectName("DataDirCmb");
  DataDirCmb->SetDataSource(cfg);
  DataDirCmb->SetDataField("DataDir");
  DataDirCmb->SetLookup(&m.PlantsTbl, "Dir", {{"Dir", "Dir"}, {"Name", "Name"}, {"Num", "Num"}});
  auto* row = Row();
  row->addWidget(new QLabel("Data Folder", this));
  row->addWidget(DataDirCmb, 1);
  ProgramToRunCmb = Combo("ProgramToRunCmb", "Program To Run", cfg, "ProgramToRun", {});
  Edit("ProgramParameterEd", "Program Parameter", cfg, "ProgramParameter");
  PlantTblDirEd = Edit("PlantTblDirEd", "Plant table Path", cfg, "PlantTblDir");
  auto* stamps = Row();
  for (const char* f : {"NEFilecheck", "FMFileCheck", "PRFileCheck", "LPFileCheck", "TPFileCheck"})
    Text((std::string(f) + "Txt").c_str(), f, cfg, f, stamps);
  auto* options = Row();
  CostBasisCmb = Combo("CostBasisCmb", "Cost Basis", cfg, "CostBasis", {"Cost", "Sell", "Cost plus margin"}, options);
  GetDietsFromCmb = Combo("GetDietsFromCmb", "Get Diets From", cfg, "GetDietsFrom", {"Formulae", "Products"}, options);
  auto* more = Row();
  Edit("DefaultBaseLPEd", "Default Base LP", cfg, "DefaultBaseLP", more);
  Edit("ShortListStartEd", "Shortlist from", cfg, "ShortListStart", more);
  Edit("ShortListFinishEd", "to", cfg, "ShortListFinish", more);
  Text("CurrencyUnitTxt", "Currency Unit", cfg, "CurrencyUnit", more);
  Combo("FeedCostUnitCmb", "Feed Cost Unit", cfg, "FeedCostUnit",
        {"AU$/t", "AU$/lb", "AU$/kg", "AU$/T", "AU$/CWT", "c/kg", "c/lb"}, more);
  NoteLbl = new QLabel(this);
  NoteLbl->setObjectName("NoteLbl");
  NoteLbl->setStyleSheet("color: red");
  layout_->addWidget(NoteLbl);
  MapNutrientsBtn = Button("MapNutrientsBtn", "Map NC Nutrients to PORVEX", [this] { MapNutrientsBtnClick(); });
  for (QWidget* w : findChildren<QWidget*>()) w->setToolTip("Click the TICK (CHECK) to save changes");
  connect(CodeDirEd, &QLineEdit::editingFinished, this, [this] { CodeDirExit(); });
  connect(PlantTblDirEd, &QLineEdit::editingFinished, this, [this] { PlantTblDirExit(); });
  connect(DataDirCmb, &QComboBox::activated, this, [this](int) { DataDirExit(); });
  connect(CostBasisCmb, &QComboBox::activated, this, [](int) { DeleteNamesAndCosts(); });
  connect(GetDietsFromCmb, &QComboBox::activated, this, [](int) { DeleteNamesAndCosts(); });
  setlistofexes();
}

std::string TNCCfgEditFm::Field(const char* name) {
  db::Table& t = ctx_.NCDM().NCCfgTbl;
  return t.Active() ? t.FieldByName(name).AsString() : std::string();
}

void TNCCfgEditFm::PostConfig() {
  db::Table& t = ctx_.NCDM().NCCfgTbl;
  if (t.Active()) ui::ShowingErrors([&] { t.CheckBrowseMode(); });
}

void TNCCfgEditFm::Note(const std::string& text) {
  if (!SuppressNotes) NoteLbl->setText(QString::fromStdString(text));
}

void TNCCfgEditFm::setlistofexes() { ProgramToRunCmb->SetChoices({Items(ListOfExes(ctx_.NCDM())), {}}); }

void TNCCfgEditFm::setupplants() {
  ui::ShowingErrors([&] {
    const std::string note = SetupPlants(ctx_.NCDM());
    if (!note.empty()) Note(note);
    DataDirCmb->Refill();
  });
}

void TNCCfgEditFm::updatemapnutsbutton() {
  if (ctx_.ModVarDM->FeedFormPkgIsNC()) MapNutrientsBtn->setEnabled(nc::NCSetupValid(ctx_.NCDM()));
}

void TNCCfgEditFm::FormActivate() {
  if (ctx_.ModVarDM->FeedFormPkgIsNC()) {
    setupplants();
    updatemapnutsbutton();
  }
  dataDir_ = Field("DataDir");
  codeDir_ = Field("CodeDir");
  plantTblDir_ = Field("PlantTblDir");
}

void TNCCfgEditFm::CodeDirExit() {
  PostConfig();
  updatemapnutsbutton();
  if (!NCCodeDirValid(ctx_.NCDM())) Note("Path entered does not contain valid NC program, eg SGLMIX.EXE");
  if (Field("CodeDir") != codeDir_) changeofCodeDir();
}

void TNCCfgEditFm::changeofCodeDir() {
  if (!NCCodeDirValid(ctx_.NCDM())) {
    if (ctx_.NCDM().PlantsTbl.Active()) ctx_.NCDM().PlantsTbl.Close();
    return;
  }
  setlistofexes();
  codeDir_ = Field("CodeDir");
}

void TNCCfgEditFm::DataDirEnter() {
  if (!NCCodeDirValid(ctx_.NCDM()))
    Note("Please note : Before you can select plants you need to enter a valid path to the NC program");
}

void TNCCfgEditFm::DataDirExit() {
  PostConfig();
  if (Field("DataDir") != dataDir_) changeofDatadirfield();
}

void TNCCfgEditFm::changeofDatadirfield() {
  updatemapnutsbutton();
  ui::ShowingErrors([&] {
    const std::string note = ChangeOfDataDir(ctx_.NCDM());
    if (!note.empty()) {
      Note(note);
      return;
    }
    dataDir_ = Field("DataDir");
  });
}

void TNCCfgEditFm::PlantTblDirExit() {
  PostConfig();
  if (Field("PlantTblDir") != plantTblDir_) changeofplanttbldir();
}

void TNCCfgEditFm::changeofplanttbldir() {
  setupplants();
  plantTblDir_ = Field("PlantTblDir");
}

void TNCCfgEditFm::MapNutrientsBtnClick() {
  if (!nc::NCSetupValid(ctx_.NCDM())) {
    Note("Please enter valid folders for code and plant");
    return;
  }
  ui::ShowingErrors([&] { nc::RefreshNutNames(ctx_.NCDM()); });
  if (OpenNutrientMapping) OpenNutrientMapping();
}

void TNCCfgEditFm::FormDeactivate() {
  if (NCCfgClosing || !isVisible()) return;
  DataDirExit();
  CodeDirExit();
  PlantTblDirExit();
}

void TNCCfgEditFm::FormClose() {
  NCCfgClosing = true;
  DataDirExit();
  CodeDirExit();
  PlantTblDirExit();
  ctx_.NCDM().Plants.reset();
  PostConfig();
  NCCfgClosing = false;
  SuppressNotes = true;
}

void TNCCfgEditFm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

// ---- NC nutrient mapping ----

TNCNutrntEditFM::TNCNutrntEditFM(TSetupContext& context)
    : TSetupScreen(context, "NCNutrntEditFM", "Map NC Nutrients to PORVEX") {
  nc::Tncdmfm& m = ctx_.NCDM();
  Text("PlantTxt", "Mappings for NC Plant ", &m.NCCFGDS, "DataDir");
  layout_->addWidget(new QLabel("No delete or create (for users). PorvexNutrientDescription to be read only ", this));
  auto* row = Row();
  auto* sortBy = new QComboBox(this);
  sortBy->setObjectName("SortByCmb");
  sortBy->addItems({"PrimaryKey", "SortCode"});
  sortBy->setCurrentIndex(1);
  row->addWidget(new QLabel("Sort by", this));
  row->addWidget(sortBy);
  connect(sortBy, &QComboBox::activated, this,
          [this, &m](int i) { ui::ShowingErrors([&] { m.NCNutrntTbl.SetIndexName(i == 0 ? "" : "bySortCode"); }); });
  AvailablesChk = new QCheckBox("List Availables only", this);
  AvailablesChk->setObjectName("AvailablesChk");
  row->addWidget(AvailablesChk);
  connect(AvailablesChk, &QCheckBox::clicked, this, [this] { setupwwgrid(); });
  Navigator("NCNutrntNavigator", &m.NCNutrntDS, row);
  ui::TGridColumn calc = Col("Selected", "Calculate~from Total", 8);
  calc.editor = ui::TColumnEditor::CheckBox;
  NutrientGrid = Grid(
      "NutrientGrid", &m.NCNutrntDS,
      {Col("PorvexNutrientDescription", "PorvexNutrientDescription", 22, true), Col("SortCode", "SortCode", 10),
       Col("NCNutrientCode", "NCNutrientCode", 12), Col("Units", "Units", 8), calc, Col("Notes", "Notes", 30)},
      true);
  auto* edits = Row();
  NCNutrientCmb = Combo("NCNutrientCmb", "NC Nutrient", &m.NCNutrntDS, "NCNutrientCode", {}, edits);
  UnitsCmb = Combo("UnitsCmb", "Units", &m.NCNutrntDS, "Units", {}, edits);
  auto* buttons = Row();
  SendPorvexTemplateBtn = Button(
      "SendPorvexTemplateBtn", "Send updated &PORVEX Nutrient template to NC", [this] { SendPorvexTemplateClick(); },
      buttons);
  SendRMTemplateBtn = Button(
      "SendRMTemplateBtn", "Send updated &RM nutrient template to NC", [this] { SendRMTemplateClick(); }, buttons);
  m.NCNutrntDS.OnDataChange = [this](db::DataSource&, db::Field* f) {
    if (!f) RowChange();
  };
  // FormCreate
  NutrientFormEventsEnabled = true;
  if (ctx_.ModVarDM->FeedFormPkgIsNC()) {
    ui::ShowingErrors([&] {
      if (!m.DefFiles.DefFilesRead && nc::PlantTblPresent(m)) nc::ReadPlantDefFiles(m, nc::GetNCDataDir(m));
      setupnutnameslistbox();
    });
  }
  RowChange();
}

TNCNutrntEditFM::~TNCNutrntEditFM() { ctx_.NCDM().NCNutrntDS.OnDataChange = nullptr; }

void TNCNutrntEditFM::setupnutnameslistbox() {
  const bool events = NutrientFormEventsEnabled;
  NutrientFormEventsEnabled = false;
  NutNames = NutNameItems(ctx_.NCDM());
  ui::TChoices choices;
  for (const auto& n : NutNames) {
    choices.Items << QString::fromStdString(n.shown);
    choices.Values << QString::fromStdString(n.code);
  }
  NCNutrientCmb->SetChoices(choices);
  NutrientFormEventsEnabled = events;
}

void TNCNutrntEditFM::setupwwgrid() {
  nc::Tncdmfm& m = ctx_.NCDM();
  ui::ShowingErrors([&] {
    if (AvailablesChk->isChecked())
      m.NCNutrntTblFilterAvailables();
    else
      m.NCNutrntTblFilterOff();
  });
  NutrientGrid->setColumnHidden(NutrientGrid->ColumnOf("Selected"), !AvailablesChk->isChecked());
}

void TNCNutrntEditFM::RowChange() {
  db::Table& t = ctx_.NCDM().NCNutrntTbl;
  const std::string name = t.Active() && !t.IsEmpty() ? t.FieldByName("PorvexNutrientDescription").AsString() : "";
  UnitsCmb->SetChoices({Items(UnitsForNutrient(name)), {}});
}

void TNCNutrntEditFM::FormActivate() {
  if (NutrientFormEventsEnabled) setupwwgrid();
}

void TNCNutrntEditFM::SendPorvexTemplateClick() {
  nc::Tncdmfm& m = ctx_.NCDM();
  m.NCNutrntTbl.CheckBrowseMode();
  std::string report;
  if (nc::AllNutrientsMapped(m, report)) {
    const bool events = NutrientFormEventsEnabled;
    NutrientFormEventsEnabled = false;
    nc::RefreshNutTemplate(m);
    m.NutMapChanged = false;
    NutrientFormEventsEnabled = events;
  } else {
    dialogs::ShowMessage(
        "Please ensure that all the necessary Porvex nutrients are mapped before updating the NC "
        "template.\r\nFor these Porvex nutrients select both the NC Nutrients and the Units\r" +
        report);
  }
}

void TNCNutrntEditFM::SendRMTemplateClick() {
  nc::Tncdmfm& m = ctx_.NCDM();
  m.NCNutrntTbl.CheckBrowseMode();
  AvailablesChk->setChecked(false);
  setupwwgrid();
  const bool events = NutrientFormEventsEnabled;
  NutrientFormEventsEnabled = false;
  if (nc::WriteTemplateMacros(m, true)) nc::RunTotalsTemplateMacro(m);
  NutrientFormEventsEnabled = events;
}

void TNCNutrntEditFM::FormClose() {
  nc::Tncdmfm& m = ctx_.NCDM();
  ui::ShowingErrors([&] {
    m.NCNutrntTbl.CheckBrowseMode();
    m.NCNutrntTblFilterOff();
  });
  if (NutrientFormEventsEnabled) {
    NutrientFormEventsEnabled = false;
    ui::ShowingErrors([&] {
      std::string report;
      if (nc::AllNutrientsMapped(m, report) &&
          (m.NutNamesRefreshed || m.NutMapChanged || nc::NutTemplateOutOfDate(m))) {
        nc::RefreshNutTemplate(m);
        m.NutMapChanged = false;
      }
    });
  }
}

void TNCNutrntEditFM::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

// ---- Feed Exchange import ----

TfrmFeedExchangeToNC::TfrmFeedExchangeToNC(TSetupContext& context)
    : TSetupScreen(context, "frmFeedExchangeToNC", "Import Feed Exchange RM update into NC"), Import(context.NCDM()) {
  auto* row = Row();
  row->addWidget(new QLabel("Feed Exchange RM file:", this));
  FileEd = new QLineEdit(QDir::homePath() + "/rmnuts.trf", this);
  FileEd->setObjectName("FileEd");
  row->addWidget(FileEd, 1);
  Button(
      "FindBtn", "Find", [this] { FindBtnClick(); }, row);
  ReplaceChk = new QCheckBox("Replace saved RM name with imported name", this);
  ReplaceChk->setObjectName("ReplaceChk");
  layout_->addWidget(ReplaceChk);
  auto* buttons = Row();
  ImportMapBtn = Button(
      "ImportMapBtn", "Import FeedExchange RM into Mapping Grid below", [this] { ImportRMIntoMapGridClick(); },
      buttons);
  ImportNCBtn = Button(
      "ImportNCBtn", "Import FeedExchange file into NC", [this] { ImportIntoNCClick(); }, buttons);
  ImportNCBtn->setEnabled(false);
  MapGrid = new ui::TStringGrid(this);
  MapGrid->setObjectName("MapGrid");
  MapGrid->Editable = true;
  MapGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  layout_->addWidget(MapGrid, 1);
}

void TfrmFeedExchangeToNC::FindBtnClick() {
  dialogs::FileDialogOptions o;
  o.filter = "TRF files|*.trf";
  o.initialFolder = QDir::homePath().toStdString();
  o.fileName = "rmnuts.trf";
  if (auto f = dialogs::OpenFile(o)) FileEd->setText(QString::fromStdString(*f));
}

void TfrmFeedExchangeToNC::ShowMap() {
  const TTextGrid& g = Import.MapGrid;
  MapGrid->SetColCount(g.colCount);
  MapGrid->SetRowCount(g.RowCount());
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < g.colCount; ++c) MapGrid->SetCell(c, r, QString::fromStdString(g.Cell(c, r)));
  MapGrid->SetFixedRows(g.fixedRows);
  // Fits the columns to their widest text, at least 64 pixels, plus 4.
  const QFontMetrics fm(MapGrid->font());
  for (int c = 0; c < g.colCount; ++c) {
    int w = 64;
    for (int r = 0; r < g.RowCount(); ++r) w = std::max(w, fm.horizontalAdvance(MapGrid->Cell(c, r)));
    MapGrid->SetColWidth(c, w + 4);
  }
}

void TfrmFeedExchangeToNC::TakeMap() {
  TTextGrid& g = Import.MapGrid;
  for (int r = 0; r < MapGrid->RowCount() && r < g.RowCount(); ++r)
    for (int c = 0; c < MapGrid->ColCount() && c < g.colCount; ++c)
      SetGridCell(g, c, r, MapGrid->Cell(c, r).toStdString());
}

void TfrmFeedExchangeToNC::ImportRMIntoMapGridClick() {
  Import.ReplaceNames = ReplaceChk->isChecked();
  Import.ImportRMIntoMapGrid(FileEd->text().toStdString());
  ShowMap();
  ImportMapBtn->setEnabled(false);
  ImportNCBtn->setEnabled(true);
}

void TfrmFeedExchangeToNC::ImportIntoNCClick() {
  if (!ConfirmYesNo("Your FORMAT NC Raw Materials is about to updated with new data from Feed Exchange. \r\nDo you "
                    "wish to proceed ?"))
    return;
  TakeMap();
  Import.ImportIntoNC();
}

void TfrmFeedExchangeToNC::SaveMapFile() {
  TakeMap();
  ui::ShowingErrors([&] { Import.SaveMapFile(); });
}

void TfrmFeedExchangeToNC::closeEvent(QCloseEvent* event) {
  SaveMapFile();
  QWidget::closeEvent(event);
}

}  // namespace setup
