/*
 * Turns window activation into paired Activate and Deactivate calls for pages held in an MDI area,
 * and builds the breeder herd page on top of that. On activation the herd page makes missing
 * parity rows, reads the stored choice between all parities and the sixth, and filters the shared
 * parity table to match. On deactivation and on closing it writes the choice back; the filter
 * comes off only on closing.
 */
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "database/schema.h"
#include "frontend/datasets/breeder.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/structure.h"
#include "platform/ui/field_link.h"

namespace datasets {

void TActivatedPage::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  // The handler is connected once for each new sub-window, so repeated showings do not stack up
  // connections to the same one.
  if (sub && sub != watched_ && sub->mdiArea()) {
    watched_ = sub;
    connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* now) {
      if (now == watched_) {
        Activated();
      } else if (now && active_) {
        active_ = false;
        Deactivate();
      }
    });
  }
  // The page is shown again whenever the windows are rearranged (another one maximised); only its
  // first showing activates it, once the opening is over. Later activations are the area's.
  if (shown_) return;
  shown_ = true;
  // The zero timer waits for the event loop, and having the page as its context drops the call if
  // the page is destroyed first. If the area's signal comes earlier, active_ makes this call do
  // nothing.
  QTimer::singleShot(0, this, [this] { Activated(); });
}

void TActivatedPage::Activated() {
  if (active_) return;
  active_ = true;
  Activate();
}

// Works all or nothing: a single existing row is enough to leave the data set as it is. Errors are
// thrown to the caller, and Commit is reached only after all ten rows are posted.
bool MakeParityRows(shell::TPORVEXDMFM& dm) {
  db::Table& rows = dm.SowReprodTbl;
  const int64_t dsnum = dm.PorvexDataSet.FieldByName("DSNum").AsInteger();
  {
    // A table object of its own is used for the check, because the shared one may be filtered to
    // parity 6 and so hide existing rows.
    db::Table existing("pxwdata", "sowreprod");
    existing.SetFilter("DSNum = " + std::to_string(dsnum));
    existing.SetFiltered(true);
    existing.Open();
    if (!existing.IsEmpty()) return false;
  }
  rows.CheckBrowseMode();
  rows.DisableControls();
  // The destructor turns the controls on again on every way out, exceptions included. It is
  // declared before the batch, so it runs after the batch has ended.
  struct Enable {
    db::Dataset& d;
    ~Enable() { d.EnableControls(); }
  } enable{rows};
  db::BatchScope batch(database::Alias::pxwdata);
  for (int parity = 1; parity <= 10; ++parity) {
    rows.Append();
    try {
      rows.FieldByName("DSNum").SetAsInteger(dsnum);
      rows.FieldByName("PARITY").SetAsInteger(parity);
      for (const auto& v : kNeutralParityValues) rows.FieldByName(v.field).SetAsFloat(v.value);
      rows.Post();
    } catch (...) {
      // Post may fail with the new row still being inserted; that row is dropped so that the
      // shared table is not left in insert state.
      if (rows.State() == db::dsInsert) rows.Cancel();
      throw;
    }
  }
  batch.Commit();
  rows.Refresh();
  // Appending leaves the cursor at the last rows, so the grid is brought back to the first parity.
  rows.First();
  return true;
}

TBreederHerdInfFm::TBreederHerdInfFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TActivatedPage(TDataSetPageKind::BreederHerd, &dm, parent), dm_(dm) {
  setObjectName("BreederHerdInfFm");
  setWindowTitle("Breeder Herd Information");
  EditedTables = {&dm.SowReprodTbl};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  TuningLbl = Named(new QLabel("Reproduction tuning factors (standard = 1.0)", area), "TuningLbl");
  MortalityLbl = Named(new QLabel("Mortality", area), "MortalityLbl");
  layout->addLayout(Row({TuningLbl, MortalityLbl}));
  SowReprodGrid = Named(new ui::TDBGrid(area), "SowReprodGrid");
  SowReprodGrid->SetReadOnly(false);
  SowReprodGrid->SetDataSource(&dm.SowReprodDS);
  ui::TGridColumn parity = GridColumn("PARITY", "Parity", 6);
  // The parity numbers identify the rows that MakeParityRows numbers 1 to 10, and the filter for
  // parity 6 relies on them.
  parity.readOnly = true;
  SowReprodGrid->AddColumn(parity);
  SowReprodGrid->AddColumn(GridColumn("BWEIGHT", "Birth~weight", 6));
  SowReprodGrid->AddColumn(GridColumn("MPROD", "Milk~production", 10));
  SowReprodGrid->AddColumn(GridColumn("WMINTERV", "Weaning to~mating interval", 12));
  SowReprodGrid->AddColumn(GridColumn("RETURNS", "Returns", 7));
  SowReprodGrid->AddColumn(GridColumn("LITTERSIZE", "Litter size~(pigs)", 9));
  SowReprodGrid->AddColumn(GridColumn("MORTSTB", "%~stillborn", 8));
  SowReprodGrid->AddColumn(GridColumn("MORTLIVE", "Live births~to weaning, %", 12));
  SowReprodGrid->AddColumn(GridColumn("WAGE", "Weaning age~(days)", 10));
  SowReprodGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(SowReprodGrid);

  SINGLEorALLRgp = Named(new QGroupBox("Data for all parities or 6th parity", area), "SINGLEorALLRgp");
  AllParitiesRbt = Named(new QRadioButton("All parities", SINGLEorALLRgp), "AllParitiesRbt");
  SixthParityRbt = Named(new QRadioButton("Sixth parities only", SINGLEorALLRgp), "SixthParityRbt");
  auto* choice = new QHBoxLayout(SINGLEorALLRgp);
  choice->addWidget(AllParitiesRbt);
  choice->addWidget(SixthParityRbt);
  AllParitiesRbt->setChecked(true);
  layout->addWidget(SINGLEorALLRgp);
  layout->addStretch();
  // The clicked signal comes only from the user, not from setChecked. ReadChoice therefore does
  // not set the filter, and Activate has to call ShowChoice after it.
  for (QRadioButton* b : {AllParitiesRbt, SixthParityRbt})
    connect(b, &QRadioButton::clicked, this, [this] { ShowChoice(); });
  FormCreate();
}

void TBreederHerdInfFm::Activate() {
  ui::ShowingErrors([this] {
    MakeParityRows(dm_);
    ReadChoice();
    ShowChoice();
  });
}

void TBreederHerdInfFm::Deactivate() {
  // The choice is saved only once the parity rows have been posted. The filter stays on, since the
  // page is still open.
  if (PostTables({&dm_.SowReprodTbl})) ui::ShowingErrors([this] { SaveChoice(); });
}

bool TBreederHerdInfFm::CloseQuery() {
  if (!TDataSetPage::CloseQuery()) return false;
  ui::ShowingErrors([this] { SaveChoice(); });
  dm_.SowReprodTbl.SetFiltered(false);
  return true;
}

void TBreederHerdInfFm::ReadChoice() {
  db::Table& pig = dm_.PigTbl;
  if (!pig.Active()) pig.Open();
  pig.CheckBrowseMode();
  const std::string choice = pig.FieldByName("SINGLEorALL").AsString();
  // Neither is chosen for any other value.
  for (QRadioButton* b : {AllParitiesRbt, SixthParityRbt}) b->setAutoExclusive(false);
  AllParitiesRbt->setChecked(choice == "A");
  SixthParityRbt->setChecked(choice == "S");
  for (QRadioButton* b : {AllParitiesRbt, SixthParityRbt}) b->setAutoExclusive(true);
}

// With neither button chosen the filter stays as it was.
void TBreederHerdInfFm::ShowChoice() {
  db::Table& rows = dm_.SowReprodTbl;
  if (SixthParityRbt->isChecked()) {
    rows.SetFilter("[PARITY] = 6");
    rows.SetFiltered(true);
  } else if (AllParitiesRbt->isChecked()) {
    rows.SetFiltered(false);
  }
  // The empty range keeps the grid, whose scroll bar is hidden, from being scrolled.
  SowReprodGrid->verticalScrollBar()->setRange(0, 0);
}

// Writes the same letters that ReadChoice understands. With neither button chosen it returns
// early, so an unknown stored value is not overwritten, and an empty table has no row to edit.
void TBreederHerdInfFm::SaveChoice() {
  if (!AllParitiesRbt->isChecked() && !SixthParityRbt->isChecked()) return;
  db::Table& pig = dm_.PigTbl;
  if (!pig.Active()) pig.Open();
  pig.CheckBrowseMode();
  if (pig.IsEmpty()) return;
  pig.Edit();
  pig.FieldByName("SINGLEorALL").SetAsString(SixthParityRbt->isChecked() ? "S" : "A");
  pig.Post();
}

}  // namespace datasets
