#include "frontend/feeds/analysisgrid_form.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/dialogs/dialogs.h"
#include "platform/ui/lists.h"

namespace feeds {

namespace {
constexpr int kFixed = 2;
}  // namespace

TfrmAnalysisGrid::TfrmAnalysisGrid(QWidget* parent) : TClosingDialog(parent) {
  setObjectName("frmAnalysisGrid");
  setWindowTitle("Ingredient Analysis (All)");
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  auto add = [this](QMenu* menu, const char* name, const char* caption, const char* key = nullptr) {
    return AddMenuItem(*this, menu, name, caption, key);
  };
  QMenu* file = MainMenu1->addMenu("&File");
  PrinterSetup1 = add(file, "PrinterSetup1", "P&rinter Setup");
  PrintExport1 = add(file, "PrintExport1", "&Print && Export Ingredient Analysis Grid");
  Exit1 = add(file, "Exit1", "E&xit", "Ctrl+F4");
  QMenu* settings = MainMenu1->addMenu("&Settings");
  Locked1 = add(settings, "Locked1", "&Locked?", "Alt+F8");
  Reverse1 = add(settings, "Reverse1", "&Reverse Ingredient && Nutrient");
  SignificantFigures1 = add(settings, "SignificantFigures1", "&Significant Figures");
  SaveChangesAlways1 = add(settings, "SaveChangesAlways1", "Save Changes &Always");
  SaveChangesonExit1 = add(settings, "SaveChangesonExit1", "Save Changes on &Exit");
  for (QAction* a : {Locked1, SaveChangesAlways1, SaveChangesonExit1}) a->setCheckable(true);
  // The print item has no action: it is shown disabled.
  PrintExport1->setEnabled(false);
  connect(PrinterSetup1, &QAction::triggered, this, [] { dialogs::PrinterSetup(); });

  StringGrid1 = new ui::TStringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->Editable = true;
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(StringGrid1);

  connect(Exit1, &QAction::triggered, this, &QWidget::close);
  Command(Locked1, [this] { grid_.ToggleLocked(); });
  Command(Reverse1, [this] { grid_.Reverse(); });
  Command(SignificantFigures1, [this] { grid_.AskSignificantFigures(); });
  Command(SaveChangesAlways1, [this] { grid_.SaveChangesAlways(); });
  Command(SaveChangesonExit1, [this] { grid_.SaveChangesOnExit(); });
  connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int row, int col) {
    if (!loading_) grid_.CellTyped(col, row, StringGrid1->Cell(col, row).toStdString());
  });
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int previousCol) {
    if (loading_ || previousRow < 0 || previousCol < 0) return;
    grid_.CellLeft(previousCol, previousRow);
    loading_ = true;
    StringGrid1->SetCell(previousCol, previousRow, QString::fromStdString(grid_.Get(previousCol, previousRow)));
    loading_ = false;
  });
  resize(720, 480);
}

void TfrmAnalysisGrid::Command(QAction* item, std::function<void()> fn) {
  connect(item, &QAction::triggered, this, [this, fn = std::move(fn)] {
    grid_.CellLeft(StringGrid1->currentColumn(), StringGrid1->currentRow());
    fn();
    Refresh();
  });
}

void TfrmAnalysisGrid::ShowAnalysisGrid(const std::string& clientCode, const TFormulationResult* result,
                                        bool allIngredients, bool dryMatter, TMemoryLists& lists) {
  grid_.ShowAnalysisGrid(clientCode, result, allIngredients, dryMatter, lists);
  Refresh();
}

void TfrmAnalysisGrid::Refresh() {
  loading_ = true;
  setWindowTitle(QString::fromStdString(grid_.Caption));
  StringGrid1->setVisible(false);
  StringGrid1->clear();
  StringGrid1->SetColCount(grid_.ColCount());
  StringGrid1->SetRowCount(grid_.RowCount());
  StringGrid1->SetFixedRows(kFixed);
  const bool editable = !grid_.Locked && !grid_.HasDiet();
  for (int r = 0; r < grid_.RowCount(); ++r)
    for (int c = 0; c < grid_.ColCount(); ++c) {
      StringGrid1->SetCell(c, r, QString::fromStdString(grid_.Get(c, r)));
      QTableWidgetItem* item = StringGrid1->item(r, c);
      if (r < kFixed) continue;
      if (c < kFixed) {
        item->setBackground(StringGrid1->palette().button());
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      } else {
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
    }
  StringGrid1->resizeColumnsToContents();
  for (int c = 0; c < StringGrid1->columnCount(); ++c) StringGrid1->setColumnWidth(c, StringGrid1->columnWidth(c) + 3);
  StringGrid1->setVisible(true);
  Locked1->setChecked(grid_.Locked);
  SaveChangesAlways1->setChecked(grid_.SaveAlways);
  SaveChangesonExit1->setChecked(!grid_.SaveAlways);
  loading_ = false;
}

void TfrmAnalysisGrid::Closing() {
  grid_.CellLeft(StringGrid1->currentColumn(), StringGrid1->currentRow());
  grid_.Close();
}

}  // namespace feeds
