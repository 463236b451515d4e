#include "frontend/datasets/housing.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/putcontrols.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/utils.h"
#include "frontend/shell/mainform.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

constexpr const char* kClimateRanges = "GCLIMATE.DB";

// The exit range of a climate period by its letter; false when the ranges table has no such row.
bool ApplyExitRange(ranges::TqvDBEdit* edit, const std::string& exitWhen) {
  const std::string letter = rtl::UpperCase(exitWhen.substr(0, 1));
  const char* range = letter == "W" ? "ChangeEnvAtWeight" : letter == "A" ? "ChangeEnvAtAge" : nullptr;
  if (!range || !ranges::RCDMFm || !ranges::RCDMFm->findfieldinfo(kClimateRanges, range)) return false;
  edit->setrangeusing(kClimateRanges, range);
  return true;
}

// Keys typed on a grid that only shows are dropped.
class KeySwallower : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  }
};

}  // namespace

bool CopyPenType(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, const std::string& newCode) {
  const std::string code = rtl::UpperCase(newCode);
  db::Table& pens = dm.GHousTbl;
  if (!ui::ShowingErrors([&] { pens.CheckBrowseMode(); })) return false;
  const db::Bookmark here = pens.GetBookmark();
  const bool taken = shell::LocatePenTypCode(dm, code);
  if (pens.BookmarkValid(here)) pens.GotoBookmark(here);
  if (taken) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("The Pen Code must be unique !", dialogs::mtError, dialogs::mbOK);
    return false;
  }
  pens.DisableControls();
  const bool done = InOneTransaction({&pens, &dm.GClimateTbl}, [&] {
    const double number = OrderKeyOfCopy(pens, "PENNNUMBER");
    shell::DuplicateMasterWithDetails(pens, dm.GClimateTbl, memory.MTableLevel1, db::Variant(number), "PENNNUMBER",
                                      memory.MTableLevel2);
    pens.Edit();
    pens.FieldByName("PENTYPCODE").SetAsString(code);
    if (rtl::UpperCase(pens.FieldByName("LastWeanerPen").AsString()) == "Y")
      pens.FieldByName("LastWeanerPen").SetAsString("");
    pens.Post();
  });
  pens.EnableControls();
  return done;
}

bool CopyClimatePeriod(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory) {
  db::Table& periods = dm.GClimateTbl;
  if (!ui::ShowingErrors([&] { periods.CheckBrowseMode(); })) return false;
  return InOneTransaction({&periods}, [&] {
    const double key = OrderKeyOfCopy(periods, "CLIMATEREC");
    shell::DuplicateRecordViaMemTable(periods, memory.MTableLevel1, "CLIMATEREC", db::Variant(key));
  });
}

// ---- the copy-pen dialog ----

TCopyPenTypefm::TCopyPenTypefm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent)
    : QDialog(parent), dm_(dm), memory_(memory) {
  setObjectName("CopyPenTypefm");
  setWindowTitle("Copy pen type");
  auto* layout = new QVBoxLayout(this);
  const QString current = QString::fromStdString(dm.GHousTbl.FieldByName("PENTYPCODE").AsString());
  layout->addWidget(new QLabel("Copy pen description", this));
  PenCodeLbl = Named(new QLabel(current, this), "PenCodeLbl");
  layout->addWidget(PenCodeLbl);
  layout->addWidget(new QLabel("to a new pen with the code:", this));
  NewCodeEdt = Named(new QLineEdit(current, this), "NewCodeEdt");
  NewCodeEdt->setMaxLength(5);
  connect(NewCodeEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int at = NewCodeEdt->cursorPosition();
    NewCodeEdt->setText(text.toUpper());
    NewCodeEdt->setCursorPosition(at);
  });
  layout->addWidget(NewCodeEdt);
  auto* buttons = new QDialogButtonBox(this);
  OKBtn = Named(buttons->addButton(QDialogButtonBox::Ok), "OKBtn");
  CancelBtn = Named(buttons->addButton(QDialogButtonBox::Cancel), "CancelBtn");
  layout->addWidget(buttons);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OK(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TCopyPenTypefm::OK() {
  const bool copied = CopyPenType(dm_, memory_, NewCodeEdt->text().toStdString());
  // The dialog closes whether or not the copy was made.
  if (copied)
    accept();
  else
    reject();
}

// ---- the grower housing page ----

TGrowerHousingfm::TGrowerHousingfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::GrowerHousing, &dm, parent), dm_(dm), main_(main) {
  setObjectName("GrowerHousingfm");
  setWindowTitle("Grower Pig Housing and Climate");
  EditedTables = {&dm.GClimateTbl, &dm.GHousTbl};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  auto* layout = new QGridLayout(area);

  CopyBtn = Named(new QPushButton("&Copy", area), "CopyBtn");
  CopyBtn->setToolTip("Copy pen type");
  DeleteBtn = Named(new QPushButton("&Delete", area), "DeleteBtn");
  LastWeanerBtn = Named(new QPushButton("&Last Weaner", area), "LastWeanerBtn");
  EditClimateBtn = Named(new QPushButton("&Edit Climate", area), "EditClimateBtn");
  PreviousBtn = Named(new QPushButton("&Previous", area), "PreviousBtn");
  NextBtn = Named(new QPushButton("&Next", area), "NextBtn");
  for (QPushButton* b : {CopyBtn, DeleteBtn, LastWeanerBtn, EditClimateBtn, PreviousBtn, NextBtn})
    b->setAutoDefault(false);
  layout->addLayout(Row({CopyBtn, DeleteBtn, LastWeanerBtn, EditClimateBtn}), 0, 0, 1, 2);

  GHouseGrid = Named(new ui::TDBGrid(area), "GHouseGrid");
  GHouseGrid->SetReadOnly(false);
  layout->addWidget(GHouseGrid, 1, 0, 2, 1);

  ChangePenClimateLbl = Named(new QLabel("Change pen/climate at:", area), "ChangePenClimateLbl");
  ExitEnvWhenCmb = Named(new QComboBox(area), "ExitEnvWhenCmb");
  ExitEnvWhenCmb->addItems({"age of", "weight of"});
  ChangeEnvAtEdt = RangeEdit(area, "ChangeEnvAtEdt", dm.GClimateDS, "ChangeEnvAt", 5);
  layout->addLayout(Row({ChangePenClimateLbl, ExitEnvWhenCmb, ChangeEnvAtEdt}), 1, 1);
  GClimateGrid = Named(new ui::TDBGrid(area), "GClimateGrid");
  GClimateGrid->SetDataSource(&dm.GClimateDS);
  GClimateGrid->AddColumn(GridColumn("ExitEnvWhen", "Leave at", 9));
  GClimateGrid->AddColumn(GridColumn("ChangeEnvAt", " ", 7));
  GClimateGrid->AddColumn(GridColumn("UnitName", " ", 6));
  GClimateGrid->installEventFilter(new KeySwallower(GClimateGrid));
  layout->addWidget(GClimateGrid, 2, 1);
  layout->addLayout(Row({PreviousBtn, NextBtn}), 3, 0, 1, 2);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);

  FindingUnits();

  connect(CopyBtn, &QPushButton::clicked, this, [this] {
    shell::SaveAllTables();
    if (!ui::ShowingErrors([this] { dm_.GHousTbl.CheckBrowseMode(); }) || !main_.App().DMMemory) return;
    TCopyPenTypefm dialog(dm_, *main_.App().DMMemory, this);
    dialog.exec();
    ShowExitCriterion();
  });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    shell::SaveAllTables();
    ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.GHousTbl); });
  });
  connect(LastWeanerBtn, &QPushButton::clicked, this,
          [this] { ui::ShowingErrors([this] { shell::MarkLastWeanerPen(dm_); }); });
  connect(EditClimateBtn, &QPushButton::clicked, this, [this] { OpenClimatePage(); });
  GHouseGrid->OnDblClick = [this] { OpenClimatePage(); };
  connect(ExitEnvWhenCmb, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { ExitCriterionChosen(i); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { GoNext(); });
  connect(PreviousBtn, &QPushButton::clicked, this, [this] { GoPrevious(); });
  // The exit controls follow the current pen and period.
  follower_ = std::make_unique<TDataFollower>(dm.GClimateDS, [this] { ShowExitCriterion(); });

  FormCreate();
  ShowFields();
  ShowLastWeaner();
  ShowExitCriterion();
}

void TGrowerHousingfm::FindingUnits() {
  // The column titles carry the area units; the grid's columns are laid out once, here.
  std::string areaTitle = "Pen~area";
  std::string perPigTitle = "Area~per pig";
  if (auto* rc = ranges::RCDMFm; rc && rc->findfieldinfo("GHOUSE.DB", "PENAREA")) {
    areaTitle = "Area(" + rc->UserUnits() + ")";
    perPigTitle = rc->UserUnits() + "/pig";
  }
  if (GHouseGrid->DataSource()) return;
  GHouseGrid->SetDataSource(&dm_.GHousDS);
  ui::TGridColumn code = GridColumn("PENTYPCODE", "Pen~type", 6);
  code.upperCase = true;
  GHouseGrid->AddColumn(code);
  GHouseGrid->AddColumn(GridColumn("NUMPENSTYP", "Number~of pens", 8));
  GHouseGrid->AddColumn(GridColumn("STOCKDENS", "Stocking~density", 9));
  GHouseGrid->AddColumn(GridColumn("PIGSPERPEN", "Pigs/pen", 8));
  GHouseGrid->AddColumn(GridColumn("PENAREA", areaTitle, 9));
  ui::TGridColumn perPig = GridColumn("CalcAreaPerPig", perPigTitle, 9);
  perPig.readOnly = true;
  GHouseGrid->AddColumn(perPig);
  ui::TGridColumn weaner = GridColumn("LastWeanerPen", " ", 11);
  weaner.readOnly = true;
  GHouseGrid->AddColumn(weaner);
}

bool TGrowerHousingfm::NoSimulateClimate() const {
  return rtl::UpperCase(dm_.PorvexDataSet.FieldByName("SimClimat").AsString()) == "N";
}

void TGrowerHousingfm::ShowFields() {
  EditClimateBtn->setVisible(true);
  const bool existing = rtl::UpperCase(dm_.PorvexDataSet.FieldByName("GHousOpt").AsString()) == "T";
  auto show = [this](const char* field, bool visible) {
    const int column = GHouseGrid->ColumnOf(field);
    if (column >= 0) GHouseGrid->setColumnHidden(column, !visible);
  };
  show("STOCKDENS", !existing);
  for (const char* f : {"NUMPENSTYP", "PENAREA", "CalcAreaPerPig"}) show(f, existing);
  if (!existing) EditClimateBtn->setVisible(false);
  EditClimateBtn->setEnabled(!NoSimulateClimate());
  CheckExitEnvWhen();
}

void TGrowerHousingfm::ShowLastWeaner() {
  const bool toOptimiser = shell::facts::IsTransferDataToTarvix(dm_);
  LastWeanerBtn->setVisible(toOptimiser);
  const int column = GHouseGrid->ColumnOf("LastWeanerPen");
  if (column >= 0) GHouseGrid->setColumnHidden(column, !toOptimiser);
}

void TGrowerHousingfm::ReFresh() { PlaceStatusControls(); }

void TGrowerHousingfm::ShowExitCriterion() {
  db::Table& periods = dm_.GClimateTbl;
  const bool any = periods.Active() && !periods.IsEmpty();
  ExitEnvWhenCmb->setEnabled(any);
  if (!any) return;
  // The criterion is the pen's: the one of its first period; only the first period's value is edited here.
  const bool first = periods.RecNo() <= 1;
  std::string letter = periods.FieldByName("ExitEnvWhen").AsString();
  if (!first) {
    db::Table firstPeriod(periods.DatabaseName, periods.TableName);
    firstPeriod.SetIndexFieldNames("DSNum;HNum;CLIMATEREC");
    firstPeriod.Open();
    firstPeriod.SetRange({periods.FieldByName("DSNum").Value(), periods.FieldByName("HNum").Value()},
                         {periods.FieldByName("DSNum").Value(), periods.FieldByName("HNum").Value()});
    if (!firstPeriod.IsEmpty()) letter = firstPeriod.FieldByName("ExitEnvWhen").AsString();
  }
  ExitEnvWhenCmb->setCurrentIndex(rtl::UpperCase(letter) == "A" ? 0 : 1);
  ChangeEnvAtEdt->setEnabled(first);
}

void TGrowerHousingfm::ExitCriterionChosen(int index) {
  const std::string letter = index == 0 ? "A" : "W";
  db::Table& periods = dm_.GClimateTbl;
  if (!periods.Active() || periods.IsEmpty()) return;
  if (!ui::ShowingErrors([&] { periods.CheckBrowseMode(); })) return;
  periods.First();
  if (periods.FieldByName("ExitEnvWhen").AsString() != letter) ChangeAllPens(letter);
  CheckExitEnvWhen();
}

void TGrowerHousingfm::ChangeAllPens(const std::string& letter) {
  db::Table& periods = dm_.GClimateTbl;
  periods.DisableControls();
  ui::ShowingErrors([&] {
    db::BatchScope batch(database::Alias::pxwdata);
    for (periods.First(); !periods.Eof(); periods.Next()) {
      periods.Edit();
      periods.FieldByName("ExitEnvWhen").SetAsString(letter);
      periods.Post();
    }
    batch.Commit();
  });
  periods.EnableControls();
  periods.First();
}

void TGrowerHousingfm::CheckExitEnvWhen() {
  db::Table& periods = dm_.GClimateTbl;
  if (!periods.Active()) return;
  const bool editing = periods.State() == db::dsEdit || periods.State() == db::dsInsert;
  if (!ui::ShowingErrors([&] { periods.CheckBrowseMode(); })) return;
  ApplyExitRange(ChangeEnvAtEdt, periods.FieldByName("ExitEnvWhen").AsString());
  if (editing && !periods.IsEmpty()) periods.Edit();
  ShowExitCriterion();
}

void TGrowerHousingfm::OpenClimatePage() {
  shell::SaveAllTables();
  if (EditClimateBtn->isVisible() && EditClimateBtn->isEnabled()) main_.OpenScreen("TEditClimatefm");
}

void TGrowerHousingfm::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  ShowFields();
  ShowLastWeaner();
  ReFresh();
}

void TGrowerHousingfm::resizeEvent(QResizeEvent* event) {
  TDataSetPage::resizeEvent(event);
  ReFresh();
}

// ---- the pen climate page ----

TEditClimatefm::TEditClimatefm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::GrowerHousing, &dm, parent), dm_(dm) {
  setObjectName("EditClimatefm");
  setWindowTitle("Edit Climates");
  EditedTables = {&dm.GClimateTbl, &dm.GHousTbl};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  HeadingLbl = Named(new QLabel(area), "HeadingLbl");
  layout->addWidget(HeadingLbl);
  PeriodPanel = Named(new QWidget(area), "PeriodPanel");
  auto* p = new QVBoxLayout(PeriodPanel);
  ExitEnvWhenCmb = FieldCombo(PeriodPanel, "ExitEnvWhenCmb", dm.GClimateDS, "ExitEnvWhen",
                              Choices({"age of", "weight of"}, {"A", "W"}));
  ExitEnvWhenCmb->setEnabled(false);
  ChangeEnvAtEdt = RangeEdit(PeriodPanel, "ChangeEnvAtEdt", dm.GClimateDS, "ChangeEnvAt", 5);
  ChangeEnvAtUnitLbl = Named(new QLabel(PeriodPanel), "ChangeEnvAtUnitLbl");
  p->addLayout(
      Row({new QLabel("Leave this climate at", PeriodPanel), ExitEnvWhenCmb, ChangeEnvAtEdt, ChangeEnvAtUnitLbl}));
  Fields = new TClimateFields(dm.GClimateDS, dm.ClimateListTbl, PeriodPanel);
  p->addWidget(Fields);
  layout->addWidget(PeriodPanel);
  PreviousBtn = Named(new QPushButton("&Previous", area), "PreviousBtn");
  PreviousBtn->setToolTip("Previous environment");
  NextBtn = Named(new QPushButton("&Next", area), "NextBtn");
  NextBtn->setToolTip("Next environment");
  CopyBtn = Named(new QPushButton("&Copy", area), "CopyBtn");
  CopyBtn->setToolTip("Copy environment");
  DeleteBtn = Named(new QPushButton("&Delete", area), "DeleteBtn");
  DeleteBtn->setToolTip("Delete environment");
  for (QPushButton* b : {PreviousBtn, NextBtn, CopyBtn, DeleteBtn}) b->setAutoDefault(false);
  layout->addLayout(Row({PreviousBtn, NextBtn, CopyBtn, DeleteBtn}));
  layout->addStretch();

  connect(PreviousBtn, &QPushButton::clicked, this, [this] {
    if (ui::ShowingErrors([this] { dm_.GClimateTbl.CheckBrowseMode(); })) dm_.GClimateTbl.Prior();
  });
  connect(NextBtn, &QPushButton::clicked, this, [this] {
    if (ui::ShowingErrors([this] { dm_.GClimateTbl.CheckBrowseMode(); })) dm_.GClimateTbl.Next();
  });
  connect(CopyBtn, &QPushButton::clicked, this, [this, &app = main.App()] {
    if (app.DMMemory) CopyClimatePeriod(dm_, *app.DMMemory);
  });
  connect(DeleteBtn, &QPushButton::clicked, this,
          [this] { ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.GClimateTbl); }); });
  follower_ = std::make_unique<TDataFollower>(dm.GClimateDS, [this] {
    ShowHeading();
    CheckExitEnvWhen();
    Fields->CheckFloorHeating();
    Fields->CheckSprayCooling();
  });

  FormCreate();
  FindingUnits();
}

void TEditClimatefm::FindingUnits() { Fields->FindingUnits(kClimateRanges); }

bool TEditClimatefm::ShowFields() {
  const TClimateView view = ClimateViewOf(dm_.PorvexDataSet.FieldByName("SimClimat").AsString());
  if (view == TClimateView::Unknown) {
    if (!refused_) {
      refused_ = true;
      dialogs::ShowMessage(kChooseClimateMessage);
      QTimer::singleShot(0, this, [this] { close(); });
    }
    return false;
  }
  PeriodPanel->setVisible(view != TClimateView::None);
  HeadingLbl->setVisible(view != TClimateView::None);
  if (view != TClimateView::None) Fields->ShowClimate(view);
  CheckExitEnvWhen();
  Fields->CheckSprayCooling();
  Fields->CheckFloorHeating();
  ShowHeading();
  return true;
}

void TEditClimatefm::CheckExitEnvWhen() {
  const std::string shown = rtl::UpperCase(ExitEnvWhenCmb->currentText().toStdString());
  const std::string letter = shown.rfind("W", 0) == 0 ? "W" : shown.rfind("A", 0) == 0 ? "A" : "";
  if (ApplyExitRange(ChangeEnvAtEdt, letter))
    ChangeEnvAtUnitLbl->setText(QString::fromStdString(ranges::RCDMFm->UserUnits()));
  else
    ChangeEnvAtUnitLbl->clear();
}

void TEditClimatefm::ShowHeading() {
  db::Table& periods = dm_.GClimateTbl;
  const int n = periods.Active() ? std::max(periods.RecNo(), 1) : 1;
  const int m = periods.Active() ? std::max(periods.RecordCount(), 1) : 1;
  HeadingLbl->setText(QString("Climatic environment %1 of %2 for pen type %3")
                          .arg(n)
                          .arg(m)
                          .arg(QString::fromStdString(dm_.GHousTbl.FieldByName("PENTYPCODE").AsString())));
  NextBtn->setEnabled(n < m);
  PreviousBtn->setEnabled(n > 1);
}

void TEditClimatefm::keyReleaseEvent(QKeyEvent* event) {
  // The pen climate page is off the page chain: F6 does nothing here.
  if (event->key() == Qt::Key_F6) return;
  TDataSetPage::keyReleaseEvent(event);
}

void TEditClimatefm::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  ShowFields();
  PlaceStatusControls();
}

}  // namespace datasets
