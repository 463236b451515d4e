#include "platform/ui/dbrecordview.h"

#include <QFormLayout>
#include <QLabel>

namespace ui {

TDBRecordView::TDBRecordView(QWidget* parent) : QScrollArea(parent) { setWidgetResizable(true); }

TDBRecordView::~TDBRecordView() {
  if (source_ != nullptr) source_->RemoveLink(this);
}

void TDBRecordView::SetDataSource(db::DataSource* source) {
  if (source_ != nullptr) source_->RemoveLink(this);
  source_ = source;
  if (source_ != nullptr) source_->AddLink(this);
  Rebuild();
}

QLineEdit* TDBRecordView::EditOf(const std::string& field) const {
  for (const auto& [name, edit] : edits_)
    if (name == field) return edit;
  return nullptr;
}

void TDBRecordView::Rebuild() {
  edits_.clear();
  auto* panel = new QWidget;
  auto* form = new QFormLayout(panel);
  db::Dataset* ds = DataSet();
  if (ds != nullptr && ds->Active())
    for (const auto& f : ds->Fields) {
      if (!f->Visible) continue;
      auto* edit = new QLineEdit(panel);
      const std::string name = f->FieldName();
      edit->setObjectName(QString::fromStdString("edit" + name));
      connect(edit, &QLineEdit::editingFinished, this, [this, name, edit] {
        db::Dataset* d = DataSet();
        if (loading_ || d == nullptr || (d->State() != db::dsEdit && d->State() != db::dsInsert)) return;
        d->FieldByName(name).SetText(edit->text().toStdString());
      });
      form->addRow(QString::fromStdString(f->GetDisplayLabel()), edit);
      edits_.emplace_back(name, edit);
    }
  setWidget(panel);
  Reload();
}

void TDBRecordView::Reload() {
  db::Dataset* ds = DataSet();
  loading_ = true;
  const bool editing = ds != nullptr && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
  for (const auto& [name, edit] : edits_) {
    db::Field* f = ds != nullptr && ds->Active() && !ds->IsEmpty() ? ds->FindField(name) : nullptr;
    const QString shown = f != nullptr ? QString::fromStdString(f->DisplayText()) : QString();
    // The text the user is typing is not set again; a text set shows its start.
    if (shown != edit->text()) {
      edit->setText(shown);
      if (!edit->hasFocus()) edit->setCursorPosition(0);
    }
    edit->setReadOnly(!editing);
  }
  loading_ = false;
}

void TDBRecordView::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  if (edits_.empty()) Rebuild();
  Reload();
}

void TDBRecordView::DataSetEvent(db::DataEvent, db::Field*) {
  if (!isVisible()) return;
  db::Dataset* ds = DataSet();
  if (ds != nullptr && ds->Active() && edits_.empty())
    Rebuild();
  else
    Reload();
}

}  // namespace ui
