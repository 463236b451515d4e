#include "setup/screen.h"

#include <QCloseEvent>
#include <QFormLayout>

#include "setup/core/datafolders.h"

namespace setup {

TSetupScreen::TSetupScreen(TSetupContext& context, const char* name, const char* caption, QWidget* parent)
    : QWidget(parent), ctx_(context) {
  setObjectName(name);
  setWindowTitle(caption);
  layout_ = new QVBoxLayout(this);
}

TSetupScreen::~TSetupScreen() {
  for (db::Table* t : owned_) Session().RemoveTable(*t);
}

void TSetupScreen::OwnTable(db::Table& table) {
  owned_.push_back(&table);
  Session().AddFormTable(table);
}

void TSetupScreen::OwnAndOpen(std::initializer_list<db::Table*> tables) {
  for (db::Table* t : tables) OwnTable(*t);
  ui::ShowingErrors([&] {
    for (db::Table* t : tables)
      if (!t->Active()) t->Open();
  });
}

QPushButton* TSetupScreen::Button(const char* name, const char* caption, std::function<void()> click, QBoxLayout* in) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(name);
  connect(b, &QPushButton::clicked, this, [click] { ui::ShowingErrors(click); });
  (in ? in : layout_)->addWidget(b);
  return b;
}

ui::TDBGrid* TSetupScreen::Grid(const char* name, db::DataSource* source, const std::vector<ui::TGridColumn>& columns,
                                bool editable) {
  auto* g = new ui::TDBGrid(this);
  g->setObjectName(name);
  for (const auto& c : columns) g->AddColumn(c);
  g->SetDataSource(source);
  g->SetReadOnly(!editable);
  layout_->addWidget(g, 1);
  return g;
}

ui::TDBNavigator* TSetupScreen::Navigator(const char* name, db::DataSource* source, QBoxLayout* in) {
  auto* n = new ui::TDBNavigator(this);
  n->setObjectName(name);
  n->SetDataSource(source);
  (in ? in : layout_)->addWidget(n);
  return n;
}

QWidget* TSetupScreen::Captioned(const char* caption, QWidget* control, QBoxLayout* in) {
  QBoxLayout* into = in ? in : layout_;
  if (caption && *caption) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption, this);
    row->addWidget(label);
    row->addWidget(control, 1);
    into->addLayout(row);
  } else {
    into->addWidget(control);
  }
  return control;
}

ui::TDBEdit* TSetupScreen::Edit(const char* name, const char* caption, db::DataSource* source, const char* field,
                                QBoxLayout* in) {
  auto* e = new ui::TDBEdit(this);
  e->setObjectName(name);
  e->SetDataSource(source);
  e->SetDataField(field);
  Captioned(caption, e, in);
  return e;
}

ui::TDBText* TSetupScreen::Text(const char* name, const char* caption, db::DataSource* source, const char* field,
                                QBoxLayout* in) {
  auto* t = new ui::TDBText(this);
  t->setObjectName(name);
  t->SetDataSource(source);
  t->SetDataField(field);
  Captioned(caption, t, in);
  return t;
}

ui::TDBComboBox* TSetupScreen::Combo(const char* name, const char* caption, db::DataSource* source, const char* field,
                                     const QStringList& items, QBoxLayout* in) {
  auto* c = new ui::TDBComboBox(this);
  c->setObjectName(name);
  c->SetChoices({items, {}});
  c->SetDataSource(source);
  c->SetDataField(field);
  Captioned(caption, c, in);
  return c;
}

QHBoxLayout* TSetupScreen::Row() {
  auto* r = new QHBoxLayout;
  layout_->addLayout(r);
  return r;
}

void TSetupScreen::closeEvent(QCloseEvent* event) {
  FormDeactivate();
  QWidget::closeEvent(event);
}

void TSetupScreen::hideEvent(QHideEvent* event) {
  FormDeactivate();
  QWidget::hideEvent(event);
}

ui::TGridColumn Col(const char* field, const char* title, int width, bool readOnly) {
  ui::TGridColumn c;
  c.field = field;
  c.title = title;
  c.width = width;
  c.readOnly = readOnly;
  return c;
}

QStringList Items(const std::vector<std::string>& texts) {
  QStringList out;
  for (const auto& s : texts) out << QString::fromStdString(s);
  return out;
}

QStringList FieldItems(db::Dataset& table, const char* field, bool emptyFirst) {
  QStringList items;
  if (emptyFirst) items << "";
  if (!table.Active()) return items;
  for (int r = 1; r <= table.RecordCount(); ++r)
    table.PeekRecord(r, [&] { items << QString::fromStdString(table.FieldByName(field).AsString()); });
  return items;
}

}  // namespace setup
