#pragma once
// Data-aware check box, combo box with fixed items, radio group, date edit, spin edit and read-only
// text, each bound to one field. A choice of the user is written through the field at once (SetText,
// or SetAsBoolean for a logical field); a refused value is shown in the error box and the control
// shows the field's value again.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>

#include <vector>

#include "platform/ui/field_link.h"

class QRadioButton;
class QGridLayout;

namespace ui {

// Items shown and the values stored for them (a code per item); without values the item text is stored.
// A stored value is matched without regard to case.
struct TChoices {
  QStringList Items;
  QStringList Values;
  int IndexOfValue(const QString& value) const;
  QString ValueAt(int index) const;
};

// The plumbing of a control bound to one field.
class TDBControl {
public:
  void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
  db::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataField(const std::string& name) { link_.SetDataField(name); }
  const std::string& DataField() const { return link_.DataField(); }
  db::Field* Field() const { return link_.Field(); }
  void SetReadOnly(bool readOnly) {
    link_.ReadOnly = readOnly;
    Load();
  }
  bool ReadOnly() const { return link_.ReadOnly; }

protected:
  TDBControl() : link_([this] { Load(); }) {}
  virtual ~TDBControl() = default;
  // Shows the field's value; loading_ is set meanwhile, so the control's own signals are ignored.
  void Load();
  virtual void ShowValue(db::Field* field) = 0;
  TFieldDataLink link_;
  bool loading_ = false;
};

// A check box whose checked and unchecked states store ValueChecked and ValueUnchecked in a text field
// ("Y"/"N", "Yes"/"No"); a logical field stores true and false. A value that is neither shows unchecked.
class TDBCheckBox : public QCheckBox, public TDBControl {
public:
  explicit TDBCheckBox(QWidget* parent = nullptr);
  QString ValueChecked = "True";
  QString ValueUnchecked = "False";
  void SetValues(const QString& checked, const QString& unchecked);

private:
  void ShowValue(db::Field* field) override;
};

// A drop-down list of fixed items storing each item's value; Editable lets the user type a text of
// his own, written when he leaves the box or presses Enter.
class TDBComboBox : public QComboBox, public TDBControl {
public:
  explicit TDBComboBox(QWidget* parent = nullptr);
  void SetChoices(const TChoices& choices);
  const TChoices& Choices() const { return choices_; }
  void SetEditable(bool editable);
  // Chooses an item as the user does.
  void Choose(int index);
  // Writes the chosen item's text rather than its value, for a field whose own text rule turns the
  // texts into the stored codes; the value still finds the item to show.
  bool WriteItemText = false;

protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void ShowValue(db::Field* field) override;
  void WriteTyped();
  TChoices choices_;
};

// Radio buttons, one per item, in Columns columns; choosing one stores its value.
class TDBRadioGroup : public QGroupBox, public TDBControl {
public:
  explicit TDBRadioGroup(QWidget* parent = nullptr);
  void SetChoices(const TChoices& choices);
  void SetColumns(int columns);
  int ItemIndex() const;
  void Choose(int index);
  QRadioButton* Button(int index) const;

private:
  void ShowValue(db::Field* field) override;
  void Build();
  TChoices choices_;
  int columns_ = 1;
  std::vector<QRadioButton*> buttons_;
  QGridLayout* grid_;
};

// A date field with a calendar; an empty field shows blank.
class TDBDateEdit : public QDateEdit, public TDBControl {
public:
  explicit TDBDateEdit(QWidget* parent = nullptr);

private:
  void ShowValue(db::Field* field) override;
  void Write();
};

// A whole-number field with up and down steps, held to the field's bounds when it has them.
class TDBSpinEdit : public QSpinBox, public TDBControl {
public:
  explicit TDBSpinEdit(QWidget* parent = nullptr);

private:
  void ShowValue(db::Field* field) override;
};

// The field's display text, read-only.
class TDBText : public QLabel, public TDBControl {
public:
  explicit TDBText(QWidget* parent = nullptr);

private:
  void ShowValue(db::Field* field) override;
};

}  // namespace ui
