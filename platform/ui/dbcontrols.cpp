#include "platform/ui/dbcontrols.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/rtl/datetime.h"

namespace ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// 30/12/1899 is day 0 of the engine's dates.
const QDate kDayZero(1899, 12, 30);
}  // namespace

int TChoices::IndexOfValue(const QString& value) const {
  const QStringList& list = Values.isEmpty() ? Items : Values;
  for (int i = 0; i < list.size(); ++i)
    if (list[i].compare(value, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TChoices::ValueAt(int index) const {
  const QStringList& list = Values.isEmpty() ? Items : Values;
  return index >= 0 && index < list.size() ? list[index] : QString();
}

void TDBControl::Load() {
  if (loading_) return;
  loading_ = true;
  try {
    ShowValue(link_.Field());
  } catch (const std::exception&) {
    ShowValue(nullptr);
  }
  loading_ = false;
}

// ---- check box ----

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::clicked, this, [this](bool checked) {
    if (loading_) return;
    bool ok = link_.Write([&](db::Field& f) {
      if (f.DataType() == db::FieldType::Logical)
        f.SetAsBoolean(checked);
      else
        f.SetText((checked ? ValueChecked : ValueUnchecked).toStdString());
    });
    if (!ok) Load();
  });
}

void TDBCheckBox::SetValues(const QString& checked, const QString& unchecked) {
  ValueChecked = checked;
  ValueUnchecked = unchecked;
  Load();
}

void TDBCheckBox::ShowValue(db::Field* f) {
  setEnabled(f != nullptr);
  setCheckable(true);
  if (!f || f->IsNull()) {
    setChecked(false);
  } else if (f->DataType() == db::FieldType::Logical) {
    setChecked(f->AsBoolean());
  } else {
    setChecked(Q(f->AsString()).compare(ValueChecked, Qt::CaseInsensitive) == 0);
  }
  // A click on a control that cannot change its field changes nothing.
  setAttribute(Qt::WA_TransparentForMouseEvents, f && !link_.CanModify());
  setFocusPolicy(f && !link_.CanModify() ? Qt::NoFocus : Qt::StrongFocus);
}

// ---- combo box ----

TDBComboBox::TDBComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { Choose(index); });
}

void TDBComboBox::SetChoices(const TChoices& choices) {
  choices_ = choices;
  loading_ = true;
  clear();
  addItems(choices.Items);
  loading_ = false;
  Load();
}

void TDBComboBox::SetEditable(bool editable) {
  setEditable(editable);
  Load();
}

void TDBComboBox::Choose(int index) {
  if (loading_ || index < 0 || index >= choices_.Items.size()) return;
  const QString written = WriteItemText ? choices_.Items[index] : choices_.ValueAt(index);
  if (!link_.WriteText(written.toStdString())) Load();
}

void TDBComboBox::WriteTyped() {
  if (loading_ || !isEditable() || !link_.Field()) return;
  QString typed = currentText();
  int index = choices_.Items.indexOf(typed);
  QString value = index >= 0 ? choices_.ValueAt(index) : typed;
  if (value == Q(link_.Field()->AsString())) return;
  if (!link_.WriteText(value.toStdString())) Load();
}

void TDBComboBox::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  WriteTyped();
}

void TDBComboBox::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && isEditable()) {
    WriteTyped();
    return;
  }
  QComboBox::keyPressEvent(e);
}

void TDBComboBox::ShowValue(db::Field* f) {
  setEnabled(f != nullptr && (link_.CanModify() || isEditable()));
  if (isEditable() && lineEdit()) lineEdit()->setReadOnly(!link_.CanModify());
  if (!f) {
    setCurrentIndex(-1);
    return;
  }
  QString value = Q(f->AsString());
  int index = choices_.IndexOfValue(value);
  setCurrentIndex(index);
  if (index < 0 && isEditable()) setEditText(value);
}

// ---- radio group ----

TDBRadioGroup::TDBRadioGroup(QWidget* parent) : QGroupBox(parent), grid_(new QGridLayout(this)) {}

void TDBRadioGroup::SetChoices(const TChoices& choices) {
  choices_ = choices;
  Build();
}

void TDBRadioGroup::SetColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  Build();
}

void TDBRadioGroup::Build() {
  for (QRadioButton* b : buttons_) delete b;
  buttons_.clear();
  int n = int(choices_.Items.size());
  int rows = (n + columns_ - 1) / columns_;
  for (int i = 0; i < n; ++i) {
    auto* b = new QRadioButton(choices_.Items[i], this);
    b->setAutoExclusive(false);
    grid_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    connect(b, &QRadioButton::clicked, this, [this, i] { Choose(i); });
    buttons_.push_back(b);
  }
  Load();
}

QRadioButton* TDBRadioGroup::Button(int index) const {
  return index >= 0 && index < int(buttons_.size()) ? buttons_[size_t(index)] : nullptr;
}

int TDBRadioGroup::ItemIndex() const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return int(i);
  return -1;
}

void TDBRadioGroup::Choose(int index) {
  if (loading_ || index < 0 || index >= int(buttons_.size())) return;
  if (!link_.WriteText(choices_.ValueAt(index).toStdString()))
    Load();
  else
    Load();
}

void TDBRadioGroup::ShowValue(db::Field* f) {
  int index = f ? choices_.IndexOfValue(Q(f->AsString())) : -1;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setChecked(int(i) == index);
    buttons_[i]->setEnabled(f && link_.CanModify());
  }
}

// ---- date edit ----

TDBDateEdit::TDBDateEdit(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat("dd/MM/yyyy");
  // The lowest date stands for an empty field.
  setMinimumDate(QDate(1752, 9, 14));
  setSpecialValueText(" ");
  connect(this, &QDateEdit::editingFinished, this, [this] { Write(); });
  connect(this, &QDateEdit::dateChanged, this, [this] {
    // Steps and the calendar write at once; typing waits for the end of the edit.
    if (!hasFocus() || calendarWidget()->isVisible()) Write();
  });
}

void TDBDateEdit::Write() {
  if (loading_ || !link_.Field()) return;
  QDate d = date();
  db::Field* f = link_.Field();
  bool empty = d == minimumDate();
  if (empty && f->IsNull()) return;
  double days = double(kDayZero.daysTo(d));
  if (!empty && !f->IsNull() && f->AsDateTime() == days) return;
  bool ok = link_.Write([&](db::Field& field) {
    if (empty)
      field.Clear();
    else
      field.SetAsDateTime(rtl::TDateTime(days));
  });
  if (!ok) Load();
}

void TDBDateEdit::ShowValue(db::Field* f) {
  setReadOnly(!f || !link_.CanModify());
  if (!f || f->IsNull())
    setDate(minimumDate());
  else
    setDate(kDayZero.addDays(qint64(double(f->AsDateTime()))));
}

// ---- spin edit ----

TDBSpinEdit::TDBSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(-2147483647, 2147483647);
  connect(this, &QSpinBox::valueChanged, this, [this](int v) {
    if (loading_ || !link_.Field()) return;
    if (!link_.Field()->IsNull() && link_.Field()->AsInteger() == v) return;
    if (!link_.Write([&](db::Field& f) { f.SetAsInteger(v); })) Load();
  });
}

void TDBSpinEdit::ShowValue(db::Field* f) {
  setReadOnly(!f || !link_.CanModify());
  if (f && (f->MinValue != 0 || f->MaxValue != 0))
    setRange(int(f->MinValue), int(f->MaxValue));
  else
    setRange(-2147483647, 2147483647);
  setValue(f ? int(f->AsInteger()) : 0);
}

// ---- text ----

TDBText::TDBText(QWidget* parent) : QLabel(parent) {}

void TDBText::ShowValue(db::Field* f) { setText(f ? Q(f->DisplayText()) : QString()); }

}  // namespace ui
