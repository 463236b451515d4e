#include "frontend/datasets/dslist.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/dslistrpt.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/utils.h"
#include "frontend/shell/mainform.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

ui::TDBCheckBox* ReadOnly(ui::TDBCheckBox* c) {
  c->SetReadOnly(true);
  return c;
}

}  // namespace

TDataSetListfm::TDataSetListfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::DataSetList, &dm, parent), dm_(dm), main_(main) {
  setObjectName("DataSetListfm");
  setWindowTitle("Porvex Model Data Set Database");
  StatusPanelMode = 1;
  EditedTables = {&dm.PorvexDataSet};
  JoinMainWindow(*this, main);

  QWidget* area = ClientArea();
  auto* layout = new QHBoxLayout(area);
  auto* left = new QVBoxLayout;
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(new QLabel("Search for Porvex Model Data set:", area));
  SearchEdt = Named(new QLineEdit(area), "SearchEdt");
  searchRow->addWidget(SearchEdt);
  left->addLayout(searchRow);
  DataSetGrid = Named(new ui::TDBGrid(area), "DataSetGrid");
  DataSetGrid->AddColumn(GridColumn("DATASET", "Data set", 20));
  DataSetGrid->AddColumn(GridColumn("Description", "Description", 80));
  DataSetGrid->SetDataSource(&dm.DataSourcePX);
  DataSetGrid->installEventFilter(this);
  left->addWidget(DataSetGrid);
  CopyBtn = Button(area, "CopyBtn", "&Copy", "Copy data set");
  DeleteBtn = Button(area, "DeleteBtn", "&Delete", "Delete Data Set");
  ImportBtn = Button(area, "ImportBtn", "&Import ", "Import data set");
  ExportBtn = Button(area, "ExportBtn", "&Export", "Export data set");
  PrintBtn = Button(area, "PrintBtn", "&Print List", "Print list ");
  NextBtn = Button(area, "NextBtn", "&Next", "Next data entry window");
  left->addLayout(Row({CopyBtn, DeleteBtn, ImportBtn, ExportBtn, PrintBtn, NextBtn}));
  layout->addLayout(left, 3);

  auto* summary = Named(new QGroupBox("Data Set Summary", area), "SummaryPanel");
  auto* form = new QFormLayout(summary);
  SexTxt = FieldText(summary, "SexTxt", dm.PigDS, "PigSex");
  GenotypeTxt = FieldText(summary, "GenotypeTxt", dm.PigDS, "GenotypeCodeLkp");
  StartAgeTxt = FieldText(summary, "StartAgeTxt", dm.PigDS, "STRTAGE");
  StartWeightTxt = FieldText(summary, "StartWeightTxt", dm.PigDS, "STRTWEIGHT");
  AgeUnitLbl = Named(new QLabel(summary), "AgeUnitLbl");
  WeightUnitLbl = Named(new QLabel(summary), "WeightUnitLbl");
  RunEndsTextTxt = FieldText(summary, "RunEndsTextTxt", dm.DataSourcePX, "RunEndsText");
  RunEndsTxt = FieldText(summary, "RunEndsTxt", dm.DataSourcePX, "RunEnds");
  RunEndsUnitTxt = FieldText(summary, "RunEndsUnitTxt", dm.DataSourcePX, "RunEndsUnit");
  SellByTxt = FieldText(summary, "SellByTxt", dm.DataSourcePX, "SellByText");
  HousingTxt = FieldText(summary, "HousingTxt", dm.DataSourcePX, "GHousOptText");
  ClimateTxt = FieldText(summary, "ClimateTxt", dm.DataSourcePX, "SimClimateText");
  TarvixChk = ReadOnly(
      FieldCheck(summary, "TarvixChk", "Transfer data to TARVIX", dm.DataSourcePX, "TransferDataToTarvix", "Y", "N"));
  PSTChk = ReadOnly(FieldCheck(summary, "PSTChk", "pST treatment", dm.PigDS, "GrowthHormone", "Yes", "No"));
  form->addRow("Sex", SexTxt);
  form->addRow("Genotype", GenotypeTxt);
  form->addRow("Start at ", Row({StartAgeTxt, AgeUnitLbl, new QLabel("and", summary), StartWeightTxt, WeightUnitLbl}));
  form->addRow("Ends at ", Row({RunEndsTextTxt, RunEndsTxt, RunEndsUnitTxt}));
  form->addRow("Sales by", SellByTxt);
  form->addRow("Housing options", HousingTxt);
  form->addRow("Climate effect", ClimateTxt);
  form->addRow(TarvixChk);
  form->addRow(PSTChk);
  layout->addWidget(summary, 2);

  connect(SearchEdt, &QLineEdit::textEdited, this, [this](const QString& t) {
    // The search text is upper case, as the codes are.
    const int pos = SearchEdt->cursorPosition();
    SearchEdt->setText(t.toUpper());
    SearchEdt->setCursorPosition(pos);
    SearchChanged(SearchEdt->text());
  });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { GoNext(); });
  DataSetGrid->OnDblClick = [this] { main_.OpenScreen(PageScreenName(TDataSetPageKind::SimulateCurrent)); };
  struct Dialog {
    QPushButton* button;
    const char* screen;
  };
  for (const Dialog& d : {Dialog{CopyBtn, "TCopyDataSetDlg"}, Dialog{ImportBtn, "TImportDataSetsDlg"},
                          Dialog{ExportBtn, "TExportDataSetsDlg"}})
    d.button->setEnabled(shell::IsScreenRegistered(d.screen));
  connect(CopyBtn, &QPushButton::clicked, this, [this] { main_.RunModal("TCopyDataSetDlg"); });
  connect(ImportBtn, &QPushButton::clicked, this, [this] {
    main_.RunModal("TImportDataSetsDlg");
    dm_.PorvexDataSet.Refresh();
    CopyBtn->setEnabled(false);
    if (QWidget* clients = main_.ScreenWindow("TClientManageFM"))
      if (auto* copy = clients->findChild<QPushButton*>("btnCopy")) copy->setEnabled(false);
  });
  connect(ExportBtn, &QPushButton::clicked, this, [this] {
    const db::Bookmark here = dm_.PorvexDataSet.GetBookmark();
    main_.RunModal("TExportDataSetsDlg");
    if (dm_.PorvexDataSet.BookmarkValid(here)) dm_.PorvexDataSet.GotoBookmark(here);
  });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { ui::ShowingErrors([this] { PrintClick(); }); });

  FormCreate();
  showFields();
  // The pig row's post rules run once on the row as it is.
  if (dm.PigTbl.Active() && dm.PigTbl.State() == db::dsBrowse && !dm.PigTbl.IsEmpty())
    ui::ShowingErrors([&] {
      dm.PigTbl.Edit();
      dm.PigTbl.Post();
    });
}

void TDataSetListfm::showFields() {
  AgeUnitLbl->setText(QString::fromStdString(FieldUnitName("PIG.DB", "STRTAGE")));
  WeightUnitLbl->setText(QString::fromStdString(UserWeightUnit()));
}

void TDataSetListfm::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  showFields();
}

void TDataSetListfm::SearchChanged(const QString& text) {
  db::Table& ds = dm_.PorvexDataSet;
  ui::ShowingErrors([&] {
    ds.FindNearest({dm_.ClientTbl.FieldByName("CltNum").Value(), db::Variant(text.toStdString())});
  });
}

void TDataSetListfm::PrintClick() {
  ShowPreview(this, DataSetsRptPages(dm_.PorvexDataSet, dm_.ClientTbl.FieldByName("ClientCode").AsString()),
              "DataSetsRptPreview", LastPreview);
}

void TDataSetListfm::DeleteClick() {
  ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.PorvexDataSet); });
}

bool TDataSetListfm::eventFilter(QObject* watched, QEvent* event) {
  // The grid's own record-delete key goes through the same guarded delete as the button.
  if (watched == DataSetGrid && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
      DeleteClick();
      return true;
    }
  }
  return TDataSetPage::eventFilter(watched, event);
}

TSimulateCurrentDSfm::TSimulateCurrentDSfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::SimulateCurrent, &dm, parent), dm_(dm), main_(main) {
  setObjectName("SimulateCurrentDSfm");
  setWindowTitle("Simulate Data Set");
  StatusPanelMode = 2;
  EditedTables = {&dm.PorvexDataSet};
  JoinMainWindow(*this, main);

  QWidget* area = ClientArea();
  // The screen opens maximised: its fields keep their height, the room left stays below them.
  auto* outer = new QVBoxLayout(area);
  auto* form = new QFormLayout;
  outer->addLayout(form);
  outer->addStretch();
  DataSetTxt = FieldText(area, "DataSetTxt", dm.DataSourcePX, "DATASET");
  DescriptionTxt = FieldText(area, "DescriptionTxt", dm.DataSourcePX, "Description");
  SexTxt = FieldText(area, "SexTxt", dm.PigDS, "PigSex");
  GenotypeTxt = FieldText(area, "GenotypeTxt", dm.PigDS, "GenotypeCodeLkp");
  StartWeightTxt = FieldText(area, "StartWeightTxt", dm.PigDS, "STRTWEIGHT");
  StartAgeTxt = FieldText(area, "StartAgeTxt", dm.PigDS, "STRTAGE");
  StartWeightUnitLbl = Named(new QLabel(area), "StartWeightUnitLbl");
  StartAgeUnitLbl = Named(new QLabel(area), "StartAgeUnitLbl");
  auto* runEnds = new QWidget(area);
  runEnds->setMinimumHeight(24);
  runEnds->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  RunEndsLbl = Named(new QLabel(runEnds), "RunEndsLbl");
  RunEndsTextTxt = FieldText(runEnds, "RunEndsTextTxt", dm.DataSourcePX, "RunEndsText");
  RunEndsTxt = FieldText(runEnds, "RunEndsTxt", dm.DataSourcePX, "RunEnds");
  RunEndsUnitTxt = FieldText(runEnds, "RunEndsUnitTxt", dm.DataSourcePX, "RunEndsUnit");
  SellByTxt = FieldText(area, "SellByTxt", dm.DataSourcePX, "SELLBY");
  HousingTxt = FieldText(area, "HousingTxt", dm.DataSourcePX, "GHousOptText");
  ClimateTxt = FieldText(area, "ClimateTxt", dm.DataSourcePX, "SimClimateText");
  TarvixChk = ReadOnly(FieldCheck(area, "TarvixChk", "Transfer grower data to TARVIX:", dm.DataSourcePX,
                                  "TransferDataToTarvix", "Y", "N"));
  TarvixChk->setEnabled(false);
  OutFrqTxt = FieldText(area, "OutFrqTxt", dm.DataSourcePX, "OUTFRQ");
  OutFrqUnitLbl = Named(new QLabel(area), "OutFrqUnitLbl");
  BuyersGrid = Named(new ui::TDBGrid(area), "BuyersGrid");
  BuyersGrid->AddColumn(GridColumn("AltByerLookup", "Buyers", 30));
  BuyersGrid->SetDataSource(&dm.AltBuyersDS);
  BuyersGrid->setMaximumHeight(BuyersGrid->verticalHeader()->defaultSectionSize() * 3 +
                               BuyersGrid->horizontalHeader()->sizeHint().height() + 4);
  BuyersGrid->setEnabled(false);
  PreviousBtn = Button(area, "PreviousBtn", "&Previous", "Previous data entry window");
  RunBtn = Button(area, "RunBtn", "Run Simulation", "");
  form->addRow(Row({DataSetTxt, DescriptionTxt}));
  form->addRow(Row({SexTxt, new QLabel("of", area), GenotypeTxt, new QLabel("genotype", area)}));
  form->addRow("Starts at:", Row({StartWeightTxt, StartWeightUnitLbl, StartAgeTxt, StartAgeUnitLbl}));
  form->addRow("Ends at:", runEnds);
  form->addRow("Sales by:", SellByTxt);
  form->addRow("Housing options:", HousingTxt);
  form->addRow("Climate effects:", ClimateTxt);
  form->addRow(TarvixChk);
  form->addRow("Output to standard reports every:", Row({OutFrqTxt, OutFrqUnitLbl}));
  form->addRow("Buyers:", BuyersGrid);
  form->addRow(Row({PreviousBtn, RunBtn}));
  for (ui::TDBText* t : {DataSetTxt, DescriptionTxt, SexTxt, GenotypeTxt, StartWeightTxt, StartAgeTxt, RunEndsTextTxt,
                         RunEndsTxt, RunEndsUnitTxt, SellByTxt, HousingTxt, ClimateTxt, OutFrqTxt}) {
    t->setEnabled(false);
    t->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  connect(PreviousBtn, &QPushButton::clicked, this, [this] { GoPrevious(); });
  connect(RunBtn, &QPushButton::clicked, this, [this] { RunClick(); });
  FormCreate();
  ShowLabels();
}

void TSimulateCurrentDSfm::ShowLabels() {
  StartAgeUnitLbl->setText(QString::fromStdString(FieldUnitName("PIG.DB", "STRTAGE")));
  StartWeightUnitLbl->setText(QString::fromStdString(FieldUnitName("PIG.DB", "STRTWEIGHT")));
  RunEndsTextTxt->adjustSize();
  RunEndsTextTxt->move(0, 0);
  RunEndsTxt->move(RunEndsTextTxt->x() + RunEndsTextTxt->width() + 5, 0);
  RunEndsUnitTxt->move(RunEndsTxt->x() + RunEndsTxt->width() + 5, 0);
  // Weight-based output shows the weight range's unit when the ranges table has one, else days.
  QString unit = "days";
  auto* rc = ranges::RCDMFm;
  const std::string units = dm_.PorvexDataSet.Active() ? dm_.PorvexDataSet.FieldByName("OutputFreqUnits").AsString()
                                                       : "";
  if (rc && !units.empty() && (units[0] == 'W' || units[0] == 'w') && rc->findfieldinfo("DATASET.DB", "OUTFRQWEIGHT"))
    unit = QString::fromStdString(rc->UserUnits());
  OutFrqUnitLbl->setText(unit);
}

void TSimulateCurrentDSfm::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  ShowLabels();
  RunBtn->setFocus();
}

void TSimulateCurrentDSfm::resizeEvent(QResizeEvent* event) { TDataSetPage::resizeEvent(event); }

void TSimulateCurrentDSfm::RunClick() {
  QPointer<TSimulateCurrentDSfm> self(this);
  shell::SaveAllTables();
  if (!PostEditedTables()) return;
  main_.RunPig();
  if (self) close();
}

}  // namespace datasets
