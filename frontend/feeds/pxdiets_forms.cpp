#include "frontend/feeds/pxdiets_forms.h"

#include <filesystem>

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "database/schema.h"
#include "foundation/tools/tools.h"
#include "frontend/feeds/modal.h"
#include "frontend/feeds/specgen/pxdiets.h"
#include "frontend/feeds/specgen/rnspecs.h"
#include "frontend/feeds/specgen/specgen.h"
#include "nclink/fmprnames.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/readdefs.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/pleasewait.h"

namespace feeds {

namespace {

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

QAction* Item(QMenu* menu, const char* name, const char* caption, std::function<void()> command) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, [command] { command(); });
  return a;
}

// The navigator with the PX diets list's hints, and the sort combo over the table's orders.
ui::TDBNavigator* Navigator(QWidget* parent, db::DataSource& source) {
  auto* n = Named(new ui::TDBNavigator(parent), "wwDBNavigator1");
  n->SetDataSource(&source);
  n->SetHints({"Move to first record", "Move backward 10 records", "Move to prior record", "Move to next record",
               "Move forward 10 records", "Move to last record", "Insert new record", "Delete current record",
               "Edit current record", "Post changes of current record", "Cancel changes made to current record",
               "Refresh the contents of the dataset", "Save bookmark", "Restore bookmark"});
  return n;
}

QComboBox* SortCombo(QWidget* parent, db::DataSource& source) {
  auto* c = Named(new QComboBox(parent), "wwKeyCombo1");
  c->addItems({"DietCode", "PXDietNum"});
  QObject::connect(c, &QComboBox::currentTextChanged, parent, [&source](const QString& text) {
    if (auto* t = dynamic_cast<db::Table*>(source.DataSet())) t->SetIndexFieldNames(text.toStdString());
  });
  return c;
}

std::string Folder(const std::string& file) { return std::filesystem::path(file).parent_path().string(); }

}  // namespace

TReplaceDlg::TReplaceDlg(const char* name, const char* caption, QWidget* parent) : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Replace ?", this));
  Label2 = Named(new QLabel(this), "Label2");
  layout->addWidget(Label2);
  auto* row = new QHBoxLayout;
  auto* yes = Named(new QPushButton("Yes", this), "YesBtn");
  auto* no = Named(new QPushButton("No", this), "NoBtn");
  connect(yes, &QPushButton::clicked, this, [this] { done(dialogs::mrOk); });
  connect(no, &QPushButton::clicked, this, [this] { done(dialogs::mrCancel); });
  row->addWidget(yes);
  row->addWidget(no);
  layout->addLayout(row);
}

TPXDietsGridFM::TPXDietsGridFM(db::Table& setup, db::DataSource& pxdiets, nc::Tncdmfm* nc, TOpenScreen open,
                               QWidget* parent)
    : QWidget(parent) {
  setObjectName("TPXDietsGridFM");
  setWindowTitle("Porvex Feeds Database : View Diets List");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* edit = Named(bar->addMenu("&Edit"), "Edit1");
  Import2 = Item(edit, "Import2", "&Import from NC", [open] { open("TImpNCtoPXDietsFM"); });
  Grid1 = Item(edit, "Grid1", "&View Individual Diet", [open] { open("TPXDietsEditFM"); });
  PorvexNCNutrientMappings1 = Item(edit, "PorvexNCNutrientMappings1", "&Porvex-NC Nutrient Mappings",
                                   [open] { open("TNCNutrntViewFM"); });
  ExportfromNC1 = Item(edit, "ExportfromNC1", "&Export from NC", [open] { open("TexpNCtoPXDietsFM"); });
  layout->setMenuBar(bar);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Sort by", this));
  wwKeyCombo1 = SortCombo(this, pxdiets);
  row->addWidget(wwKeyCombo1);
  wwDBNavigator1 = Navigator(this, pxdiets);
  row->addWidget(wwDBNavigator1);
  Button1 = Named(new QPushButton("Next Screen", this), "Button1");
  row->addWidget(Button1);
  layout->addLayout(row);
  wwDBGrid1 = Named(new ui::TDBGrid(this), "wwDBGrid1");
  wwDBGrid1->SetDataSource(&pxdiets);
  layout->addWidget(wwDBGrid1, 1);
  // The menus follow the feed package as it is now, until the program starts again.
  const int package = GetFeedPackage(setup);
  ExportfromNC1->setEnabled((package == 0 && nc && nc::NCSetupValid(*nc)) || package == 2);
  Import2->setEnabled(package == 0 || package == 1);
}

TPXDietsEditFM::TPXDietsEditFM(db::DataSource& pxdiets, TOpenScreen open, QWidget* parent) : QWidget(parent) {
  setObjectName("TPXDietsEditFM");
  setWindowTitle("Porvex Feeds Database : View Individual Diet");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* file = Named(bar->addMenu("&File"), "File1");
  Import2 = Item(file, "Import2", "&Import from NC", [open] { open("TImpNCtoPXDietsFM"); });
  Grid1 = Item(file, "Grid1", "&View List of Diets", [open] { open("TPXDietsGridFM"); });
  PorvexNCNutrientMappings1 = Item(file, "PorvexNCNutrientMappings1", "&Porvex-NC Nutrient Mappings",
                                   [open] { open("TNCNutrntViewFM"); });
  layout->setMenuBar(bar);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Sort by", this));
  wwKeyCombo1 = SortCombo(this, pxdiets);
  row->addWidget(wwKeyCombo1);
  wwDBNavigator1 = Navigator(this, pxdiets);
  row->addWidget(wwDBNavigator1);
  layout->addLayout(row);
  wwRecordViewPanel1 = Named(new ui::TDBRecordView(this), "wwRecordViewPanel1");
  wwRecordViewPanel1->SetDataSource(&pxdiets);
  layout->addWidget(wwRecordViewPanel1, 1);
}

TNCNutrntViewFM::TNCNutrntViewFM(nc::Tncdmfm& nc, QWidget* parent) : QWidget(parent) {
  setObjectName("TNCNutrntViewFM");
  setWindowTitle("Porvex-NC Nutrient Mappings");
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Mappings for NC Plant ", this));
  PlantEdit = Named(new QLineEdit(QString::fromStdString(nc::GetNCDataDir(nc)), this), "DBEdit1");
  PlantEdit->setReadOnly(true);
  row->addWidget(PlantEdit, 1);
  layout->addLayout(row);
  wwDBNavigator1 = Named(new ui::TDBNavigator(this), "wwDBNavigator1");
  wwDBNavigator1->SetDataSource(&nc.NCNutrntDS);
  layout->addWidget(wwDBNavigator1);
  wwDBGrid1 = Named(new ui::TDBGrid(this), "wwDBGrid1");
  wwDBGrid1->SetDataSource(&nc.NCNutrntDS);
  layout->addWidget(wwDBGrid1, 1);
}

TImpNCtoPXDietsFM::TImpNCtoPXDietsFM(db::Table& setup, db::Table& pxdiets, nc::Tncdmfm& nc, QWidget* parent)
    : QWidget(parent), setup_(setup), pxdiets_(pxdiets), nc_(nc) {
  setObjectName("TImpNCtoPXDietsFM");
  setWindowTitle("Import Formulae or Products from NC into Porvex Feeds Database");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("NC Dump file to import", this));
  auto* row = new QHBoxLayout;
  Edit1 = Named(new QLineEdit(this), "Edit1");
  Button1 = Named(new QPushButton("Select", this), "Button1");
  row->addWidget(Edit1, 1);
  row->addWidget(Button1);
  layout->addLayout(row);
  auto* row2 = new QHBoxLayout;
  ImportBtn = Named(new QPushButton("Import", this), "ImportBtn");
  ClearFirst = Named(new QCheckBox("Clear Porvex Feeds Database first", this), "ClearFirst");
  row2->addWidget(ImportBtn);
  row2->addWidget(ClearFirst);
  row2->addStretch();
  layout->addLayout(row2);
  Memo1 = Named(new QPlainTextEdit(this), "Memo1");
  Memo1->setReadOnly(true);
  layout->addWidget(Memo1, 1);
  ReplaceDietDlg = new TReplaceDlg("TReplaceDietDlg", "Diet Code already exists in PORVEX Feeds Database", this);
  initialFolder_ = GetImportDataPath(setup_);
  Edit1->setText(QString::fromStdString(tools::JoinPath(initialFolder_, nc::kNCNutsTrf)));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(ImportBtn, &QPushButton::clicked, this, [this] { ImportBtnClick(); });
}

void TImpNCtoPXDietsFM::Button1Click() {
  const auto file = dialogs::OpenFile({"Select the NC dump file containing formula or product data",
                                       "Porvex-NC Formulae Export File|NCNUTS.TRF", initialFolder_,
                                       Edit1->text().toStdString(), ""});
  if (file) Edit1->setText(QString::fromStdString(*file));
}

void TImpNCtoPXDietsFM::ImportBtnClick() {
  const std::string path = Edit1->text().toStdString();
  if (ClearFirst->isChecked() &&
      dialogs::MessageDlg("Every diet of the Porvex Feeds Database will be deleted before the import. Go on?",
                          dialogs::mtConfirmation, dialogs::mbOK | dialogs::mbCancel) != dialogs::mrOk)
    return;
  if (!rtl::FileExists(path)) {
    dialogs::ShowMessage("Please select a valid NC dump file to import");
    return;
  }
  Memo1->clear();
  TImportHooks hooks;
  hooks.replace = [this](const std::string& code) {
    ReplaceDietDlg->Label2->setText(QString::fromStdString(code));
    return ShowModal(*ReplaceDietDlg) == dialogs::mrOk;
  };
  hooks.memo = [this](const std::string& line) { Memo1->appendPlainText(QString::fromStdString(line)); };
  ui::TPleaseWaitWindow wait(this);
  hooks.pleaseWait = [&wait](const std::string& message) { wait.Display(message); };
  hooks.pleaseWaitDone = [&wait] { wait.hide(); };
  ImportNCDietsToPXDiets(nc_, pxdiets_, path, ClearFirst->isChecked(), hooks);
  SetImportDataPath(setup_, Folder(path));
}

TexpNCtoPXDietsFM::TexpNCtoPXDietsFM(db::Table& setup, nc::Tncdmfm& nc, std::function<std::string()> currentClient,
                                     QWidget* parent)
    : QWidget(parent), setup_(setup), nc_(nc), currentClient_(std::move(currentClient)) {
  setObjectName("TexpNCtoPXDietsFM");
  setWindowTitle("Select NC formulae or products to Export");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("NC Dump file to export to", this));
  auto* row = new QHBoxLayout;
  Edit1 = Named(new QLineEdit(this), "Edit1");
  Button1 = Named(new QPushButton("Select", this), "Button1");
  row->addWidget(Edit1, 1);
  row->addWidget(Button1);
  layout->addLayout(row);
  layout->addWidget(
      new QLabel("Note : You do not need to use this form to run NC with Porvex. It is for exporting diets "
                 "to  Porvex OnFarm users.",
                 this));
  auto* plant = new QHBoxLayout;
  plant->addWidget(new QLabel("Current Plant Name", this));
  PlantName = Named(new QLineEdit(this), "PlantName");
  plant->addWidget(PlantName);
  plant->addWidget(new QLabel("Plant Folder", this));
  PlantDir = Named(new QLineEdit(this), "PlantDir");
  plant->addWidget(PlantDir, 1);
  layout->addLayout(plant);
  wwDBGrid1 = Named(new ui::TDBGrid(this), "wwDBGrid1");
  wwDBGrid1->SetReadOnly(false);
  layout->addWidget(wwDBGrid1, 1);
  ExportNC2PXDiets = Named(new QPushButton("Export these formulae/products from NC to Porvex Feeds Database", this),
                           "ExportNC2PXDiets");
  layout->addWidget(ExportNC2PXDiets);
  ReplaceNCNutsDlg = new TReplaceDlg("TReplaceNCNutsDlg", "File exists", this);
  initialFolder_ = GetExportStartPath(setup_);
  if (GetFeedPackage(setup_) == 0 && nc::NCSetupValid(nc_)) {
    PlantName->setText(QString::fromStdString(nc::CurrentPlantName(nc_)));
    PlantDir->setText(QString::fromStdString(nc::GetNCDataDir(nc_)));
  }
  Edit1->setText(QString::fromStdString(tools::JoinPath(initialFolder_, nc::kNCNutsTrf)));
  DietExpListTbl.Open();
  wwDBGrid1->SetDataSource(&DietExpListDS);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(ExportNC2PXDiets, &QPushButton::clicked, this, [this] { ExportNC2PXDietsClick(); });
}

void TexpNCtoPXDietsFM::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!FormActivate()) QTimer::singleShot(0, this, [this] { CloseForm(); });
}

void TexpNCtoPXDietsFM::CloseForm() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

bool TexpNCtoPXDietsFM::FormActivate() {
  if (!refresh_) return true;
  if (GetFeedPackage(setup_) == 1) {
    dialogs::ShowMessage(
        "This form is for use when feed package is set to NC or Rationix. Currently it is set to the "
        "Porvex Feeds Database. If you want to export data from NC or Rationix, please select that "
        "feed package in setup and return here");
    return false;
  }
  NCOrRationix();
  return true;
}

void TexpNCtoPXDietsFM::NCOrRationix() {
  const int package = GetFeedPackage(setup_);
  if (package == 0) {
    nc::ReadFormulaProductNames(nc_);
    if (!nc_.NCFMPRTbl.Active()) nc_.NCFMPRTbl.Open();
  } else if (package == 2) {
    FillRationixDietLookupTable();
  }
  SetDietCodeLookup();
}

void TexpNCtoPXDietsFM::SetDietCodeLookup() {
  ui::TGridColumn code;
  code.field = "DietCode";
  code.upperCase = true;
  const int package = GetFeedPackage(setup_);
  db::Dataset* list = package == 0   ? static_cast<db::Dataset*>(&nc_.NCFMPRTbl)
                      : package == 2 ? static_cast<db::Dataset*>(&DietSpecLookupTbl)
                                     : nullptr;
  if (list) {
    code.editor = ui::TColumnEditor::Combo;
    const char* field = package == 0 ? "Name" : "DietCode";
    for (list->First(); !list->Eof(); list->Next())
      code.choices.Items << QString::fromStdString(list->FieldByName(field).AsString());
    code.choices.Values = code.choices.Items;
  }
  wwDBGrid1->ClearColumns();
  wwDBGrid1->AddColumn(code);
  for (const char* f : {"Source", "ClientCode", "Plant"}) wwDBGrid1->AddColumn(f, "");
  wwDBGrid1->Reload();
}

// The formulation package's diets of the current client, never an empty list as a side effect.
void TexpNCtoPXDietsFM::FillRationixDietLookupTable() {
  if (!db::TableExists("pxwdata", "DietSpec.DB")) {
    const database::TableDef* def = database::FindTable("pxwdata", "DietSpec.DB");
    if (def) db::CreateTable("pxwdata", "DietSpec.DB", def->fields, def->indexes, false);
  }
  const std::string client = currentClient_ ? currentClient_() : std::string();
  const std::vector<TClientDietRow> rows = ListClientDiets(client, client);
  if (DietSpecLookupTbl.Active()) DietSpecLookupTbl.Close();
  db::BatchScope batch("pxwdata");
  db::EmptyTable("pxwdata", "DietSpec.DB");
  DietSpecLookupTbl.Open();
  for (const TClientDietRow& r : rows) {
    DietSpecLookupTbl.Append();
    DietSpecLookupTbl.FieldByName("DietCode").SetAsString(r.code);
    DietSpecLookupTbl.FieldByName("DietName").SetAsString(r.name);
    DietSpecLookupTbl.FieldByName("Cost").SetAsCurrency(rtl::StrToFloatDef(r.cost, 0));
    DietSpecLookupTbl.FieldByName("Unit").SetAsString(r.unit);
    DietSpecLookupTbl.Post();
  }
}

void TexpNCtoPXDietsFM::Button1Click() {
  const auto file = dialogs::OpenFile({"Select the NC dump file containing formula or product data",
                                       "Porvex-NC Formulae Export File|NCNUTS.TRF", initialFolder_,
                                       Edit1->text().toStdString(), ""});
  if (file) Edit1->setText(QString::fromStdString(*file));
}

void TexpNCtoPXDietsFM::ExportNC2PXDietsClick() {
  refresh_ = false;
  struct Restore {
    bool& flag;
    ~Restore() { flag = true; }
  } restore{refresh_};
  const std::string path = Edit1->text().toStdString();
  ReplaceNCNutsDlg->Label2->setText(QString::fromStdString(path));
  if (rtl::FileExists(path) && ShowModal(*ReplaceNCNutsDlg) != dialogs::mrOk) return;
  DietExpListTbl.CheckBrowseMode();
  std::vector<std::string> names;
  for (DietExpListTbl.First(); !DietExpListTbl.Eof(); DietExpListTbl.Next())
    names.push_back(DietExpListTbl.FieldByName("DietCode").AsString());
  if (GetFeedPackage(setup_) != 0) {
    dialogs::ShowMessage("not NC : option not yet coded");
    return;
  }
  if (!ExportNCDietsToDump(nc_, path, names)) {
    dialogs::ShowMessage("TexpNCtoPXDietsFM.ExportNC2PXDietsClick : ncnuts.generateNCNutsandOpen not ok ");
    return;
  }
  SetExportDataPath(setup_, Folder(path));
}

}  // namespace feeds
