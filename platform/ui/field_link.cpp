#include "platform/ui/field_link.h"

#include <QApplication>

#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace ui {

bool IsNumericField(db::FieldType t) {
  using FT = db::FieldType;
  return t == FT::Short || t == FT::Long || t == FT::Word || t == FT::AutoInc || t == FT::Number || t == FT::Money;
}

void ShowException(const std::exception& e) {
  if (dynamic_cast<const rtl::EAbort*>(&e)) return;
  dialogs::MessageDlg(e.what(), dialogs::mtError, dialogs::mbOK);
}

TFieldDataLink::TFieldDataLink(std::function<void()> onDataChange, std::function<void()> onStateChange)
    : onDataChange_(std::move(onDataChange)), onStateChange_(std::move(onStateChange)) {}

TFieldDataLink::~TFieldDataLink() {
  if (source_) source_->RemoveLink(this);
}

void TFieldDataLink::SetDataSource(db::DataSource* source) {
  if (source_) source_->RemoveLink(this);
  source_ = source;
  if (source_) source_->AddLink(this);
  if (onDataChange_) onDataChange_();
}

void TFieldDataLink::SetDataField(const std::string& name) {
  dataField_ = name;
  if (onDataChange_) onDataChange_();
}

db::Dataset* TFieldDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

bool TFieldDataLink::Active() const {
  db::Dataset* ds = DataSet();
  return ds && ds->Active();
}

db::Field* TFieldDataLink::Field() const {
  if (!Active() || dataField_.empty()) return nullptr;
  return DataSet()->FindField(dataField_);
}

db::Field* TFieldDataLink::EditField() const {
  db::Field* f = Field();
  if (f && f->Lookup()) return DataSet()->FindField(f->KeyFields);
  return f;
}

bool TFieldDataLink::Editing() const {
  db::Dataset* ds = DataSet();
  return ds && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
}

bool TFieldDataLink::CanModify() const {
  db::Field* f = EditField();
  return !ReadOnly && f && !f->ReadOnly && f->Kind() == db::FieldKind::Data && DataSet()->CanModify();
}

bool ShowingErrors(const std::function<void()>& act) {
  try {
    act();
    return true;
  } catch (const std::exception& e) {
    ShowException(e);
    return false;
  }
}

bool TFieldDataLink::Edit() {
  if (Editing()) return true;
  if (!CanModify()) return false;
  return ShowingErrors([this] { DataSet()->Edit(); });
}

bool TFieldDataLink::StartTyping() {
  if (!CanModify()) {
    QApplication::beep();
    return false;
  }
  return Edit();
}

bool TFieldDataLink::Write(const std::function<void(db::Field&)>& set) {
  if (!Edit()) return false;
  db::Field* f = Field();
  if (!f) return false;
  writing_ = true;
  const std::string label = f->DisplayLabel;
  if (!Caption.empty()) f->DisplayLabel = Caption;
  bool ok = ShowingErrors([&] { set(*f); });
  f->DisplayLabel = label;
  writing_ = false;
  if (!ok) return false;
  // The field's own change is shown once, as the field now gives it (its display format).
  if (onDataChange_) onDataChange_();
  return true;
}

bool TFieldDataLink::Post() {
  if (!Editing()) return true;
  return ShowingErrors([this] { DataSet()->Post(); });
}

void TFieldDataLink::DataSetEvent(db::DataEvent event, db::Field* field) {
  if (writing_) return;
  switch (event) {
    case db::DataEvent::UpdateState:
      if (onStateChange_) onStateChange_();
      if (onDataChange_) onDataChange_();
      break;
    case db::DataEvent::FieldChange:
      if (field && !dataField_.empty() && field != Field()) return;
      if (onDataChange_) onDataChange_();
      break;
    default:
      if (onDataChange_) onDataChange_();
  }
}

}  // namespace ui
