/*
 * Shows one page for editing the breeder pens beside the climate periods of the current pen. The
 * constructor builds the widgets and hooks up the buttons and data followers, and FindingUnits
 * then binds the pens grid, which marks the page as ready. From there a change of pen, period or
 * option box leads back to ShowFields, which fits the visible fields to the pen's stage and the
 * data set's climate setting. The copy and delete buttons act on the current record and end in
 * ShowFields too. When the climate setting is not a known one, refused_ is set and the page closes
 * itself.
 */
#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/breeder.h"
#include "frontend/datasets/putcontrols.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/utils.h"
#include "frontend/shell/mainform.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

constexpr const char* kClimateRanges = "BCLIMATE.DB";

// A closed or empty table counts as no piglet pen, and that is tested before the field is read. A
// stored "b" matches as well as "B".
bool IsPigletPen(const db::Dataset& pens) {
  return pens.Active() && !pens.IsEmpty() && rtl::UpperCase(pens.FieldByName("PENTYPCODE").AsString()) == "B";
}

// A piglet pen's row shows no pigs per pen and no area per pig.
bool HiddenOnPigletRow(const std::string& field) { return field == "PIGSPERPEN" || field == "CalcAreaPerPig"; }

}  // namespace

TBreederHousingfm::TBreederHousingfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TActivatedPage(TDataSetPageKind::BreederHousing, &dm, parent), dm_(dm), app_(main.App()) {
  setObjectName("BreederHousingfm");
  setWindowTitle("Breeder Pig Housing and Climate");
  EditedTables = {&dm.BClimateTbl, &dm.BHouseTbl};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  HeadingLbl = Named(new QLabel("Sow and Piglet housing and climate", area), "HeadingLbl");
  CopyPenBtn = Button(area, "CopyPenBtn", "&Copy Pen", "Copy pen type");
  DeletePenBtn = Button(area, "DeletePenBtn", "&Delete pen", "Delete pen type");
  layout->addLayout(Row({HeadingLbl, CopyPenBtn, DeletePenBtn}));

  auto* splitter = Named(new QSplitter(area), "PensSplitter");
  BHouseGrid = Named(new ui::TDBGrid(splitter), "BHouseGrid");
  BHouseGrid->SetReadOnly(false);
  splitter->addWidget(BHouseGrid);

  ClimatePanel = Named(new QWidget(splitter), "ClimatePanel");
  auto* c = new QVBoxLayout(ClimatePanel);
  ClimateHeadingLbl = Named(new QLabel(ClimatePanel), "ClimateHeadingLbl");
  CopyClimateBtn = Button(ClimatePanel, "CopyClimateBtn", "C&opy Climate", "Copy climatic environment");
  DeleteClimateBtn = Button(ClimatePanel, "DeleteClimateBtn", "D&elete Climate", "Delete climatic environment");
  c->addLayout(Row({ClimateHeadingLbl, CopyClimateBtn, DeleteClimateBtn}));
  Fields = new TClimateFields(dm.BClimateDS, dm.ClimateListTbl, ClimatePanel);
  Fields->VentilationPanel->hide();  // no ventilation on this page
  c->addWidget(Fields);
  c->addStretch();
  splitter->addWidget(ClimatePanel);
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  layout->addWidget(splitter);

  // Blanks the hidden cells by painting their text in the background colour; the stored value is
  // left as it is. The background has to be set before the text colour, which copies it.
  BHouseGrid->OnCalcCellColors = [this](const ui::TCellInfo& cell, QColor& background, QColor& text, QFont&) {
    if (!cell.field || !HiddenOnPigletRow(cell.field->FieldName()) || !IsPigletPen(dm_.BHouseTbl)) return;
    background = palette().color(QPalette::Window);
    text = cell.selected ? palette().color(QPalette::Highlight) : background;
  };
  // The same test blocks editing, so a value the user cannot see is not overwritten by typing.
  BHouseGrid->OnCanEditCell = [this](const ui::TCellInfo& cell) {
    return !cell.field || !HiddenOnPigletRow(cell.field->FieldName()) || !IsPigletPen(dm_.BHouseTbl);
  };

  connect(CopyPenBtn, &QPushButton::clicked, this, [this] { CopyPen(); });
  connect(DeletePenBtn, &QPushButton::clicked, this, [this] { DeletePen(); });
  connect(CopyClimateBtn, &QPushButton::clicked, this, [this] { CopyClimate(); });
  connect(DeleteClimateBtn, &QPushButton::clicked, this, [this] { DeleteClimate(); });
  // The clicked signal comes from the user and not from setChecked, so loading a record into the
  // boxes does not call ShowFields through here.
  for (QCheckBox* box :
       {static_cast<QCheckBox*>(Fields->FloorTempOptionChk), static_cast<QCheckBox*>(Fields->SprayCoolChk)})
    connect(box, &QCheckBox::clicked, this, [this] { ShowFields(); });
  // The fields follow the current pen (its stage too) and period.
  follower_ = std::make_unique<TDataFollower>(dm.BClimateDS, [this] {
    if (!refused_) ShowFields();
  });
  pensFollower_ = std::make_unique<TDataFollower>(dm.BHouseDS, [this] {
    if (!refused_) ShowFields();
  });

  // FindingUnits comes last because it binds the grid. Until then ShowFields returns at once, so
  // an early call from a follower changes nothing.
  FormCreate();
  FindingUnits();
}

// Called at construction and again on activation, so the titles follow the user's units. The first
// run builds the columns and later ones rewrite two titles. With "m2" as the unit they read
// "Area(m2)" and "m2/pig"; when the field's unit cannot be looked up, the plain titles stand.
void TBreederHousingfm::FindingUnits() {
  Fields->FindingUnits(kClimateRanges);
  std::string areaTitle = "Pen~area";
  std::string perPigTitle = "Area~per pig";
  if (auto* rc = ranges::RCDMFm; rc && rc->findfieldinfo("BHOUSE.DB", "PENAREA")) {
    areaTitle = "Area(" + rc->UserUnits() + ")";
    perPigTitle = rc->UserUnits() + "/pig";
  }
  if (BHouseGrid->DataSource()) {
    BHouseGrid->SetColumnTitle(BHouseGrid->ColumnOf("PENAREA"), areaTitle);
    BHouseGrid->SetColumnTitle(BHouseGrid->ColumnOf("CalcAreaPerPig"), perPigTitle);
    return;
  }
  // The data source doubles as the sign that the columns exist. Setting it elsewhere first would
  // leave the grid without these columns.
  BHouseGrid->SetDataSource(&dm_.BHouseDS);
  ui::TGridColumn stage = GridColumn("PENTYPCODE", "Stage", 14);
  stage.editor = ui::TColumnEditor::Combo;
  // The first list is what the user sees, the second what PENTYPCODE stores, matched by position:
  // "Dry Sow" is stored as "A". Both lists must keep the same order.
  stage.choices = Choices({"Piglet", "Pregnant Sow", "Lact Sow", "Dry Sow"}, {"B", "P", "L", "A"});
  stage.commitOnChoice = true;  // the page follows the new stage at once
  BHouseGrid->AddColumn(stage);
  BHouseGrid->AddColumn(GridColumn("PIGSPERPEN", "Pigs/pen", 8));
  BHouseGrid->AddColumn(GridColumn("PENAREA", areaTitle, 9));
  ui::TGridColumn perPig = GridColumn("CalcAreaPerPig", perPigTitle, 9);
  perPig.readOnly = true;
  BHouseGrid->AddColumn(perPig);
}

bool TBreederHousingfm::NoSimulateClimate() const {
  return rtl::UpperCase(dm_.PorvexDataSet.FieldByName("SimClimat").AsString()) == "N";
}

// Returns false when the climate setting is unknown, and Activate then skips the units. An unbound
// grid gives true, so that Activate can go on to FindingUnits, which binds it.
bool TBreederHousingfm::ShowFields() {
  if (!BHouseGrid->DataSource()) return true;
  const bool piglets = IsPigletPen(dm_.BHouseTbl);
  for (QWidget* w : std::initializer_list<QWidget*>{Fields->RADHEATLbl, Fields->RADHEATEdt, Fields->RADHEATUnitLbl})
    w->setVisible(piglets);
  Fields->SprayCoolChk->setVisible(!piglets);
  if (piglets) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Fields->TEMPSCOOLLbl, Fields->TEMPSCOOLEdt, Fields->TEMPSCOOLUnitLbl,
                                         Fields->AMSCOOLLbl, Fields->AMSCOOLEdt, Fields->AMSCOOLUnitLbl})
      w->setVisible(false);
  } else {
    Fields->CheckSprayCooling();
  }
  Fields->CheckFloorHeating();
  const TClimateView view = ClimateViewOf(dm_.PorvexDataSet.FieldByName("SimClimat").AsString());
  if (view == TClimateView::Unknown) {
    // Several calls can arrive before the page is gone, so the flag lets the message appear once;
    // it is set first because a follower may fire while the message is open. The close waits for
    // the event loop, which keeps the page from closing in the middle of its constructor or of a
    // data event.
    if (!refused_) {
      refused_ = true;
      dialogs::ShowMessage(kChooseClimateMessage);
      QTimer::singleShot(0, this, [this] { close(); });
    }
    return false;
  }
  const bool climate = view != TClimateView::None;
  ClimatePanel->setVisible(climate);
  if (climate) Fields->ShowClimate(view);
  ShowHeading();
  BHouseGrid->viewport()->update();
  return true;
}

// An empty or closed table reads "0 of 0". With rows, the position is raised to at least 1, so a
// RecNo of 0 among 3 rows shows "1 of 3".
void TBreederHousingfm::ShowHeading() {
  db::Table& periods = dm_.BClimateTbl;
  const int n = periods.Active() && !periods.IsEmpty() ? std::max(periods.RecNo(), 1) : 0;
  const int m = periods.Active() ? periods.RecordCount() : 0;
  ClimateHeadingLbl->setText(QString("Climatic environment %1 of %2").arg(n).arg(m));
}

// Does nothing without the memory tables, when pending edits cannot be posted, or when there is no
// period to copy. Emptiness is judged after posting.
void TBreederHousingfm::CopyClimate() {
  db::Table& periods = dm_.BClimateTbl;
  if (!app_.DMMemory || !PostTables({&periods}) || periods.IsEmpty()) return;
  InOneTransaction({&periods}, [&] {
    const double key = OrderKeyOfCopy(periods, "CLIMATEREC");
    shell::DuplicateRecordViaMemTable(periods, app_.DMMemory->MTableLevel1, "CLIMATEREC", db::Variant(key));
  });
  periods.Refresh();
  ShowFields();
}

// Pending climate edits are listed for posting ahead of the pen's. The new pen and its copied
// periods share one transaction, and each level is handed its own memory table.
void TBreederHousingfm::CopyPen() {
  db::Table& pens = dm_.BHouseTbl;
  if (!app_.DMMemory || !PostTables({&dm_.BClimateTbl, &pens}) || pens.IsEmpty()) return;
  InOneTransaction({&pens, &dm_.BClimateTbl}, [&] {
    const double number = OrderKeyOfCopy(pens, "PENNNUMBER");
    shell::DuplicateMasterWithDetails(pens, dm_.BClimateTbl, app_.DMMemory->MTableLevel1, db::Variant(number),
                                      "PENNNUMBER", app_.DMMemory->MTableLevel2);
  });
  ShowFields();
}

// ShowFields runs after the attempt, so the heading counts the periods that are really left.
void TBreederHousingfm::DeleteClimate() {
  ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.BClimateTbl); });
  ShowFields();
}

void TBreederHousingfm::DeletePen() {
  ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.BHouseTbl); });
  ShowFields();
}

void TBreederHousingfm::Activate() {
  if (ShowFields()) FindingUnits();
}

void TBreederHousingfm::Deactivate() { PostEditedTables(); }

}  // namespace datasets
