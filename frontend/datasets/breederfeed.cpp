/*
 * Edits the feeding regimes one parity at a time: the spin box picks the parity, and a filter on
 * the shared regimes table narrows the grid to it. The highest parity is queried from the database
 * and bounds the spin box, the filter and the copy and delete buttons, so it has to be read again
 * after a parity is added or removed. Activation rebuilds the columns and sets up the filter;
 * deactivation and closing take it off. Start limits and cell hints come from the ranges data.
 */
#include <algorithm>

#include <QKeyEvent>
#include <QVBoxLayout>

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/breeder.h"
#include "frontend/datasets/dietsources.h"
#include "frontend/datasets/growerfeed.h"
#include "frontend/datasets/intakecells.h"
#include "frontend/datasets/putcontrols.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/utils.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

constexpr const char* kFeedRanges = "BFEED.DB";

struct Column {
  const char* field;
  const char* title;
  int width;
};
// The order here is the order on screen. BuildColumns picks out Ageorwgt, INTOPT and DIETCODE by
// name to give them drop-down lists, so a renamed field must be changed there too.
const Column kColumns[] = {
    {"Ageorwgt", "Rep Stage", 15},
    {"Start", "Regime~Start(days)", 10},
    {"DIETCODE", "Diet Code", 10},
    {"FEEDWASTE", "Feedwaste~%", 12},
    {"GLIMFACTOR", "Gut Limit~Factor", 12},
    {"INTOPT", "Intake~Options", 10},
    {"Amount", "  Other~Details", 10},
    {"Unit", " ", 6},
    {"PlusSign", " ", 1},
    {"ADDKG", " ", 10},
    {"EveryString", " ", 5},
    {"Every", " ", 10},
    {"Unit1", " ", 6},
    {"STOPKG", " ", 10},
};

QStringList Strings(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& s : items) list << QString::fromStdString(s);
  return list;
}

// One number of the current data set's bfeed rows.
int64_t BFeedNumber(shell::TPORVEXDMFM& dm, const std::string& what, const std::string& where, int parity = 0) {
  db::Query q("pxwdata");
  q.SQL.Add("Select " + what + " as N from \"bfeed.db\"");
  // The what and where texts are joined into the SQL as they stand, so they must be fixed text
  // from this code, never user input. A where text starts with " and" because it follows the dsnum
  // condition, and it must contain :Parity, which is set whenever the text is not empty.
  q.SQL.Add("where dsnum = :dsnum" + where);
  q.ParamByName("dsnum").SetAsInteger(dm.PorvexDataSet.FieldByName("DSNum").AsInteger());
  if (!where.empty()) q.ParamByName("Parity").SetAsInteger(parity);
  q.Open();
  // max(parity) over no rows is null, so a data set without regimes gives 0.
  const int64_t n = q.FieldByName("N").IsNull() ? 0 : q.FieldByName("N").AsInteger();
  q.Close();
  return n;
}

}  // namespace

// The letters are the stored values behind the stage drop-down: A for PreMt, B for Piglet, L for
// Lact Sow and P for Pregnant Sow.
std::string BreederStartRange(const std::string& stage) {
  if (stage == "A") return "STARTPREMT";
  if (stage == "B") return "STARTPIGLET";
  if (stage == "L") return "STARTLACTS";
  if (stage == "P") return "STARTPREGS";
  return "";
}

double CopiedRegimeStart(const std::string& stage, double start, double fieldMax) {
  const std::string range = BreederStartRange(stage);
  auto* rc = ranges::RCDMFm;
  // Without a range there is no unit to convert, so the copy simply starts one stored unit later.
  if (range.empty() || !rc || !rc->findfieldinfo(kFeedRanges, range)) return start + 1;
  // One of the user's units, in stored units; the bound compared in stored units too.
  const double one = rc->rangesusertostandard(1) - rc->rangesusertostandard(0);
  // With a step of 1 and a maximum of 20, a start of 19 gives 20, while a start of 20 would give
  // 21 and so stays at 20. A fieldMax of 0 switches the bound off.
  if (start + one > rc->rangesusertostandard(rc->rtMaxValue()) && fieldMax != 0) return start;
  return start + one;
}

TBreederFeedFm::TBreederFeedFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TActivatedPage(TDataSetPageKind::SowFeeding, &dm, parent), DietSpecTbl(kDietPickAlias, kDietPickTable), dm_(dm) {
  setObjectName("BreederFeedFm");
  setWindowTitle("Sow and Piglet Feeding Regimes");
  EditedTables = {&dm.bFeedTbl};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  ParitySpn = Named(new QSpinBox(area), "ParitySpn");
  ParitySpn->setMinimum(1);
  CopyParityBtn = Button(area, "CopyParityBtn", "Copy &Parity");
  DeleteParityBtn = Button(area, "DeleteParityBtn", "D&elete Parity");
  CopyRegimeBtn = Button(area, "CopyRegimeBtn", "Copy &Regime");
  DeleteRegimeBtn = Button(area, "DeleteRegimeBtn", "&Delete Regime");
  layout->addLayout(Row({new QLabel("Parity:", area), ParitySpn, CopyParityBtn, DeleteParityBtn}));
  BFeedGrid = Named(new ui::TDBGrid(area), "BFeedGrid");
  BFeedGrid->SetReadOnly(false);
  BFeedGrid->SetDataSource(&dm.bFeedDS);
  layout->addWidget(BFeedGrid);
  layout->addLayout(Row({CopyRegimeBtn, DeleteRegimeBtn}));

  BFeedGrid->OnCalcCellColors = [this](const ui::TCellInfo& cell, QColor& background, QColor& text, QFont&) {
    PaintIntakeCell(*this, dm_.bFeedTbl.FieldByName("INTOPT").AsString(), cell, background, text);
  };
  // A cell without a field is left editable. For the stage, the piglet count is queried only when
  // the row is a piglet one, because the first half of the test settles the others. The remaining
  // fields depend on the row's intake option.
  BFeedGrid->OnCanEditCell = [this](const ui::TCellInfo& cell) {
    if (!cell.field) return true;
    db::Table& regimes = dm_.bFeedTbl;
    // The last piglet regime of a parity keeps its stage.
    if (cell.field->FieldName() == "Ageorwgt")
      return regimes.FieldByName("Ageorwgt").AsString() != "B" || GetPigletCount() > 1;
    return IntakeCellEditable(regimes.FieldByName("INTOPT").AsString(), cell.field->FieldName());
  };
  connect(BFeedGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { ShowCellHint(index); });
  BFeedGrid->installEventFilter(this);

  // The flag lets the code move the spin box without refiltering the table halfway through an
  // update. Code that sets the flag has to see to the filter and the buttons itself.
  connect(ParitySpn, &QSpinBox::valueChanged, this, [this] {
    if (!settingParity_) ParityChanged();
  });
  connect(CopyParityBtn, &QPushButton::clicked, this, [this] { CopyParity(); });
  connect(DeleteParityBtn, &QPushButton::clicked, this, [this] { DeleteParity(); });
  connect(CopyRegimeBtn, &QPushButton::clicked, this, [this] { CopyRegime(); });
  connect(DeleteRegimeBtn, &QPushButton::clicked, this, [this] { DeleteRegime(); });
  BuildColumns();
  FormCreate();
}

void TBreederFeedFm::BuildColumns() {
  BFeedGrid->ClearColumns();
  for (const Column& c : kColumns) {
    ui::TGridColumn column = GridColumn(c.field, c.title, c.width);
    const std::string field = c.field;
    if (field == "Ageorwgt") {
      column.editor = ui::TColumnEditor::Combo;
      column.choices = Choices({"Piglet", "Pregnant Sow", "Lact Sow", "PreMt"}, {"B", "P", "L", "A"});
    } else if (field == "INTOPT") {
      column.editor = ui::TColumnEditor::Combo;
      column.choices = Choices(Strings(IntakeOptions()), Strings(IntakeOptions()));
      // Cell colours and editability are read from INTOPT in the record, so the choice is written
      // at once for the other cells to follow it.
      column.commitOnChoice = true;
    } else if (field == "DIETCODE") {
      column.editor = ui::TColumnEditor::Combo;
      // The list depends on nc_ and on the contents of DietSpecTbl, so the columns must be built
      // again whenever either changes.
      column.choices = DietCodeChoices(nc_, DietSpecTbl);
    }
    BFeedGrid->AddColumn(column);
  }
  BFeedGrid->viewport()->update();
}

// The diet table is made and filled only when the package is not NC. The columns are rebuilt last,
// and also after an error, so that they match the new nc_.
void TBreederFeedFm::NCOrRationix() {
  nc_ = shell::FeedFormPkgIsNC(dm_);
  if (!nc_)
    ui::ShowingErrors([this] {
      CreateDietSpecTable();
      generatedietnameslist();
    });
  BuildColumns();
}

void TBreederFeedFm::generatedietnameslist() {
  // An unreadable diet ends the list, its error shown as it is.
  ui::ShowingErrors(
      [this] { GenerateDietNamesList(DietSpecTbl, dm_.ClientTbl.FieldByName("ClientCode").AsString(), true); });
}

// The query covers the whole data set, whatever filter the shared table has. It runs before the
// flag is set, so a failing query cannot leave the flag on. Lowering the maximum can move the spin
// box's value silently, and the caller then has to refilter.
int TBreederFeedFm::GetMaxParity() {
  maxParity_ = int(BFeedNumber(dm_, "max(parity)", ""));
  settingParity_ = true;
  // With no regimes the maximum parity is 0, and the spin box is held at 1 to 1.
  ParitySpn->setMaximum(std::max(maxParity_, ParitySpn->minimum()));
  settingParity_ = false;
  return maxParity_;
}

void TBreederFeedFm::SetDefaultParity() {
  settingParity_ = true;
  ParitySpn->setMinimum(1);
  ParitySpn->setValue(1);
  settingParity_ = false;
}

void TBreederFeedFm::UpdateParityEditReadOnly() {
  ParitySpn->setReadOnly(ParitySpn->minimum() == ParitySpn->maximum());
}

void TBreederFeedFm::FilterByParity() {
  const int parity = ParitySpn->value();
  // maxParity_ must be up to date here. A parity outside 1 to maxParity_ leaves the table's
  // present filter untouched.
  if (parity <= 0 || parity > maxParity_) return;
  db::Table& regimes = dm_.bFeedTbl;
  if (!regimes.Active()) regimes.Open();
  regimes.SetFilter("[Parity] = " + std::to_string(parity));
  regimes.SetFiltered(true);
  regimes.Refresh();
}

int TBreederFeedFm::GetPigletCount() {
  // Counts stored rows through a separate query, so DeleteRegime posts the table before relying on
  // it.
  return int(BFeedNumber(dm_, "count(*)", " and ageorwgt = 'B' and Parity = :Parity", ParitySpn->value()));
}

// A copy is written to the next parity, so it is offered only on the last one, where that number
// is still free. With three parities, only parity 3 can be copied, to parity 4.
void TBreederFeedFm::UpdateCopyParityButton() { CopyParityBtn->setEnabled(ParitySpn->value() == maxParity_); }

void TBreederFeedFm::UpdateDeleteParityButton() {
  // Deleting only the last parity leaves no gap in the numbering, and parity 1 always stays.
  DeleteParityBtn->setEnabled(ParitySpn->value() == maxParity_ && ParitySpn->value() != 1);
}

void TBreederFeedFm::ParityChanged() {
  ui::ShowingErrors([this] { FilterByParity(); });
  UpdateCopyParityButton();
  UpdateDeleteParityButton();
}

// The order matters: the maximum bounds the spin box and is tested by the filter, and the default
// parity is set silently, so the filter has to be applied explicitly afterwards.
void TBreederFeedFm::Activate() {
  NCOrRationix();
  ui::ShowingErrors([this] {
    GetMaxParity();
    SetDefaultParity();
    UpdateParityEditReadOnly();
    FilterByParity();
  });
  UpdateCopyParityButton();
  UpdateDeleteParityButton();
}

void TBreederFeedFm::RemoveFilter() { dm_.bFeedTbl.SetFiltered(false); }

// The row is posted while its parity filter is still on. The filter comes off even if posting
// fails, because other pages read the same table.
void TBreederFeedFm::Deactivate() {
  PostTables({&dm_.bFeedTbl});
  RemoveFilter();
}

bool TBreederFeedFm::CloseQuery() {
  // A refused close keeps the filter, as the page stays open on its parity.
  if (!TDataSetPage::CloseQuery()) return false;
  RemoveFilter();
  return true;
}

void TBreederFeedFm::CopyParity() {
  db::Table& regimes = dm_.bFeedTbl;
  if (!PostTables({&regimes})) return;
  const int parity = ParitySpn->value();
  regimes.DisableControls();
  const bool done = ui::ShowingErrors([&] {
    db::BatchScope batch(database::Alias::pxwdata);
    // The count is taken before copying. The copies belong to the next parity and so fall outside
    // the filter, which keeps record numbers 1 to count on the originals. Each pass sets the
    // record number again, since duplicating may move the cursor.
    const int count = regimes.RecordCount();
    for (int i = 1; i <= count; ++i) {
      regimes.SetRecNo(i);
      shell::DuplicateRecord(regimes, db::Variant(int64_t{parity + 1}), "Parity");
    }
    batch.Commit();
  });
  regimes.EnableControls();
  regimes.Refresh();
  if (!done) return;
  ui::ShowingErrors([this] { GetMaxParity(); });
  // The flag is off here, so the change of value runs ParityChanged, which filters to the new
  // parity and updates both buttons.
  ParitySpn->setValue(maxParity_);
  UpdateParityEditReadOnly();
}

// Relies on the parity filter being on: the loop deletes until the table looks empty, which
// removes just the rows the filter lets through.
void TBreederFeedFm::DeleteParity() {
  if (dialogs::MessageDlg("Are you sure you want to delete all regimes for given parity ?", dialogs::mtConfirmation,
                          dialogs::mbOKCancel) != dialogs::mrOk)
    return;
  db::Table& regimes = dm_.bFeedTbl;
  if (!PostTables({&regimes})) return;
  regimes.DisableControls();
  ui::ShowingErrors([&] {
    db::BatchScope batch(database::Alias::pxwdata);
    regimes.First();
    while (!regimes.IsEmpty()) regimes.Delete();
    batch.Commit();
  });
  regimes.EnableControls();
  regimes.Refresh();
  ui::ShowingErrors([this] { GetMaxParity(); });
  // GetMaxParity may already have lowered the value along with the maximum, for example from 3 to
  // 2, and setting 2 again would then signal nothing. The flag and the direct call to
  // ParityChanged give exactly one refilter in either case.
  settingParity_ = true;
  ParitySpn->setValue(std::max(maxParity_, 1));
  settingParity_ = false;
  ParityChanged();
  UpdateParityEditReadOnly();
}

void TBreederFeedFm::CopyRegime() {
  db::Table& regimes = dm_.bFeedTbl;
  if (!PostTables({&regimes}) || regimes.IsEmpty()) return;
  const std::string stage = regimes.FieldByName("Ageorwgt").AsString();
  if (stage.empty()) {
    dialogs::ShowMessage("Wrong rep stage !");
    return;
  }
  const db::Field& start = regimes.FieldByName("Start");
  // The new start is worked out before the call, while the table is still on the regime being
  // copied.
  CopyRegimeAfter(regimes, CopiedRegimeStart(stage, start.AsFloat(), start.MaxValue));
}

// Serves both the button and the Delete key. Posting first means that the stage and the piglet
// count are judged on stored values; the last piglet regime of a parity is refused.
void TBreederFeedFm::DeleteRegime() {
  db::Table& regimes = dm_.bFeedTbl;
  if (!PostTables({&regimes}) || regimes.IsEmpty()) return;
  if (regimes.FieldByName("Ageorwgt").AsString() == "B" && GetPigletCount() <= 1) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("You cannot delete the only Piglet regime for\n\rgiven parity !", dialogs::mtError,
                        dialogs::mbCancel);
    return;
  }
  ui::ShowingErrors([&] { shell::DeleteCurrentRecord(regimes); });
}

// The hint is looked up with the table placed on the row of the cell. Start takes its limits from
// the stage alone, the other columns from the stage and the intake option together.
void TBreederFeedFm::ShowCellHint(const QModelIndex& index) {
  const ui::TGridColumn* column = BFeedGrid->Column(index.column());
  db::Table& regimes = dm_.bFeedTbl;
  if (!column || !regimes.Active() || regimes.IsEmpty()) return;
  BFeedGrid->WithRecordOfRow(index.row(), [&] {
    const std::string stage = regimes.FieldByName("Ageorwgt").AsString();
    if (stage.empty()) return;
    const std::string key = column->field == "Start"
                                ? BreederStartRange(stage)
                                : IntakeHintKey(stage, regimes.FieldByName("INTOPT").AsString(), column->field);
    std::string format, hint;
    double amount = 1, maximum = 0, minimum = 0;
    if (key.empty() ||
        !dm_.GetDataFromRanges(regimes.FieldByName(column->field), key, format, hint, amount, maximum, minimum))
      hint.clear();
    BFeedGrid->setToolTip(QString::fromStdString(hint));
  });
}

bool TBreederFeedFm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BFeedGrid && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteRegime();
    // Returning true keeps the grid from handling the key as well.
    return true;
  }
  return TActivatedPage::eventFilter(watched, event);
}

}  // namespace datasets
