#pragma once
// What the setup program's editor screens share: the context, a layout to put controls in, named
// controls made in one call, and the activate and deactivate steps the main window calls as child
// windows take and lose the front (leaving an editor may generate the model's variable list).

#include <functional>
#include <string>
#include <vector>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"
#include "setup/context.h"

namespace setup {

class TSetupScreen : public QWidget {
public:
  TSetupScreen(TSetupContext& context, const char* name, const char* caption, QWidget* parent = nullptr);
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}

protected:
  QPushButton* Button(const char* name, const char* caption, std::function<void()> click, QBoxLayout* in = nullptr);
  ui::TDBGrid* Grid(const char* name, db::DataSource* source, const std::vector<ui::TGridColumn>& columns,
                    bool editable);
  ui::TDBNavigator* Navigator(const char* name, db::DataSource* source, QBoxLayout* in = nullptr);
  ui::TDBEdit* Edit(const char* name, const char* caption, db::DataSource* source, const char* field,
                    QBoxLayout* in = nullptr);
  ui::TDBText* Text(const char* name, const char* caption, db::DataSource* source, const char* field,
                    QBoxLayout* in = nullptr);
  ui::TDBComboBox* Combo(const char* name, const char* caption, db::DataSource* source, const char* field,
                         const QStringList& items, QBoxLayout* in = nullptr);
  // A row of controls under the last one.
  QHBoxLayout* Row();
  // A table the screen owns, registered so that an alias change closes and reopens it.
  void OwnTable(db::Table& table);
  // Tables the screen owns, opened in order (an error shown, the rest left closed).
  void OwnAndOpen(std::initializer_list<db::Table*> tables);
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  TSetupContext& ctx_;
  QVBoxLayout* layout_;

private:
  QWidget* Captioned(const char* caption, QWidget* control, QBoxLayout* in);
  std::vector<db::Table*> owned_;

public:
  ~TSetupScreen() override;
};

// A grid column of a field, its title and width in characters.
ui::TGridColumn Col(const char* field, const char* title, int width, bool readOnly = false);

// Texts as the items of a drop-down.
QStringList Items(const std::vector<std::string>& texts);

// Items of a drop-down from a table's field, in table order (an empty first item when asked).
QStringList FieldItems(db::Dataset& table, const char* field, bool emptyFirst = false);

}  // namespace setup
