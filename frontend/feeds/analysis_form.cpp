#include "frontend/feeds/analysis_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/lists.h"

namespace feeds {

namespace {

constexpr int kAmountCol = 2;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The amount column's editor takes digits, ".", "-" only.
class TAmountDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[-0-9.]*"), edit));
    return edit;
  }
};

}  // namespace

TIngredientAnalysisForm::TIngredientAnalysisForm(QWidget* parent) : TClosingDialog(parent) {
  setObjectName("IngredientAnalysisForm");
  setWindowTitle("Ingredient Analysis");
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* file = MainMenu1->addMenu("File");
  auto add = [this](QMenu* menu, const char* name, const char* caption, const char* key = nullptr) {
    return AddMenuItem(*this, menu, name, caption, key);
  };
  Print1 = add(file, "Print1", "&Print");
  PrinterSetup1 = add(file, "PrinterSetup1", "P&rinter Setup");
  Exit1 = add(file, "Exit1", "E&xit", "Ctrl+F4");
  SignificantFigures1 = MainMenu1->addAction("&Significant Figures");
  SignificantFigures1->setObjectName("SignificantFigures1");
  // The print item has no action: it is shown disabled.
  Print1->setEnabled(false);
  connect(PrinterSetup1, &QAction::triggered, this, [] { dialogs::PrinterSetup(); });

  CommentEdit = new QLineEdit(this);
  CommentEdit->setObjectName("CommentEdit");
  DryMatterEdit = new QLineEdit(this);
  DryMatterEdit->setObjectName("DryMatterEdit");
  ReferenceNutrientCombo = new QComboBox(this);
  ReferenceNutrientCombo->setObjectName("ReferenceNutrientCombo");
  ReferenceNutrientCombo->setEditable(true);
  ReferenceNutrientCombo->setInsertPolicy(QComboBox::NoInsert);
  ViewAsDryMatterCheck = new QCheckBox("View below as Dry Matter", this);
  ViewAsDryMatterCheck->setObjectName("ViewAsDryMatterCheck");
  LockedCheck = new QCheckBox("Locked", this);
  LockedCheck->setObjectName("LockedCheck");
  LockedCheck->setChecked(true);
  RatioEdit = new QLineEdit("1.0", this);
  RatioEdit->setObjectName("RatioEdit");
  AdjustBtn = new QPushButton("Adjust all nutrients by this ratio ==>", this);
  AdjustBtn->setObjectName("AdjustBtn");
  CloseBtn = new QPushButton("Close", this);
  CloseBtn->setObjectName("CloseBtn");
  AnalysisGrid = new ui::TStringGrid(this);
  AnalysisGrid->setObjectName("AnalysisGrid");
  AnalysisGrid->Editable = true;
  AnalysisGrid->SetColCount(4);
  AnalysisGrid->setItemDelegateForColumn(kAmountCol, new TAmountDelegate(AnalysisGrid));

  auto* top = new QGridLayout;
  top->addWidget(new QLabel("Analysis Comment:", this), 0, 0);
  top->addWidget(CommentEdit, 0, 1, 1, 3);
  top->addWidget(new QLabel("AS FED  Dry Matter:", this), 1, 0);
  top->addWidget(DryMatterEdit, 1, 1);
  top->addWidget(new QLabel("%", this), 1, 2);
  top->addWidget(new QLabel("Reference Nutrient:", this), 2, 0);
  top->addWidget(ReferenceNutrientCombo, 2, 1);
  top->addWidget(ViewAsDryMatterCheck, 3, 0);
  top->addWidget(LockedCheck, 3, 1);
  auto* ratio = new QHBoxLayout;
  ratio->addWidget(AdjustBtn);
  ratio->addWidget(RatioEdit);
  ratio->addStretch();
  ratio->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu1);
  layout->addLayout(top);
  layout->addLayout(ratio);
  layout->addWidget(AnalysisGrid, 1);

  connect(Exit1, &QAction::triggered, this, &QWidget::close);
  connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
  connect(SignificantFigures1, &QAction::triggered, this, [this] {
    analysis_.AskSignificantFigures();
    Refresh();
  });
  connect(CommentEdit, &QLineEdit::editingFinished, this, [this] {
    if (!loading_ && CommentEdit->text().toStdString() != analysis_.Comment) {
      analysis_.SetComment(CommentEdit->text().toStdString());
      Refresh();
    }
  });
  connect(DryMatterEdit, &QLineEdit::editingFinished, this, [this] {
    if (loading_) return;
    if (analysis_.DryMatterExit(DryMatterEdit->text().toStdString()))
      Refresh();
    else
      DryMatterEdit->setFocus();
  });
  connect(ReferenceNutrientCombo->lineEdit(), &QLineEdit::editingFinished, this, [this] { ReferenceLeft(); });
  connect(ReferenceNutrientCombo, &QComboBox::activated, this, [this](int) { ReferenceLeft(); });
  connect(ViewAsDryMatterCheck, &QCheckBox::toggled, this, [this](bool on) {
    if (loading_) return;
    if (analysis_.Typed) analysis_.SaveGrid();
    analysis_.SetDryMatterView(on);
    Refresh();
  });
  connect(LockedCheck, &QCheckBox::toggled, this, [this](bool on) {
    if (loading_) return;
    analysis_.Locked = on;
    Refresh();
  });
  connect(AdjustBtn, &QPushButton::clicked, this, [this] {
    analysis_.AdjustByRatio(RatioEdit->text().toStdString());
    Refresh();
  });
  connect(AnalysisGrid, &QTableWidget::cellChanged, this, [this](int row, int col) {
    if (loading_ || col != kAmountCol) return;
    // A typed amount is applied when its editor closes (Enter, Tab, the arrows, another cell).
    analysis_.CellTyped(row - 1, AnalysisGrid->Cell(col, row).toStdString());
    if (analysis_.Typed) RowLeft(row);
  });
  resize(460, 560);
}

bool TIngredientAnalysisForm::ShowAnalysis(const std::string& ingredientCode, const std::string& clientCode,
                                           TIngredientStockList* ingredientList, double analysisLink) {
  const bool first = analysis_.ReferenceItems.empty();
  if (!analysis_.ShowAnalysis(ingredientCode, clientCode, ingredientList, analysisLink)) return false;
  if (first) {
    loading_ = true;
    for (const std::string& item : analysis_.ReferenceItems) ReferenceNutrientCombo->addItem(Q(item));
    ReferenceNutrientCombo->setCurrentIndex(0);
    loading_ = false;
  }
  Refresh();
  return true;
}

void TIngredientAnalysisForm::Refresh() {
  loading_ = true;
  CommentEdit->setText(Q(analysis_.Comment));
  DryMatterEdit->setText(Q(rtl::FloatToStr(analysis_.DryMatter)));
  ViewAsDryMatterCheck->setChecked(analysis_.DryMatterView);
  LockedCheck->setChecked(analysis_.Locked);
  ReferenceNutrientCombo->setCurrentText(Q(analysis_.ReferenceNutrient));
  const auto& rows = analysis_.Rows;
  AnalysisGrid->SetRowCount(int(rows.size()) + 1);
  AnalysisGrid->SetFixedRows(1);
  const char* headers[] = {"Sort", "Nutrient", "Amount", "Units"};
  for (int c = 0; c < 4; ++c) AnalysisGrid->SetCell(c, 0, headers[c]);
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = int(r) + 1;
    const std::string texts[] = {rows[r].Sort, rows[r].Nutrient, rows[r].Amount, rows[r].Units};
    for (int c = 0; c < 4; ++c) {
      AnalysisGrid->SetCell(c, row, Q(texts[c]));
      QTableWidgetItem* item = AnalysisGrid->item(row, c);
      const bool editable = c == kAmountCol && !analysis_.Locked;
      item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
      // The first two columns and the units are drawn as fixed cells.
      if (c != kAmountCol) item->setBackground(AnalysisGrid->palette().button());
      item->setTextAlignment(c == kAmountCol ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  AnalysisGrid->resizeColumnsToContents();
  for (int c = 0; c < 4; ++c) AnalysisGrid->setColumnWidth(c, AnalysisGrid->columnWidth(c) + 3);
  loading_ = false;
}

void TIngredientAnalysisForm::ReferenceLeft() {
  if (loading_) return;
  const std::string text = ReferenceNutrientCombo->currentText().toStdString();
  if (text == analysis_.ReferenceNutrient) return;
  if (analysis_.Typed) analysis_.SaveGrid();
  if (!analysis_.SetReferenceNutrient(text)) {
    ReferenceNutrientCombo->setFocus();
    return;
  }
  Refresh();
}

void TIngredientAnalysisForm::RowLeft(int row) {
  if (row < 1) return;
  analysis_.ApplyRow(row - 1);
  Refresh();
}

void TIngredientAnalysisForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (captioned_) return;
  captioned_ = true;
  setWindowTitle(windowTitle() + Q(analysis_.CaptionSuffix()));
}

// Closing: typed amounts and the analysis row saved.
void TIngredientAnalysisForm::Closing() {
  analysis_.Comment = CommentEdit->text().toStdString();
  analysis_.Close();
}

}  // namespace feeds
