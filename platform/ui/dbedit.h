#pragma once
// Data-aware one-line edit and memo. The edit shows the field's display text, and its edit text while
// it has the focus; the first keystroke puts the dataset into edit state; Enter or leaving the edit
// writes the text through the field (SetText), Escape puts the field's text back. A refused text is
// shown in the error box and stays in the edit, with the focus, for correcting; the field keeps its
// value. Fields that cannot be changed (read-only edit, field or dataset) take no typing.

#include <optional>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/field_link.h"

namespace ui {

class TDBEdit : public QLineEdit {
public:
  explicit TDBEdit(QWidget* parent = nullptr);

  void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
  db::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataField(const std::string& name) { link_.SetDataField(name); }
  const std::string& DataField() const { return link_.DataField(); }
  db::Field* Field() const { return link_.Field(); }
  void SetReadOnly(bool readOnly);

  // A maximum length of its own (0: a text field's size); it also cuts what is shown.
  void SetMaxLength(int length);

  // Whether the text was typed and not yet written to the field.
  bool Modified() const { return modified_; }
  // Writes a typed text through the field; false when refused (the message shown).
  bool UpdateRecord();
  // Shows the field's text again, dropping what was typed.
  void Reset();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void DataChange();
  void StateChange();
  void LimitLength(int length);

  TFieldDataLink link_;
  int fixedMaxLength_ = 0;
  bool modified_ = false;
  bool loading_ = false;
  std::optional<QString> refused_;  // the text last refused, until the user types or comes back
};

class TDBMemo : public QPlainTextEdit {
public:
  explicit TDBMemo(QWidget* parent = nullptr);

  void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
  void SetDataField(const std::string& name) { link_.SetDataField(name); }
  db::Field* Field() const { return link_.Field(); }
  void SetReadOnly(bool readOnly);
  bool Modified() const { return modified_; }
  bool UpdateRecord();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void DataChange();

  TFieldDataLink link_;
  bool modified_ = false;
  bool loading_ = false;
};

}  // namespace ui
