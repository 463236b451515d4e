/*
 * Builds a page that edits the buyer rows in a grid bound to the data module's shared buyers
 * table, so the grid and the buttons work on the same current record. Copying and deleting first
 * save pending edits, then run inside an error-showing wrapper, so a database failure ends as a
 * message. Showing the page reopens the buyers table, while deactivating or closing it reposts the
 * current data-set row.
 */
#include "frontend/datasets/altbuyers.h"

#include <QAction>
#include <QVBoxLayout>

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/utils.h"
#include "frontend/shell/mainform.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// A heading with the ranges unit of the field appended, or as designed without a ranges row.
std::string WithUnit(const std::string& heading, const char* field) {
  // The field is looked up first because UserUnits takes no field name and answers for the row
  // just found. With a unit of kg, "Add" becomes "Add (kg)"; without a ranges module or a matching
  // row the heading comes back unchanged.
  auto* rc = ranges::RCDMFm;
  return rc && rc->findfieldinfo("ALTERNATIVEBUYERS.DB", field) ? heading + " (" + rc->UserUnits() + ")" : heading;
}

}  // namespace

TAltBuyersfm::TAltBuyersfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::Marketing, &dm, parent), dm_(dm), app_(main.App()) {
  setObjectName("AltBuyersfm");
  setWindowTitle("Marketing Details");
  EditedTables = {&dm.AltBuyersTbl};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  P2AdjustmentLbl = Named(new QLabel("Carcase P2 adjustment factors:", area), "P2AdjustmentLbl");
  layout->addWidget(P2AdjustmentLbl);
  AltBuyersGrid = Named(new ui::TDBGrid(area), "AltBuyersGrid");
  AltBuyersGrid->SetReadOnly(false);
  AltBuyersGrid->SetDataSource(&dm.AltBuyersDS);
  ui::TGridColumn buyer = GridColumn("AltByerLookup", "Buyer", 18);
  buyer.editor = ui::TColumnEditor::Lookup;
  AltBuyersGrid->AddColumn(buyer);
  AltBuyersGrid->AddColumn(GridColumn("CARCYIELD", "Carcase~yield factor", 12));
  AltBuyersGrid->AddColumn(GridColumn("MARKCOST", WithUnit("Marketing cost~per pig sold", "MARKCOST"), 18));
  AltBuyersGrid->AddColumn(GridColumn("UP2SLA", "Slope", 7));
  AltBuyersGrid->AddColumn(GridColumn("UP2SLB", WithUnit("Add", "UP2SLB"), 9));
  AltBuyersGrid->setToolTip("Please choose buyer");
  layout->addWidget(AltBuyersGrid);
  CopyBtn = Named(new QPushButton("&Copy", area), "CopyBtn");
  CopyBtn->setToolTip("Copy");
  DeleteBtn = Named(new QPushButton("&Delete", area), "DeleteBtn");
  PreviousBtn = Named(new QPushButton("&Previous", area), "PreviousBtn");
  NextBtn = Named(new QPushButton("&Next", area), "NextBtn");
  for (QPushButton* b : {CopyBtn, DeleteBtn, PreviousBtn, NextBtn}) b->setAutoDefault(false);
  layout->addLayout(Row({CopyBtn, DeleteBtn, PreviousBtn, NextBtn}));

  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyBuyer(); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBuyer(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { GoNext(); });
  connect(PreviousBtn, &QPushButton::clicked, this, [this] { GoPrevious(); });
  // The main window is captured by reference, so it has to outlive the grid. The menu item is
  // tested for null because the lookup may find none, and then a double-click does nothing.
  AltBuyersGrid->OnDblClick = [&main] {
    if (QAction* buyers = main.Item("pxEditBuyers")) buyers->trigger();
  };
  FormCreate();
}

// The limit is tested before anything is copied: with two rows a third is made, with three only
// the message appears. An empty table, or no memory-table module to copy through, adds nothing,
// and the refresh still follows.
void TAltBuyersfm::CopyBuyer() {
  shell::SaveAllTables();
  db::Table& buyers = dm_.AltBuyersTbl;
  if (!ui::ShowingErrors([&] { buyers.CheckBrowseMode(); })) return;
  if (buyers.RecordCount() >= kMaxBuyers) {
    dialogs::ShowMessage("A maximum of only " + std::to_string(kMaxBuyers) + " buyers are allowed.");
  } else if (!buyers.IsEmpty() && app_.DMMemory) {
    ui::ShowingErrors([&] {
      db::BatchScope batch(database::Alias::pxwdata);
      shell::DuplicateRecordViaMemTable(buyers, app_.DMMemory->MTableLevel1, "", db::Variant());
      // Reached only when the duplication has not thrown, so a failed copy is never committed.
      batch.Commit();
    });
  }
  buyers.Refresh();
}

void TAltBuyersfm::DeleteBuyer() {
  shell::SaveAllTables();
  ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.AltBuyersTbl); });
}

// A closed or empty data set counts as success, since there is nothing to post. Otherwise the
// error is rethrown after the optional cancel, so that the wrapper can show it and turn it into
// false.
bool TAltBuyersfm::RepostDataSet(bool cancelOnError) {
  db::Table& ds = dm_.PorvexDataSet;
  if (!ds.Active() || ds.IsEmpty()) return true;
  return ui::ShowingErrors([&] {
    try {
      EditIfBrowsing(ds);
      ds.Post();
    } catch (const rtl::EDatabaseError&) {
      if (cancelOnError) ds.Cancel();
      throw;
    }
  });
}

void TAltBuyersfm::changeEvent(QEvent* event) {
  // Qt sends this event both on gaining and on losing activation, so the second test keeps the
  // repost to the loss. The result is ignored because a window that has lost activation cannot be
  // held back.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) RepostDataSet(true);
  TDataSetPage::changeEvent(event);
}

bool TAltBuyersfm::CloseQuery() {
  // The post is tried before the base class is asked, and its result is kept aside so that the
  // base check runs even after a refused post. The page closes only if both agree.
  const bool posted = RepostDataSet(false);
  return TDataSetPage::CloseQuery() && posted;
}

void TAltBuyersfm::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  // Buyers changed elsewhere are shown.
  ui::ShowingErrors([this] {
    dm_.AltBuyersTbl.Close();
    dm_.AltBuyersTbl.Open();
  });
}

}  // namespace datasets
