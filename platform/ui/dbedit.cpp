#include "platform/ui/dbedit.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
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
// The caption a form shows for the control: the label of its form-layout row (the row may be a
// box holding it with its unit), else a label whose buddy it is; no "&" and no closing ":".
bool Holds(QLayoutItem* item, const QWidget* w) {
  if (!item) return false;
  if (item->widget() == w) return true;
  if (QLayout* l = item->layout())
    for (int i = 0; i < l->count(); ++i)
      if (Holds(l->itemAt(i), w)) return true;
  return false;
}

std::string CaptionOf(const QWidget* w) {
  QString text;
  for (const QWidget* row = w; row && row->parentWidget() && text.isEmpty(); row = row->parentWidget()) {
    if (auto* form = qobject_cast<QFormLayout*>(row->parentWidget()->layout()))
      for (int r = 0; r < form->rowCount() && text.isEmpty(); ++r)
        if (Holds(form->itemAt(r, QFormLayout::FieldRole), row))
          if (QLayoutItem* l = form->itemAt(r, QFormLayout::LabelRole))
            if (auto* label = qobject_cast<QLabel*>(l->widget())) text = label->text();
    if (row->isWindow()) break;
  }
  if (text.isEmpty())
    for (const QLabel* l : w->window()->findChildren<QLabel*>())
      if (l->buddy() == w) text = l->text();
  text.remove('&');
  text = text.trimmed();
  if (text.endsWith(':')) text.chop(1);
  return text.trimmed().toStdString();
}
}  // namespace

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), link_([this] { DataChange(); }, [this] { StateChange(); }) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    modified_ = true;
    refused_.reset();
  });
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
    int length = fixedMaxLength_ > 0                                      ? fixedMaxLength_
                 : f->DataType() == db::FieldType::Alpha && f->Size() > 0 ? f->Size()
                                                                          : 32767;
    if (length != maxLength()) LimitLength(length);
    // The same text is not set again, so the cursor and selection stay as the user left them.
    QString shown = Q(hasFocus() ? f->Text() : f->DisplayText());
    if (shown != text()) {
      setText(shown);
      if (!hasFocus()) setCursorPosition(0);  // a text longer than the box shows its start
    }
    Qt::Alignment align = IsNumericField(f->DataType()) ? Qt::AlignRight : Qt::AlignLeft;
    if (align != alignment()) setAlignment(align);
  }
  QLineEdit::setReadOnly(!link_.CanModify());
  modified_ = false;
  loading_ = false;
}

void TDBEdit::SetMaxLength(int length) {
  fixedMaxLength_ = length;
  LimitLength(length > 0 ? length : 32767);
  DataChange();
}

// Qt sets the text again when the length changes, the cursor at its end: it is put back.
void TDBEdit::LimitLength(int length) {
  const int cursor = cursorPosition();
  setMaxLength(length);
  setCursorPosition(std::min(cursor, int(text().size())));
}

void TDBEdit::StateChange() { QLineEdit::setReadOnly(!link_.CanModify()); }

void TDBEdit::Reset() { DataChange(); }

bool TDBEdit::UpdateRecord() {
  if (!modified_) return true;
  // A text refused once is refused again without a second message (the page and the edit may both
  // write it as the focus leaves).
  if (refused_ && *refused_ == text()) return false;
  if (link_.Caption.empty()) link_.Caption = CaptionOf(this);
  if (!link_.WriteText(text().toStdString())) {
    refused_ = text();
    return false;
  }
  refused_.reset();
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
    if (UpdateRecord())
      QLineEdit::keyPressEvent(e);
    else
      selectAll();
    return;
  }
  if (Edits(e) && !link_.StartTyping()) return;
  QLineEdit::keyPressEvent(e);
}

void TDBEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  refused_.reset();  // each leaving of the edit says once why its text is refused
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
