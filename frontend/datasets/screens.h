#pragma once
// The data-set editors' screens in the main window's registry, and what joins a page to the main
// window: the page chain's commands are the window's menu items, saving is the window's.

#include <functional>
#include <string>

#include <initializer_list>
#include <vector>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "foundation/qvedit/qvdbedit.h"
#include "frontend/datasets/pagechain.h"
#include "platform/report/pages.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

class QHBoxLayout;

namespace shell {
class TAppContext;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

class TDataSetPage;

// The class name a page is registered under ("TDataSetListfm", "TSimOptfm", ...), and the main
// window's item that opens it ("pxEditDataSetList", ...).
std::string PageScreenName(TDataSetPageKind kind);
std::string PageItemName(TDataSetPageKind kind);

// The page's Previous, Next and F6 through the main window's items, its saving through the window.
void JoinMainWindow(TDataSetPage& page, shell::TpxwMainForm& main);

// Registers the data set list with its copy dialogs, the simulate-current dialog, the simulation
// options page, the multiple-run screen, the grower data set's pages and the breeding herd's.
void RegisterDataSetScreens(shell::TAppContext& app);
// Registers the optimiser data set's twelve pages, from its data-set list to its formulate page.
void RegisterTarvixScreens(shell::TAppContext& app);
// Registers the reference lists: climates, buyers and their schedules, genotypes, the disease history
// page and the disease and treatment lists.
void RegisterReferenceListScreens();

// Control names. A control a screen's design names keeps that name; any other is named after its
// field and kind ("STRTWEIGHTEdt", "PigSexCmb", "GenotypeNumLkp", "SprayCoolChk", "LastWeanerPenTxt",
// "STRTWEIGHTUnitLbl" for its unit label), a button after its caption ("CopyBtn", "EditClimateBtn"),
// a grid after its table ("GFeedGrid").
//
// The pages' small controls: a widget given its control name; a read-only framed text of a field; a
// check box of a text field storing on and off; a row of widgets, left-aligned.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}
ui::TDBText* FieldText(QWidget* parent, const char* name, db::DataSource& source, const char* field);
ui::TDBCheckBox* FieldCheck(QWidget* parent, const char* name, const char* caption, db::DataSource& source,
                            const char* field, const char* on, const char* off);
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets);
// Drop-down items and the codes they store.
inline ui::TChoices Choices(QStringList items, QStringList values) {
  return ui::TChoices{std::move(items), std::move(values)};
}
// A range-checked edit of a field, about chars characters wide (0: as laid out).
ranges::TqvDBEdit* RangeEdit(QWidget* parent, const char* name, db::DataSource& source, const char* field,
                             int chars = 0);
// A drop-down of a field: the stored codes shown as the texts; a field whose data-module rule turns
// texts into codes is given the text, any other the code.
ui::TDBComboBox* FieldCombo(QWidget* parent, const char* name, db::DataSource& source, const char* field,
                            const ui::TChoices& choices);
// Runs a handler whenever the data source's dataset scrolls, changes or changes state, while it lives.
class TDataFollower : private db::DataLink {
public:
  TDataFollower(db::DataSource& source, std::function<void()> handler);
  ~TDataFollower() override;
  TDataFollower(const TDataFollower&) = delete;
  TDataFollower& operator=(const TDataFollower&) = delete;

private:
  void DataSetEvent(db::DataEvent event, db::Field* field) override;
  db::DataSource& source_;
  std::function<void()> handler_;
  bool running_ = false;
};

// A table put into edit when it is browsing; a pending edit or insert posted.
void EditIfBrowsing(db::Dataset& t);
void PostIfEditing(db::Dataset& t);
// A button given its control name and hint that Enter does not click.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint = "");
// The pages previewed in a window of their own, maximised at page width; last keeps it.
void ShowPreview(QWidget* owner, report::Pages pages, const char* name, QPointer<QWidget>& last);
// The pending edits of the tables posted; false, with the error shown, when one is refused.
bool PostTables(const std::vector<db::Dataset*>& tables);
// An error box with an OK button.
void ErrorBox(const std::string& text);
// Runs a copy in one transaction on the user's data; a failure undoes all of it, shows its message
// and puts the tables' cursors back on what is stored. False when it failed.
bool InOneTransaction(std::initializer_list<db::Dataset*> tables, const std::function<void()>& copy);
// What is typed into the edit becomes capitals, the cursor kept where it was.
void UpperCaseAsTyped(QLineEdit* edit);

// A grid column of a field with its title and width in characters.
ui::TGridColumn GridColumn(const std::string& field, const std::string& title, int width);

// The ranges unit of a field ("days" for PIG.DB STRTAGE); empty when the pair has no ranges row.
std::string FieldUnitName(const std::string& table, const std::string& field);
// The user's unit of the unit class "kg".
std::string UserWeightUnit();

}  // namespace datasets
