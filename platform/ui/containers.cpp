#include "platform/ui/containers.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TTabSheet::TTabSheet(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    if (switching_) return;
    if (OnChanging && shown_ >= 0 && index != shown_) {
      bool allow = true;
      OnChanging(allow);
      if (!allow) {
        switching_ = true;
        setCurrentIndex(shown_);
        switching_ = false;
        return;
      }
    }
    shown_ = index;
    if (OnChange) OnChange();
  });
}

TTabSheet* TPageControl::AddPage(const QString& caption, const QString& name) {
  auto* page = new TTabSheet(caption, this);
  page->setObjectName(name);
  switching_ = true;
  addTab(page, caption);
  switching_ = false;
  if (shown_ < 0) shown_ = currentIndex();
  return page;
}

TTabSheet* TPageControl::Page(int index) const { return dynamic_cast<TTabSheet*>(widget(index)); }

TTabSheet* TPageControl::ActivePage() const { return Page(currentIndex()); }

bool TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= count()) return false;
  setCurrentIndex(index);
  return currentIndex() == index;
}

bool TPageControl::SetActivePage(TTabSheet* page) { return SetActivePageIndex(indexOf(page)); }

TSplitter::TSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
  setChildrenCollapsible(false);
}

void TSplitter::SetMinSize(int pixels) {
  for (int i = 0; i < count(); ++i) {
    if (orientation() == Qt::Horizontal)
      widget(i)->setMinimumWidth(pixels);
    else
      widget(i)->setMinimumHeight(pixels);
  }
}

// ---- control grid ----

TDBCtrlGrid::TDBCtrlGrid(QWidget* parent) : QScrollArea(parent), body_(new QWidget), layout_(new QGridLayout(body_)) {
  setWidget(body_);
  setWidgetResizable(true);
  layout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

TDBCtrlGrid::~TDBCtrlGrid() {
  if (source_) source_->RemoveLink(this);
}

void TDBCtrlGrid::SetDataSource(db::DataSource* source) {
  if (source_) source_->RemoveLink(this);
  source_ = source;
  if (source_) source_->AddLink(this);
  Rebuild();
}

void TDBCtrlGrid::AddColumn(const Column& column) {
  columns_.push_back(column);
  Rebuild();
}

QLineEdit* TDBCtrlGrid::Edit(int panel, int column) const {
  if (panel < 0 || panel >= int(rows_.size()) || column < 0 || column >= int(columns_.size())) return nullptr;
  return rows_[size_t(panel)][size_t(column)];
}

void TDBCtrlGrid::Rebuild() {
  // Later, since a rebuild may follow an edit's own signal.
  rows_.clear();
  while (QLayoutItem* it = layout_->takeAt(0)) {
    if (it->widget()) {
      it->widget()->hide();
      it->widget()->deleteLater();
    }
    delete it;
  }
  db::Dataset* ds = DataSet();
  if (!ds || !ds->Active()) return;
  const int charWidth = fontMetrics().averageCharWidth();
  for (size_t c = 0; c < columns_.size(); ++c) {
    db::Field* f = ds->FindField(columns_[c].field);
    QString title = columns_[c].title.empty() && f ? Q(f->GetDisplayLabel()) : Q(columns_[c].title);
    auto* label = new QLabel(title, body_);
    layout_->addWidget(label, 0, int(c));
    label->show();  // made after the body was shown
  }
  int n = ds->RecordCount();
  for (int r = 1; r <= n; ++r) {
    std::vector<QLineEdit*> edits;
    ds->PeekRecord(r, [&] {
      for (size_t c = 0; c < columns_.size(); ++c) {
        auto* e = new QLineEdit(body_);
        e->setObjectName(Q(columns_[c].field) + QString::number(r));
        db::Field* f = ds->FindField(columns_[c].field);
        e->setText(f ? Q(f->DisplayText()) : QString());
        e->setFixedWidth(columns_[c].width * charWidth + 2 * charWidth);
        e->setReadOnly(columns_[c].readOnly || !f || f->ReadOnly || !ds->CanModify());
        int panel = r - 1, column = int(c);
        e->installEventFilter(this);
        e->setProperty("panel", panel);
        connect(e, &QLineEdit::editingFinished, this, [this, e, panel, column] {
          if (e->isModified()) SetCellText(panel, column, e->text());
        });
        layout_->addWidget(e, r, int(c));
        e->show();
        edits.push_back(e);
      }
    });
    rows_.push_back(std::move(edits));
  }
  MarkCurrent();
}

void TDBCtrlGrid::MarkCurrent() {
  db::Dataset* ds = DataSet();
  int current = ds && ds->Active() ? ds->RecNo() - 1 : -1;
  for (size_t r = 0; r < rows_.size(); ++r)
    for (QLineEdit* e : rows_[r]) {
      QFont f = e->font();
      f.setBold(int(r) == current);
      e->setFont(f);
    }
}

bool TDBCtrlGrid::SetCellText(int panel, int column, const QString& text) {
  db::Dataset* ds = DataSet();
  QLineEdit* e = Edit(panel, column);
  if (!ds || !ds->Active() || !e || e->isReadOnly()) return false;
  writing_ = true;
  bool ok = ShowingErrors([&] {
    if (ds->RecNo() != panel + 1) ds->SetRecNo(panel + 1);
    ds->Edit();
    ds->FieldByName(columns_[size_t(column)].field).SetText(text.toStdString());
    ds->Post();
  });
  writing_ = false;
  if (ok)
    Rebuild();
  else
    e->setModified(true);
  return ok;
}

bool TDBCtrlGrid::eventFilter(QObject* watched, QEvent* event) {
  db::Dataset* ds = DataSet();
  if (event->type() == QEvent::FocusIn && ds && ds->Active()) {
    int panel = watched->property("panel").toInt();
    if (ds->RecNo() != panel + 1) ShowingErrors([&] { ds->SetRecNo(panel + 1); });
  }
  return QScrollArea::eventFilter(watched, event);
}

void TDBCtrlGrid::DataSetEvent(db::DataEvent event, db::Field*) {
  if (writing_) return;
  if (event == db::DataEvent::DataSetScroll)
    MarkCurrent();
  else if (event != db::DataEvent::FieldChange && event != db::DataEvent::UpdateState)
    Rebuild();
}

}  // namespace ui
