#include "platform/ui/dbedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Keys that change the text, as opposed to moving in it.
bool Edits(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
      e->matches(QKeySequence::Redo))
    return true;
  if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
  return !e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
}
}  // namespace

TDBEdit::TDBEdit(QWidget* parent)
    : QLineEdit(parent), link_([this] { DataChange(); }, [this] { StateChange(); }) {
  connect(this, &QLineEdit::textEdited, this, [this] { modified_ = true; });
}

void TDBEdit::SetReadOnly(bool readOnly) {
  link_.ReadOnly = readOnly;
  DataChange();
}

void TDBEdit::DataChange() {
  if (loading_) return;
  loading_ = true;
  db::Field* f = link_.Field();
  if (!f) {
    setText({});
  } else {
    // The same text is not set again, so the cursor and selection stay as the user left them.
    QString shown = Q(hasFocus() ? f->Text() : f->DisplayText());
    if (shown != text()) setText(shown);
    int length = fixedMaxLength_ > 0                                     ? fixedMaxLength_
                 : f->DataType() == db::FieldType::Alpha && f->Size() > 0 ? f->Size()
                                                                          : 32767;
    if (length != maxLength()) setMaxLength(length);
    Qt::Alignment align = IsNumericField(f->DataType()) ? Qt::AlignRight : Qt::AlignLeft;
    if (align != alignment()) setAlignment(align);
  }
  QLineEdit::setReadOnly(!link_.CanModify());
  modified_ = false;
  loading_ = false;
}

void TDBEdit::SetMaxLength(int length) {
  fixedMaxLength_ = length;
  setMaxLength(length > 0 ? length : 32767);
  DataChange();
}

void TDBEdit::StateChange() { QLineEdit::setReadOnly(!link_.CanModify()); }

void TDBEdit::Reset() { DataChange(); }

bool TDBEdit::UpdateRecord() {
  if (!modified_) return true;
  if (!link_.WriteText(text().toStdString())) return false;
  modified_ = false;
  return true;
}

void TDBEdit::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && modified_) {
    Reset();
    selectAll();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (UpdateRecord()) QLineEdit::keyPressEvent(e);
    else selectAll();
    return;
  }
  if (Edits(e) && !link_.StartTyping()) return;
  QLineEdit::keyPressEvent(e);
}

void TDBEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (!modified_) DataChange();
}

void TDBEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (!UpdateRecord()) {
    // The text stays to be corrected: the focus comes back once the error box has gone.
    selectAll();
    QTimer::singleShot(0, this, [this] { setFocus(); });
    return;
  }
  if (!modified_) DataChange();
}

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent), link_([this] { DataChange(); }) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!loading_) modified_ = true;
  });
}

void TDBMemo::SetReadOnly(bool readOnly) {
  link_.ReadOnly = readOnly;
  DataChange();
}

void TDBMemo::DataChange() {
  if (loading_) return;
  loading_ = true;
  db::Field* f = link_.Field();
  setPlainText(f ? Q(f->AsString()) : QString());
  QPlainTextEdit::setReadOnly(!link_.CanModify());
  modified_ = false;
  loading_ = false;
}

bool TDBMemo::UpdateRecord() {
  if (!modified_) return true;
  std::string text = toPlainText().toStdString();
  if (!link_.Write([&](db::Field& f) { f.SetAsString(text); })) return false;
  modified_ = false;
  return true;
}

void TDBMemo::keyPressEvent(QKeyEvent* e) {
  if ((Edits(e) || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !link_.StartTyping()) return;
  QPlainTextEdit::keyPressEvent(e);
}

void TDBMemo::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  UpdateRecord();
}

}  // namespace ui
