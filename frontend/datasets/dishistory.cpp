#include "frontend/datasets/dishistory.h"

#include <QVBoxLayout>

#include "frontend/datasets/reflistrpt.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/utils.h"
#include "frontend/shell/mainform.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

const char* const kTreatmentFields[] = {"TreatNum", "TreatmentIDLkp", "AgeOrWeightTreat", "TreatAt", "TreatBenefit"};

ui::TGridColumn Combo(const char* field, const char* title, int width, QStringList items) {
  ui::TGridColumn c = GridColumn(field, title, width);
  c.editor = ui::TColumnEditor::Combo;
  c.choices.Items = std::move(items);
  return c;
}

bool IsTreatmentField(const std::string& name) {
  for (const char* f : kTreatmentFields)
    if (name == f) return true;
  return false;
}

}  // namespace

double CopyHistNr(db::Table& history) {
  const double current = history.FieldByName("HistNr").AsFloat();
  const db::Bookmark here = history.GetBookmark();
  history.DisableControls();
  history.Next();
  double result = current + 1;
  if (!history.Eof()) result = (current + history.FieldByName("HistNr").AsFloat()) / 2;
  history.GotoBookmark(here);
  history.EnableControls();
  return result;
}

TDisHistoryFM::TDisHistoryFM(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::DiseaseHistory, &dm, parent), dm_(dm), historyDS_(&dm.DiseaseHistoryTbl) {
  setObjectName("DisHistoryFM");
  setWindowTitle("Disease History");
  EditedTables = {&dm.DiseaseHistoryTbl};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  CopyBtn = Button(area, "CopyBtn", "&Copy");
  DeleteBtn = Button(area, "DeleteBtn", "&Delete");
  PrintBtn = Button(area, "PrintBtn", "&Print");
  AddNewBtn = Button(area, "AddNewBtn", "&Add New");
  PreviousBtn = Button(area, "PreviousBtn", "&Previous");
  NextBtn = Button(area, "NextBtn", "&Next");
  layout->addLayout(Row({AddNewBtn, CopyBtn, DeleteBtn, PrintBtn, PreviousBtn, NextBtn}));
  HistoryGrid = Named(new ui::TDBGrid(area), "HistoryGrid");
  HistoryGrid->AddColumn(Combo("Mode", "Type", 8, {"Chronic", "Acute"}));
  ui::TGridColumn disease = GridColumn("DiseaseIDLkp", "Disease ID", 14);
  disease.editor = ui::TColumnEditor::Lookup;
  HistoryGrid->AddColumn(disease);
  HistoryGrid->AddColumn(GridColumn("Severity", "Severity", 8));
  HistoryGrid->AddColumn(Combo("AgeorWeightInfect", "Starts at~Age or Weight", 10, {"Age", "Weight"}));
  HistoryGrid->AddColumn(GridColumn("InfectAt", "Infect at", 8));
  ui::TGridColumn treat = GridColumn("Treat", "Treat", 6);
  treat.editor = ui::TColumnEditor::CheckBox;
  HistoryGrid->AddColumn(treat);
  ui::TGridColumn treatment = GridColumn("TreatmentIDLkp", "Treatment ID", 14);
  treatment.editor = ui::TColumnEditor::Lookup;
  HistoryGrid->AddColumn(treatment);
  HistoryGrid->AddColumn(Combo("AgeOrWeightTreat", "Start treating~at Age or~Weight", 10, {"Age", "Weight"}));
  HistoryGrid->AddColumn(GridColumn("TreatAt", "Treat at", 8));
  HistoryGrid->AddColumn(GridColumn("TreatBenefit", "Treatment~Benefit", 9));
  HistoryGrid->SetDataSource(&dm.DiseaseHistoryDS);
  HistoryGrid->SetReadOnly(false);
  // The treatment cells of an untreated row show nothing.
  HistoryGrid->OnCalcCellColors = [this](const ui::TCellInfo& cell, QColor& background, QColor& text, QFont&) {
    if (cell.field && IsTreatmentField(cell.field->FieldName()) &&
        !dm_.DiseaseHistoryTbl.FieldByName("Treat").AsBoolean())
      text = background;
  };
  layout->addWidget(HistoryGrid);

  historyDS_.OnDataChange = [this](db::DataSource&, db::Field* field) {
    if (!field || field->FieldName() == "Treat") EnableDisableFields();
  };
  historyDS_.OnStateChange = [this](db::DataSource&) { EnableDisableFields(); };
  connect(AddNewBtn, &QPushButton::clicked, this, [this] { AddNewClick(); });
  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyClick(); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { ui::ShowingErrors([this] { PrintClick(); }); });
  connect(PreviousBtn, &QPushButton::clicked, this, [this] { GoPrevious(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { GoNext(); });
  connect(CloseFormBtn, &QPushButton::clicked, this, [this] {
    if (SaveAllTables) SaveAllTables();
  });
  FormCreate();
  EnableDisableFields();
}

TDisHistoryFM::~TDisHistoryFM() {
  historyDS_.OnDataChange = nullptr;
  historyDS_.OnStateChange = nullptr;
  if (dm_.DiseaseHistoryTbl.Active())
    for (const char* f : kTreatmentFields)
      if (db::Field* field = dm_.DiseaseHistoryTbl.FindField(f)) field->ReadOnly = false;
}

void TDisHistoryFM::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  EnableDisableFields();
}

void TDisHistoryFM::EnableDisableFields() {
  db::Table& h = dm_.DiseaseHistoryTbl;
  if (!h.Active()) return;
  const bool rows = !h.IsEmpty();
  CopyBtn->setEnabled(rows);
  DeleteBtn->setEnabled(rows);
  const bool treated = rows && h.FieldByName("Treat").AsBoolean();
  for (const char* f : kTreatmentFields)
    if (db::Field* field = h.FindField(f)) field->ReadOnly = !treated;
  HistoryGrid->viewport()->update();
}

void TDisHistoryFM::AddNewClick() {
  if (SaveAllTables) SaveAllTables();
  ui::ShowingErrors([this] {
    db::Table& h = dm_.DiseaseHistoryTbl;
    h.CheckBrowseMode();
    h.Insert();
  });
  const int type = HistoryGrid->ColumnOf("Mode");
  HistoryGrid->setCurrentIndex(HistoryGrid->model()->index(HistoryGrid->currentIndex().row(), type));
  HistoryGrid->setFocus();
}

void TDisHistoryFM::CopyClick() {
  if (SaveAllTables) SaveAllTables();
  ui::ShowingErrors([this] {
    db::Table& h = dm_.DiseaseHistoryTbl;
    h.CheckBrowseMode();
    if (h.IsEmpty()) return;
    const double order = CopyHistNr(h);
    shell::DuplicateRecordWithValues(h, {"HistNr", "DSNUM"}, {db::Variant(order), h.FieldByName("DSNUM").Value()}, 1);
    h.Refresh();
  });
  EnableDisableFields();
}

void TDisHistoryFM::DeleteClick() {
  if (SaveAllTables) SaveAllTables();
  ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.DiseaseHistoryTbl); });
  EnableDisableFields();
}

void TDisHistoryFM::PrintClick() {
  if (SaveAllTables) SaveAllTables();
  dm_.DiseaseHistoryTbl.CheckBrowseMode();
  report::Pages pages = DiseaseHistoryRptPages(dm_);
  ShowPreview(this, std::move(pages), "DiseaseHistoryRptPreview", LastPreview);
}

TCatalogueForm::TCatalogueForm(shell::TPORVEXDMFM& dm, db::Table& table, const char* objectName, const char* caption,
                               QWidget* parent)
    : shell::TqvForm(&dm, parent), source_(&table) {
  setObjectName(objectName);
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(ClientArea());
  Navigator = Named(new ui::TDBNavigator(ClientArea()), "Navigator");
  Navigator->SetDataSource(&source_);
  RecordView = Named(new ui::TDBRecordView(ClientArea()), "RecordView");
  RecordView->SetDataSource(&source_);
  layout->addWidget(Navigator);
  layout->addWidget(RecordView);
  ClientDBT->hide();
  DataSetDBT->hide();
  SemiColonLbl->hide();
  FormCreate();
}

namespace {

void Label(db::Table& t, const char* field, const char* label) {
  if (db::Field* f = t.FindField(field)) f->DisplayLabel = label;
}

}  // namespace

QWidget* NewDiseaseEditFm(shell::TPORVEXDMFM& dm) {
  db::Table& t = dm.DiseaseTbl;
  const std::pair<const char*, const char*> labels[] = {
      {"DiseaseID", "Disease ID"},       {"Descrip", "Description"},
      {"ActFac", "Animal Activity"},     {"DigFac", "Digestibility of the feed"},
      {"DMIFac", "Feed intake"},         {"MaintFac", "Maintenance"},
      {"ProtFac", "Protein deposition"}, {"RespFac", "Respiration factor "},
      {"TissFac", "Tissue loss"}};
  for (const auto& [field, label] : labels) Label(t, field, label);
  if (db::Field* f = t.FindField("DiseaseNum")) f->Visible = false;
  return new TCatalogueForm(dm, t, "DiseaseEditFm", "List of Diseases");
}

QWidget* NewTreatmentEditFM(shell::TPORVEXDMFM& dm) {
  db::Table& t = dm.TreatmentTbl;
  for (const char* hidden : {"TreatNum", "Lag"})
    if (db::Field* f = t.FindField(hidden)) f->Visible = false;
  return new TCatalogueForm(dm, t, "TreatmentEditFM", "Treatments");
}

}  // namespace datasets
