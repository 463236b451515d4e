/*
 * Runs an editable grid over dm.GrowerFeeding and holds the diet list, copy and cell painting
 * routines it shares. The constructor builds the grid with no column removed; showing the page
 * then queues NCOrRationix, which settles the diet source, takes off the diet column that does not
 * fit it and builds the columns again. TellDietSourceChanged reaches the same routine later
 * through openPage. Copy and Delete first save the tables and then work on the current record of
 * dm.GrowerFeeding, so both depend on where that table's cursor stands.
 */
#include "frontend/datasets/growerfeed.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>

#include "database/schema.h"
#include "frontend/datasets/dietsources.h"
#include "frontend/datasets/intakecells.h"
#include "frontend/datasets/putcontrols.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/utils.h"
#include "platform/db/structure.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// The page that TellDietSourceChanged talks to: set as the last step of the constructor and
// cleared by the destructor, so it is null while no page exists.
TGrowerFeedingRegimesFm* openPage = nullptr;

struct Column {
  const char* field;
  const char* title;
  int width;
};
// The order here is the order on the grid. The field names are also the keys that BuildColumns
// compares and that removed_ holds, so a name changed here has to change there too.
const Column kColumns[] = {
    {"Ageorwgt", " ", 5},
    {"Start", "Regime~Starts", 6},
    {"DIETCODE", "Rationix~Diet~Code", 10},
    {"PXDietLkp", "Porvex Feeds~Database ~Diet Code", 20},
    {"FEEDWASTE", "Feedwaste~%", 10},
    {"GLIMFACTOR", "Gut~Limit~Factor", 8},
    {"INTOPT", "Intake~Option", 10},
    {"Amount", "~Other~Details", 6},
    {"Unit", " ", 6},
    {"PlusSign", " ", 1},
    {"ADDKG", " ", 6},
    {"EveryString", " ", 6},
    {"Every", " ", 5},
    {"Unit1", " ", 5},
    {"STOPKG", " ", 4},
};

QStringList Strings(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& s : items) list << QString::fromStdString(s);
  return list;
}

}  // namespace

// BuildColumns runs here with source_ still Rationix and removed_ empty, so both diet columns are
// present until the queued NCOrRationix has run. openPage is set last, when the grid and its
// columns exist for a caller to rebuild.
TGrowerFeedingRegimesFm::TGrowerFeedingRegimesFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::GrowerFeeding, &dm, parent), DietSpecTbl(kDietPickAlias, kDietPickTable), dm_(dm) {
  setObjectName("GrowerFeedingRegimesFm");
  setWindowTitle("Grower Feeding Regimes ");
  EditedTables = {&dm.GrowerFeeding};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  GFeedGrid = Named(new ui::TDBGrid(area), "GFeedGrid");
  GFeedGrid->SetReadOnly(false);
  GFeedGrid->SetDataSource(&dm.GrowerFeedingDS);
  layout->addWidget(GFeedGrid);
  CopyBtn = Named(new QPushButton("&Copy", area), "CopyBtn");
  DeleteBtn = Named(new QPushButton("&Delete", area), "DeleteBtn");
  PreviousBtn = Named(new QPushButton("&Previous", area), "PreviousBtn");
  NextBtn = Named(new QPushButton("&Next", area), "NextBtn");
  for (QPushButton* b : {CopyBtn, DeleteBtn, PreviousBtn, NextBtn}) b->setAutoDefault(false);
  layout->addLayout(Row({CopyBtn, DeleteBtn, PreviousBtn, NextBtn}));

  // The cells of a row follow its intake option.
  GFeedGrid->OnCalcCellColors = [this](const ui::TCellInfo& cell, QColor& background, QColor& text, QFont&) {
    PaintIntakeCell(*this, dm_.GrowerFeeding.FieldByName("INTOPT").AsString(), cell, background, text);
  };
  GFeedGrid->OnCanEditCell = [this](const ui::TCellInfo& cell) {
    // A cell without a field is not held back here; the intake option decides only for cells bound
    // to a field.
    return !cell.field ||
           IntakeCellEditable(dm_.GrowerFeeding.FieldByName("INTOPT").AsString(), cell.field->FieldName());
  };
  connect(GFeedGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { ShowCellHint(index); });
  GFeedGrid->installEventFilter(this);

  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyRegime(); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteRegime(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { GoNext(); });
  connect(PreviousBtn, &QPushButton::clicked, this, [this] { GoPrevious(); });
  BuildColumns();
  FormCreate();
  openPage = this;
}

TGrowerFeedingRegimesFm::~TGrowerFeedingRegimesFm() {
  // A page built later has already put itself in openPage; the comparison keeps an older page's
  // end from wiping out that newer pointer.
  if (openPage == this) openPage = nullptr;
}

// Starts from an empty grid, so it can be called again at any time. The choice lists are filled
// during the build and are not live: a changed pick list or diet source shows only after another
// call.
void TGrowerFeedingRegimesFm::BuildColumns() {
  GFeedGrid->ClearColumns();
  for (const Column& c : kColumns) {
    if (removed_.count(c.field)) continue;
    ui::TGridColumn column = GridColumn(c.field, c.title, c.width);
    const std::string field = c.field;
    if (field == "Ageorwgt") {
      column.editor = ui::TColumnEditor::Combo;
      column.choices = Choices({"Age", "Weight"}, {"A", "W"});
    } else if (field == "INTOPT") {
      column.editor = ui::TColumnEditor::Combo;
      column.choices = Choices(Strings(IntakeOptions()), Strings(IntakeOptions()));
      column.commitOnChoice = true;  // the row's cells follow the new option at once
    } else if (field == "PXDietLkp") {
      column.editor = ui::TColumnEditor::Lookup;
    } else if (field == "DIETCODE") {
      if (source_ == TSource::NC) {
        column.title = "NC Formula~Product~Code";
        column.width = 10;
      }
      column.editor = ui::TColumnEditor::Combo;
      column.choices = DietCodeChoices(source_ == TSource::NC, DietSpecTbl);
    }
    GFeedGrid->AddColumn(column);
  }
}

// source_ and removed_ must be settled before SetDietCodeColumn, since BuildColumns reads both. NC
// is asked first, then the own diets; Rationix is what remains when neither answers yes.
void TGrowerFeedingRegimesFm::NCOrRationix() {
  if (shell::FeedFormPkgIsNC(dm_)) {
    source_ = TSource::NC;
    removed_.insert("PXDietLkp");
  } else if (shell::FeedFormPkgIsPXDiets(dm_)) {
    source_ = TSource::OwnDiets;
    removed_.insert("DIETCODE");
  } else {
    source_ = TSource::Rationix;
    // A failure while the pick list table is created skips filling it, but the columns are still
    // rebuilt below.
    ui::ShowingErrors([this] {
      CreateDietSpecTable();
      generatedietnameslist();
    });
    removed_.insert("PXDietLkp");
  }
  SetDietCodeColumn();
}

void TGrowerFeedingRegimesFm::SetDietCodeColumn() {
  BuildColumns();
  GFeedGrid->viewport()->update();
}

void TGrowerFeedingRegimesFm::generatedietnameslist() {
  ui::ShowingErrors([this] { GenerateDietNamesList(DietSpecTbl, dm_.ClientTbl.FieldByName("ClientCode").AsString()); });
}

// Runs whenever the grid's current cell changes. An index with no column behind it, a closed table
// or an empty one leaves the old hint standing.
void TGrowerFeedingRegimesFm::ShowCellHint(const QModelIndex& index) {
  const ui::TGridColumn* column = GFeedGrid->Column(index.column());
  db::Table& regimes = dm_.GrowerFeeding;
  if (!column || !regimes.Active() || regimes.IsEmpty()) return;
  GFeedGrid->WithRecordOfRow(index.row(), [&] {
    const std::string basis = regimes.FieldByName("Ageorwgt").AsString();
    if (basis.empty()) return;
    const std::string key = IntakeHintKey(basis, regimes.FieldByName("INTOPT").AsString(), column->field);
    std::string format, hint;
    double amount = 1, maximum = 0, minimum = 0;
    // An empty key skips the range lookup altogether. The hint is cleared in both cases, so a cell
    // without ranges does not keep the hint of the cell before it.
    if (key.empty() ||
        !dm_.GetDataFromRanges(regimes.FieldByName(column->field), key, format, hint, amount, maximum, minimum))
      hint.clear();
    GFeedGrid->setToolTip(QString::fromStdString(hint));
  });
}

void TGrowerFeedingRegimesFm::CopyRegime() {
  shell::SaveAllTables();
  db::Table& regimes = dm_.GrowerFeeding;
  // Pending edits must be settled before the record is copied; if that fails the error is shown
  // and no copy is made.
  if (!ui::ShowingErrors([&] { regimes.CheckBrowseMode(); }) || regimes.IsEmpty()) return;
  const db::Field& startField = regimes.FieldByName("Start");
  // The copy starts one unit later than its original, unless that passes the field's maximum; a
  // maximum of 0 means no limit. With a maximum of 200, a start of 20 gives 21, while a start of
  // 200 would give 201 and so stays 200.
  double start = startField.AsFloat() + 1;
  if (startField.MaxValue != 0 && start > startField.MaxValue) start = startField.AsFloat();
  CopyRegimeAfter(regimes, start);
}

bool CopyRegimeAfter(db::Table& regimes, double start) {
  const bool done = ui::ShowingErrors([&] {
    db::BatchScope batch(database::Alias::pxwdata);
    const double key = OrderKeyOfCopy(regimes, "DietNr");
    // DuplicateRecordWithValues reports failure by its result, so the exception is what carries
    // control past Commit and makes done false.
    if (!shell::DuplicateRecordWithValues(regimes, {"DietNr", "Start"}, {db::Variant(key), db::Variant(start)}, 1))
      throw rtl::EAbort();
    batch.Commit();
  });
  // A failed copy can leave the table in the middle of an insert; that row is cancelled before the
  // refresh, which runs after success and failure alike.
  if (!done && regimes.State() == db::dsInsert) regimes.Cancel();
  regimes.Refresh();
  return done;
}

void TGrowerFeedingRegimesFm::DeleteRegime() {
  shell::SaveAllTables();
  ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.GrowerFeeding); });
}

bool TGrowerFeedingRegimesFm::eventFilter(QObject* watched, QEvent* event) {
  // The grid's Delete key deletes as the Delete button does.
  if (watched == GFeedGrid && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteRegime();
    // True ends the event here, so the grid does not also act on the key.
    return true;
  }
  return TDataSetPage::eventFilter(watched, event);
}

void TGrowerFeedingRegimesFm::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  // Opening shows the page more than once (maximising it among the windows): the diet source is
  // prepared once the showing is over.
  if (preparing_) return;
  preparing_ = true;
  // The timer belongs to the page, so a page destroyed before the event loop comes round is not
  // called. The flag drops before the work starts, which lets a later showing queue a new
  // preparation.
  QTimer::singleShot(0, this, [this] {
    preparing_ = false;
    NCOrRationix();
  });
}

// Items and values are filled in step, because an entry's text and its stored code share one
// index. A diet G1 named Grower at 210.5 per T is shown as "G1  Grower  210.50 T" and stored as
// "G1". Reading the pick list moves its cursor to the end; with no reader for NC names or a closed
// pick list the choices are empty.
ui::TChoices DietCodeChoices(bool nc, db::Table& pickList) {
  QStringList items, values;
  if (nc) {
    for (const TNCName& n :
         DietSources().ReadFormulaProductNames ? DietSources().ReadFormulaProductNames() : std::vector<TNCName>{}) {
      items << QString::fromStdString(n.name + "  " + n.description + "  " + rtl::FormatFloat("0.00", n.porvexCost));
      values << QString::fromStdString(n.name);
    }
  } else if (pickList.Active()) {
    for (pickList.First(); !pickList.Eof(); pickList.Next()) {
      const std::string code = pickList.FieldByName("DietCode").AsString();
      items << QString::fromStdString(code + "  " + pickList.FieldByName("DietName").AsString() + "  " +
                                      rtl::FormatFloat("0.00", pickList.FieldByName("Cost").AsFloat()) + " " +
                                      pickList.FieldByName("Unit").AsString());
      values << QString::fromStdString(code);
    }
  }
  return Choices(items, values);
}

void PaintIntakeCell(const QWidget& page, const std::string& option, const ui::TCellInfo& cell, QColor& background,
                     QColor& text) {
  // Cells that do apply return with both colours as the caller passed them.
  if (!cell.field || !IntakeCellBlank(option, cell.field->FieldName())) return;
  background = page.palette().color(QPalette::Window);
  text = cell.selected ? page.palette().color(QPalette::Highlight) : background;
}

void TellDietSourceChanged() {
  // Runs at once rather than through the timer; with no page open there is nothing to do, as a new
  // page prepares itself when shown.
  if (openPage) openPage->NCOrRationix();
}

}  // namespace datasets
