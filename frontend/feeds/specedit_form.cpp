#include "frontend/feeds/specedit_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>
#include <fstream>

#include "database/feeds/feedtab.h"
#include "frontend/feeds/dietview_form.h"
#include "frontend/feeds/modal.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/lists.h"

namespace feeds {

namespace {

// The cell editor of a bound grid: each key goes through the editor's key rules.
class SpecCellDelegate : public QStyledItemDelegate {
public:
  SpecCellDelegate(TDietSpecEditor& editor, TSpecGrid grid, QObject* parent)
      : QStyledItemDelegate(parent), editor_(editor), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      line->setProperty("specCol", index.column());
      line->installEventFilter(const_cast<SpecCellDelegate*>(this));
    }
    return w;
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      const QString text = key->text();
      if (text.size() == 1 && text[0].unicode() < 128 && text[0].unicode() != 9 && text[0].unicode() != 13) {
        char c = char(text[0].unicode());
        if (!editor_.AcceptKey(grid_, line->property("specCol").toInt(), line->text().toStdString(), c)) return true;
        if (c != char(text[0].unicode())) {
          line->insert(QString(QChar(c)));
          return true;
        }
      } else if (key->key() == Qt::Key_Delete) {
        editor_.Modified = true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

private:
  TDietSpecEditor& editor_;
  TSpecGrid grid_;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "w,h" of a param row; false when missing or unreadable.
bool ReadPair(const char* key, int& a, int& b) {
  std::string text;
  if (!FindParam(key, text)) return false;
  const auto comma = text.find(',');
  return comma != std::string::npos && rtl::TryStrToInt(text.substr(0, comma), a) &&
         rtl::TryStrToInt(text.substr(comma + 1), b);
}

}  // namespace

TEditDietSpec::TEditDietSpec(QWidget* parent) : QDialog(parent) {
  setObjectName("EditDietSpec");
  setWindowTitle("Edit Diet Specification");
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence key = {}) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    addAction(a);
    return a;
  };
  QMenu* file = MainMenu1->addMenu("&File");
  New1 = add(file, "New1", "Clear all constraints");
  QMenu* save = file->addMenu("&Save");
  mnuReplaceCurrentDietSpec = add(save, "mnuReplaceCurrentDietSpec", "&Replace Current Diet Spec");
  SaveNewVersion = add(save, "SaveNewVersion", "Save as New &Version");
  SaveasnewdietSpec1 = add(save, "SaveasnewdietSpec1", "Save as New Diet &Spec");
  Deletethisversion1 = add(file, "Deletethisversion1", "Delete this version");
  QMenu* print = file->addMenu("&Print");
  PrinterSetup1 = add(print, "PrinterSetup1", "P&rinter Setup");
  PrintDietSpecification1 = add(print, "PrintDietSpecification1", "Print Diet Specification &Setup");
  PrintDietSpec1 = add(print, "PrintDietSpec1", "&Print Diet Spec");
  // Printing has no action here: its items are shown disabled.
  for (QAction* a : {PrintDietSpecification1, PrintDietSpec1}) a->setEnabled(false);
  connect(PrinterSetup1, &QAction::triggered, this, [] { dialogs::PrinterSetup(); });
  ExporttoCSV1 = add(file, "ExporttoCSV1", "Export to CSV");
  Cancel1 = add(file, "Cancel1", "E&xit", QKeySequence("Ctrl+F4"));
  QMenu* formulate = MainMenu1->addMenu("F&ormulate");
  Amount1 = add(formulate, "Amount1", "&Amount");
  CurrentCost1 = add(formulate, "CurrentCost1", "&Current Cost");
  NewCost1 = add(formulate, "NewCost1", "&New Cost");
  Leastcostpertonneasfed1 = add(formulate, "Leastcostpertonneasfed1", "Cost per tonne (&as fed)");
  CostpertonneDryMatter1 = add(formulate, "CostpertonneDryMatter1", "Cost per tonne (&Dry Matter)");
  OptimalNutrient1 = add(formulate, "OptimalNutrient1", "&Optimal Nutrient ()");
  WillThisFormulate1 = add(formulate, "WillThisFormulate1", "Will This Formulate?");
  Formulate2 = add(formulate, "Formulate2", "Formulate", QKeySequence(Qt::Key_F7));
  nextpage1 = new QAction("nextpage", this);
  nextpage1->setObjectName("nextpage1");
  nextpage1->setShortcut(QKeySequence(Qt::Key_F6));
  addAction(nextpage1);
  for (QAction* a : {CurrentCost1, NewCost1, Leastcostpertonneasfed1, CostpertonneDryMatter1, OptimalNutrient1})
    a->setCheckable(true);

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  const char* names[kSpecGridCount] = {"dsnut", "dsnutgrp", "dsing", "dsinggrp"};
  for (int g = 0; g < kSpecGridCount; ++g) {
    auto* grid = new ui::TStringGrid;
    grid->setObjectName(names[g]);
    grid->SetColCount(5);
    grid->setItemDelegate(new SpecCellDelegate(editor_, TSpecGrid(g), grid));
    Grids[size_t(g)] = grid;
    TabbedNotebook1->addTab(grid, SpecGridPageNames()[size_t(g)]);
    connect(grid, &QTableWidget::cellChanged, this, [this, g](int row, int col) { CellEdited(g, row, col); });
  }
  BitBtn1 = new QPushButton("Close", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton("Cancel", this);
  BitBtn2->setObjectName("BitBtn2");
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel1");
  auto* buttons = new QHBoxLayout(panel);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(TabbedNotebook1);
  layout->addWidget(panel);

  auto command = [this](QAction* a, auto fn) {
    connect(a, &QAction::triggered, this, [this, fn] {
      fn();
      Refresh();
    });
  };
  command(New1, [this] { editor_.ClearAllConstraints(); });
  command(mnuReplaceCurrentDietSpec, [this] { editor_.ReplaceCurrentDietSpec(); });
  command(SaveNewVersion, [this] { editor_.SaveAsNewVersion(); });
  command(SaveasnewdietSpec1, [this] { editor_.SaveAsNewDietSpec(); });
  connect(Deletethisversion1, &QAction::triggered, this, [this] {
    if (editor_.DeleteThisVersion()) close();
  });
  command(Amount1, [this] { editor_.AskAmount(); });
  command(CurrentCost1, [this] { editor_.SetPriceList('C'); });
  command(NewCost1, [this] { editor_.SetPriceList('N'); });
  command(Leastcostpertonneasfed1, [this] { editor_.SetCostPerTonne('W'); });
  command(CostpertonneDryMatter1, [this] { editor_.SetCostPerTonne('D'); });
  command(OptimalNutrient1, [this] { editor_.AskOptimalNutrient(); });
  command(WillThisFormulate1, [this] { editor_.WillThisFormulate(); });
  connect(Formulate2, &QAction::triggered, this, [this] { Formulate(); });
  connect(ExporttoCSV1, &QAction::triggered, this, [this] { ExportToCSV(); });
  connect(nextpage1, &QAction::triggered, this,
          [this] { TabbedNotebook1->setCurrentIndex((TabbedNotebook1->currentIndex() + 1) % kSpecGridCount); });
  connect(Cancel1, &QAction::triggered, this, &QWidget::close);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    editor_.CancelEdits();
    close();
  });

  int w = 0, h = 0, left = 0, top = 0;
  setMinimumSize(420, 300);
  resize(560, 420);
  if (ReadPair("SPECEDITSIZE", w, h))
    resize(std::max(w, minimumSizeHint().width()), std::max(h, minimumSizeHint().height()));
  else
    WriteParam("SPECEDITSIZE", rtl::IntToStr(width()) + "," + rtl::IntToStr(height()),
               "Size of diet spec editor window");
  if (ReadPair("SPECEDITPOS", left, top))
    move(left, top);
  else
    WriteParam("SPECEDITPOS", rtl::IntToStr(x()) + "," + rtl::IntToStr(y()), "position of diet spec editor window");
}

TEditDietSpec::~TEditDietSpec() {
  WriteParam("SPECEDITPOS", rtl::IntToStr(x()) + "," + rtl::IntToStr(y()), "Position of diet spec editor window");
  WriteParam("SPECEDITSIZE", rtl::IntToStr(width()) + "," + rtl::IntToStr(height()), "Size of diet spec editor window");
}

bool TEditDietSpec::InitUnit(const std::string& clientCode, bool freeOnClose, TMemoryLists& lists, double link) {
  const bool loaded = editor_.InitUnit(clientCode, freeOnClose, lists, link);
  if (freeOnClose) setAttribute(Qt::WA_DeleteOnClose);
  Refresh();
  return loaded;
}

void TEditDietSpec::DSInitFromMemory(const TDietSpecification& spec, bool freeOnClose, TMemoryLists& lists) {
  editor_.DSInitFromMemory(spec, freeOnClose, lists);
  Refresh();
}

void TEditDietSpec::Refresh() {
  loading_ = true;
  for (int g = 0; g < kSpecGridCount; ++g) {
    ui::TStringGrid* grid = Grids[size_t(g)];
    const auto& rows = editor_.Grids[size_t(g)];
    grid->SetRowCount(int(rows.size()) + 1);
    grid->SetFixedRows(1);
    const TSpecGridRow& titles = SpecGridTitles(TSpecGrid(g));
    for (int c = 0; c < 5; ++c) grid->SetCell(c, 0, Q(titles[size_t(c)]));
    for (size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 5; ++c) {
        grid->SetCell(c, int(r) + 1, Q(rows[r][size_t(c)]));
        QTableWidgetItem* item = grid->item(int(r) + 1, c);
        const bool readOnly = c == colCode || c == colUnits;
        item->setFlags(readOnly ? item->flags() & ~Qt::ItemIsEditable : item->flags() | Qt::ItemIsEditable);
        if (readOnly) item->setBackground(grid->palette().button());
        if (g == sgIngredient) {
          QFont f = item->font();
          f.setBold(editor_.IsAvailableIngredientRow(int(r)));
          item->setFont(f);
          item->setForeground(editor_.IsAvailableIngredientRow(int(r)) ? grid->palette().windowText()
                                                                       : grid->palette().mid());
        }
      }
  }
  loading_ = false;
  setWindowTitle(Q(editor_.Caption()));
  mnuReplaceCurrentDietSpec->setEnabled(editor_.ReplaceEnabled);
  SaveNewVersion->setEnabled(editor_.NewVersionEnabled);
  Amount1->setText(Q(editor_.AmountCaption));
  OptimalNutrient1->setText(Q(editor_.OptimalCaption));
  CurrentCost1->setChecked(editor_.CurrentCostChecked);
  NewCost1->setChecked(editor_.NewCostChecked);
  Leastcostpertonneasfed1->setChecked(editor_.AsFedChecked);
  CostpertonneDryMatter1->setChecked(editor_.DryMatterChecked);
  OptimalNutrient1->setChecked(editor_.OptimalChecked);
}

void TEditDietSpec::CellEdited(int grid, int row, int col) {
  if (loading_ || row < 1) return;
  auto& rows = editor_.Grids[size_t(grid)];
  if (size_t(row - 1) >= rows.size()) return;
  rows[size_t(row - 1)][size_t(col)] = Grids[size_t(grid)]->Cell(col, row).toStdString();
  editor_.Modified = true;
  if (col == colRatio && !editor_.CheckRatioCell(TSpecGrid(grid), row - 1, true)) return;
  if (col == colRatio) {
    loading_ = true;
    Grids[size_t(grid)]->SetCell(colUnits, row, Q(rows[size_t(row - 1)][colUnits]));
    loading_ = false;
  }
}

void TEditDietSpec::Formulate() {
  TDietSpecPtr spec;
  TFormulationResultPtr result;
  editor_.FormulateForViewer(spec, result);
  if (!result) return;
  TDietViewer viewer(this);
  viewer.ShowResult(result.get(), spec.get(), editor_.Lists);
  ShowModal(viewer);
}

void TEditDietSpec::ExportToCSV() {
  std::vector<std::vector<std::string>> lines;
  lines.push_back({"Diet Specification:" + editor_.DietSpecCode});
  const char* captions[kSpecGridCount] = {"Nutrient Constraints", "Nutrient Group Constraints",
                                          "Ingredient Constraints", "Ingredient Group Constraints"};
  for (int g = 0; g < kSpecGridCount; ++g) {
    lines.push_back({captions[g]});
    const TSpecGridRow& titles = SpecGridTitles(TSpecGrid(g));
    lines.emplace_back(titles.begin(), titles.end());
    for (const TSpecGridRow& r : editor_.Grids[size_t(g)]) lines.emplace_back(r.begin(), r.end());
  }
  std::string name = editor_.DietSpecCode.substr(0, 8) + ".CSV";
  const auto file = dialogs::SaveFile({"Export to CSV", "CSV Files|*.csv|All Files|*.*", "", name, "csv"});
  if (!file) return;
  std::ofstream out(*file, std::ios::binary | std::ios::trunc);
  for (const auto& l : lines) {
    std::string text;
    for (size_t i = 0; i < l.size(); ++i) text += (i ? "," : "") + l[i];
    out << text << "\n";
  }
  if (!out) dialogs::MessageDlg("Cannot write " + *file, dialogs::mtError, dialogs::mbOK);
}

void TEditDietSpec::closeEvent(QCloseEvent* event) {
  if (!editor_.CanClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace feeds
