#include "platform/ui/lists.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace ui {

namespace {

class TStringGridDelegate : public QStyledItemDelegate {
public:
  explicit TStringGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!grid_->OnDrawCell) return QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    grid_->OnDrawCell(*painter, index.column(), index.row(), option.rect, option.state & QStyle::State_Selected);
    painter->restore();
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!grid_->Editable || index.row() < grid_->FixedRows()) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

private:
  TStringGrid* grid_;
};

class TCheckListDelegate : public QStyledItemDelegate {
public:
  explicit TCheckListDelegate(TCheckListBox* list) : QStyledItemDelegate(list), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!list_->OnDrawItem) return QStyledItemDelegate::paint(painter, option, index);
    // The check box as the list draws it, then the caller's painting of the rest.
    QStyleOptionViewItem box = option;
    initStyleOption(&box, index);
    box.text.clear();
    QStyledItemDelegate::paint(painter, box, QModelIndex());
    const QWidget* w = option.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    QRect check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, w);
    QRect rest = option.rect.adjusted(check.right() - option.rect.left() + 4, 0, 0, 0);
    painter->save();
    list_->OnDrawItem(*painter, index.row(), rest, option.state & QStyle::State_Selected);
    painter->restore();
  }

private:
  TCheckListBox* list_;
};

}  // namespace

// ---- string grid ----

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->setVisible(false);
  verticalHeader()->setVisible(false);
  setItemDelegate(new TStringGridDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TStringGrid::SetColCount(int n) { setColumnCount(n < 0 ? 0 : n); }

void TStringGrid::SetRowCount(int n) {
  setRowCount(n < 0 ? 0 : n);
  for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) StyleFixed(r);
}

void TStringGrid::SetFixedRows(int n) {
  fixedRows_ = n < 0 ? 0 : n;
  for (int r = 0; r < rowCount(); ++r) StyleFixed(r);
}

void TStringGrid::StyleFixed(int row) {
  for (int c = 0; c < columnCount(); ++c) {
    QTableWidgetItem* it = item(row, c);
    if (!it) continue;
    bool fixed = row < fixedRows_;
    it->setBackground(fixed ? palette().button() : QBrush());
    it->setFlags(fixed ? (it->flags() & ~Qt::ItemIsEditable) : (it->flags() | Qt::ItemIsEditable));
  }
}

QString TStringGrid::Cell(int col, int row) const {
  QTableWidgetItem* it = item(row, col);
  return it ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem(text);
    setItem(row, col, it);
    if (row < fixedRows_) StyleFixed(row);
  } else {
    it->setText(text);
  }
}

// ---- check list ----

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TCheckListDelegate(this));
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
    if (OnClickCheck) OnClickCheck(row(it));
  });
}

void TCheckListBox::AddItem(const QString& text, bool checked) {
  auto* it = new QListWidgetItem(text);
  it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
  it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  blockSignals(true);
  addItem(it);
  blockSignals(false);
}

QString TCheckListBox::ItemText(int index) const {
  QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}

bool TCheckListBox::Checked(int index) const {
  QListWidgetItem* it = item(index);
  return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked) {
  if (QListWidgetItem* it = item(index)) {
    blockSignals(true);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    blockSignals(false);
  }
}

bool TCheckListBox::ItemEnabled(int index) const {
  QListWidgetItem* it = item(index);
  return it && (it->flags() & Qt::ItemIsEnabled);
}

void TCheckListBox::SetItemEnabled(int index, bool enabled) {
  if (QListWidgetItem* it = item(index))
    it->setFlags(enabled ? (it->flags() | Qt::ItemIsEnabled) : (it->flags() & ~Qt::ItemIsEnabled));
}

// ---- dual list ----

TDualListDlg::TDualListDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Choices Dialog");
  setObjectName("DualListDlg");
  auto named = [](auto* w, const char* name) {
    w->setObjectName(name);
    return w;
  };
  SrcLabel = named(new QLabel("Source List:", this), "SrcLabel");
  DstLabel = named(new QLabel("Destination List:", this), "DstLabel");
  SrcList = named(new QListWidget(this), "SrcList");
  DstList = named(new QListWidget(this), "DstList");
  SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  DstList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  SrcList->setSortingEnabled(true);
  IncludeBtn = named(new QPushButton(">", this), "IncludeBtn");
  IncAllBtn = named(new QPushButton(">>", this), "IncAllBtn");
  ExcludeBtn = named(new QPushButton("<", this), "ExcludeBtn");
  ExAllBtn = named(new QPushButton("<<", this), "ExAllBtn");
  OKBtn = named(new QPushButton("OK", this), "OKBtn");
  CancelBtn = named(new QPushButton("Cancel", this), "CancelBtn");
  HelpBtn = named(new QPushButton("Help", this), "HelpBtn");
  HelpBtn->hide();
  OKBtn->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(SrcLabel, 0, 0);
  grid->addWidget(DstLabel, 0, 2);
  grid->addWidget(SrcList, 1, 0);
  auto* moves = new QVBoxLayout;
  for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) moves->addWidget(b);
  moves->addStretch();
  grid->addLayout(moves, 1, 1);
  grid->addWidget(DstList, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  auto* top = new QVBoxLayout(this);
  top->addLayout(grid);
  top->addLayout(buttons);

  connect(IncludeBtn, &QPushButton::clicked, this, [this] { MoveSelected(SrcList, DstList); });
  connect(IncAllBtn, &QPushButton::clicked, this, [this] { MoveAll(SrcList, DstList); });
  connect(ExcludeBtn, &QPushButton::clicked, this, [this] { MoveSelected(DstList, SrcList); });
  connect(ExAllBtn, &QPushButton::clicked, this, [this] { MoveAll(DstList, SrcList); });
  connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { MoveSelected(SrcList, DstList); });
  connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { MoveSelected(DstList, SrcList); });
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  SetButtons();
}

void TDualListDlg::AddSource(const QString& text, const QVariant& data) {
  auto* it = new QListWidgetItem(text);
  it->setData(Qt::UserRole, data);
  SrcList->addItem(it);
  SetButtons();
}

void TDualListDlg::SetButtons() {
  IncludeBtn->setEnabled(SrcList->count() > 0);
  IncAllBtn->setEnabled(SrcList->count() > 0);
  ExcludeBtn->setEnabled(DstList->count() > 0);
  ExAllBtn->setEnabled(DstList->count() > 0);
}

void TDualListDlg::MoveSelected(QListWidget* from, QListWidget* to) {
  int first = -1;
  for (int i = from->count() - 1; i >= 0; --i) {
    if (!from->item(i)->isSelected()) continue;
    first = i;
    QListWidgetItem* it = from->takeItem(i);
    it->setSelected(false);
    to->addItem(it);
  }
  from->setFocus();
  from->clearSelection();
  if (from->count() > 0) {
    int at = first < 0 ? 0 : (first >= from->count() ? from->count() - 1 : first);
    from->item(at)->setSelected(true);
    from->setCurrentRow(at, QItemSelectionModel::NoUpdate);
  }
  SetButtons();
}

void TDualListDlg::MoveAll(QListWidget* from, QListWidget* to) {
  while (from->count() > 0) {
    QListWidgetItem* it = from->takeItem(0);
    it->setSelected(false);
    to->addItem(it);
  }
  from->setFocus();
  SetButtons();
}

}  // namespace ui
